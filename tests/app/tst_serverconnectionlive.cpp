// The real main window on a database server of the test's own, under Xvfb,
// while the server goes away and comes back: with the server stopped a
// rename typed into the inspector and a task added by Ctrl+N are refused,
// the window says the server cannot be reached, and the list, the
// inspector and the library's count show only what is stored, with no
// blank task; with the server started again the program has a session of
// its own within its back-off, without a restart, the notice is gone, the
// list and the library are read again once (showing another client's task
// added meanwhile), the next add stores its row with one change-log and
// one push-queue row, and the shown list is the one on the server. Pictures of both moments are
// kept under artefacts/serverconnection.

#include "data/db/connectionwatch.h"
#include "platform/secretstore.h"
#include "tests/app/livefixture.h"
#include "tests/support/privatepgserver.h"
#include "tests/support/testdatabase.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kTask = QStringLiteral("LIVE-FAIR");
const QString kOther = QStringLiteral("LIVE-HALL");
const QString kDatabase = QStringLiteral("live");
const QString kNotice =
    QStringLiteral("The database server cannot be reached; changes are not stored until it is back.");

// Fresh stores and settings that name the server, as a user gives them.
bool startOnServer(const PrivatePgServer &server)
{
    resetAppStores();
    const QVariantMap settings{{QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1")},
                               {QStringLiteral("itemUIShowInspectorOnStartup"), 1},
                               {QStringLiteral("prefDBDatabaseSelection"), 1},
                               {QStringLiteral("prefDBServerAddress"),
                                QStringLiteral("%1:%2").arg(server.host()).arg(server.port())},
                               {QStringLiteral("prefDBDatabaseName"), kDatabase},
                               {QStringLiteral("prefDBLoginUser"), server.user()}};
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
    SecretStore::instance()->write(QStringLiteral("prefDBLoginPassword"), server.password());
    return DBHandler().createAndOpenMasterDBConnection();
}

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

// The same from the server, read on a connection of the test's own.
QStringList storedNames(const PrivatePgServer &server)
{
    QStringList names;
    {
        QSqlDatabase db = server.connect(QStringLiteral("LOOK"), kDatabase);
        QSqlQuery query(db);
        if (db.open() && query.prepare(QStringLiteral("select name from aiitems where aiprojects_uid = ? "
                                                      "and coalesce(deleted_flag, 0) = 0 order by name"))) {
            query.addBindValue(kInbox);
            query.exec();
            while (query.next())
                names << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("LOOK"));
    return names;
}

bool addOnServer(const PrivatePgServer &server, const QString &uid, const QString &name)
{
    bool added = false;
    {
        QSqlDatabase db = server.connect(QStringLiteral("OTHERCLIENT"), kDatabase);
        QSqlQuery query(db);
        added = db.open() && query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) "
                                                          "values (?, ?, ?)"));
        query.addBindValue(uid);
        query.addBindValue(name);
        query.addBindValue(kInbox);
        added = added && query.exec();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("OTHERCLIENT"));
    return added;
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

QString shownTitle(QQuickItem *inspector)
{
    return namedItem(inspector, "itemTitleInput")->property("text").toString();
}

bool clickTitle(QQuickItem *inspector)
{
    QQuickItem *preview = namedItem(inspector, "textPreview");
    return clickAt(preview->mapToGlobal(QPointF(8, preview->height() / 2)).toPoint())
        && QTest::qWaitFor([inspector] { return inspector->property("isEditing").toBool(); }, 3000);
}

}

class TestServerConnectionLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theServerGoesAwayAndComesBack()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        PrivatePgServer server;
        QVERIFY(server.start());
        QVERIFY(server.createDatabase(kDatabase));
        QVERIFY(startOnServer(server));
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
        const int pills = inspector->property("contextPillCount").toInt();
        QCOMPARE(pills, 1);
        const QString inboxCount = libraryCount(harness.controller, kInbox);
        QCOMPARE(inboxCount, QStringLiteral("2"));

        // Another client's task, which the program reads with its next
        // reload alone.
        QVERIFY(addOnServer(server, QStringLiteral("LIVE-BAND"), QStringLiteral("Call the band")));
        QSignalSpy back(watch, &ConnectionWatch::reconnected);
        QVERIFY(server.stop());
        aRenameIsRefused(inspector, notice);
        anAddIsRefused(scene, root);
        QCOMPARE(shownNames(scene->model()), before);
        QCOMPARE(libraryCount(harness.controller, kInbox), inboxCount);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("server-gone.png"))));

        QVERIFY(server.start());
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        QCOMPARE(server.sessionsOf(kDatabase), 1);
        QTRY_VERIFY(!notice->isVisible());
        // The reconnect reads the list and the library again, once.
        QTRY_VERIFY(shownNames(scene->model()).contains(QStringLiteral("Call the band")));
        QTRY_COMPARE(libraryCount(harness.controller, kInbox), QStringLiteral("3"));
        QCOMPARE(back.count(), 1);
        theNextAddIsStored(server, scene);
        QTRY_COMPARE(libraryCount(harness.controller, kInbox), QStringLiteral("4"));
        QCOMPARE(back.count(), 1);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("server-back.png"))));
    }

private:
    // The inspector goes back to the stored title; the window says why.
    void aRenameIsRefused(QQuickItem *inspector, QQuickItem *notice)
    {
        QVERIFY(clickTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" today")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(namedItem(notice, "databaseNoticeText")->property("text").toString(), kNotice);
        QTRY_VERIFY(!inspector->property("isEditing").toBool());
        QTRY_COMPARE(shownTitle(inspector), QStringLiteral("Plan the fair"));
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

    void theNextAddIsStored(const PrivatePgServer &server, AIActionMapWidget *scene)
    {
        QVERIFY(key("Escape"));
        QVERIFY(key("ctrl+n"));
        QTRY_VERIFY(scene->isEditing());
        QVERIFY(typeText(QStringLiteral("Buy paint")));
        QVERIFY(key("Return"));
        QTRY_VERIFY(storedNames(server).contains(QStringLiteral("Buy paint")));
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
            return shown == storedNames(server);
        };
        QTRY_VERIFY(sameAsStored());
    }
};

QTEST_MAIN(TestServerConnectionLive)
#include "tst_serverconnectionlive.moc"
