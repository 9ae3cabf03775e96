#include "app/qmltypes.h"
#include "data/pickers/contextmodel.h"
#include "data/db/dbhandler.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/kdcalendarmodel.h"
#include "data/pickers/progressmodel.h"
#include "data/pickers/subtasksmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/fixturecalendargateway.h"
#include "platform/scripteddialogservice.h"
#include "tests/qml/models/cloudloginfixture.h"
#include "tests/qml/models/cloudstandinfixture.h"
#include "tests/qml/standinservice.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/support/testdatabase.h"
#include "views/aiquickaddinspector.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtQuickTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

// The quick-add windows on the fixture database as the main window keeps
// them, with a task model for the names of their lists; their documents'
// warnings count as the test's own, and their message dialogs are answered
// from a script and kept.
class QuickAddFixture : public QObject
{
    Q_OBJECT
public:
    QuickAddFixture(const QSqlDatabase &db, QmlWarningGuard *guard, QObject *parent)
        : QObject(parent)
        , m_model(ListModelRequest().build(db))
        , m_guard(guard)
    {
        DialogService::setInstance(m_dialogs);
    }

    // The window of that style (0 the window, 1 the pop-over), made once.
    Q_INVOKABLE QObject *window(int style)
    {
        std::unique_ptr<AIQuickAddInspector> &window = m_windows[style == 0 ? 0 : 1];
        if (!window) {
            window.reset(new AIQuickAddInspector(style));
            window->setModel(m_model.get());
            m_guard->watch(window->engine());
            QQmlEngine::setObjectOwnership(window.get(), QQmlEngine::CppOwnership);
        }
        return window.get();
    }
    // Shown for the list as the main window shows it: the window with its
    // keys, the pop-over at the screen's point x.
    Q_INVOKABLE void show(QObject *window, const QString &list, int x)
    {
        if (auto *view = qobject_cast<AIQuickAddInspector *>(window))
            view->showForProject(list, true, x, 0, view->inspectorStyle() == AIQuickAddInspector::PopoverStyle);
    }
    Q_INVOKABLE QObject *document(QObject *window) const
    {
        auto *view = qobject_cast<AIQuickAddInspector *>(window);
        return view ? view->rootObject() : nullptr;
    }
    // The controller's review date for the next task.
    Q_INVOKABLE QString pendingReviewDate(QObject *window) const
    {
        auto *view = qobject_cast<AIQuickAddInspector *>(window);
        return view ? view->pendingReviewDate() : QString();
    }
    // Window title, text and informative text of each message shown.
    Q_INVOKABLE QVariantList shownMessages() const
    {
        QVariantList shown;
        for (const MessageDialogRequest &message : qAsConst(m_dialogs->shownMessages))
            shown << QVariant(QStringList{message.windowTitle, message.text, message.informativeText,
                                          message.confirmButton});
        return shown;
    }
    Q_INVOKABLE void clearMessages() { m_dialogs->shownMessages.clear(); }

private:
    std::unique_ptr<ActionModel> m_model;
    QmlWarningGuard *m_guard;
    ScriptedDialogService *m_dialogs = new ScriptedDialogService;
    std::unique_ptr<AIQuickAddInspector> m_windows[2];
};

// What the scene controller does to a library tree when the deck asks it
// to close or open a row or section: the tree rebuilt without or with the
// row's children.
class LibraryFixture : public QObject
{
    Q_OBJECT
public:
    LibraryFixture(const QSqlDatabase &db, QuickAddFixture *quickAdd, QObject *parent)
        : QObject(parent)
        , m_db(db)
        , m_quickAdd(quickAdd)
    {
    }

    // A fresh list as the scene controller builds it for the project
    // picker, narrowed by the filter, with or without the Inbox (task mode)
    // and Top Level (project mode) rows that every filter keeps.
    Q_INVOKABLE QObject *projectPickerModel(const QString &filter, bool includeInbox = false,
                                            bool includeTopLevel = false)
    {
        return new ProjectListModel(m_db, QString(), filter, 0, 0, ProjectListModel::ProjectPicker, QString(),
                                    includeInbox, includeTopLevel, this);
    }

