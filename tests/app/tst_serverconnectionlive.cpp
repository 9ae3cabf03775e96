// The real main window under Xvfb while its database goes away and comes
// back: a server of the test's own stopped and started again, and a file
// overwritten and put back. While it is away a rename typed into the
// inspector and tasks added by Ctrl+N (beside the current task and with
// none current) are refused, the window says the database cannot be
// reached, and the list, the inspector and the library's count show only
// what is stored, with no blank task. Once it is back the program has its
// connection again within its back-off, without a restart (on the server a
// session of its own), the notice is gone, the list and the library are
// read again once (showing another client's task added meanwhile), the
// next add stores its row with one change-log and one push-queue row, and
// the shown list is the one stored. A title typed into a new task as the
// database goes is named in the notice, and the blank row the add stored
// is gone once it is back. Pictures of both moments are kept under
// artefacts/serverconnection.
//
// On the server alone: the first priority click, add and note edit after
// the server restarted, or after an administrator ended the program's
// session, are each stored once, with the selection and the inspector
// where they were; a user who may only read is told so once and stores
// nothing; while the server is away the inspector keeps a task's chips,
// a reconnect keeps the selection, and a list switch never shows an empty
// list as if it were stored.
//
// Whatever it says, the notice lies below the window's content: over no row
// of the list, the inspector's Note row among them, and the list gives it
// room and takes it back.

#include "data/db/connectionwatch.h"
#include "data/tasks/untitledtasks.h"
#include "platform/secretstore.h"
#include "tests/support/shortretries.h"
#include "tests/app/livefixture.h"
#include "tests/support/privatepgserver.h"
#include "tests/support/testdatabase.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kTask = QStringLiteral("LIVE-FAIR");
const QString kOther = QStringLiteral("LIVE-HALL");
const QString kDatabase = QStringLiteral("live");
const QString kNotice =
    QStringLiteral("The database server cannot be reached; changes are not stored and lists may be out of date until it is back.");
const QString kReadOnlyNotice = QStringLiteral("You may only read this database; changes are not stored.");
const QString kUnreadableNotice =
    QStringLiteral("The database server cannot be reached; this list cannot be read until it is back.");
const QString kOffice = QStringLiteral("LIVE-P-OFFICE");
const QString kReader = QStringLiteral("reader");

// The database the window works on, and what the world does to it: the
// test's own server stopped and started again, or the file overwritten
// and put back. Another client reads and writes it on a connection of its
// own.
class Store
{
public:
    explicit Store(const QString &engine)
        : m_engine(engine)
    {
    }

    bool isServer() const { return TestDatabase::isPostgres(m_engine); }

