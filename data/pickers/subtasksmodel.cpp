#include "data/pickers/subtasksmodel.h"

#include "data/db/dbhandler.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

const QString kCompleted = QStringLiteral(
    "case when completed_dt is null or cast(completed_dt as text) = '' then 0 else 1 end");

// The live tasks below the parents (the top level for the empty uid), with
// their parent last; equal names come in the order they were stored. The
// flag is tested as an expression: SQLite would otherwise read the flag's
// index, which holds almost every task, rather than the parents' subtasks.
QString levelStatement(const QSqlDatabase &db, const QStringList &parents, const QString &condition)
{
    const QString below = parents == QStringList{QString()}
                              ? QStringLiteral("(super_uid is null or super_uid = '')")
                              : QStringLiteral("super_uid in (%1)")
                                    .arg(SqlDialect::textListSubquery(SqlDialect::engineOf(db)));
    return QStringLiteral("select name, %1, uid, flagged, %2, super_uid from aiitems "
                          "where coalesce(deleted_flag, 0) = 0 and %3%4 order by id")
        .arg(PaddedColumns::trimmed(QStringLiteral("type")), kCompleted, below, condition);
}

QVariantList levelValues(const QStringList &parents)
{
    return parents == QStringList{QString()} ? QVariantList() : QVariantList{SqlDialect::textListValue(parents)};
}

}

SubtasksModel::SubtasksModel(const QSqlDatabase &db, const QString &projectUID, const QString &taskUID,
                             QObject *parent, const QString &searchstring)
    : CheckListModel(db, QStringLiteral("flagged"), QStringLiteral("aiitems"), QStringLiteral("name"), parent)
    , projectUID(projectUID)
    , selectedItemUID(taskUID)
    , searchstring(searchstring)
{
    setupModelDataFromDatabase();
}

void SubtasksModel::setupModelDataFromDatabase()
{
    // Subtasks are read by their parent's index.
    DBHandler::ensureHelpfulIndexes(m_db);
    // The task itself is never one of its subtasks, even on a parent loop.
    markVisited(selectedItemUID);
    if (searchstring.isEmpty()) {
        readSubtree();
        loadLevel(selectedItemUID, 0);
        return;
    }
    // A filter lists the matching direct subtasks only.
    const QStringList parents{selectedItemUID};
    QVariantList values = levelValues(parents);
    values << QLatin1Char('%') + SqlDialect::escapeLikePattern(searchstring) + QLatin1Char('%');
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString condition = QStringLiteral(" and ")
                              + SqlDialect::likeIgnoringCase(SqlDialect::engineOf(m_db), QStringLiteral("name"));
    if (run(query, levelStatement(m_db, parents, condition), values))
        appendLevel(query, 0, false, true);
}

// Each level's rows are read for all its parents at once. A uid is asked
// for once, so that parent links that loop end.
void SubtasksModel::readSubtree()
{
    QSet<QString> asked{selectedItemUID};
    QStringList parents{selectedItemUID};
    while (!parents.isEmpty()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!run(query, levelStatement(m_db, parents, QString()), levelValues(parents)))
            return;
        QStringList next;
        while (query.next()) {
            const QString uid = query.value(2).toString();
            m_below[query.value(5).toString()].append(rowOf(query, true));
            if (!asked.contains(uid)) {
                asked.insert(uid);
                next << uid;
            }
        }
        parents = next;
    }
}

void SubtasksModel::loadLevel(const QString &parentUID, int depth)
{
    appendLevel(m_below.take(parentUID), depth, true);
}

void SubtasksModel::refreshCompletions()
{
    QHash<QString, int> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.insert(rootItem()->child(row)->data(UIDColumn).toString(), row);
    if (rows.isEmpty())
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("select uid, %1 from aiitems where uid in (%2)")
                            .arg(kCompleted, SqlDialect::textListSubquery(SqlDialect::engineOf(m_db)));
    if (!run(query, sql, {SqlDialect::textListValue(rows.keys())}))
        return;
    while (query.next()) {
        const int row = rows.value(query.value(0).toString(), -1);
        TreeItem *item = rootItem()->child(row);
        const int completed = query.value(1).toInt();
        if (!item || item->data(SelectedColumn).toInt() == completed)
            continue;
        item->setData(SelectedColumn, completed);
        signalRowChanged(row);
    }
}

void SubtasksModel::switchSelectionOnItem(int numIndex)
{
    if (rootItem()->child(numIndex))
        signalRowChanged(numIndex);
}

QString SubtasksModel::appendContext(const QString &tag, const QString &super_uid)
{
    return createContext(tag, super_uid);
}

QString SubtasksModel::appendContext()
{
    return createContext(QCoreApplication::translate("SubtasksModel", "untitled"), QString());
}
