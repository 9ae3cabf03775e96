#include "data/pickers/subtasksmodel.h"

#include "data/db/sqldialect.h"

#include <QCoreApplication>
#include <QSqlQuery>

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
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and ")
               + SqlDialect::likeIgnoringCase(SqlDialect::engineOf(m_db), QStringLiteral("name"));
        values << QLatin1Char('%') + SqlDialect::escapeLikePattern(searchstring) + QLatin1Char('%');
    }
    QSqlQuery query(m_db);
    if (!run(query, sql, values))
        return;
    appendLevel(query, depth, searchstring.isEmpty(), true);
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
