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

// A fresh database of the engine, open as MASTER, with its tables.
class TaskFixture
{
public:
    explicit TaskFixture(const QString &engine)
        : db(TestDatabase::openEmpty(engine))
        , engineName(engine)
    {
        DBHandler handler;
        if (!handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db))
            errors << QStringLiteral("schema");
    }

    bool isPostgres() const { return engineName == TestDatabase::postgresql(); }

    // Inserts into the table where the condition holds fail on either engine.
    bool refuseInserts(const QString &table, const QString &condition)
    {
        QSqlQuery query(db);
        if (isPostgres())
            return query.exec(QStringLiteral("create function refuse_rows() returns trigger as $$ begin if %1 then "
                                             "raise exception 'refused'; end if; return new; end $$ language plpgsql")
                                  .arg(condition))
                && query.exec(QStringLiteral("create trigger refuse_rows before insert on %1 "
                                             "for each row execute procedure refuse_rows()")
                                  .arg(table));
        return query.exec(QStringLiteral("create trigger refuse_rows before insert on %1 when %2 "
                                         "begin select raise(abort, 'refused'); end")
                              .arg(table, condition));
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

// The parameters of one list, with the list controller's usual values.
struct ListOptions
{
    QString list;
    ListKind loadflag = ListKind::Project;
    QString search;
    QDateTime from;
    QDateTime till;
    int aidflag = 7;
    int completedflag = 1;
    int structure = 0;
    QString scopeProject;
    QString scopeContext;
    int sort = 0;
    int authentication = 99;
    int inPlace = 3;
    int reviewScope = 7;
    int durationMin = -1;
    int durationMax = -1;
    bool recentlyCompleted = true;
    QString lane;
    int limit = -1;
    QMap<QString, int> filters;
    int grouping = 0;
    int repeatTemplates = 0;

    std::unique_ptr<ActionModel> build(QSqlDatabase db) const
    {
        return std::make_unique<ActionModel>(db, list, loadflag, search, from, till, aidflag, completedflag,
                                             structure, scopeProject, scopeContext, sort, authentication,
                                             inPlace, reviewScope, durationMin, durationMax, repeatTemplates,
                                             recentlyCompleted, lane, limit, filters, grouping);
    }

    int count(const ActionModel &model) const
    {
        return model.getCountForModel(QString(), list, loadflag, 0, search, from, till, aidflag, completedflag,
                                      structure, scopeProject, scopeContext, durationMin, durationMax);
    }
};
Q_DECLARE_METATYPE(ListOptions)

inline ListOptions listOf(const QString &uid, ListKind loadflag = ListKind::Project)
{
    ListOptions options;
    options.list = uid;
    options.loadflag = loadflag;
    return options;
}

// The list sorted by the order the user gave it.
inline ListOptions manuallySorted(const QString &uid, ListKind loadflag = ListKind::Project)
{
    ListOptions options = listOf(uid, loadflag);
    options.sort = 5;
    return options;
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
