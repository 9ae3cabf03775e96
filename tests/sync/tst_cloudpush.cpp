// The push chain against the stand-in: which script a queued change goes
// to, what its body holds, which rows a confirmation removes, the rows that
// cannot be sent and the row the service keeps refusing; and a write's
// hand-over, which starts one chain after its commit and none for a
// rollback.

#include "data/db/changelog.h"
#include "data/db/sqltransaction.h"
#include "sync/cloudpushbody.h"
#include "sync/cloudpushscripts.h"
#include "tests/sync/cloudfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

// "script uid" of every push the stand-in took, in order.
QStringList pushesOf(const QJsonArray &log)
{
    QStringList pushes;
    for (const QJsonValue &entry : log) {
        const QString script = scriptOf(entry.toObject());
        // Every request other than the update check counts as a push. A list or record read would
        // therefore show up as its script with an empty uid and fail the comparison, so the lists
        // also prove that no pull took place.
        if (script != QLatin1String("updatecheck.php"))
            pushes << script + QLatin1Char(' ') + bodyOf(entry.toObject()).value(QStringLiteral("uid")).toString();
    }
    return pushes;
}

struct Fault
{
    QString route;
    QString kind;
    int times;
    QByteArray body;
};

}

// The data column holds a list of faults, so the list type is the one declared. The macro has to
// stand at global scope.
Q_DECLARE_METATYPE(QList<Fault>)

