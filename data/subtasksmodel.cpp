/*
 * Fills a checklist with the subtasks of one task as a flat list in pre-order, each row carrying
 * its depth. The constructor loads the rows once, after the base class has the connection and the
 * members hold the task and the search text. Each level is queried, sorted and appended
 * recursively, and the visited marks are shared by all levels.
 */
#include "data/subtasksmodel.h"

#include "data/sqldialect.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// SQLite's default order: the bytes of the UTF-8 text, NULL first.
void sortByName(QVector<QVector<QVariant>> &rows)
{
    // Comparing the QStrings directly would go by UTF-16 units, which order characters above
    // U+FFFF differently from their UTF-8 bytes.
    std::stable_sort(rows.begin(), rows.end(), [](const QVector<QVariant> &a, const QVector<QVariant> &b) {
        return a.at(0).toString().toUtf8() < b.at(0).toString().toUtf8();
    });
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
    // The task itself is never one of its subtasks, even on a parent loop.
    markVisited(selectedItemUID);
    loadLevel(selectedItemUID, 0);
}

void SubtasksModel::loadLevel(const QString &parentUID, int depth)
{
    QString sql = QStringLiteral("select name, type, uid, flagged, "
                                 "case when completed_dt is null or cast(completed_dt as text) = '' then 0 else 1 end "
                                 "from aiitems where (deleted_flag = 0 or deleted_flag is null)");
    QVariantList values;
    if (parentUID.isEmpty()) {
        sql += QStringLiteral(" and (super_uid is null or super_uid = '')");
    } else {
        sql += QStringLiteral(" and super_uid = ?");
        values << parentUID;
    }
    // The parent condition above stays in force, so a search matches direct children only.
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and upper(name) like upper(?) ") + SqlDialect::likeEscapeClause();
        values << QLatin1Char('%') + SqlDialect::escapeLikePattern(searchstring) + QLatin1Char('%');
    }
    QSqlQuery query(m_db);
    if (!run(query, sql, values))
        return;
    QVector<QVector<QVariant>> rows;
    // Row order differs from the select: depth goes in at index 3, the completed mark at 4, and
    // flagged moves to 5.
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), depth,
                     query.value(4).toInt(), query.value(3).toString()});
    sortByName(rows);
    for (const QVector<QVariant> &row : qAsConst(rows)) {
        const QString uid = row.at(UIDColumn).toString();
        if (!markVisited(uid))
            continue;
        appendRow(row);
        // Descending before the next sibling gives pre-order: A with child B, then C, yields
        // depths 0, 1, 0.
        if (searchstring.isEmpty())
            loadLevel(uid, depth + 1);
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