    // The lanes of a project, as the controller lists them for the lane
    // picker.
    Q_INVOKABLE QObject *lanePickerModel(const QString &projectUID, const QString &filter)
    {
        return new ProjectListModel(m_db, projectUID, filter, 0, 0, ProjectListModel::SwimLanePicker, QString(), true,
                                    false, this);
    }

    Q_INVOKABLE void collapse(QObject *tree, const QString &uid) { change(tree, uid, true); }
    Q_INVOKABLE void expand(QObject *tree, const QString &uid) { change(tree, uid, false); }

    // The subtasks of a task, as the controller builds them for a subtask
    // picker on each reload.
    Q_INVOKABLE QObject *subtasksPickerModel(const QString &taskUID, const QString &projectUID,
                                             const QString &filter)
    {
        return new SubtasksModel(m_db, projectUID, taskUID, this, filter);
    }

    // The open list's ticks read again, as the controller has them after a
    // click.
    Q_INVOKABLE void refreshSubtasks(QObject *list)
    {
        if (auto *subtasks = qobject_cast<SubtasksModel *>(list))
            subtasks->refreshCompletions();
    }

    // The rows the controller writes for a subtask picker's Return and
    // clicks, without its change log.
    Q_INVOKABLE bool addSubtask(const QString &projectUID, const QString &superUID, const QString &title)
    {
        return exec(QStringLiteral("insert into aiitems (uid, name, super_uid, aiprojects_uid) values (?, ?, ?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), title, superUID, projectUID});
    }

    Q_INVOKABLE bool setCompleted(const QString &uid, bool completed)
    {
        return exec(QStringLiteral("update aiitems set completed_dt = ? where uid = ?"),
                    {completed ? QVariant(QStringLiteral("2024-03-01 10:00:00 +0000")) : QVariant(QVariant::String),
                     uid});
    }

    // A context list as the scene controller builds it for a picker: ticks
    // of the task or project selectedUID, or none with a "Top Level" row
    // (mode ContextModel::SelectionMode).
    Q_INVOKABLE QObject *contextPickerModel(const QString &selectedUID, const QString &contextType, int mode,
                                            const QString &filter)
    {
        auto *model = new ContextModel(m_db, selectedUID, contextType, this, mode, filter);
        model->setDisplayDarkCheckboxes(true);
        return model;
    }

    // The quick-add window's controller, made once, on this database.
    Q_INVOKABLE QObject *quickAddInspector() { return m_quickAdd->window(AIQuickAddInspector::StandAloneStyle); }

    // The contexts the item links without a role, live links only.
    Q_INVOKABLE QStringList linkedContexts(const QString &itemUID) const
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("select contextuid from aiitemcontext where itemuid = ? and "
                                     "(deleted_flag = 0 or deleted_flag is null) order by contextuid"));
        query.addBindValue(itemUID);
        QStringList uids;
        if (query.exec()) {
            while (query.next())
                uids << query.value(0).toString();
        }
        return uids;
    }

private:
    bool exec(const QString &sql, const QVariantList &values)
    {
        QSqlQuery query(m_db);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    }

    static void change(QObject *tree, const QString &uid, bool collapse)
    {
        auto *model = qobject_cast<ProjectListModel *>(tree);
        if (!model)
            return;
        switch (model->modelType()) {
        case ProjectListModel::FocusTree:
            collapse ? model->collapseFocus(uid) : model->expandFocus(uid);
            break;
        case ProjectListModel::ContextTree:
            collapse ? model->collapseContext(uid) : model->expandContext(uid);
            break;
        default:
            collapse ? model->collapseProject(uid) : model->expandProject(uid);
        }
    }

    QSqlDatabase m_db;
    QuickAddFixture *m_quickAdd;
};