class TstCloudPush : public QObject
{
    Q_OBJECT

private slots:
    void scriptForEachChange_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        // An empty script means that the change has no way out. The chain drops such a row from
        // the queue instead of trying it, as the dropped rows in chainSendsAndRemoves_data show.
        QTest::addColumn<QString>("script");
        QTest::newRow("task create") << "aiitems" << "INSERT" << "task/create.php";
        QTest::newRow("project removal") << "aiprojects" << "DELETE" << "list/delete.php";
        QTest::newRow("progress update") << "aiitemprogress" << "UPDATE" << "progress/create.php";
        QTest::newRow("sorting update") << "aiitemsorting" << "UPDATE" << "sorting/create.php";
        QTest::newRow("lane order update") << "aikanbanstreamsorting" << "UPDATE" << "kanbanstreamsorting/create.php";
        QTest::newRow("project context link") << "aiprojectcontext" << "UPDATE" << "contextassignment/update_p.php";
        QTest::newRow("context removal") << "aicontexts" << "DELETE" << "";
        QTest::newRow("context link removal") << "aiitemcontext" << "DELETE" << "";
        QTest::newRow("reminders") << "aireminders" << "INSERT" << "";
        // Table and action are matched exactly as written. Another case finds no script, and the
        // change would be dropped without being sent.
        QTest::newRow("action in lower case") << "aiitems" << "insert" << "";
        QTest::newRow("table in upper case") << "AIITEMS" << "INSERT" << "";
    }

    void scriptForEachChange()
    {
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, script);
        QCOMPARE(CloudPushScripts::scriptFor(table, action), script);
    }

    // What goes out for a queue, and what stays queued.
    void chainSendsAndRemoves_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QList<Fault>>("faults");
        QTest::addColumn<QStringList>("pushes");
        QTest::addColumn<QStringList>("left");
        // Three confirmations that report success but each differ in one field from the "UPDATE
        // aiitems T1" that was sent: the uid, the table or the action.
        const QByteArray otherRecord = R"({"success":true,"action":"UPDATE","table":"aiitems","uid":"T2"})";
        const QByteArray otherTable = R"({"success":true,"action":"UPDATE","table":"aiprojects","uid":"T1"})";
        const QByteArray otherAction = R"({"success":true,"action":"DELETE","table":"aiitems","uid":"T1"})";
        // A push carries the row as it stands when sent, so the create already holds what the four
        // updates would bring. Five queue rows need one request, and its confirmation clears them
        // all.
        QTest::newRow("one confirmation takes a create and four updates")
            << QStringList{"aiitems T1"}
            << QStringList{"INSERT aiitems T1", "UPDATE aiitems T1", "UPDATE aiitems T1", "UPDATE aiitems T1",
                           "UPDATE aiitems T1"}
            << QList<Fault>() << QStringList{"task/create.php T1"} << QStringList();
        // The service may hold the record from an earlier push: its removal goes.
        QTest::newRow("update and removal of a record gone")
            << QStringList() << QStringList{"UPDATE aiitems T1", "DELETE aiitems T1"} << QList<Fault>()
            << QStringList{"task/delete.php T1"} << QStringList();
        // The removal of a context has no script and is dropped. It must not take the update of
        // the same record with it, which has a script and goes out.
        QTest::newRow("context removal dropped, its update goes")
            << QStringList{"aicontexts C1"} << QStringList{"DELETE aicontexts C1", "UPDATE aicontexts C1"}
            << QList<Fault>() << QStringList{"context/update.php C1"} << QStringList();
        QTest::newRow("context removal dropped, the chain goes on")
            << QStringList{"aiitems T1"} << QStringList{"DELETE aicontexts C1", "INSERT aiitems T1"}
            << QList<Fault>() << QStringList{"task/create.php T1"} << QStringList();
        // MERGE is no known action, and aireminders has no script for any change. Both rows vanish
        // without a request, since leaving them would keep the backlog from ever reaching 0.
        QTest::newRow("unknown action and table dropped")
            << QStringList{"aiitems T1"} << QStringList{"MERGE aiitems T1", "INSERT aireminders R1"}
            << QList<Fault>() << QStringList() << QStringList();
        QTest::newRow("progress update to its create script")
            << QStringList{"aiitemprogress P1"} << QStringList{"UPDATE aiitemprogress P1"} << QList<Fault>()
            << QStringList{"progress/create.php P1"} << QStringList();
        // Records are inserted as T3, T1, T2 and queued as T2, T3, T1. The pushes follow the
        // queue, so neither the order of the records nor that of their uids plays a part.
        QTest::newRow("edits go one by one in id order")
            << QStringList{"aiitems T3", "aiitems T1", "aiitems T2"}
            << QStringList{"UPDATE aiitems T2", "UPDATE aiitems T3", "UPDATE aiitems T1"} << QList<Fault>()
            << QStringList{"task/update.php T2", "task/update.php T3", "task/update.php T1"} << QStringList();
        const QList<QPair<QString, QByteArray>> echoes = {{"another record confirmed", otherRecord},
                                                           {"another table confirmed", otherTable},
                                                           {"another change confirmed", otherAction}};
        // A confirmation that does not match clears nothing. The first push gets the wrong reply,
        // the row stays queued and goes again, and the second, properly confirmed push removes it.
        // Hence two pushes and an empty queue in each case.
        for (const auto &echo : echoes)
            QTest::newRow(qPrintable(echo.first))
                << QStringList{"aiitems T1"} << QStringList{"UPDATE aiitems T1"}
                << QList<Fault>{{QStringLiteral("task/update.php"), QStringLiteral("body"), 1, echo.second}}
                << QStringList{"task/update.php T1", "task/update.php T1"} << QStringList();
        // An update confirmed clears other rows of its record, but a removal clears just itself.
        // The record still exists locally here, so the update queued after the removal must bring
        // it back to the service.
        QTest::newRow("a removal confirmed takes the removal only")
            << QStringList{"aiitems T1"} << QStringList{"DELETE aiitems T1", "UPDATE aiitems T1"} << QList<Fault>()
            << QStringList{"task/delete.php T1", "task/update.php T1"} << QStringList();
        // The fault never ends, so T1 is sent three times and then left in the queue. T2 uses
        // another script and is confirmed, which shows that one bad row does not block those
        // behind it.
        QTest::newRow("three refusals set a row aside, the rows behind it go")
            << QStringList{"aiitems T1", "aiitems T2"} << QStringList{"UPDATE aiitems T1", "INSERT aiitems T2"}
            << QList<Fault>{{QStringLiteral("task/update.php"), QStringLiteral("failure"), -1, {}}}
            << QStringList{"task/update.php T1", "task/update.php T1", "task/update.php T1", "task/create.php T2"}
            << QStringList{"UPDATE aiitems T1"};
        // Two unreadable replies stay below the limit of three. The third attempt is answered
        // normally, so the row is cleared and not set aside.
        QTest::newRow("two refusals, then confirmed")
            << QStringList{"aiitems T1"} << QStringList{"UPDATE aiitems T1"}
            << QList<Fault>{{QStringLiteral("task/update.php"), QStringLiteral("notjson"), 2, {}}}
            << QStringList{"task/update.php T1", "task/update.php T1", "task/update.php T1"} << QStringList();
        // The connection closes before a reply; the request goes again.
        QTest::newRow("done, but the reply was lost")
            << QStringList{"aiitems T1"} << QStringList{"INSERT aiitems T1"}
            << QList<Fault>{{QStringLiteral("task/create.php"), QStringLiteral("lostreply"), 1, {}}}
            << QStringList{"task/create.php T1", "task/create.php T1"} << QStringList();
    }

    void chainSendsAndRemoves()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, queue);
        QFETCH(QList<Fault>, faults);
        QFETCH(QStringList, pushes);
        QFETCH(QStringList, left);
        Fixture fx;
        // The table name goes into the text because SQL cannot bind a name; the uid is bound. All
        // other columns stay at their defaults, which is enough for these pushes.
        for (const QString &record : records)
            TestDatabase::run(fx.db, QStringLiteral("insert into %1 (uid) values (?)").arg(record.section(' ', 0, 0)),
                              {record.section(' ', 1)});
        for (const QString &row : queue)
            fx.queue(row.section(' ', 0, 0), row.section(' ', 1, 1), row.section(' ', 2));
        for (const Fault &fault : faults)
            QVERIFY(fx.standIn.control().addFault(fault.route, fault.kind, fault.times, 0, fault.body));
        // The spy has to exist before the chain starts, as the wait below also ends on a reported
        // failure.
        QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);

        fx.cloud->dispatchProcessNextPushRequest();
        // A row set aside stays in the queue table but no longer counts as backlog, so the wait
        // also ends for the case that leaves one behind.
        QVERIFY(waitFor([&] { return !fx.cloud->isPushOngoing() && (fx.cloud->syncBacklogCount() == 0 || failed.count()); }));
        QCOMPARE(pushesOf(fx.log()), pushes);
        QCOMPARE(fx.queued(), left);
        // The "or" binds tighter than the conditional, so 0 is expected when nothing is left or a
        // failure was reported, and otherwise 1. No data row leaves more than one queue row.
        QCOMPARE(fx.cloud->pushRowsSetAside(), left.isEmpty() || failed.count() ? 0 : 1);
    }

    // A change no data-layer write queued: its row goes in with a quote as
    // it stands, and the push follows.
    void dispatchedChangeIsQueuedAndPushed()
    {
        Fixture fx;
        // The quote in the uid would end a string literal if the row were written by joining SQL
        // text. The queue is compared before any event loop runs, so the row must be there as soon
        // as the call returns.
        fx.cloud->dispatchSyncRequest(QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"), QStringLiteral("it's"));
        QCOMPARE(fx.queued(), QStringList{"DELETE aiitemsorting it's"});
        QVERIFY(waitFor([&] { return fx.queued().isEmpty() && !fx.cloud->isPushOngoing(); }));
        QCOMPARE(pushesOf(fx.log()), QStringList{"sorting/delete.php it's"});
    }

    // An edit made while the record's previous push is on its way is pushed
    // after it: the confirmation of the older state leaves its row.
    void editDuringPushIsPushedAgain()
    {
        Fixture fx;
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'first')"));
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));
        // Holding the reply back for 300 ms gives the test time to edit the record while its first
        // push is still unanswered.
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("task/update.php"), QStringLiteral("delay"), 1, 300));
        fx.cloud->dispatchProcessNextPushRequest();
        // The push is already marked as under way when the call returns, so the edit that follows
        // really falls between the request and its confirmation.
        QVERIFY(fx.cloud->isPushOngoing());
        TestDatabase::run(fx.db, QStringLiteral("update aiitems set name = 'second' where uid = 'T1'"));
        // This row is queued after the request left. The confirmation may clear the rows the
        // request covered, but not this one, or the name "second" would never reach the service.
        // That makes it two pushes, where rows queued beforehand share one.
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));

        QVERIFY(waitFor([&] { return fx.queued().isEmpty() && !fx.cloud->isPushOngoing(); }));
        QCOMPARE(pushesOf(fx.log()), (QStringList{"task/update.php T1", "task/update.php T1"}));
        QCOMPARE(fx.standIn.control().store(CloudStandIn::kToken).value("aiitems|T1").toObject().value("name").toString(),
                 QStringLiteral("second"));
    }

    // A row set aside waits for the next session, and holds back no check.
    void rowSetAsideIsTriedInTheNextSession()
    {
        Fixture fx;
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid) values ('T1')"));
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));
        // Exactly the three refusals that set a row aside. A fourth attempt would be answered
        // normally, so a row that is still queued afterwards was held back and not refused again.
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("task/update.php"), QStringLiteral("failure"), 3));
        // drain() succeeds although the row is still queued, because a row set aside is not waited
        // for.
        QVERIFY(fx.drain());
        QCOMPARE(fx.cloud->pushRowsSetAside(), 1);
        fx.cloud->checkCloudForUpdates();
        QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing() && !fx.cloud->isPushOngoing(); }));
        // The check is the last request, so it went out despite the queued row and did not start
        // another try at T1.
        QCOMPARE(scriptsOf(fx.log()).last(), QStringLiteral("updatecheck.php"));
        QCOMPARE(fx.queued(), QStringList{"UPDATE aiitems T1"});

        // A new controller on the same database stands for the next session. The queue row
        // survives in the database, while the note that it was set aside goes with the old
        // controller. Database and pace belong to the controller and have to be given again.
        fx.cloud.reset(new KDPrivateCloudSyncController);
        fx.cloud->setDatabase(fx.db);
        fx.cloud->setPace(quickPace());
        QVERIFY(fx.drain());
        QCOMPARE(fx.queued(), QStringList());
        // Three refused attempts in the first session and one confirmed in the second.
        QCOMPARE(scriptsOf(fx.log()).count(QStringLiteral("task/update.php")), 4);
    }

    // Dates go as UTC text, offsets with minutes read; an empty one is null,
    // other NULLs the empty text, numbers numbers, other dates as stored.
    void bodyCarriesTheRow_data() { addEngineRows(); }
    void bodyCarriesTheRow()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        // Each date tests one case: start_dt an offset in whole hours, end_dt an empty text,
        // review_dt an offset with minutes, and completed_dt a text that is no date.
        TestDatabase::run(fx.db,
                          QStringLiteral("insert into aiitems (uid, name, priority, duration, start_dt, end_dt, "
                                         "review_dt, completed_dt) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {"T1", "it's \"quoted\"", 3, 1.5, "2024-03-01 10:00:00 +0100", "",
                           "2024-03-01 00:30:00 +0530", "tomorrow"});
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitemprogress (uid, itemuid, entrydts, modified_dt) "
                                                "values (?, ?, ?, ?)"),
                          {"P1", "T1", "2024-03-01 10:00:00 +0100", "2024-03-01 10:00:00 +0100"});
        fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));
        fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), QStringLiteral("P1"));
        QVERIFY(fx.drain());

        const QJsonArray log = fx.log();
        QCOMPARE(log.size(), 2);
        const QJsonObject task = bodyOf(log.at(0).toObject());
        QCOMPARE(task.value("name").toString(), QStringLiteral("it's \"quoted\""));
        QCOMPARE(task.value("priority").toDouble(), 3.0);
        QCOMPARE(task.value("duration").toDouble(), 1.5);
        QCOMPARE(task.value("start_dt").toString(), QStringLiteral("2024-03-01 09:00:00 +0000"));
        // 00:30 at +0530 is five and a half hours earlier in UTC, so the day changes as well:
        // 19:00 on 29 February, 2024 being a leap year. Reading only the hours of the offset would
        // give 19:30.
        QCOMPARE(task.value("review_dt").toString(), QStringLiteral("2024-02-29 19:00:00 +0000"));
        QVERIFY(task.value("end_dt").isNull());
        // "tomorrow" cannot be read as a date and goes as null, not as the text. deleted_dt was
        // never set and is null too, while comment, also NULL in the row but no date, goes as an
        // empty string.
        QVERIFY(task.value("completed_dt").isNull());
        QVERIFY(task.value("deleted_dt").isNull());
        QCOMPARE(task.value("comment"), QJsonValue(QString()));
        QVERIFY(task.value("id").isDouble());
        const QJsonObject progress = bodyOf(log.at(1).toObject());
        // The dates of a progress entry keep their offset: 10:00 +0100 goes out unchanged, where
        // the same value in a task's start_dt became 09:00 +0000.
        QCOMPARE(progress.value("entrydts").toString(), QStringLiteral("2024-03-01 10:00:00 +0100"));
        QCOMPARE(progress.value("modified_dt").toString(), QStringLiteral("2024-03-01 10:00:00 +0100"));
        // Members in the order of their names, as the JSON writer puts them.
        const QByteArray raw = QByteArray::fromBase64(log.at(0).toObject().value("body").toString().toLatin1());
        // The order is checked on the raw bytes because a parsed QJsonObject sorts its keys itself
        // and would hide what was really sent.
        QVERIFY(raw.indexOf("\"comment\"") < raw.indexOf("\"end_dt\""));
        QVERIFY(raw.indexOf("\"end_dt\"") < raw.indexOf("\"uid\""));
    }

    // A version goes with its time: its newest logged edit, or the time it
    // arrived with where the row keeps one and that is later; without
    // either, the row alone.
    void bodyCarriesTheVersionTime_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        const QString t1 = QStringLiteral("2026-03-02 17:07:56 +0000");
        const QString t2 = QStringLiteral("2026-03-02 17:08:12 +0000");
        // The same instant as t2 written with another offset: 18:08:12 +0100 is 17:08:12 UTC, 16
        // seconds after t1. It is expected back with its offset, as stored.
        const QString offset = QStringLiteral("2026-03-02 18:08:12 +0100");
        for (const QString &engine : TestDatabase::engines()) {
            // The later time is logged first, so taking the entry inserted last would give t1. The
            // newest time has to win.
            engineRow(engine, "task: its newest edit") << "aiitems" << QStringList{t2, t1} << "" << t2;
            engineRow(engine, "task never edited here") << "aiitems" << QStringList() << "" << "<none>";
            engineRow(engine, "progress: arrived later than edited") << "aiitemprogress" << QStringList{t1} << offset
                                                                     << offset;
            engineRow(engine, "progress: edited after it arrived") << "aiitemprogress" << QStringList{t2} << t1 << t2;
            // "soon" is no time that could be compared. With no logged edit to replace it, the
            // text goes out as it stands.
            engineRow(engine, "progress: as stored without times") << "aiitemprogress" << QStringList() << "soon"
                                                                   << "soon";
        }
    }

    void bodyCarriesTheVersionTime()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QFETCH(QStringList, logged);
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        Fixture fx(engine);
        // A task row gets no time of its own in this test, so the stored value is used for
        // progress entries alone and is empty in the task rows.
        if (table == QLatin1String("aiitems"))
            TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('R', 'task')"));
        else
            TestDatabase::run(fx.db, QStringLiteral("insert into aiitemprogress (uid, itemuid, modified_dt) "
                                                    "values ('R', 'T', ?)"),
                              {stored});
        for (const QString &dts : logged) {
            TestDatabase::run(fx.db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) "
                                                    "values ('UPDATE', ?, 'R', ?)"),
                              {table, dts});
        }
        // Another record's edit is not this one's.
        TestDatabase::run(fx.db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) "
                                                "values ('UPDATE', ?, 'S', '2027-01-01 00:00:00 +0000')"),
                          {table});
        fx.queue(QStringLiteral("UPDATE"), table, QStringLiteral("R"));
        QVERIFY(fx.drain());
        const QJsonObject body = bodyOf(fx.log().at(0).toObject());
        QCOMPARE(body.contains("modified_dt") ? body.value("modified_dt").toString() : QStringLiteral("<none>"), sent);
        const QJsonObject kept = fx.standIn.control().store(CloudStandIn::kToken).value(table + "|R").toObject();
        QCOMPARE(kept.value("modified_dt"), body.value("modified_dt"));
    }

    // 16 MiB of Base64 still go; one byte more and the attachment stays
    // local, though its removal goes.
    void attachmentLimit_data() { addEngineRows(); }
    void attachmentLimit()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        // 'Q' is a valid Base64 character, so the content is acceptable and the length alone
        // decides. A2 gets one more and is the first size over the limit.
        const QByteArray atLimit(CloudPushBody::kAttachmentLimit, 'Q');
        TestDatabase::run(fx.db, QStringLiteral("insert into aiattachments (uid, attachment) values (?, ?)"),
                          {"A1", atLimit});
        TestDatabase::run(fx.db, QStringLiteral("insert into aiattachments (uid, attachment) values (?, ?)"),
                          {"A2", atLimit + 'Q'});
        // The oversized A2 is queued in front of A1, so A1's push shows that the dropped rows do
        // not hold up the chain. Neither the insert nor the update of A2 makes a request, but the
        // removal behind them does.
        fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiattachments"), QStringLiteral("A2"));
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiattachments"), QStringLiteral("A2"));
        fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiattachments"), QStringLiteral("A1"));
        fx.queue(QStringLiteral("DELETE"), QStringLiteral("aiattachments"), QStringLiteral("A2"));
        QVERIFY(fx.drain());

        const QJsonArray log = fx.log();
        QCOMPARE(pushesOf(log), (QStringList{"attachment/create.php A1", "attachment/delete.php A2"}));
        // The attachment at the limit has to arrive in full length, not cut. The empty queue below
        // shows that A2's unsent rows were removed and will not be tried again.
        QCOMPARE(bodyOf(log.first().toObject()).value("attachment").toString().size(), CloudPushBody::kAttachmentLimit);
        QCOMPARE(fx.queued(), QStringList());
    }

    // The data layer hands a committed write to sync once: one chain for the
    // whole write, none for a write rolled back.
    void writeHandsOverAfterItsCommit_data()
    {
        QTest::addColumn<int>("edits");
        QTest::addColumn<bool>("committed");
        QTest::newRow("one edit") << 1 << true;
        QTest::newRow("rolled back") << 1 << false;
        QTest::newRow("burst of 50 edits") << 50 << true;
    }

    void writeHandsOverAfterItsCommit()
    {
        QFETCH(int, edits);
        QFETCH(bool, committed);
        Fixture fx;
        CloudPace pace;
        // Steps 20 ms apart are short enough for 50 records to pass within the wait, yet long
        // enough for overlapping chains to show up as extra steps.
        pace.stepMs = 20;
        fx.cloud->setPace(pace);
        QSignalSpy steps(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncStatusUpdate);
        QStringList expected;
        for (int i = 0; i < edits; ++i) {
            // The number is padded to two digits, giving T00 to T49, so every uid has the same
            // form and sorts as it counts.
            const QString uid = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            SqlTransaction transaction(fx.db);
            TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values (?, 'Task')"), {uid});
            // The change is queued inside the open transaction, so record and queue row are
            // committed or dropped together. The controller is passed along here but must not
            // start until the commit, as it could otherwise push a row that is then rolled back.
            QVERIFY(ChangeLog::write(fx.db, QStringLiteral("INSERT"), QStringLiteral("aiitems"), {uid}, fx.cloud.get()));
            if (committed)
                QVERIFY(transaction.commit());
            else
                transaction.rollback();
            expected << QStringLiteral("task/create.php ") + uid;
        }
        // Three times the pace, with the event loop running. A chain wrongly started by the rolled
        // back write would have taken its first step by then; without this wait the counts of 0
        // would prove nothing.
        QTest::qWait(60);
        if (!committed) {
            QCOMPARE(steps.count(), 0);
            QCOMPARE(fx.log(), QJsonArray());
            return;
        }
        QVERIFY(waitFor([&] { return fx.cloud->syncBacklogCount() == 0 && !fx.cloud->isPushOngoing(); }));
        // One chain: every record once, in order, no step running twice.
        QCOMPARE(pushesOf(fx.log()), expected);
        // The limit grows by one step for each edit, plus two. For 50 edits that is 52 steps; a
        // chain started by each commit would run past it even if the pushes themselves came out
        // right.
        QVERIFY(steps.count() <= edits + 2);
    }
};

QTEST_MAIN(TstCloudPush)
#include "tst_cloudpush.moc"
