#include "app/qmltypes.h"
#include "data/db/syncdispatcher.h"
#include "data/values/kdhelper.h"
#include "integration/kdintegrationservices.h"
#include "platform/fixturecalendargateway.h"
#include "platform/documenttrace.h"
#include "platform/scripteddialogservice.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/qml/gestureseams.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/standinserver.h"
#include "tests/support/testcertificates.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "views/aidesktopinfoviewer.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdmydayhandler.h"
#include "views/map/aiactionmapwidget.h"
#include "platform/viewclock.h"

#include <QApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QInputMethodEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSqlQuery>
#include <QtQuickTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// The task columns a test may set or read.
const QStringList kTaskColumns = {QStringLiteral("name"),         QStringLiteral("aiprojects_uid"),
                                  QStringLiteral("review_dt"),    QStringLiteral("super_uid"),
                                  QStringLiteral("completed_dt"), QStringLiteral("comment"),
                                  QStringLiteral("deleted_flag"), QStringLiteral("url")};
}

// The cloud controller as the handler holds it: counts what it is told.
class CountingCloud : public QObject, public SyncDispatcher
{
    Q_OBJECT
public:
    using QObject::QObject;
    void changesQueued(const QString &, const QString &, const QStringList &uids) override { told << uids; }
    QStringList told;
};

