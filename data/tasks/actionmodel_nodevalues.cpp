#include "data/tasks/actionmodel.h"

#include <QSqlQuery>

// Values a scene build shows for every task, read for the whole list at
// once: one statement per kind and chunk instead of one per task.

namespace {
// Far below the bound-value limits of SQLite and PostgreSQL; a list capped
// at its row limit needs one chunk.
const int kUIDsPerChunk = 10000;

// Runs text (one "%1" for the placeholders) once per chunk of uids and
// hands every result row to read.
template <typename Read>
void forEachChunk(const ActionModel *model, const QStringList &uids, const QString &text, Read read)
{
    for (int first = 0; first < uids.size(); first += kUIDsPerChunk) {
        const QVariantList values = ActionModel::toVariants(uids.mid(first, kUIDsPerChunk));
        QSqlQuery query(model->database());
        query.setForwardOnly(true);
        query.prepare(text.arg(ActionModel::placeholders(values.size())));
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            continue;
        while (query.next())
            read(query);
    }
}
}

QHash<QString, int> ActionModel::getAttachmentCountsForUIDs(const QStringList &uids) const
{
    QHash<QString, int> counts;
    forEachChunk(this, uids,
                 QStringLiteral("select itemuid, count(*) from aiattachments where itemuid in (%1) group by itemuid"),
                 [&](const QSqlQuery &query) { counts.insert(query.value(0).toString(), query.value(1).toInt()); });
    return counts;
}

// As hasOpenSubtasks: a child counts when it has a uid.
QSet<QString> ActionModel::getUIDsWithOpenSubtasks(const QStringList &uids) const
{
    QSet<QString> parents;
    forEachChunk(this, uids,
                 QStringLiteral("select distinct super_uid from aiitems where super_uid in (%1) "
                                "and completed_dt is null and coalesce(deleted_flag, 0) = 0 "
                                "and uid is not null and uid <> ''"),
                 [&](const QSqlQuery &query) { parents.insert(query.value(0).toString()); });
    return parents;
}

// As getCreatedDTSForUID: of several rows with one uid the last one wins.
QHash<QString, QString> ActionModel::getCreatedDTSForUIDs(const QStringList &uids) const
{
    QHash<QString, QString> created;
    forEachChunk(this, uids, QStringLiteral("select uid, created_dt from aiitems where uid in (%1) order by id"),
                 [&](const QSqlQuery &query) { created.insert(query.value(0).toString(), query.value(1).toString()); });
    return created;
}
