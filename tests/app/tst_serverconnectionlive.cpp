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

#include "data/db/connectionwatch.h"
#include "data/tasks/untitledtasks.h"
#include "platform/secretstore.h"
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
    bool start()
    {
        const QVariantMap settings{{QStringLiteral("itemUIShowInspectorOnStartup"), 1}};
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

// The names of the tasks the list shows, top down.
QStringList shownNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, ActionModel::NameColumn).data(Qt::EditRole).toString();
    return names;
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
        watch->setRetryDelays(250, 2000);
        const auto restore = qScopeGuard([watch] { watch->setRetryDelays(1000, 30000); });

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
        aRenameIsRefused(inspector, notice);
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

    void aTitleTypedAsTheDatabaseGoesLeavesNoBlankTask_data() { theDatabaseGoesAwayAndComesBack_data(); }
    void aTitleTypedAsTheDatabaseGoesLeavesNoBlankTask()
    {
        QFETCH(QString, engine);
        Store store(engine);
        QVERIFY(store.start());
        QVERIFY(addFixture());
        ConnectionWatch *watch = ConnectionWatch::instance();
        watch->setRetryDelays(250, 2000);
        const auto restore = qScopeGuard([watch] { watch->setRetryDelays(1000, 30000); });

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

private:
    // The inspector goes back to the stored title; the window says why.
    void aRenameIsRefused(QQuickItem *inspector, QQuickItem *notice)
    {
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" today")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(namedItem(notice, "databaseNoticeText")->property("text").toString(), kNotice);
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
        const auto sameAsStored = [&] {
            QStringList shown = shownNames(scene->model());
            shown.sort();
            return shown == store.storedNames();
        };
        QTRY_VERIFY(sameAsStored());
    }
};

QTEST_MAIN(TestServerConnectionLive)
#include "tst_serverconnectionlive.moc"