// The My Day handler as the program wires it, over a test database: the
// handler published as QtMyDayHandler, drops handed to a real list
// controller (its scene on the bar stubs) that shows the Inbox, as after
// start-up, and the main window standing in as a recorder of what was
// raised and opened. Tasks, settings and calendar events are set up and
// read back here, with bound values, so the documents hold no SQL.
class MyDayFixture : public QObject
{
    Q_OBJECT
public:
    MyDayFixture(const QString &engine, QQmlEngine *qml)
        : QObject(qml)
        , m_tasks(engine)
        , m_engineName(engine)
    {
        QQmlComponent component(&m_barEngine);
        component.setData(listBarStubs(), QUrl());
        m_bars.reset(component.create());
        m_list = new AIActionDockWidget(m_tasks.db, &m_owner);
        m_list->mapWidget()->initSceneView(nullptr, m_bars.get());
        m_list->mapWidget()->setReadOnly(false);
        m_handler.setMainWindowController(this);
        m_handler.setPrivateCloudSyncController(&m_cloud);
        connect(&m_handler, &KDMyDayHandler::processDropURLOnMap, m_list->mapWidget(),
                &AIActionMapWidget::dropURLOnMap);
        connect(&m_handler, &KDMyDayHandler::goToProject, this, [this](const QString &uid) { m_opened << uid; });
        connect(&m_handler, &KDMyDayHandler::requestShowCalendarPreferences, this, [this] { ++m_preferencesAsked; });
        m_calendar = new FixtureCalendarGateway;
        CalendarGateway::setInstance(m_calendar);
        DialogService::setInstance(m_dialogs);
        qml->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &m_handler);
        showInbox();
    }

    // The My Day root the handler writes into and reads the panel from.
    Q_INVOKABLE void attach(QObject *root) { m_handler.setRootObject(qobject_cast<QQuickItem *>(root)); }

    // An empty database and fresh records, the Inbox shown again.
    Q_INVOKABLE void reset()
    {
        ViewClock::release();
        stopQuoteService();
        for (const char *table : {"aiitems", "aisynclog", "aisyncdispatch", "aiattachments"})
            TestDatabase::run(m_tasks.db, QStringLiteral("delete from %1").arg(QLatin1String(table)));
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        for (const QString &key : qAsConst(m_settingsSet))
            settings.remove(key);
        m_settingsSet.clear();
        // What the introduction stores when it closes.
        settings.remove(QStringLiteral("firstRunDialog5Disabled"));
        dropRefusals();
        m_opened.clear();
        m_preferencesAsked = 0;
        m_made.clear();
        m_raised = 0;
        m_dialogs->shownMessages.clear();
        m_calendar = new FixtureCalendarGateway;
        CalendarGateway::setInstance(m_calendar);
        m_handler.setRootObject(nullptr);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AIDesktopInfoViewer *>(widget))
                widget->close();
        }
        showInbox();
    }

    // A task of the list (the Inbox unless given) named so; fields by
    // column name: review_dt, super_uid, completed_dt, comment.
    Q_INVOKABLE QString addTask(const QString &uid, const QString &name, const QVariantMap &fields = {})
    {
        QVariantMap row{{QStringLiteral("name"), name}, {QStringLiteral("aiprojects_uid"), kInbox}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (kTaskColumns.contains(it.key()))
                row.insert(it.key(), it.value());
        }
        m_tasks.addTask(uid, row.value(QStringLiteral("aiprojects_uid")).toString(), row);
        return m_tasks.errors.isEmpty() ? uid : QString();
    }

    // count Inbox tasks "Task 00000" on, uids "BULK-00000" on, in one
    // transaction; each reviewed at review (stored text) unless empty.
    Q_INVOKABLE bool addTasks(int count, const QString &review)
    {
        QSqlDatabase db = m_tasks.db;
        if (!db.transaction())
            return false;
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)"));
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) {
            insert.addBindValue(QStringLiteral("BULK-%1").arg(i, 5, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("Task %1").arg(i, 5, 10, QLatin1Char('0')));
            insert.addBindValue(kInbox);
            insert.addBindValue(review.isEmpty() ? QVariant(QVariant::String) : QVariant(review));
            ok = insert.exec();
        }
        return ok ? db.commit() : (db.rollback(), false);
    }

    // The quote service: a TLS stand-in on 127.0.0.1 with a throw-away
    // certificate this process trusts, answering the replies set for its
    // paths (404 for any other) and logging each request line.
    Q_INVOKABLE bool startQuoteService()
    {
        const TestCertificates &certificates = TestCertificates::instance();
        QFile certificate(certificates.certificateFile(true));
        QFile key(certificates.keyFile(true));
        if (!certificates.isValid() || !certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        certificates.trustInThisProcess();
        const QByteArray keyText = key.readAll();
        QSslKey serverKey(keyText, QSsl::Ec);
        if (serverKey.isNull())
            serverKey = QSslKey(keyText, QSsl::Rsa);
        m_quotes = std::make_unique<StandInServer>(QSslCertificate(certificate.readAll()), serverKey);
        m_quotes->setRouter([this](const StandInRequest &request) {
            StandInAnswer answer;
            const QVariantMap reply = m_quoteReplies.value(QString::fromUtf8(request.path)).toMap();
            answer.status = reply.isEmpty() ? 404 : reply.value(QStringLiteral("status")).toInt();
            answer.body = reply.value(QStringLiteral("body")).toString().toUtf8();
            return answer;
        });
        setSetting(QStringLiteral("services/quotes"), m_quotes->baseUrl());
        return true;
    }
    Q_INVOKABLE void setQuoteReply(const QString &path, int status, const QString &body)
    {
        m_quoteReplies.insert(path, QVariantMap{{QStringLiteral("status"), status}, {QStringLiteral("body"), body}});
    }
    Q_INVOKABLE QStringList quoteRequests() const { return m_quotes ? m_quotes->log : QStringList(); }
    Q_INVOKABLE void stopQuoteService()
    {
        m_quotes.reset();
        m_quoteReplies.clear();
    }

    // An input method's composition, not committed yet, in the item.
    Q_INVOKABLE void compose(QObject *item, const QString &preedit)
    {
        QInputMethodEvent event(preedit, {});
        QCoreApplication::sendEvent(item, &event);
    }

    // The documents' wall clock stands still at that moment.
    Q_INVOKABLE void freezeClockAt(const QDateTime &moment) { ViewClock::freezeAt(moment.toUTC()); }

    // The stored text of a local time days from today.
    Q_INVOKABLE QString storedLocal(int days, int hour, int minute) const
    {
        return KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate().addDays(days), QTime(hour, minute)));
    }

    // The stored moment of a stored text as a local date-time; invalid for none.
    Q_INVOKABLE QDateTime localOf(const QString &stored) const { return KDHelper::sqlStringToDateTime(stored); }

    // A column of a task; empty for none.
    Q_INVOKABLE QString taskValue(const QString &uid, const QString &column) const
    {
        if (!kTaskColumns.contains(column))
            return QString();
        return m_tasks.taskField(uid, column).toString();
    }

    // The tasks not made by the test itself, oldest first, each as
    // { uid, name, project, review, note, link }.
    Q_INVOKABLE QVariantList droppedTasks() const
    {
        QVariantList made;
        QSqlQuery query = TestDatabase::run(m_tasks.db, QStringLiteral("select uid, name, aiprojects_uid, review_dt, "
                                                                       "comment, url from aiitems order by id"));
        while (query.next()) {
            const QString uid = query.value(0).toString();
            if (m_made.contains(uid))
                continue;
            made << QVariantMap{{QStringLiteral("uid"), uid},
                                {QStringLiteral("name"), query.value(1).toString()},
                                {QStringLiteral("project"), query.value(2).toString()},
                                {QStringLiteral("review"), query.value(3).toString()},
                                {QStringLiteral("note"), query.value(4).toString()},
                                {QStringLiteral("link"), query.value(5).toString()}};
        }
        return made;
    }

    // Marks the tasks there are now as the test's own.
    Q_INVOKABLE void markTasksAsOwn() { m_made = m_tasks.rows(QStringLiteral("select uid from aiitems")); }

    Q_INVOKABLE int changeRows(const QString &uid) const { return countFor("aisynclog", uid); }
    Q_INVOKABLE int queueRows(const QString &uid) const { return countFor("aisyncdispatch", uid); }

    // How often sync was told of a task's change.
    Q_INVOKABLE int toldSync(const QString &uid) const { return m_cloud.told.count(uid); }
    Q_INVOKABLE QStringList openedLists() const { return m_opened; }
    Q_INVOKABLE int raised() const { return m_raised; }
    Q_INVOKABLE int shownMessages() const { return m_dialogs->shownMessages.size(); }
    Q_INVOKABLE int pendingDrops() const { return m_list->mapWidget()->pendingDropHandOffs(); }
    Q_INVOKABLE QString engineName() const { return m_engineName; }

    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value)
    {
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(key, value);
        settings.sync();
        m_settingsSet << key;
    }

    // A stored setting as the settings file holds it; invalid when absent.
    Q_INVOKABLE QVariant storedSetting(const QString &key) const
    {
        return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).value(key);
    }

    // The database refuses the task's push-queue rows from now on.
    Q_INVOKABLE bool refuseQueueRowsOf(const QString &uid)
    {
        m_refusing = m_tasks.refuseInserts(QStringLiteral("aisyncdispatch"), QStringLiteral("new.uid = '%1'").arg(uid));
        return m_refusing;
    }

    // Every push-queue row is refused, so no task can be stored.
    Q_INVOKABLE bool refuseAllQueueRows()
    {
        m_refusing = m_tasks.refuseInserts(QStringLiteral("aisyncdispatch"), QStringLiteral("1 = 1"));
        return m_refusing;
    }

    // The calendar switch as start-up gives it to the handler.
    Q_INVOKABLE void enableCalendar(bool enabled) { m_handler.setGlobalEventStoreEnabled(enabled); }
    Q_INVOKABLE int calendarPreferencesAsked() const { return m_preferencesAsked; }

    // An event of the fixture calendar, local hours days from today.
    Q_INVOKABLE void addEvent(const QString &id, const QString &title, int days, int fromHour, int toHour,
                              const QString &colour)
    {
        CalendarEvent event;
        event.subject = title;
        event.entryId = id;
        event.start = QDateTime(QDate::currentDate().addDays(days), QTime(fromHour, 0));
        event.end = QDateTime(QDate::currentDate().addDays(days), QTime(toHour, 0));
        event.color = colour.isEmpty() ? QColor(Qt::transparent) : QColor(colour);
        m_calendar->addEvent(event);
    }

