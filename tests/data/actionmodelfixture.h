#pragma once

// Small task databases and list models for the task model tests.

#include "data/tasks/actionmodel.h"
#include "data/db/dbhandler.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "tests/support/testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

inline QString stored(const QDateTime &dateTime)
{
    return KDHelper::dateTimeToSQLString(dateTime);
}

// A local time of the day dayOffset days from today, in the stored form.
inline QString localDay(int dayOffset, int hour = 12, int minute = 0)
{
    return stored(QDateTime(QDate::currentDate().addDays(dayOffset), QTime(hour, minute)));
}

// A fresh database of the engine, open as MASTER, with its tables and
// built-in rows.
class TaskFixture
{
public:
    explicit TaskFixture(const QString &engine)
        : db(TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns))
        , engineName(engine)
    {
    }

    bool isPostgres() const { return engineName == TestDatabase::postgresql(); }

    // Inserts into the table where the condition holds fail on either engine.
    bool refuseInserts(const QString &table, const QString &condition)
    {
        return refuseRows(QStringLiteral("insert"), table, condition);
    }

    // Updates of the table's rows where the condition holds fail on either
    // engine.
    bool refuseUpdates(const QString &table, const QString &condition)
    {
        return refuseRows(QStringLiteral("update"), table, condition);
    }

    // The statement of that kind ("insert", "update") fails where the
    // condition holds on the new row.
    bool refuseRows(const QString &kind, const QString &table, const QString &condition)
    {
        return TestDatabase::refuseRows(db, kind, table, condition);
    }

    void addProject(const QString &uid, const QString &name, const QString &parent = QString(), int deleted = 0)
    {
        insert(QStringLiteral("aiprojects"),
               {{QStringLiteral("uid"), uid}, {QStringLiteral("name"), name},
                {QStringLiteral("super_uid"), parent.isEmpty() ? QVariant(QVariant::String) : parent},
                {QStringLiteral("deleted_flag"), deleted}});
    }

    void addContext(const QString &uid, const QString &name, const QString &parent = QString())
    {
        insert(QStringLiteral("aicontexts"),
               {{QStringLiteral("uid"), uid}, {QStringLiteral("subject"), name},
                {QStringLiteral("super_uid"), parent.isEmpty() ? QVariant(QVariant::String) : parent}});
    }

    // The uid doubles as the name unless fields give one.
    void addTask(const QString &uid, const QString &project, const QVariantMap &fields = {})
    {
        QVariantMap row = fields;
        row.insert(QStringLiteral("uid"), uid);
        row.insert(QStringLiteral("aiprojects_uid"), project);
        if (!row.contains(QStringLiteral("name")))
            row.insert(QStringLiteral("name"), uid);
        insert(QStringLiteral("aiitems"), row);
    }

    void linkContext(const QString &task, const QString &context, int deleted = 0)
    {
        insert(QStringLiteral("aiitemcontext"),
               {{QStringLiteral("uid"), task + QLatin1Char('@') + context}, {QStringLiteral("itemuid"), task},
                {QStringLiteral("contextuid"), context}, {QStringLiteral("deleted_flag"), deleted}});
    }

    // Column names come from the tests themselves.
    void insert(const QString &table, const QVariantMap &fields)
    {
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery query(db);
        query.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                          .arg(table, fields.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        for (const QVariant &value : fields)
            query.addBindValue(value);
        if (!query.exec())
            errors << table + QStringLiteral(": ") + query.lastError().text();
    }

    // A project joined from another owner that this user may only read.
    void addJoinedProject(const QString &uid)
    {
        insert(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), uid},
                                              {QStringLiteral("name"), QStringLiteral("Shared")},
                                              {QStringLiteral("informonprogress"), QStringLiteral("owner")},
                                              {QStringLiteral("publish_flag"), QStringLiteral("0")}});
    }

    // One "a|b|c" text per result row; the statement comes from the test.
    QStringList rows(const QString &sql, const QVariantList &values = {}) const
    {
        QStringList result;
        QSqlQuery query = TestDatabase::run(db, sql, values);
        while (query.next()) {
            QStringList columns;
            for (int column = 0; column < query.record().count(); ++column)
                columns << query.value(column).toString();
            result << columns.join(QLatin1Char('|'));
        }
        return result;
    }

    // "changetype|table|uid" per change-log row, oldest first.
    QStringList logRows() const
    {
        return rows(QStringLiteral("select changetype, tablename, uid from aisynclog order by id"));
    }

    // "action|table|uid" per push-queue row, oldest first.
    QStringList queueRows() const
    {
        return rows(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
    }

    QVariant taskField(const QString &uid, const QString &column) const
    {
        return TestDatabase::scalar(db, QStringLiteral("select %1 from aiitems where uid=?").arg(column), {uid});
    }

    int count(const QString &sql) const
    {
        QSqlQuery query(db);
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    QSqlDatabase db;
    QString engineName;
    QStringList errors;
};

Q_DECLARE_METATYPE(ListModelRequest)

// The list of that uid and kind as the list controller shows it once every
// protection level is open and sub-projects and sub-contexts are set to
// show in place; the other values are those of every request.
inline ListModelRequest listOf(const QString &uid, ListKind loadflag = ListKind::Project)
{
    ListModelRequest request;
    request.list = uid;
    request.loadflag = loadflag;
    request.authenticationLevel = 99;
    request.inPlaceSubfolders = 3;
    return request;
}

// The list sorted by the order the user gave it.
inline ListModelRequest manuallySorted(const QString &uid, ListKind loadflag = ListKind::Project)
{
    ListModelRequest request = listOf(uid, loadflag);
    request.sortOrder = 5;
    return request;
}

inline std::unique_ptr<ActionModel> modelOf(const ListModelRequest &request, QSqlDatabase db)
{
    return std::unique_ptr<ActionModel>(request.build(db));
}

// What the count statement of the request's list finds.
inline int countOf(const ActionModel &model, const ListModelRequest &request)
{
    return model.getCountForModel(QString(), request.list, request.loadflag, 0, request.search, request.from,
                                  request.till, request.aidflag, request.completedflag, request.structure,
                                  request.scopeProject, request.scopeContext, request.durationMin, request.durationMax);
}

// The tree as indented names; group rows are marked by kind.
inline QStringList outline(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex(),
                           int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString kind = model.index(row, ActionModel::UIDColumn, parent).data().toString();
        QString label = index.data().toString();
        if (kind == SpecialLists::InternalSectionHeader)
            label = QStringLiteral("[section] ") + label;
        else if (kind == SpecialLists::InternalRecentlyCompleted)
            label = QStringLiteral("[completed] ") + label;
        else if (kind == SpecialLists::InternalGroupingHeader)
            label = QStringLiteral("[project] ") + label;
        lines << QString(depth * 2, QLatin1Char(' ')) + label;
        lines += outline(model, index, depth + 1);
    }
    return lines;
}

// The uid column of every row, group rows included.
inline QStringList uidsOf(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList uids;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        uids << model.index(row, ActionModel::UIDColumn, parent).data().toString();
        uids += uidsOf(model, model.index(row, 0, parent));
    }
    return uids;
}