    // Fresh stores and settings naming the database, as a user gives them.
    bool start(QVariantMap settings = {})
    {
        settings.insert(QStringLiteral("itemUIShowInspectorOnStartup"), 1);
        if (!isServer())
            return startOnNewDatabase(settings);
        if (!m_server.start() || !m_server.createDatabase(kDatabase))
            return false;
        resetAppStores();
        QVariantMap server = settings;
        server.insert(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
        server.insert(QStringLiteral("prefDBDatabaseSelection"), 1);
        server.insert(QStringLiteral("prefDBServerAddress"),
                      QStringLiteral("%1:%2").arg(m_server.host()).arg(m_server.port()));
        server.insert(QStringLiteral("prefDBDatabaseName"), kDatabase);
        server.insert(QStringLiteral("prefDBLoginUser"), m_server.user());
        for (auto it = server.cbegin(); it != server.cend(); ++it)
            PreferencesHandler::storeSetting(it.key(), it.value());
        SecretStore::instance()->write(QStringLiteral("prefDBLoginPassword"), m_server.password());
        return DBHandler().createAndOpenMasterDBConnection();
    }

    bool takeAway()
    {
        if (isServer())
            return m_server.stop();
        m_file = KDDBHelper::masterDatabase().databaseName();
        QFile file(m_file);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        m_bytes = file.readAll();
        return file.seek(0) && file.write(QByteArray(m_bytes.size(), 'x')) == m_bytes.size();
    }

    bool giveBack()
    {
        if (isServer())
            return m_server.start();
        QFile file(m_file);
        return file.open(QIODevice::WriteOnly) && file.write(m_bytes) == m_bytes.size();
    }

    // The server's two ways of ending the program's session while it sits
    // idle: a restart, or an administrator ending it.
    bool endSession(bool restart)
    {
        if (restart)
            return m_server.stop() && m_server.start();
        return m_server.endSessionsOf(kDatabase) > 0;
    }

    // The program opens the database again as a user who may only read
    // it; the password goes to the secret store.
    bool reopenAsReader()
    {
        const QString password = QStringLiteral("reader-test");
        const bool made = withOtherClient([&](QSqlDatabase db) {
            QSqlQuery query(db);
            return query.exec(QStringLiteral("create role %1 login password '%2'").arg(kReader, password))
                && query.exec(QStringLiteral("grant select on all tables in schema public to %1").arg(kReader));
        });
        PreferencesHandler::storeSetting(QStringLiteral("prefDBLoginUser"), kReader);
        SecretStore::instance()->write(QStringLiteral("prefDBLoginPassword"), password);
        return made && DBHandler().createAndOpenMasterDBConnection()
            && KDDBHelper::masterDatabase().userName() == kReader;
    }

    // The first value of a bound statement, read as another client.
    QVariant stored(const QString &sql, const QVariantList &values = {})
    {
        QVariant value;
        withOtherClient([&](QSqlDatabase db) {
            QSqlQuery query(db);
            query.prepare(sql);
            for (const QVariant &bound : values)
                query.addBindValue(bound);
            if (!query.exec() || !query.next())
                return false;
            value = query.value(0);
            return true;
        });
        return value;
    }

    // The change-log and push-queue rows stored for a record, so far.
    QPair<int, int> changeRows(const QString &uid)
    {
        return {stored(QStringLiteral("select count(*) from aisynclog where uid = ?"), {uid}).toInt(),
                stored(QStringLiteral("select count(*) from aisyncdispatch where uid = ?"), {uid}).toInt()};
    }

    // Sessions of the program on the server; on a file, whether its
    // connection is open.
    int programConnections()
    {
        return isServer() ? m_server.sessionsOf(kDatabase) : int(KDDBHelper::masterDatabase().isOpen());
    }

    bool addTask(const QString &uid, const QString &name)
    {
        return withOtherClient([&](QSqlDatabase db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"));
            query.addBindValue(uid);
            query.addBindValue(name);
            query.addBindValue(kInbox);
            return query.exec();
        });
    }

    // The names of the live Inbox tasks as stored, sorted.
    QStringList storedNames()
    {
        QStringList names;
        withOtherClient([&](QSqlDatabase db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select name from aiitems where aiprojects_uid = ? "
                                         "and coalesce(deleted_flag, 0) = 0 order by name"));
            query.addBindValue(kInbox);
            if (!query.exec())
                return false;
            while (query.next())
                names << query.value(0).toString();
            return true;
        });
        return names;
    }

    // The uids of the live tasks stored without a name.
    QStringList blankTasks()
    {
        QStringList uids;
        withOtherClient([&](QSqlDatabase db) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("select uid from aiitems where coalesce(name, '') = '' "
                                           "and coalesce(deleted_flag, 0) = 0")))
                return false;
            while (query.next())
                uids << query.value(0).toString();
            return true;
        });
        return uids;
    }

private:
    bool withOtherClient(const std::function<bool(QSqlDatabase)> &work)
    {
        bool done = false;
        {
            QSqlDatabase db;
            if (isServer()) {
                db = m_server.connect(QStringLiteral("OTHERCLIENT"), kDatabase);
            } else {
                db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHERCLIENT"));
                db.setDatabaseName(KDDBHelper::masterDatabase().databaseName());
            }
            done = db.open() && work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("OTHERCLIENT"));
        return done;
    }

    QString m_engine;
    PrivatePgServer m_server;
    QString m_file;
    QByteArray m_bytes;
};

