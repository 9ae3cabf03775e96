#include "sync/syncdocumenttables.h"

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
    static const QStringList names = [] {
        QStringList writable = tables();
        writable.removeAll(QStringLiteral("aiitempredecessor"));
        return writable;
    }();
    return names;
}

const QStringList &SyncDocumentTables::nullableColumns()
{
    static const QStringList names{QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                   QStringLiteral("end_dt"),       QStringLiteral("start_dt"),
                                   QStringLiteral("repeat"),       QStringLiteral("super_uid"),
                                   QStringLiteral("deleted_flag")};
    return names;
}

bool SyncDocumentTables::isNullable(const QString &column)
{
    return nullableColumns().contains(column, Qt::CaseInsensitive);
}
