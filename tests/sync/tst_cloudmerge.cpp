// The full merge, the merge list and the backlog reset against the
// stand-in: what is queued and in which order, what a refused queue write
// leaves, how a merge list reply ends the run, and the reset's two halves.

#include "tests/sync/cloudfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

// The worked database: with the three built-in projects, 3 contexts,
// 4 projects, 2 project links, 10 tasks (one soft-deleted), 5 task links
// and 1 attachment.
void seed(QSqlDatabase db)
{
    // The table name goes in through arg because SQL cannot bind an identifier; only the uid is a
    // bound value. Numbering starts at 1, so count 10 with prefix T gives T1 to T10.
    auto add = [&](const QString &table, const QString &prefix, int count) {
        for (int i = 1; i <= count; ++i)
            TestDatabase::run(db, QStringLiteral("insert into %1 (uid) values (?)").arg(table),
                              {prefix + QString::number(i)});
    };
    add(QStringLiteral("aicontexts"), QStringLiteral("C"), 3);
    // These uids hold a space, which matters wherever a test later splits a "action table uid"
    // row.
    for (const char *builtIn : {"GLOBAL INBOX", "GLOBAL DELETED", "GLOBAL COMPLETED"})
        TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid) values (?)"), {QString::fromLatin1(builtIn)});
    add(QStringLiteral("aiprojects"), QStringLiteral("P"), 1);
    add(QStringLiteral("aiprojectcontext"), QStringLiteral("PC"), 2);
    add(QStringLiteral("aiitems"), QStringLiteral("T"), 10);
    add(QStringLiteral("aiitemcontext"), QStringLiteral("TC"), 5);
    add(QStringLiteral("aiattachments"), QStringLiteral("A"), 1);
    // A soft-deleted row still exists in its table, so T4 counts among the ten tasks and is
    // expected to be merged like the others.
    TestDatabase::run(db, QStringLiteral("update aiitems set deleted_flag = 1 where uid = 'T4'"));
}

// "action table uid" of every row the merge queues for the worked database.
QStringList mergedRows(QSqlDatabase db)
{
    // The expectation takes its table order from mergeTables() itself, so it follows a change
    // there; within a table the order is by id. Nothing filters on deleted_flag. For the worked
    // database the result has 3 + 4 + 2 + 10 + 5 + 1 = 25 rows.
    QStringList rows;
    for (const QString &table : KDPrivateCloudSyncController::mergeTables()) {
        QSqlQuery query = TestDatabase::run(db, QStringLiteral("select uid from %1 order by id").arg(table));
        while (query.next())
            rows << QStringLiteral("INSERT %1 %2").arg(table, query.value(0).toString());
    }
    return rows;
}

// The uid of every push the stand-in took, in order.
QStringList pushedUids(const QJsonArray &log)
{
    QStringList uids;
    for (const QJsonValue &entry : log) {
        const QJsonObject logged = entry.toObject();
        // Only the periodic check is left out. Any other request without a uid in its body, such
        // as a list request, would add an empty string and make a comparison fail.
        if (scriptOf(logged) != QLatin1String("updatecheck.php"))
            uids << bodyOf(logged).value(QStringLiteral("uid")).toString();
    }
    return uids;
}

// Makes the database reject a queue row for aiitems while rows of other tables still pass, so a
// merge fails partway instead of at its first write. Install it after queueing whatever the test
// needs, and seed first.
void refuseQueueWrites(QSqlDatabase db, const QString &engine)
{
    if (engine == TestDatabase::sqlite()) {
        // In SQLite, raise(abort) undoes only the failing statement. Rows inserted earlier in the
        // same transaction stay until someone rolls it back, which is what the test depends on to
        // see a missing rollback.
        TestDatabase::run(db, QStringLiteral("create trigger refuse before insert on aisyncdispatch "
                                             "when new.tablename = 'aiitems' begin select raise(abort, 'no'); end"));
        return;
    }
    // PostgreSQL wants the function to exist before the trigger names it. Returning new lets the
    // rows of other tables through; returning null from a before trigger would drop them silently.
    TestDatabase::run(db, QStringLiteral("create function refuse() returns trigger as $$ begin "
                                         "if new.tablename = 'aiitems' then raise exception 'no'; end if; "
                                         "return new; end $$ language plpgsql"));
    TestDatabase::run(db, QStringLiteral("create trigger refuse before insert on aisyncdispatch "
                                         "for each row execute procedure refuse()"));
}

// A successful list reply with entries R1 to Rn, each an update of a task by another device. Zero
// entries gives a success with an empty list, which is a different case from a refusal.
QByteArray listBody(int entries)
{
    QJsonArray list;
    for (int i = 1; i <= entries; ++i)
        list.append(QJsonObject{{"id", i}, {"tablename", "aiitems"}, {"uid", QStringLiteral("R%1").arg(i)},
                                {"syncpartner", "another device"}, {"changetype", "UPDATE"}});
    return QJsonDocument(QJsonObject{{"success", true}, {"list", list}}).toJson(QJsonDocument::Compact);
}

}