public slots:
    // What the handler asks of the main window.
    void bringToFront() { ++m_raised; }

private:
    void showInbox()
    {
        m_list->reloadItemsBySelection(kInbox, ListKind::Project, 0, 0, QString(),
                                       AIActionDockWidget::defaultGroupingStyleForProject(kInbox));
    }

    void dropRefusals()
    {
        if (!std::exchange(m_refusing, false))
            return;
        QSqlQuery query(m_tasks.db);
        if (m_tasks.isPostgres()) {
            query.exec(QStringLiteral("drop trigger if exists refuse_rows on aisyncdispatch"));
            query.exec(QStringLiteral("drop function if exists refuse_rows()"));
        } else {
            query.exec(QStringLiteral("drop trigger if exists refuse_rows"));
        }
    }

    int countFor(const char *table, const QString &uid) const
    {
        return TestDatabase::scalar(m_tasks.db,
                                    QStringLiteral("select count(*) from %1 where uid=?").arg(QLatin1String(table)),
                                    {uid})
            .toInt();
    }

    TaskFixture m_tasks;
    QString m_engineName;
    QQmlEngine m_barEngine;
    std::unique_ptr<QObject> m_bars;
    QObject m_owner;
    AIActionDockWidget *m_list = nullptr;
    CountingCloud m_cloud;
    KDMyDayHandler m_handler;
    FixtureCalendarGateway *m_calendar = nullptr;
    ScriptedDialogService *m_dialogs = new ScriptedDialogService;
    QStringList m_opened;
    QStringList m_made;
    QStringList m_settingsSet;
    int m_raised = 0;
    int m_preferencesAsked = 0;
    bool m_refusing = false;
    std::unique_ptr<StandInServer> m_quotes;
    QVariantMap m_quoteReplies;
};

// The program's types and documents, the harness of the QML tests, the
// gesture seams and the fixture above as `myDay`; any QML warning fails
// the run. TOLLIBAR_QML_MYDAY_ENGINE picks the engine; without a
// PostgreSQL server the PostgreSQL run skips (exit 77) unless one is
// required.
class QmlMyDaySetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QmlTypes::registerAll();
        KDIntegrationServices::install();
        if (qEnvironmentVariableIsEmpty("TOLLIBAR_QML_DEBUG"))
            DocumentTrace::applyRules(QStringLiteral("qml.debug=false\njs.debug=false"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlTypes::publishContext(engine);
        QmlTestHarness::install(engine);
        m_guard.watch(engine);
        const QString wanted = qEnvironmentVariable("TOLLIBAR_QML_MYDAY_ENGINE", TestDatabase::sqlite());
        if (!TestDatabase::engines().contains(wanted)) {
            std::fprintf(stderr, "SKIP: no %s server for the My Day documents\n", qPrintable(wanted));
            std::exit(77);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("qmlGestureSeams"), new GestureSeams(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("myDay"), new MyDayFixture(wanted, engine));
    }

    void cleanupTestCase() { m_guard.failRunIfWarned(); }

private:
    QmlWarningGuard m_guard;
};

// A widget application: a drop on a list raises the scene's toast.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QmlMyDaySetup setup;
    return quick_test_main_with_setup(argc, argv, "tollibar_qml_myday", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml_myday.moc"
