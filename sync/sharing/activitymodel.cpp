#include "sync/sharing/activitymodel.h"

#include "data/db/dbhandler.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"

#include <QSqlError>
#include <QSqlQuery>

ActivityModel::ActivityModel(QSqlDatabase db, QObject *parent)
    : CloudListModel({QStringLiteral("uid"), QStringLiteral("changetype"), QStringLiteral("tablename"),
                      QStringLiteral("dts"), QStringLiteral("email"), QStringLiteral("taskname")},
                     {{"uid", UIDColumn},
                      {"changetype", ChangeTypeColumn},
                      {"tablename", TableNameColumn},
                      {"taskname", TaskNameColumn},
                      {"dts", DtsColumn},
                      {"email", EmailColumn}},
                     TaskNameColumn, parent)
    , m_connection(db.connectionName())
{
}

void ActivityModel::setupModelDataFromDatabase(QSqlDatabase db, ActivityItem *parent)
{
    loadRows(db, parent);
    emit layoutChanged();
}

void ActivityModel::loadRows(QSqlDatabase db, ActivityItem *parent)
{
    DBHandler::ensureHelpfulIndexes(db);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A uid stored twice gives one of its names: a subquery of more rows
    // would fail on the server. Ordering it would make the server scan
    // the tasks in id order instead of finding the uid.
    const QString sql = QStringLiteral("select l.uid, l.changetype, l.tablename, l.dts, (select i.name from aiitems i "
                                       "where i.uid = l.uid limit 1) as TASK from aisynclog l where "
                                       "l.tablename = 'aiitems' order by l.dts desc limit ?");
    if (!SqlDialect::execBound(query, sql, {kShownChanges})) {
        kdDebug() << "ActivityModel: " << query.lastError().text();
        return;
    }
    while (query.next()) {
        parent->appendChild(new ActivityItem(
            QVector<QVariant>{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                              KDHelper::sqlDateToLocaleString(query.value(3).toString(), false, false), QString(),
                              query.value(4).toString()},
            parent));
    }
}

// The load's own layoutChanged comes after the reset, with the second one,
// so that no view hears of a layout while the model is being reset.
void ActivityModel::reloadItems()
{
    beginResetModel();
    clearRows();
    loadRows(database(), rootItem());
    endResetModel();
    emit layoutChanged();
    emit layoutChanged();
}

bool ActivityModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

bool ActivityModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}