class TstCloudMerge : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so account settings left by one case do
    // not reach the next.
    void init() { forgetAccount(); }

    // Behind the rows already queued, table by table; pushed in that order,
    // with no change-log row.
    void mergeQueuesEveryRecordInTableOrder_data() { addEngineRows(); }

    void mergeQueuesEveryRecordInTableOrder()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        seed(fx.db);
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aiprojects").toInt(), 4);
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T2"));
        const QStringList merged = mergedRows(fx.db);
        // Pins the total independently of mergeTables(): if a seeded table dropped out of that
        // list, both sides of the later comparison would shrink together and only this line would
        // notice.
        QCOMPARE(merged.size(), 25);
        QSignalSpy started(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncStarted);

        fx.cloud->processCloudMergeList();

        // No event loop has run since the call, so these checks see the queue complete, before a
        // confirmation has removed anything.
        QCOMPARE(started.count(), 1);
        QVERIFY(fx.cloud->isUpdateOngoing());
        QCOMPARE(fx.queued(), QStringList{"UPDATE aiitems T2"} + merged);
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisynclog").toInt(), 0);
        QVERIFY(waitFor([&] { return !fx.cloud->isUpdateOngoing() && fx.cloud->syncBacklogCount() == 0; }));
        // The queued update of T2 goes first; its confirmation takes the
        // merged row of T2 with it.
        QStringList expected{QStringLiteral("T2")};
        // T2 is skipped here because it already leads the list, so 25 merged rows plus the older
        // update still make 25 pushes. The space in " T2" ties the match to a whole uid. Taking
        // everything from the third field onward keeps "GLOBAL INBOX" in one piece.
        for (const QString &row : merged) {
            if (!row.endsWith(QLatin1String(" T2")))
                expected << row.section(QLatin1Char(' '), 2);
        }
        QCOMPARE(pushedUids(fx.log()), expected);
        QVERIFY(fx.cloud->isAutoUpdateActive());
        QCOMPARE(fx.cloud->autoUpdateInterval(), 10000);
    }

    // A pull asked for while the merge still pushes is kept: its list is
    // asked for once the last push is confirmed, before any check would.
    void pullAskedDuringTheMergeRunsAfterItsPushes_data() { addEngineRows(); }

    void pullAskedDuringTheMergeRunsAfterItsPushes()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        seed(fx.db);
        const QJsonObject record{{"uid", "R1"}, {"name", "from elsewhere"}, {"priority", 1}};
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, QStringLiteral("aiitems"), QStringLiteral("R1"),
                                                record, QStringLiteral("another device")));
        // Counted before the pull can add R1 to aiitems, which would raise the number.
        const int merged = mergedRows(fx.db).size();
        fx.cloud->processCloudMergeList();
        QVERIFY(fx.cloud->isUpdateOngoing());

        fx.cloud->processCloudUpdateList();

        // Waiting for the name in the local database shows that the record was applied, not merely
        // that its list was requested.
        QVERIFY(waitFor([&] {
            return TestDatabase::scalar(fx.db, "select name from aiitems where uid = 'R1'").toString()
                   == QLatin1String("from elsewhere");
        }));
        const QStringList scripts = scriptsOf(fx.log());
        // The index counts from zero: 25 pushes occupy 0 to 24, so the first list request must sit
        // at 25.
        QCOMPARE(scripts.indexOf(QStringLiteral("updatelist.php")), merged);
        QVERIFY(!scripts.mid(0, merged).contains(QStringLiteral("updatecheck.php")));
    }

    void refusedQueueWriteLeavesTheQueue_data() { addEngineRows(); }

    void refusedQueueWriteLeavesTheQueue()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        seed(fx.db);
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), QStringLiteral("C1"));
        refuseQueueWrites(fx.db, engine);

        fx.cloud->processCloudMergeList();

        // The merge is all or nothing: rows it had queued before the refusal must be gone too,
        // while the row queued beforehand survives.
        QCOMPARE(fx.queued(), QStringList{"UPDATE aicontexts C1"});
    }

    void noConnectionQueuesNothing()
    {
        Fixture fx;
        seed(fx.db);
        // The fixture comes first and the account is removed afterwards; the controller is then
        // told to read the connection again.
        forgetAccount();
        fx.cloud->reloadSyncConnection();
        QSignalSpy started(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncStarted);

        fx.cloud->processCloudMergeList();

        QCOMPARE(started.count(), 0);
        QVERIFY(!fx.cloud->isUpdateOngoing());
        QCOMPARE(fx.queued(), QStringList());
    }

    void uidListOfATable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::newRow("contexts") << "aicontexts" << 3;
        QTest::newRow("projects with the built-in ones") << "aiprojects" << 4;
        QTest::newRow("tasks with a soft-deleted one") << "aiitems" << 10;
        QTest::newRow("not a merge table") << "aisyncdispatch" << 0;
        QTest::newRow("not a table") << "aiitems; delete from aiitems" << 0;
    }

    void uidListOfATable()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        Fixture fx;
        seed(fx.db);
        QCOMPARE(fx.cloud->uidListForTable(table).size(), count);
        // The last data row carries a second statement in the table name; ten remaining tasks show
        // that it was not executed.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aiitems").toInt(), 10);
    }

    // Every reply ends the run; only a decoded success replaces the pull
    // queue, and only a reply at all stores the request time.
    void mergeListReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("pullQueue");
        QTest::addColumn<bool>("timeStored");
        // Before each reply the pull queue holds one entry from an earlier list. An expected 1
        // therefore means that entry was kept, while 2 and 0 mean the new list replaced it.
        QTest::newRow("two entries") << "body" << listBody(2) << 2 << true;
        QTest::newRow("empty list") << "body" << listBody(0) << 0 << true;
        QTest::newRow("refused") << "failure" << QByteArray() << 1 << true;
        QTest::newRow("not JSON") << "notjson" << QByteArray() << 1 << true;
        QTest::newRow("server error") << "status500" << QByteArray() << 1 << false;
        QTest::newRow("no reply") << "noreply" << QByteArray() << 1 << false;
    }

    void mergeListReplies()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(int, pullQueue);
        QFETCH(bool, timeStored);
        Fixture fx;
        CloudPace slow;
        // A minute between steps keeps the queued entry from being worked off before the test
        // counts it.
        slow.stepMs = 60 * 1000;
        fx.cloud->setPace(slow);
        // Limited to one request, so this list fills the queue and the reply under test can then
        // be set for the same script.
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("updatelist.php"), QStringLiteral("body"), 1, 0,
                                              listBody(1)));
        fx.cloud->processCloudMergeList();
        fx.cloud->processCloudMergeListPull();
        QVERIFY(waitFor([&] { return fx.cloud->pullQueueCount() == 1; }));
        // The first reply stored a time as well. Without this removal the final check could not
        // tell which reply wrote it.
        appSettings().remove(QStringLiteral("prefPrivateCloudLastSync"));
        fx.cloud->processCloudMergeList();
        QVERIFY(fx.cloud->isUpdateOngoing());
        // Every request: the network layer sends again once after a
        // connection closed without a reply.
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("updatelist.php"), kind, -1, 0, body));
        QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);

        fx.cloud->processCloudMergeListPull();

        QVERIFY(waitFor([&] { return !fx.cloud->isUpdateOngoing(); }));
        QCOMPARE(fx.cloud->pullQueueCount(), pullQueue);
        QCOMPARE(appSettings().contains(QStringLiteral("prefPrivateCloudLastSync")), timeStored);
        // The failure signal is expected exactly when no time is stored: a refusal or an
        // unreadable body counts as a reply and stays silent, whereas a server error or a closed
        // connection reports failure.
        QCOMPARE(failed.isEmpty(), timeStored);
        const QUrlQuery query(fx.log().last().toObject().value(QStringLiteral("query")).toString());
        QVERIFY(!query.hasQueryItem(QStringLiteral("VERSION")));
        QVERIFY(!query.hasQueryItem(QStringLiteral("LASTID")));
        QVERIFY(query.hasQueryItem(QStringLiteral("TOKEN")));
    }

    // The queue goes at once; the pull state and the two signals follow.
    void resetEmptiesTheBacklog_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("withRows");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::newRow(qPrintable(engine + QStringLiteral(", queued rows"))) << engine << true;
            QTest::newRow(qPrintable(engine + QStringLiteral(", empty queue"))) << engine << false;
        }
    }

    void resetEmptiesTheBacklog()
    {
        QFETCH(QString, engine);
        QFETCH(bool, withRows);
        Fixture fx(engine);
        if (withRows) {
            fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));
            fx.queue(QStringLiteral("DELETE"), QStringLiteral("aiprojects"), QStringLiteral("P1"));
        }
        // Both handlers append to one list because two separate spies would count the signals
        // without showing which came first.
        QStringList signalsSeen;
        connect(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted,
                [&] { signalsSeen << QStringLiteral("completed"); });
        connect(fx.cloud.get(), &KDPrivateCloudSyncController::reloadAfterSyncCompleted,
                [&] { signalsSeen << QStringLiteral("reload"); });

        fx.cloud->clearSyncBacklog();

        QCOMPARE(fx.queued(), QStringList());
        // Neither signal may arrive inside the call, even though the queue is already empty by
        // then; they need the event loop, which the wait below runs.
        QCOMPARE(signalsSeen, QStringList());
        QVERIFY(waitFor([&] { return signalsSeen.size() == 2; }));
        QCOMPARE(signalsSeen, (QStringList{"completed", "reload"}));
        QVERIFY(!fx.cloud->isPushOngoing());
        QVERIFY(!fx.cloud->isPullOngoing());
    }
};

QTEST_MAIN(TstCloudMerge)
#include "tst_cloudmerge.moc"
