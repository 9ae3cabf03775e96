#pragma once

// Another program sharing the database deletes a project, as its user
// would: the project and its tasks trashed in one transaction, on a
// session of its own.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

inline bool deleteProjectElsewhere(const QSqlDatabase &db, const QString &project)
{
    const QString name = QStringLiteral("OTHER PROGRAM");
    bool done = false;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
        QSqlQuery query(other);
        done = other.open() && other.transaction()
            && query.prepare(QStringLiteral("update aiprojects set deleted_flag = 1 where uid = ?"))
            && (query.addBindValue(project), query.exec())
            && query.prepare(QStringLiteral("update aiitems set deleted_flag = 1 where aiprojects_uid = ?"))
            && (query.addBindValue(project), query.exec()) && other.commit();
        query.clear();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// The other program's user deletes a task alone, on a session of its own.
inline bool deleteTaskElsewhere(const QSqlDatabase &db, const QString &task)
{
    const QString name = QStringLiteral("OTHER PROGRAM");
    bool done = false;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
        QSqlQuery query(other);
        done = other.open() && query.prepare(QStringLiteral("update aiitems set deleted_flag = 1 where uid = ?"))
            && (query.addBindValue(task), query.exec());
        query.clear();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// Over the whole table: the rule every writer keeps.
inline int liveTasksUnderDeletedProjects(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("select count(*) from aiitems t join aiprojects p on p.uid = t.aiprojects_uid "
                                     "where coalesce(p.deleted_flag, 0) <> 0 and coalesce(t.deleted_flag, 0) = 0"))
            && query.next()
        ? query.value(0).toInt()
        : -1;
}
