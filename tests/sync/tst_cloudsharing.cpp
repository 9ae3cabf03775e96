// Invitations to shared projects against the stand-in, and the clean-ups
// of a sign-out.

#include "tests/support/freshuser.h"
#include "tests/sync/cloudfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

// Keys come back in the order sent, repeated ones included, so the tests can compare the complete
// list.
QStringList queryKeys(const QJsonObject &logged)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(logged.value(QStringLiteral("query")).toString()).queryItems())
        keys << item.first;
    return keys;
}

// The indented layout differs from compact JSON, so a body that was parsed and written out again
// in compact form would not match byte for byte.
QByteArray invitationBody(const QJsonArray &list)
{
    return QJsonDocument(QJsonObject{{"success", true}, {"list", list}}).toJson(QJsonDocument::Indented);
}

// The rows of every table that can name a task or a project, for one
// project of the given tasks.
void addProject(QSqlDatabase db, const QString &project, int tasks, const QString &sharedBy)
{
    // The uids of all rows here begin with the project's name, which is how rowsNamed() finds
    // them. A filled informonprogress makes the project a shared one; null or an empty text leaves
    // it the user's own.
    TestDatabase::run(db, "insert into aiprojects (uid, name, informonprogress) values (?, ?, ?)",
                      {project, project, sharedBy});
    TestDatabase::run(db, "insert into aiprojectcontext (uid, projectuid, contextuid) values (?, ?, 'C')",
                      {project + "-pc", project});
    TestDatabase::run(db, "insert into aikanbanstreams (uid, ASSOC_TYPE, ASSOC_TARGET, name) values (?, 'P', ?, 'L')",
                      {project + "-lane", project});
    // This row names the project and the lane made just before, while the sorting row after it
    // names the project without any task. Such rows can only be found through the project, not
    // through its tasks.
    TestDatabase::run(db, "insert into aikanbanstreamsorting (uid, ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid) "
                          "values (?, 'L', ?, ?)",
                      {project + "-ls", project, project + "-lane"});
    TestDatabase::run(db, "insert into aiitemsorting (uid, aiprojects_uid) values (?, ?)", {project + "-ps", project});
    // Each task adds nine rows to the project's five, so a project of three tasks has 5 + 3 * 9 =
    // 32 rows.
    for (int i = 0; i < tasks; ++i) {
        const QString task = QStringLiteral("%1-t%2").arg(project).arg(i);
        TestDatabase::run(db, "insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)", {task, task, project});
        TestDatabase::run(db, "insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, 'C')",
                          {task + "-c", task});
        TestDatabase::run(db, "insert into aiattachments (uid, itemuid, attachment) values (?, ?, ?)",
                          {task + "-a", task, QByteArray("Y29udGVudA==")});
        TestDatabase::run(db, "insert into aiitemprogress (uid, itemuid) values (?, ?)", {task + "-p", task});
        TestDatabase::run(db, "insert into aiitemsorting (uid, itemuid) values (?, ?)", {task + "-s", task});
        // The task appears once as source and once as destination, with 'X' at the other end, so a
        // clean-up that looks at one column only leaves a row behind.
        TestDatabase::run(db, "insert into aiitemdependencies (uid, source_uid, dest_uid) values (?, ?, 'X')",
                          {task + "-d", task});
        TestDatabase::run(db, "insert into aiitemdependencies (uid, source_uid, dest_uid) values (?, 'X', ?)",
                          {task + "-e", task});
        TestDatabase::run(db, "insert into aireminders (uid, itemuid) values (?, ?)", {task + "-r", task});
        TestDatabase::run(db, "insert into aikanbanstreamsorting (uid, ASSOC_TYPE, ASSOC_TARGET) values (?, 'K', ?)",
                          {task + "-k", task});
    }
}

// Rows of every table above whose uid begins with the prefix.
int rowsNamed(QSqlDatabase db, const QString &prefix)
{
    // A table that addProject() fills must be listed here too, or rows left in it go unnoticed.
    static const QStringList tables = {"aiprojects",     "aiprojectcontext", "aikanbanstreams", "aikanbanstreamsorting",
                                       "aiitemsorting",  "aiitems",          "aiitemcontext",   "aiattachments",
                                       "aiitemprogress", "aiitemdependencies", "aireminders"};
    // The prefix match means no project name may begin with another: "S1" would also count the
    // rows of an "S10".
    int rows = 0;
    for (const QString &table : tables)
        rows += TestDatabase::scalar(db, QStringLiteral("select count(*) from %1 where uid like ?").arg(table),
                                     {prefix + "%"})
                    .toInt();
    return rows;
}

}