// The picker and calendar models as the documents receive them: built on
// a small SQLite database and a fixture calendar, published under the
// context property names their documents read; the three library trees of
// the deck on the same database, sorted by name.
class QmlModelsSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { QmlTypes::registerAll(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlTypes::publishContext(engine);
        QmlTestHarness::install(engine);
        m_guard.watch(engine);
        m_engine = engineWanted();
        const QSqlDatabase db = openFilledDatabase(m_engine);
        installCalendar();
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("contextModel"), new ContextModel(db, QStringLiteral("t1"), QString(), engine));
        context->setContextProperty(QStringLiteral("subtasksModel"),
                                    new SubtasksModel(db, QStringLiteral("p1"), QStringLiteral("t1"), engine));
        context->setContextProperty(QStringLiteral("progressHistoryModel"), new ProgressModel(db, QStringLiteral("t1"), engine));
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        context->setContextProperty(QStringLiteral("calendarSelectionModel"),
                                    new KDCalendarModel(today, today.addDays(1), engine));
        const char *trees[] = {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"};
        const int kinds[] = {ProjectListModel::FocusTree, ProjectListModel::ProjectTree, ProjectListModel::ContextTree};
        for (int i = 0; i < 3; ++i)
            context->setContextProperty(QLatin1String(trees[i]),
                                        new ProjectListModel(db, QString(), QString(), 1, 0, kinds[i],
                                                             QStringLiteral("QUICK_FLAGGED"), true, false, engine));
        auto *quickAdd = new QuickAddFixture(db, &m_guard, engine);
        context->setContextProperty(QStringLiteral("quickAddFixture"), quickAdd);
        context->setContextProperty(QStringLiteral("libraryFixture"), new LibraryFixture(db, quickAdd, engine));
        context->setContextProperty(QStringLiteral("fixtureEngine"), m_engine);
        publishCloud(context, db, engine);
    }

    void cleanupTestCase() { m_guard.failRunIfWarned(); }

private:
    // The cloud documents bind the real handler in place of the recording
    // one the other documents use: TOLLIBAR_QML_MODELS_CLOUD=standin signs
    // it in to the cloud stand-in, with a web server for pictures; any
    // other value to a closed port.
    static void publishCloud(QQmlContext *context, const QSqlDatabase &db, QQmlEngine *engine)
    {
        if (!qEnvironmentVariableIsSet("TOLLIBAR_QML_MODELS_CLOUD"))
            return;
        AICloudLoginInspectorHandler *handler = nullptr;
        QObject *fixture = nullptr;
        if (qEnvironmentVariable("TOLLIBAR_QML_MODELS_CLOUD") == QLatin1String("standin")) {
            auto *standIn = new CloudStandInFixture(db, engine);
            handler = standIn->handler();
            fixture = standIn;
            context->setContextProperty(QStringLiteral("qmlStandInService"), new StandInService(engine));
        } else {
            auto *closed = new CloudLoginFixture(db, {QStringLiteral("127.0.0.1:1"), QStringLiteral("qml-token")},
                                                 engine);
            handler = closed->handler();
            fixture = closed;
        }
        context->setContextProperty(QStringLiteral("QtCloudLoginHandler"), handler);
        context->setContextProperty(QStringLiteral("cloudFixture"), fixture);
    }

    // TOLLIBAR_QML_MODELS_ENGINE picks the engine; without a PostgreSQL
    // server the PostgreSQL run skips (exit 77) unless one is required.
    static QString engineWanted()
    {
        const QString wanted = qEnvironmentVariable("TOLLIBAR_QML_MODELS_ENGINE", TestDatabase::sqlite());
        if (!TestDatabase::engines().contains(wanted)) {
            std::fprintf(stderr, "SKIP: no %s server for the models' documents\n", qPrintable(wanted));
            std::exit(77);
        }
        return wanted;
    }

