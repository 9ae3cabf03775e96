#ifndef FOLDERENTRY_H
#define FOLDERENTRY_H

#include <QMetaType>
#include <QString>
#include <QVector>

// One entry of a folder as the file browser lists it: its name and
// whether it is a folder (a link counts as what it leads to).
struct FolderEntry
{
    QString name;
    bool isDir = false;

    bool operator==(const FolderEntry &other) const { return isDir == other.isDir && name == other.name; }
};

Q_DECLARE_TYPEINFO(FolderEntry, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(FolderEntry)
Q_DECLARE_METATYPE(QVector<FolderEntry>)

#endif
