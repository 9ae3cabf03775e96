#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// The read, write and enter rights of a file or folder for its owner, its
// group and everyone else, and the rights of a private one.
namespace FileRights {

const QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions ownerOnlyFolder = ownerOnlyFile | QFile::ExeOwner;
const QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
const QFile::Permissions everyone = ownerOnlyFolder | groupAndOthers;

inline QFile::Permissions of(const QString &path)
{
    return QFileInfo(path).permissions() & everyone;
}

}
