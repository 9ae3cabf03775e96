/*
 * Offers uid lookups per project without instance state: each call takes the project uid and the
 * database connection.
 */
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ProjectListModel
{
public:
    static QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db);
    static QStringList getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db);
    static QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db);
};
