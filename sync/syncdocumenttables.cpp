/*
 * Fixes which tables a sync document has sections for, which of them a push may write, and which
 * columns read an empty value as NULL.
 */
#include "sync/syncdocumenttables.h"

#include "data/db/arrivingrows.h"

const QStringList &SyncDocumentTables::tables()
{
    // aiitempredecessor names no table: its section is always empty.
    static const QStringList names{
        QStringLiteral("aicontexts"),     QStringLiteral("aiprojects"),     QStringLiteral("aiitems"),
        QStringLiteral("aiprojectcontext"), QStringLiteral("aiitemcontext"), QStringLiteral("aiitempredecessor"),
        QStringLiteral("aiitemprogress"), attachments()};
    return names;
}

const QStringList &SyncDocumentTables::writableTables()
{
    // Derived from tables() on the first call, so a table added there becomes writable here too.
    static const QStringList names = [] {
        QStringList writable = tables();
        writable.removeAll(QStringLiteral("aiitempredecessor"));
        return writable;
    }();
    return names;
}

const QStringList &SyncDocumentTables::nullableColumns()
{
    return ArrivingRows::emptyAsNullColumns();
}

bool SyncDocumentTables::isNullable(const QString &column)
{
    // SQL column names ignore case, so the lookup does too.
    return nullableColumns().contains(column, Qt::CaseInsensitive);
}