// A device of its own: a process with its own user, settings and database
// file, for one step at a time (tools/sharinginstance).
struct Device
{
    QString token;
    QString id;
    FreshUser user;

    // The step's output; ok false when it failed or did not end in time.
    QByteArray run(const CloudStandIn &standIn, const QStringList &step, bool *ok) const
    {
        QProcess process;
        QProcessEnvironment env = user.environment("");
        // Only the child's copy of the environment loses the variable; the test process keeps its
        // own.
        env.remove(QStringLiteral("TOLLIBAR_FIRST_FRAME"));
        process.setProcessEnvironment(env);
        // The path of the helper program comes from a macro set by the build. File, server, token
        // and device are the same for each step; the step's own arguments follow them.
        process.start(QStringLiteral(TOLLIBAR_SHARINGINSTANCE),
                      QStringList{"--file", user.databaseFile(), "--server", standIn.server(false), "--token", token,
                                  "--device", id}
                          + step);
        *ok = process.waitForFinished(2 * CloudStandIn::kWaitMs) && process.exitStatus() == QProcess::NormalExit
              && process.exitCode() == 0;
        // A failed step prints its exit code and the last 2000 bytes of its error output here, so
        // callers need only check ok.
        if (!*ok)
            qWarning("sharinginstance %s: exit %d: %s", qPrintable(step.join(' ')), process.exitCode(),
                     process.readAllStandardError().right(2000).constData());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        // Whatever was printed is returned even after a failure, so ok has to be checked before
        // the output is used.
        return process.readAllStandardOutput();
    }

    // The device's database, open under its own connection name.
    QSqlDatabase open() const
    {
        // SQLite creates a missing file but not a missing directory.
        QDir().mkpath(QFileInfo(user.databaseFile()).absolutePath());
        // Adding a connection under a name in use replaces the earlier one. Whoever calls open()
        // therefore lets go of the handle and then calls removeDatabase(id) before the next use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), id);
        db.setDatabaseName(user.databaseFile());
        // The tables are made on the first opening only; a file that already has aiitems, for
        // instance one a step has filled, is left as it is.
        if (db.open() && !db.tables().contains(QStringLiteral("aiitems")))
            DBHandler().createSQLiteTablesOnConnection(db);
        return db;
    }

    int count(const QString &sql) const
    {
        // The handle from open() is a temporary that ends with this statement, so no copy is left
        // when removeDatabase() drops the connection on the next line.
        const int rows = TestDatabase::scalar(open(), sql).toInt();
        QSqlDatabase::removeDatabase(id);
        return rows;
    }
};

// Each test builds its own Fixture or Device objects, so no database or request log carries over
// between rows. Where a test must show that something did not happen, it mostly sends a second
// request as an end mark instead of waiting a fixed time.
class TstCloudSharing : public QObject
{
    Q_OBJECT

    static QJsonObject lastRequest(Fixture &fx, const QString &script)
    {
        // The log is walked to its end so that the latest match wins. An empty object means the
        // script has not been called yet, which callers use as a waiting condition.
        QJsonObject found;
        for (const QJsonValue &logged : fx.log()) {
            if (scriptOf(logged.toObject()) == script)
                found = logged.toObject();
        }
        return found;
    }

    // The account is stored first and then read by the given controller alone. Two controllers in
    // one test share the stored account, so this is called again each time the other side takes
    // its turn.
    static void signInAs(Fixture &fx, KDPrivateCloudSyncController &cloud, const QString &token,
                         const QString &accessUID)
    {
        fx.standIn.signIn(false, token, accessUID);
        cloud.reloadSyncConnection();
    }

    // The pull runs in the event loop, so its end has to be waited for. Both flags must be down
    // and both counts at zero together; a pause with records still queued or pending does not
    // count as the end.
    static bool pull(KDPrivateCloudSyncController &cloud)
    {
        cloud.processCloudUpdateList();
        return waitFor([&] {
            return !cloud.isUpdateOngoing() && !cloud.isPullOngoing() && cloud.pullQueueCount() == 0
                   && cloud.pendingPullCount() == 0;
        });
    }

private slots:
    // Qt Test calls this before each data row too, so no row starts with the account an earlier
    // one stored.
    void init() { forgetAccount(); }