    static QSqlDatabase openFilledDatabase(const QString &engine)
    {
        QSqlDatabase db = TestDatabase::openEmpty(engine);
        if (!DBHandler().createSQLiteTablesOnConnection(db))
            qFatal("the fixture's tables could not be made");
        QSqlQuery query(db);
        const char *rows[] = {
            "insert into aicontexts (uid, subject) values ('c-home', 'Home')",
            "insert into aicontexts (uid, subject, super_uid) values ('c-desk', 'Desk', 'c-home')",
            "insert into aiitemcontext (uid, itemuid, contextuid) values ('l1', 't1', 'c-desk')",
            "insert into aiitems (uid, name, aiprojects_uid) values ('t1', 'Move', 'p1')",
            "insert into aiitems (uid, name, super_uid, completed_dt) values ('s1', 'Pack', 't1', '2024-01-01 10:00:00 +0000')",
            "insert into aiitems (uid, name, super_uid) values ('s2', 'Book van', 't1')",
            "insert into aiitemprogress (uid, itemuid, results, progresspercent, entrydts) "
            "values ('g1', 't1', 'Boxes bought', 40, '2024-02-01 08:00:00 +0000')",
            // The library: a house with a kitchen below it, a red light with
            // one task, a shared project, a flagged one, a completed one and
            // one joined from another user as a team member.
            "insert into aiprojects (uid, name) values ('p-house', 'House')",
            "insert into aiprojects (uid, name, super_uid) values ('p-kitchen', 'Kitchen', 'p-house')",
            "insert into aiprojects (uid, name, status) values ('p-roof', 'Roof', '2')",
            "insert into aiitems (uid, name, aiprojects_uid) values ('t-roof', 'Tiles', 'p-roof')",
            "insert into aiprojects (uid, name) values ('p-party', 'Street party')",
            "insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) values ('m1', 'p-party', 'PROJECT', 0)",
            "insert into aiprojects (uid, name, flagged) values ('p-garden', 'Garden', '1')",
            "insert into aiprojects (uid, name, runstatus) values ('p-flat', 'Old flat', 3)",
            "insert into aiprojects (uid, name, informonprogress, publish_flag) values "
            "('p-club', 'Club meeting', 'owner', '0')",
            "insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) values ('m2', 'p-club', 'PROJECT;0', 0)",
            // A trip whose packing has a step of its own; the train is booked.
            "insert into aiitems (uid, name, aiprojects_uid) values ('t-trip', 'Trip', 'p1')",
            "insert into aiitems (uid, name, super_uid, aiprojects_uid) values ('s-bags', 'Pack bags', 't-trip', 'p1')",
            "insert into aiitems (uid, name, super_uid, aiprojects_uid, completed_dt) "
            "values ('s-train', 'Book train', 't-trip', 'p1', '2024-01-02 09:00:00 +0000')",
            "insert into aiitems (uid, name, super_uid, aiprojects_uid) values ('s-socks', 'Pack socks', 's-bags', 'p1')",
            "insert into aiitems (uid, name, super_uid, aiprojects_uid) values ('s-unpack', 'Unpack', 't-trip', 'p1')",
        };
        for (const char *sql : rows)
            if (!query.exec(QString::fromLatin1(sql)))
                qFatal("fixture row refused: %s", qPrintable(query.lastError().text()));
        return db;
    }

    static void installCalendar()
    {
        auto *gateway = new FixtureCalendarGateway;
        CalendarEvent call;
        call.subject = QStringLiteral("Call Anna");
        call.entryId = QStringLiteral("ev-1");
        call.start = QDateTime(QDate::currentDate(), QTime(9, 0));
        call.end = QDateTime(QDate::currentDate(), QTime(9, 30));
        call.color = QColor(Qt::red);
        gateway->addEvent(call);
        CalendarGateway::setInstance(gateway);
    }

    QmlWarningGuard m_guard;
    QString m_engine;
};

QUICK_TEST_MAIN_WITH_SETUP(tollibar_qml_models, QmlModelsSetup)

#include "tst_qml_models.moc"