bool addFixture()
{
    return execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                     {kTask, QStringLiteral("Plan the fair"), kInbox})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                     {kOther, QStringLiteral("Book the hall"), kInbox})
        && execBound(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?)"),
                     {QStringLiteral("CTX-PHONE"), QStringLiteral("Phone"), QStringLiteral("C")})
        && execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                     {QStringLiteral("IC-PHONE"), kTask, QStringLiteral("CTX-PHONE"), QString()});
}

// The window's parts the tests act on, once it shows the Inbox with the
// fixture's task in the inspector; null where one did not come.
struct ShownTask
{
    QQuickItem *root = nullptr;
    AIActionMapWidget *scene = nullptr;
    QQuickItem *inspector = nullptr;
    QQuickItem *notice = nullptr;
};

ShownTask showTask(MainWindowHarness &harness)
{
    ShownTask shown;
    shown.root = focusedContainer(harness);
    if (!shown.root)
        return shown;
    shown.scene = harness.controller.sceneController();
    AIActionMapWidget *scene = shown.scene;
    if (!QTest::qWaitFor([scene] { return scene->nodeForUID(kOther) != nullptr; }, 10000))
        return shown;
    shown.notice = shown.root->window()->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
    shown.inspector = selectForInspector(scene, shown.root, kTask);
    return shown;
}

// A project with one task of its own, for a list switch.
bool addOfficeProject()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                     {kOffice, QStringLiteral("Office")})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                     {QStringLiteral("LIVE-DESK"), QStringLiteral("Order desks"), kOffice});
}

QString noticeText(QQuickItem *notice)
{
    return notice->isVisible() ? namedItem(notice, "databaseNoticeText")->property("text").toString() : QString();
}

// The context chips the task's row shows.
int rowPills(AIActionMapWidget *scene)
{
    QQuickItem *node = scene->nodeForUID(kTask);
    return node ? node->property("contextPillCount").toInt() : -1;
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}


}

class TestServerConnectionLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theDatabaseGoesAwayAndComesBack_data()
    {
        QTest::addColumn<QString>("engine");
        if (TestDatabase::postgresConfigured())
            QTest::newRow("server") << TestDatabase::postgresql();
        QTest::newRow("file") << TestDatabase::sqlite();
    }
    void theDatabaseGoesAwayAndComesBack()
    {
        QFETCH(QString, engine);
        Store store(engine);
        QVERIFY(store.start());
        QVERIFY(addFixture());
        // Waits short enough for a test, with the same doubling.
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(250, 2000);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOther), 10000);
        QQuickItem *inspector = selectForInspector(scene, root, kTask);
        QVERIFY(inspector);
        auto *notice = window->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
        QVERIFY(notice && !notice->isVisible());
        const QStringList before = shownNames(scene->model());
        QCOMPARE(before.size(), 2);
        QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
        QTRY_COMPARE(rowPills(scene), 1);
        const QString inboxCount = libraryCount(harness.controller, kInbox);
        QCOMPARE(inboxCount, QStringLiteral("2"));

        // Another client's task, which the program reads with its next
        // reload alone.
        QVERIFY(store.addTask(QStringLiteral("LIVE-BAND"), QStringLiteral("Call the band")));
        QSignalSpy back(watch, &ConnectionWatch::reconnected);
        std::optional<ExpectedSqlWarnings> outage(std::in_place);
        QVERIFY(store.takeAway());
        aRenameIsRefused(inspector, notice, kNotice);
        QCOMPARE(rowPills(scene), 1);
        anAddIsRefused(scene, root);
        QCOMPARE(rowPills(scene), 1);
        QCOMPARE(shownNames(scene->model()), before);
        QCOMPARE(libraryCount(harness.controller, kInbox), inboxCount);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(engine + QStringLiteral("-gone.png"))));

        QVERIFY(store.giveBack());
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        outage.reset();
        QCOMPARE(store.programConnections(), 1);
        QTRY_VERIFY(!notice->isVisible());
        // The reconnect reads the list and the library again, once.
        QTRY_VERIFY(shownNames(scene->model()).contains(QStringLiteral("Call the band")));
        QTRY_COMPARE(libraryCount(harness.controller, kInbox), QStringLiteral("3"));
        QCOMPARE(back.count(), 1);
        theNextAddIsStored(store, scene);
        QTRY_COMPARE(libraryCount(harness.controller, kInbox), QStringLiteral("4"));
        QCOMPARE(back.count(), 1);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(engine + QStringLiteral("-back.png"))));
    }

    void theFirstEditAfterTheSessionEndedIsStored_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("server restarted") << true;
        QTest::newRow("session ended by an administrator") << false;
    }
    // Each edit is the first after the session ended.
    void theFirstEditAfterTheSessionEndedIsStored()
    {
        QFETCH(bool, restart);
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server given");
        Store store(TestDatabase::postgresql());
        QVERIFY(store.start({{QStringLiteral("displayCommentEditorInplace"), 1}}));
        QVERIFY(addFixture());
        MainWindowHarness harness(mainDocument());
        const ShownTask shown = showTask(harness);
        QVERIFY(shown.inspector && shown.notice);

        QPair<int, int> rows = store.changeRows(kTask);
        QVERIFY(store.endSession(restart));
        QQuickItem *priority = namedItem(shown.inspector, "extInspectorPriorityPicker");
        QVERIFY(clickWhenSettled([priority] { return shownItem(priority, "priorityButton3"); }));
        QTRY_COMPARE(store.stored(QStringLiteral("select priority from aiitems where uid = ?"), {kTask}).toInt(), 3);
        QTRY_COMPARE(store.changeRows(kTask), qMakePair(rows.first + 1, rows.second + 1));
        thePlaceIsKept(shown.scene, shown.inspector, shown.notice);

        rows = store.changeRows(kTask);
        QVERIFY(store.endSession(restart));
        aNoteIsTyped(harness, shown.inspector, QStringLiteral("Ask for the big hall"));
        QTRY_VERIFY(store.stored(QStringLiteral("select comment from aiitems where uid = ?"), {kTask})
                        .toString()
                        .contains(QLatin1String("Ask for the big hall")));
        QTRY_COMPARE(store.changeRows(kTask), qMakePair(rows.first + 1, rows.second + 1));
        thePlaceIsKept(shown.scene, shown.inspector, shown.notice);

        // The note panel took the keyboard: a click on the task's row gives
        // it back to the list.
        QVERIFY(clickWhenSettled([&shown] { return shown.scene->nodeForUID(kTask); }));
        QTRY_COMPARE(shown.scene->currentUID(), kTask);
        QVERIFY(store.endSession(restart));
        theNextAddIsStored(store, shown.scene);
        QVERIFY(!shown.notice->isVisible());
    }

    // Every edit is refused by the server and told in one notice that
    // stays; nothing of it is stored.
    void aUserWhoMayOnlyReadIsTold()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server given");
        Store store(TestDatabase::postgresql());
        QVERIFY(store.start());
        QVERIFY(addFixture());
        // The open's own upkeep of the schema is refused too.
        ExpectedSqlWarnings refusals;
        QVERIFY(store.reopenAsReader());
        MainWindowHarness harness(mainDocument());
        const ShownTask shown = showTask(harness);
        QVERIFY(shown.inspector && shown.notice);
        const QStringList names = store.storedNames();
        const int changes = store.stored(QStringLiteral("select count(*) from aisynclog")).toInt();

        aRenameIsRefused(shown.inspector, shown.notice, kReadOnlyNotice);
        QSignalSpy told(&harness.controller, &MainWindowQMLIntegrated::databaseNoticeChanged);
        anAddIsRefused(shown.scene, shown.root);
        QQuickItem *other = shown.scene->nodeForUID(kOther);
        QVERIFY(other);
        QVERIFY(clickOn(other->findChild<QQuickItem *>(QStringLiteral("itemCompletedButton"))));
        QTRY_COMPARE(noticeText(shown.notice), kReadOnlyNotice);
        QCOMPARE(told.count(), 0);
        QCOMPARE(store.storedNames(), names);
        QVERIFY(store.stored(QStringLiteral("select completed_dt from aiitems where uid = ?"), {kOther})
                    .toString()
                    .isEmpty());
        QCOMPARE(store.stored(QStringLiteral("select count(*) from aisynclog")).toInt(), changes);
    }

    // What the window read stays shown while the server is away, and the
    // reconnect keeps the user's place.
    void whatWasReadStaysWhileTheServerIsAway()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server given");
        Store store(TestDatabase::postgresql());
        QVERIFY(store.start());
        QVERIFY(addFixture() && addOfficeProject());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(250, 2000);
        MainWindowHarness harness(mainDocument());
        const ShownTask shown = showTask(harness);
        QVERIFY(shown.inspector && shown.notice);
        QCOMPARE(shown.inspector->property("contextPillCount").toInt(), 1);
        const QStringList before = shownNames(shown.scene->model());

        {
            ExpectedSqlWarnings outage;
            QVERIFY(store.takeAway());
            // Another task and back: the inspector shows the chips it read.
            QVERIFY(selectForInspector(shown.scene, shown.root, kOther));
            QVERIFY(selectForInspector(shown.scene, shown.root, kTask));
            QTRY_COMPARE(noticeText(shown.notice), kNotice);
            QCOMPARE(shown.inspector->property("contextPillCount").toInt(), 1);
            QCOMPARE(rowPills(shown.scene), 1);
            QSignalSpy back(watch, &ConnectionWatch::reconnected);
            QVERIFY(store.giveBack());
            QVERIFY(back.wait(10000));
        }
        thePlaceIsKept(shown.scene, shown.inspector, shown.notice);
        QCOMPARE(shownNames(shown.scene->model()), before);

        ExpectedSqlWarnings outage;
        QVERIFY(store.takeAway());
        QVERIFY(showProjectList(harness, kOffice));
        const auto toldOrKept = [&] {
            const QStringList names = shownNames(shown.scene->model());
            return names == before || (names.isEmpty() && noticeText(shown.notice) == kUnreadableNotice);
        };
        QTRY_VERIFY(toldOrKept());
        QCOMPARE(libraryCount(harness.controller, kInbox), QStringLiteral("2"));
        QVERIFY(nextFrame(shown.root->window()));
        QVERIFY(shown.root->window()->grabWindow().save(artefact(QStringLiteral("list-unreadable.png"))));
        QVERIFY(store.giveBack());
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(shown.scene->model()), QStringList{QStringLiteral("Order desks")}, 10000);
        QTRY_VERIFY(!shown.notice->isVisible());
    }

    void aTitleTypedAsTheDatabaseGoesLeavesNoBlankTask_data() { theDatabaseGoesAwayAndComesBack_data(); }
    void aTitleTypedAsTheDatabaseGoesLeavesNoBlankTask()
    {
        QFETCH(QString, engine);
        Store store(engine);
        QVERIFY(store.start());
        QVERIFY(addFixture());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(250, 2000);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kOther), 10000);
        auto *notice = window->findChild<QQuickItem *>(QStringLiteral("databaseNotice"));
        QVERIFY(notice && !notice->isVisible());
        const auto noticeText = [notice] { return namedItem(notice, "databaseNoticeText")->property("text").toString(); };

        const QString inboxCount = libraryCount(harness.controller, kInbox);

        // The add stores its row at once, before a title is typed.
        QVERIFY(key("ctrl+n"));
        QTRY_VERIFY(scene->isEditing());
        QCOMPARE(store.blankTasks().size(), 1);
        QVERIFY(typeText(QStringLiteral("Buy paint")));
        std::optional<ExpectedSqlWarnings> outage(std::in_place);
        QVERIFY(store.takeAway());
        QVERIFY(key("Return"));
        QTRY_COMPARE(noticeText(), kNotice + QStringLiteral(" The new task \"Buy paint\" is not stored."));
        QVERIFY(notice->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(engine + QStringLiteral("-title-gone.png"))));

        QVERIFY(store.giveBack());
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        outage.reset();
        // The program's removal first: on a file, another client reading at
        // the moment of the write would make it fail.
        QTRY_VERIFY(UntitledTasks::instance()->left().isEmpty());
        QCOMPARE(store.blankTasks(), QStringList());
        QTRY_VERIFY(!shownNames(scene->model()).contains(QString()));
        QTRY_COMPARE(libraryCount(harness.controller, kInbox), inboxCount);
        QCOMPARE(noticeText(), QStringLiteral("The new task \"Buy paint\" was not stored while the database server "
                                              "could not be reached."));
        theNextAddIsStored(store, scene);
        QTRY_VERIFY(!notice->isVisible());
    }

    void theNoticeCoversNoRow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("reader");
        QTest::addColumn<QString>("told");
        QTest::newRow("file, unreadable") << TestDatabase::sqlite() << false << kNotice;
        if (TestDatabase::postgresConfigured()) {
            QTest::newRow("server, away") << TestDatabase::postgresql() << false << kNotice;
            QTest::newRow("server, read only") << TestDatabase::postgresql() << true << kReadOnlyNotice;
        }
    }

    void theNoticeCoversNoRow()
    {
        QFETCH(QString, engine);
        QFETCH(bool, reader);
        QFETCH(QString, told);
        Store store(engine);
        QVERIFY(store.start());
        QVERIFY(addFixture());
        for (int i = 0; i < 40; ++i)
            QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                              {QStringLiteral("LIVE-ROW-%1").arg(i, 2, 10, QLatin1Char('0')),
                               QStringLiteral("Row %1").arg(i), kInbox}));
        std::optional<ExpectedSqlWarnings> refusals;
        if (reader) {
            refusals.emplace();
            QVERIFY(store.reopenAsReader());
        }
        const ShortRetries retries(250, 2000);
        MainWindowHarness harness(mainDocument());
        const ShownTask shown = showTask(harness);
        QVERIFY(shown.inspector && shown.notice);
        QQuickItem *view = namedItem(shown.root, "mapScrollView");
        // A user who may only read is told so from the start.
        const bool toldAtStart = shown.notice->isVisible();
        const qreal heightBefore = view->height();
        if (!reader) {
            refusals.emplace();
            QVERIFY(store.takeAway());
        }

        aRenameIsRefused(shown.inspector, shown.notice, told);

        QVERIFY(nextFrame(shown.root->window()));
        const QRectF notice = sceneRect(shown.notice);
        QTRY_VERIFY(sceneRect(shown.root).bottom() <= notice.top() + 0.5);
        QVERIFY(toldAtStart || view->height() < heightBefore);
        QVERIFY(!sceneRect(namedItem(shown.inspector, "extInspectorNote")).intersects(notice));
        int rows = 0;
        for (QQuickItem *row : shown.scene->nodes()) {
            if (!row->isVisible() || !sceneRect(view).intersects(sceneRect(row)))
                continue;
            ++rows;
            // What the view clips of a row shows nowhere.
            QVERIFY2(!sceneRect(row).intersected(sceneRect(view)).intersects(notice),
                     qPrintable(row->property("itemUID").toString()));
        }
        QVERIFY(rows > 3);
        QVERIFY(shown.root->window()->grabWindow().save(
            artefact(QStringLiteral("notice-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        if (!reader) {
            QVERIFY(store.giveBack());
            QTRY_VERIFY_WITH_TIMEOUT(ConnectionWatch::instance()->isReachable(), 10000);
            QTRY_VERIFY(!shown.notice->isVisible());
            QTRY_COMPARE(view->height(), heightBefore);
        }
    }

private:
    // The task stays selected, current and in the inspector; no notice.
    void thePlaceIsKept(AIActionMapWidget *scene, QQuickItem *inspector, QQuickItem *notice)
    {
        QTRY_COMPARE(scene->currentUID(), kTask);
        QCOMPARE(scene->selectedUIDs(), QStringList{kTask});
        QTRY_COMPARE(inspector->property("itemUID").toString(), kTask);
        QVERIFY(inspector->isVisible());
        QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
        QVERIFY(!notice->isVisible());
    }

    // Typed at the end of the task's note in the window's own note panel,
    // which stores it as it closes.
    void aNoteIsTyped(MainWindowHarness &harness, QQuickItem *inspector, const QString &text)
    {
        QVERIFY(clickWhenSettled([inspector] { return namedItem(inspector, "extInspectorNotePicker"); }));
        QQuickWindow *window = inspector->window();
        QQuickItem *area = nullptr;
        QTRY_VERIFY((area = shownItem(window->contentItem(), "textArea")) && area->isVisible());
        QVERIFY(clickWhenSettled([area] { return area; }));
        QTRY_VERIFY(area->hasActiveFocus());
        QVERIFY(key("ctrl+End"));
        QVERIFY(typeText(text));
        auto *host = harness.root->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
        QQuickItem *note = host ? host->property("item").value<QQuickItem *>() : nullptr;
        QVERIFY(note);
        QVERIFY(clickOn(namedItem(note, "titlebarCloseFrame")));
    }

    // The inspector goes back to the stored title; the window says why.
    void aRenameIsRefused(QQuickItem *inspector, QQuickItem *notice, const QString &told)
    {
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" today")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(noticeText(notice), told);
        QTRY_VERIFY(!inspector->property("isEditing").toBool());
        QTRY_COMPARE(inspectorTitle(inspector), QStringLiteral("Plan the fair"));
        QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
    }

    // No row for a task that was not stored, blank or typed: beside the
    // current task, and with none current after a click on the empty
    // part of the list.
    void anAddIsRefused(AIActionMapWidget *scene, QQuickItem *root)
    {
        const int rows = scene->model()->rowCount();
        for (const bool current : {true, false}) {
            if (!current) {
                QQuickItem *list = namedItem(root, "mapScrollView");
                QVERIFY(clickAt(list->mapToGlobal(QPointF(60, list->height() - 60)).toPoint()));
                QTRY_VERIFY(scene->currentUID().isEmpty());
            }
            QVERIFY(key("ctrl+n"));
            QVERIFY(typeText(QStringLiteral("Buy paint")));
            QVERIFY(key("Return"));
            QTest::qWait(500);
            QCOMPARE(scene->model()->rowCount(), rows);
            QVERIFY(!shownNames(scene->model()).contains(QString()));
            QVERIFY(!shownNames(scene->model()).contains(QStringLiteral("Buy paint")));
        }
    }

    void theNextAddIsStored(Store &store, AIActionMapWidget *scene)
    {
        QVERIFY(key("Escape"));
        QVERIFY(key("ctrl+n"));
        QTRY_VERIFY(scene->isEditing());
        QVERIFY(typeText(QStringLiteral("Buy paint")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(store.storedNames().contains(QStringLiteral("Buy paint")));
        const QString added = scalar(QStringLiteral("select uid from aiitems where name = ?"),
                                     {QStringLiteral("Buy paint")})
                                  .toString();
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where uid = ? and changetype = 'INSERT'"),
                        {added})
                     .toInt(),
                 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisyncdispatch where uid = ? and action = 'INSERT'"),
                        {added})
                     .toInt(),
                 1);
        const auto shownSorted = [&] {
            QStringList shown = shownNames(scene->model());
            shown.sort();
            return shown;
        };
        QTRY_COMPARE(shownSorted(), store.storedNames());
    }
};

QTEST_MAIN(TestServerConnectionLive)
#include "tst_serverconnectionlive.moc"