    // The list request carries the account alone; a successful answer is
    // handed over byte for byte.
    void listIsHandedOverUnchanged_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("empty list") << invitationBody({}) << true;
        // The unusual spacing, the unknown field and the order of members would not survive
        // parsing and rewriting, so this row fails if the answer is rebuilt on the way.
        QTest::newRow("one invitation, odd layout")
            << QByteArray("{ \"list\" : [ {\"name\": \"Shared\", \"extra\": 1} ],\n \"success\":true }") << true;
        QTest::newRow("refused") << QByteArray("{\"success\":false,\"list\":[]}") << false;
        // Only a JSON true counts as success; the text "true" does not.
        QTest::newRow("success as text") << QByteArray("{\"success\":\"true\",\"list\":[]}") << false;
        QTest::newRow("not json") << QByteArray("<html/>") << false;
    }

    void listIsHandedOverUnchanged()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, handedOver);
        Fixture fx;
        QVERIFY(fx.standIn.control().addFault("invitationlist.php", "body", 1, 0, body));
        QSignalSpy updated(fx.cloud.get(), &KDPrivateCloudSyncController::invitationListUpdated);
        fx.cloud->checkForInvitations();
        // The request is taken from the log before the second one is sent, because lastRequest()
        // would then return that one.
        QVERIFY(waitFor([&] { return !lastRequest(fx, "invitationlist.php").isEmpty(); }));
        const QJsonObject request = lastRequest(fx, "invitationlist.php");
        // A second list, served as the stand-in keeps it, marks the end.
        fx.cloud->checkForInvitations();
        // The second list always arrives. With a first answer that is handed over the count
        // reaches 2; with a refused one it stays at 1, and a signal too many shows up as a wrong
        // count or body.
        QVERIFY(waitFor([&] { return updated.count() == (handedOver ? 2 : 1); }));
        if (handedOver)
            QCOMPARE(updated.at(0).at(0).toByteArray(), body);
        QCOMPARE(QJsonDocument::fromJson(updated.last().at(0).toByteArray()).object().value("list").toArray().size(),
                 0);
        // The exact list also shows that no ACTION is sent, unlike with the answers to an
        // invitation.
        QCOMPARE(queryKeys(request), (QStringList{"TOKEN", "ACCESSUID"}));
        QVERIFY(bodyOf(request).isEmpty());
    }

    // Every answer names the invitation's member row and database; the
    // service's verdict does not matter, the list is read again once.
    void answersCarryTheInvitation_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fault");
        QTest::newRow("accept") << "accept" << "ACCEPT" << QString();
        QTest::newRow("decline") << "decline" << "DECLINE" << QString();
        QTest::newRow("remove") << "remove" << "REMOVE" << QString();
        // The two fault rows expect the same signals as the successful ones: the list changed, and
        // no failure reported.
        QTest::newRow("accept refused") << "accept" << "ACCEPT" << "failure";
        QTest::newRow("accept, not json") << "accept" << "ACCEPT" << "notjson";
    }

    void answersCarryTheInvitation()
    {
        QFETCH(QString, answer);
        QFETCH(QString, type);
        QFETCH(QString, fault);
        Fixture fx;
        // The fault applies to one request, so the closing removeInvitation() below is answered
        // normally.
        if (!fault.isEmpty())
            QVERIFY(fx.standIn.control().addFault("invitation/process.php", fault, 1));
        QSignalSpy changed(fx.cloud.get(), &KDPrivateCloudSyncController::invitationListChanged);
        QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);
        // The apostrophe, the plus and the ampersand would show any faulty quoting; both values
        // must come back from the JSON body unchanged.
        const QString member = QStringLiteral("2026-01-01 10:00:00 000 +0000/o'host");
        const QString database = QStringLiteral("db & name");
        if (answer == QLatin1String("accept"))
            fx.cloud->acceptInvitation(member, database);
        else if (answer == QLatin1String("decline"))
            fx.cloud->declineInvitation(member, database);
        else
            fx.cloud->removeInvitation(member, database);
        // wait() notices only signals emitted after it starts. The reply needs the event loop, so
        // it cannot arrive before this line.
        QVERIFY(changed.wait(CloudStandIn::kWaitMs));
        // A second answer marks the end of the first one's handling.
        fx.cloud->removeInvitation(member, database);
        QVERIFY(waitFor([&] { return changed.count() >= 2; }));
        // Exactly two: one for each answer. A first answer that announced the change twice would
        // bring the count to three.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(failed.count(), 0);
        const QJsonObject request = fx.log().at(0).toObject();
        QCOMPARE(scriptOf(request), QStringLiteral("invitation/process.php"));
        QCOMPARE(queryKeys(request), (QStringList{"TOKEN", "ACCESSUID", "ACTION"}));
        // The query's ACTION is the same for accept, decline and remove; actionType in the body
        // tells them apart.
        QCOMPARE(QUrlQuery(request.value("query").toString()).queryItemValue("ACTION"), QStringLiteral("PROCESS"));
        const QJsonObject sent = bodyOf(request);
        // QJsonObject::keys() returns the names sorted, so the expected list is alphabetical, and
        // comparing it whole rules out additional members.
        QCOMPARE(sent.keys(), (QStringList{"actionDBName", "actionType", "actionUID"}));
        QCOMPARE(sent.value("actionDBName").toString(), database);
        QCOMPARE(sent.value("actionType").toString(), type);
        QCOMPARE(sent.value("actionUID").toString(), member);
    }

    // Without an account nothing is sent; a lost reply is a network failure
    // and nothing else.
    void failuresSendOrEmitNothingElse_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("request");
        QTest::newRow("no connection, list") << false << "list";
        QTest::newRow("no connection, answer") << false << "answer";
        QTest::newRow("network error, list") << true << "list";
        QTest::newRow("network error, answer") << true << "answer";
    }

    void failuresSendOrEmitNothingElse()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, request);
        Fixture fx;
        // A new Fixture is signed in. The controller must reload after the account is forgotten,
        // or it would go on with the connection it already has.
        if (!signedIn) {
            forgetAccount();
            fx.cloud->reloadSyncConnection();
        }
        // "*" covers whichever script the row calls, so list and answer share one set-up.
        QVERIFY(fx.standIn.control().addFault("*", "noreply"));
        QSignalSpy updated(fx.cloud.get(), &KDPrivateCloudSyncController::invitationListUpdated);
        QSignalSpy changed(fx.cloud.get(), &KDPrivateCloudSyncController::invitationListChanged);
        QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);
        if (request == QLatin1String("list"))
            fx.cloud->checkForInvitations();
        else
            fx.cloud->acceptInvitation("M", "D");
        // A signed-in row can wait for the failure signal. Without an account no signal is due, so
        // a fixed 200 ms gives a stray request or signal time to appear.
        if (signedIn)
            QVERIFY(failed.wait(CloudStandIn::kWaitMs));
        else
            QTest::qWait(200);
        QCOMPARE(failed.count(), signedIn ? 1 : 0);
        // The network layer may send a request again once after a closed
        // connection; nothing else goes out.
        const QStringList scripts = scriptsOf(fx.log());
        QCOMPARE(scripts.isEmpty(), !signedIn);
        // Turning the list into a set folds a repeated request into one: two log entries for the
        // same script still count as 1, while a second script would make it 2.
        QCOMPARE(scripts.toSet().size(), signedIn ? 1 : 0);
        QCOMPARE(updated.count() + changed.count(), 0);
    }

    // Two shared projects leave with every row that names them; an own
    // project stays; nothing is logged or queued.
    void signOutRemovesSharedProjects_data() { addEngineRows(); }

    void signOutRemovesSharedProjects()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        addProject(fx.db, "S1", 3, "owner@example.org");
        addProject(fx.db, "S2", 4, "other@example.org");
        // QString() is stored as null and "" as an empty text. Both forms mean an own project, so
        // both must survive the clean-up.
        addProject(fx.db, "OWN", 2, QString());
        addProject(fx.db, "EMPTY", 1, "");
        // The counts are taken before the clean-up: 5 + 2 * 9 = 23 rows for OWN and 5 + 9 = 14 for
        // EMPTY. Losing a single row fails the comparison below.
        const int ownRows = rowsNamed(fx.db, "OWN");
        const int emptyRows = rowsNamed(fx.db, "EMPTY");
        // Without this, the zeros below would also pass if nothing had been inserted.
        QVERIFY(rowsNamed(fx.db, "S1") > 0);
        fx.cloud->removeSharedProjects();
        QCOMPARE(rowsNamed(fx.db, "S1"), 0);
        QCOMPARE(rowsNamed(fx.db, "S2"), 0);
        QCOMPARE(rowsNamed(fx.db, "OWN"), ownRows);
        QCOMPARE(rowsNamed(fx.db, "EMPTY"), emptyRows);
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisynclog").toInt(), 0);
        // The projects leave this device only. A queued row would pass the clean-up on to the
        // cloud with the next push.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisyncdispatch").toInt(), 0);
    }

    // The owner invites the member's address; the member lists and accepts
    // the invitation and pulls the project as shared; the owner removes the
    // member, and the member's pull removes the project with its rows.
    void sharedProjectTravelsBetweenAccounts_data() { addEngineRows(); }

    void sharedProjectTravelsBetweenAccounts()
    {
        QFETCH(QString, engine);
        Fixture owner(engine);
        const QString ownerDb = owner.standIn.control().addAccount(CloudStandIn::kToken, "o@example.org");
        const QString memberToken = QStringLiteral("member-token");
        QVERIFY(!owner.standIn.control().addAccount(memberToken, "m@example.org").isEmpty());
        // The doubled apostrophe is SQL quoting, so the stored name is "Garden's plan", and it
        // must reach the invitation in that form.
        TestDatabase::run(owner.db, "insert into aiprojects (uid, name) values ('P', 'Garden''s plan')");
        TestDatabase::run(owner.db, "insert into aiitems (uid, name, aiprojects_uid) values ('T1', 'Dig', 'P')");
        TestDatabase::run(owner.db, "insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                    "values ('M1', 'PROJECT;1', 'P', 'Mo', 'M@Example.org', 'UNVERIFIED')");
        owner.queue("INSERT", "aiprojects", "P");
        owner.queue("INSERT", "aiitems", "T1");
        owner.queue("INSERT", "aisyncmembers", "M1");
        QVERIFY(owner.drain());

        // The member's database has its own connection name, so both sides can stay open in this
        // one process.
        QSqlDatabase memberDb = TestDatabase::openEmpty(engine, "member");
        DBHandler().createSQLiteTablesOnConnection(memberDb);
        KDPrivateCloudSyncController member;
        member.setDatabase(memberDb);
        member.setPace(quickPace());
        // This replaces the stored account with the member's. The owner's controller must sign in
        // again before its next push.
        signInAs(owner, member, memberToken, "member device");
        QSignalSpy listed(&member, &KDPrivateCloudSyncController::invitationListUpdated);
        member.checkForInvitations();
        QVERIFY(listed.wait(CloudStandIn::kWaitMs));
        const QJsonArray list = QJsonDocument::fromJson(listed.at(0).at(0).toByteArray()).object().value("list").toArray();
        QCOMPARE(list.size(), 1);
        const QJsonObject invitation = list.at(0).toObject();
        QCOMPARE(invitation.value("invitedby").toString(), QStringLiteral("o@example.org"));
        QCOMPARE(invitation.value("name").toString(), QStringLiteral("Garden's plan"));
        // The name sent along must be the owner's database, as it is the second argument of
        // acceptInvitation() below.
        QCOMPARE(invitation.value("targetdbname").toString(), ownerDb);
        QCOMPARE(invitation.value("aisyncmembers_uid").toString(), QStringLiteral("M1"));

        QSignalSpy changed(&member, &KDPrivateCloudSyncController::invitationListChanged);
        member.acceptInvitation("M1", ownerDb);
        QVERIFY(changed.wait(CloudStandIn::kWaitMs));
        QVERIFY(pull(member));
        // The owner's row was inserted without informonprogress, so a filled value here was set on
        // the way to the member and marks the project as shared.
        QVERIFY(!TestDatabase::scalar(memberDb, "select informonprogress from aiprojects where uid = 'P'")
                     .toString()
                     .isEmpty());
        QCOMPARE(TestDatabase::scalar(memberDb, "select name from aiitems where uid = 'T1'").toString(),
                 QStringLiteral("Dig"));

        signInAs(owner, *owner.cloud, CloudStandIn::kToken, CloudStandIn::kAccessUID);
        // The member row is flagged and pushed as an UPDATE, not removed with a DELETE.
        TestDatabase::run(owner.db, "update aisyncmembers set deleted_flag = 1 where uid = 'M1'");
        owner.queue("UPDATE", "aisyncmembers", "M1");
        QVERIFY(owner.drain());
        signInAs(owner, member, memberToken, "member device");
        QVERIFY(pull(member));
        // The member had no project of its own, so the whole tables must be empty, whatever uid a
        // left-over row might have.
        QCOMPARE(TestDatabase::scalar(memberDb, "select count(*) from aiprojects").toInt(), 0);
        QCOMPARE(TestDatabase::scalar(memberDb, "select count(*) from aiitems").toInt(), 0);
    }

    // The same between two devices that are processes of their own.
    void sharedProjectTravelsBetweenDevices()
    {
        CloudStandIn standIn;
        const QString ownerDb = standIn.control().addAccount(CloudStandIn::kToken, "o@example.org");
        QVERIFY(!standIn.control().addAccount("member-token", "m@example.org").isEmpty());
        // The empty braces give each device a FreshUser of its own, and with it a separate
        // database file.
        const Device owner{CloudStandIn::kToken, "owner device", {}};
        const Device member{"member-token", "member device", {}};
        {
            // The block ends the life of the handle before removeDatabase() is called. Otherwise
            // Qt warns that the connection is still in use, and the file stays open while the
            // child process works on it.
            QSqlDatabase db = owner.open();
            TestDatabase::run(db, "insert into aiprojects (uid, name) values ('P', 'Garden')");
            TestDatabase::run(db, "insert into aiitems (uid, name, aiprojects_uid) values ('T1', 'Dig', 'P')");
            TestDatabase::run(db, "insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                  "values ('M1', 'PROJECT;1', 'P', 'Mo', 'm@example.org', 'UNVERIFIED')");
            // There is no Fixture here to queue changes, so the dispatch rows are written
            // directly. "aiitems|T1" splits into the table aiitems and the uid T1; the order puts
            // the project before its task and its member.
            for (const QString &row : {"aiprojects|P", "aiitems|T1", "aisyncmembers|M1"})
                QVERIFY(KDDBHelper::appendDispatchRow(db, "INSERT", row.section('|', 0, 0), row.section('|', 1)));
        }
        QSqlDatabase::removeDatabase(owner.id);
        bool ok = false;
        owner.run(standIn, {"--step", "push"}, &ok);
        QVERIFY(ok);
        // The list step prints the service's answer on its standard output, so it can be parsed
        // here as it stands.
        const QByteArray listed = member.run(standIn, {"--step", "list"}, &ok);
        QVERIFY(ok);
        const QJsonArray list = QJsonDocument::fromJson(listed).object().value("list").toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toObject().value("aisyncmembers_uid").toString(), QStringLiteral("M1"));
        member.run(standIn, {"--step", "accept", "--uid", "M1", "--dbname", ownerDb}, &ok);
        QVERIFY(ok);
        // Accepting alone does not bring the data; the project arrives with this separate pull.
        member.run(standIn, {"--step", "pull"}, &ok);
        QVERIFY(ok);
        // In SQL a null informonprogress does not satisfy <> '' either, so a project that arrived
        // without the mark gives 0.
        QCOMPARE(member.count("select count(*) from aiprojects where uid = 'P' and informonprogress <> ''"), 1);
        QCOMPARE(member.count("select count(*) from aiitems where uid = 'T1'"), 1);

        {
            QSqlDatabase db = owner.open();
            TestDatabase::run(db, "update aisyncmembers set deleted_flag = 1 where uid = 'M1'");
            QVERIFY(KDDBHelper::appendDispatchRow(db, "UPDATE", "aisyncmembers", "M1"));
        }
        // The connection is dropped again before the push step opens the same file in its own
        // process.
        QSqlDatabase::removeDatabase(owner.id);
        owner.run(standIn, {"--step", "push"}, &ok);
        QVERIFY(ok);
        // The removal too reaches the member only through its own pull.
        member.run(standIn, {"--step", "pull"}, &ok);
        QVERIFY(ok);
        QCOMPARE(member.count("select count(*) from aiprojects where uid = 'P'"), 0);
        QCOMPARE(member.count("select count(*) from aiitems"), 0);
    }

    void resetDropsEveryMember_data() { addEngineRows(); }

    void resetDropsEveryMember()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        TestDatabase::run(fx.db, "insert into aisyncmembers (uid, accesstype, accessuid) values ('M1', 'PROJECT;1', 'P')");
        // The second row is already flagged as deleted and belongs to a context, so a reset that
        // skips flagged rows or looks at projects only would leave it behind.
        TestDatabase::run(fx.db, "insert into aisyncmembers (uid, accesstype, accessuid, deleted_flag) "
                                 "values ('M2', 'CONTEXT;2', 'C', 1)");
        fx.cloud->resetSyncMember();
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisyncmembers").toInt(), 0);
        // The reset is local: no deletion may be queued, or the next push would carry it to the
        // cloud.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisyncdispatch").toInt(), 0);
    }
};

// This main macro creates a QCoreApplication, so the test runs without a display. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstCloudSharing)
#include "tst_cloudsharing.moc"
