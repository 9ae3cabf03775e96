#pragma once

#include <QString>
#include <QStringList>

// The tables a SYNC document carries, in the order of its sections, and
// the columns whose empty value means NULL.
class SyncDocumentTables
{
public:
    SyncDocumentTables() = delete;

    static const QStringList &tables();
    // The tables a pushed record may write: the sections' tables the schema has.
    static const QStringList &writableTables();
    static const QStringList &nullableColumns();
    static bool isNullable(const QString &column);
    static QString attachments() { return QStringLiteral("aiattachments"); }
};
