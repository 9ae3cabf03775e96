// The pull against the stand-in: which entries are read, what is applied,
// which change id is stored, and how a run that meets a failure ends so
// that the next cycle applies what was left; and moved positions on their
// way out and back.

#include "tests/data/actionmodelfixture.h"
#include "tests/sync/cloudfixture.h"

#include <sys/stat.h>

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

// Partner name that put() and entry() use by default. An entry from this partner is another
// device's change and gets read, while one under CloudStandIn::kAccessUID counts as this device's
// own and is skipped.
const QString kOther = QStringLiteral("another device");

// Reads the setting straight from the application settings, not through the controller. A missing
// key also gives 0, so a test that must tell "removed" from "stored as 0" has to ask contains(),
// as storedIdOnlyRises does.
int storedId()
{
    return appSettings().value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toInt();
}

// Builds one row of an update list. With the defaults it is another device's UPDATE with an empty
// ownerdbname, for which the read is expected to carry no shareddbname.
QJsonObject entry(int id, const QString &table, const QString &uid, const QString &partner = kOther,
                  const QString &changetype = QStringLiteral("UPDATE"), const QString &owner = QString())
{
    return {{"id", id}, {"tablename", table}, {"uid", uid}, {"syncpartner", partner}, {"ownerdbname", owner},
            {"changetype", changetype}};
}

QByteArray listBody(const QJsonArray &list)
{
    return QJsonDocument(QJsonObject{{"success", true}, {"list", list}}).toJson(QJsonDocument::Compact);
}

// The query of every record read, in order.
QList<QUrlQuery> readsOf(const QJsonArray &log)
{
    QList<QUrlQuery> reads;
    for (const QJsonValue &logged : log) {
        if (scriptOf(logged.toObject()) == QLatin1String("readupdate.php"))
            reads << QUrlQuery(logged.toObject().value(QStringLiteral("query")).toString());
    }
    return reads;
}

QString nameOf(QSqlDatabase db, const QString &uid)
{
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("select name from aiitems where uid = ?"), {uid});
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// "uid|task|position" of every stored position, oldest first.
QStringList positionRows(QSqlDatabase db)
{
    QStringList rows;
    // Sorting by id and not by place means a row updated in place keeps its position in the list,
    // so the expected lists stay in the order A, B, C while their places change.
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("select uid, itemuid, sorting from aiitemsorting order by id"));
    while (query.next())
        rows << QStringLiteral("%1|%2|%3").arg(query.value(0).toString(), query.value(1).toString(),
                                               query.value(2).toString());
    return rows;
}

QJsonObject task(const QString &uid, const QString &name)
{
    return {{"uid", uid}, {"name", name}, {"priority", 1}};
}

struct Fault
{
    QString route;
    QString kind;
};

}

// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It makes Fault usable as a test data column.
Q_DECLARE_METATYPE(Fault)

class TstCloudPull : public QObject
{
    Q_OBJECT

    // One cycle's pull: the list, then every read, until the run is over.
    static bool pull(Fixture &fx)
    {
        fx.cloud->processCloudUpdateList();
        // All four conditions have to hold at once. Between two steps no read may be under way
        // while entries still wait, so a single flag going down does not mean the end. True means
        // that the run is over, not that it succeeded: the failure tests expect true here as well.
        return waitFor([&] {
            return !fx.cloud->isUpdateOngoing() && !fx.cloud->isPullOngoing() && fx.cloud->pullQueueCount() == 0
                   && fx.cloud->pendingPullCount() == 0;
        });
    }

    static void put(Fixture &fx, const QString &uid, const QString &name, const QString &partner = kOther)
    {
        // A failing QVERIFY in a helper marks the test as failed but returns from the helper
        // alone, so the calling test runs on. Records put one after the other are listed with ids
        // rising from 1, which is what the expected stored ids count on.
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, QStringLiteral("aiitems"), uid, task(uid, name),
                                                partner));
    }

private slots:
    // Qt Test calls init() before each test function and again before each data row. The expected
    // ids assume a start with none stored; an id left by an earlier row would change what the next
    // pull asks for.
    void init() { forgetAccount(); }

    // The own entry is not read; the id stored is the applied entry's.
    void appliesWhatOthersChanged_data() { addEngineRows(); }

    void appliesWhatOthersChanged()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        put(fx, QStringLiteral("T1"), QStringLiteral("from elsewhere"));
        put(fx, QStringLiteral("T2"), QStringLiteral("own"), CloudStandIn::kAccessUID);
        QSignalSpy completed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted);
        QSignalSpy reload(fx.cloud.get(), &KDPrivateCloudSyncController::reloadAfterSyncCompleted);
        QVERIFY(pull(fx));
        QCOMPARE(readsOf(fx.log()).size(), 1);
        QCOMPARE(readsOf(fx.log()).first().queryItemValue("UID"), QStringLiteral("T1"));
        QCOMPARE(nameOf(fx.db, "T1"), QStringLiteral("from elsewhere"));
        QCOMPARE(nameOf(fx.db, "T2"), QStringLiteral("<none>"));
        // T1 has id 1 and the device's own T2 has id 2. The stored id stays at 1 because a skipped
        // own entry does not move it forward.
        QCOMPARE(storedId(), 1);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(reload.count(), 1);
        // Applying a pulled record must leave neither a logged edit nor a queued push. Otherwise
        // the device would send the other device's change back as if it were its own.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisynclog").toInt(), 0);
        QCOMPARE(fx.cloud->syncBacklogCount(), 0);
    }

    // Lists the stand-in could not make: served as they come.
    void listedEntries_data()
    {
        QTest::addColumn<QJsonArray>("list");
        // Each expected read is "uid owner", with "-" as the owner when the query has no
        // shareddbname at all. The stored column is the id expected after the run, 0 meaning none.
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<int>("stored");
        QTest::newRow("shared record read with its owner's database")
            << QJsonArray{entry(3, "aiitems", "T1", kOther, "UPDATE", "owner db"), entry(4, "aiitems", "T2")}
            << QStringList{"T1 owner db", "T2 -"} << 4;
        // Reads follow the order of the list, not of the ids: T1 with 9 first, then T2 with 5.
        // Storing 5 after 9 would make the next cycle list T1 again, so 9 has to stay.
        QTest::newRow("ids out of order keep the larger")
            << QJsonArray{entry(9, "aiitems", "T1"), entry(5, "aiitems", "T2")} << QStringList{"T1 -", "T2 -"} << 9;
        // The two removals differ in effect. The one for aiitemsorting deletes the local rows with
        // uid S, while the one for aiitems leaves the local task T in place. Both still count as
        // dealt with, so 7 is stored.
        QTest::newRow("listed removals read nothing and are stored")
            << QJsonArray{entry(6, "aiitemsorting", "S", kOther, "DELETE"), entry(7, "aiitems", "T", kOther, "DELETE")}
            << QStringList() << 7;
        QTest::newRow("only own entries store nothing")
            << QJsonArray{entry(8, "aiitems", "T1", CloudStandIn::kAccessUID)} << QStringList() << 0;
        // entry() takes a number, so the id is replaced afterwards by a text that is no number.
        QJsonObject textId = entry(0, "aiitems", "T1");
        textId.insert("id", "ten");
        // Five entries are unusable: a text id, two tables that are not pulled, an empty uid and a
        // value that is no object. They must not end the run, since the usable T2 behind them is
        // still read and its id 5 stored.
        QTest::newRow("unusable entries read nothing")
            << QJsonArray{textId, entry(2, "aiconfig", "C"), entry(3, "aiitems", ""), entry(4, "sqlite_master", "x"),
                          QJsonValue("not an entry"), entry(5, "aiitems", "T2")}
            << QStringList{"T2 -"} << 5;
    }

    void listedEntries()
    {
        QFETCH(QJsonArray, list);
        QFETCH(QStringList, reads);
        QFETCH(int, stored);
        Fixture fx;
        put(fx, QStringLiteral("T1"), QStringLiteral("one"));
        put(fx, QStringLiteral("T2"), QStringLiteral("two"));
        // Two rows share the uid S, so the removal has to take both to bring the count to 0.
        // Deleting a single row would leave 1.
        TestDatabase::run(fx.db, "insert into aiitemsorting (uid, itemuid) values ('S', 'a'), ('S', 'b')");
        TestDatabase::run(fx.db, "insert into aiitems (uid, name) values ('T', 'stays')");
        QVERIFY(fx.standIn.control().addFault("updatelist.php", "body", 1, 0, listBody(list)));
        QVERIFY(pull(fx));
        QStringList sent;
        for (const QUrlQuery &query : readsOf(fx.log()))
            sent << query.queryItemValue("UID", QUrl::FullyDecoded) + ' '
                        + (query.hasQueryItem("shareddbname") ? query.queryItemValue("shareddbname", QUrl::FullyDecoded)
                                                              : QStringLiteral("-"));
        QCOMPARE(sent, reads);
        QCOMPARE(storedId(), stored);
        // The expected count hangs on the text of the data tag. Renaming that row in
        // listedEntries_data without changing it here would make the test expect 2 rows where the
        // removal leaves none.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aiitemsorting").toInt(),
                 QTest::currentDataTag() == QLatin1String("listed removals read nothing and are stored") ? 0 : 2);
        QCOMPARE(nameOf(fx.db, "T"), QStringLiteral("stays"));
    }

    // A device's own entries need no read: with the program's pace, another
    // device's change behind thousands of them arrives after one step, where
    // a step per entry would take minutes.
    void ownEntriesAreSkippedWithoutPace()
    {
        Fixture fx;
        // The default pace is what gives this test its meaning. With a very short pace, a step for
        // each of the 2500 own entries could also finish within the wait.
        fx.cloud->setPace(CloudPace());
        const int own = 2500;
        QJsonArray list;
        for (int id = 1; id <= own; ++id)
            list << entry(id, "aiitems", QStringLiteral("own %1").arg(id), CloudStandIn::kAccessUID);
        list << entry(own + 1, "aiitems", "T1");
        put(fx, QStringLiteral("T1"), QStringLiteral("from elsewhere"));
        QVERIFY(fx.standIn.control().addFault("updatelist.php", "body", 1, 0, listBody(list)));
        fx.cloud->processCloudUpdateList();
        // The name is awaited first because, right after the call above, the list has not arrived
        // yet: no read is under way and the queue is empty, so the second wait alone would pass at
        // once.
        QVERIFY(waitFor([&] { return nameOf(fx.db, "T1") == QLatin1String("from elsewhere"); }));
        QVERIFY(waitFor([&] { return !fx.cloud->isPullOngoing() && fx.cloud->pullQueueCount() == 0; }));
        QCOMPARE(readsOf(fx.log()).size(), 1);
        QCOMPARE(storedId(), own + 1);
    }

    // Storing 4 after 12 is ignored. Going back takes resetLastSyncId(), which removes the key
    // instead of writing 0, and the next list request then asks with LASTID 0. As there are no
    // records, that request is the last one in the log.
    void storedIdOnlyRises()
    {
        Fixture fx;
        fx.cloud->storeLastSyncId(12);
        fx.cloud->storeLastSyncId(4);
        QCOMPARE(storedId(), 12);
        fx.cloud->resetLastSyncId();
        QVERIFY(!appSettings().contains("prefPrivateCloudLastSyncID"));
        QVERIFY(pull(fx));
        const QUrlQuery list(fx.log().last().toObject().value("query").toString());
        QCOMPARE(list.queryItemValue("LASTID"), QStringLiteral("0"));
    }

    void secondStepDuringAReadDoesNothing()
    {
        Fixture fx;
        put(fx, QStringLiteral("T1"), QStringLiteral("one"));
        put(fx, QStringLiteral("T2"), QStringLiteral("two"));
        // The delay of 300 ms keeps T1's read open long enough for the two extra steps to fall
        // inside it. If they were not ignored, T2 could be read too early or twice, and the count
        // of 2 reads would not hold.
        QVERIFY(fx.standIn.control().addFault("readupdate.php", "delay", 1, 300));
        fx.cloud->processCloudUpdateList();
        QVERIFY(waitFor([&] { return fx.cloud->isPullOngoing(); }));
        fx.cloud->dispatchProcessNextPullRequest();
        fx.cloud->dispatchProcessNextPullRequest();
        QVERIFY(waitFor([&] { return !fx.cloud->isPullOngoing() && fx.cloud->pullQueueCount() == 0; }));
        QCOMPARE(readsOf(fx.log()).size(), 2);
        QCOMPARE(storedId(), 2);
    }

    // A run that meets a failure ends with its flags cleared and nothing
    // stored past the entry; the next cycle applies it.
    void failureEndsTheRun_data()
    {
        QTest::addColumn<Fault>("fault");
        // Whether cloudSyncFailed is expected. In these rows an error status, a dropped connection
        // and an oversized reply are reported. A reply that arrives but is refused or cannot be
        // used ends the run without the signal, as does a write the database rejects.
        QTest::addColumn<bool>("reported");
        QTest::newRow("list error") << Fault{"updatelist.php", "status500"} << true;
        QTest::newRow("list not JSON") << Fault{"updatelist.php", "notjson"} << false;
        QTest::newRow("oversized list") << Fault{"updatelist.php", "oversized"} << true;
        QTest::newRow("dropped read") << Fault{"readupdate.php", "noreply"} << true;
        QTest::newRow("oversized read") << Fault{"readupdate.php", "oversized"} << true;
        QTest::newRow("refused read") << Fault{"readupdate.php", "failure"} << false;
        QTest::newRow("read not JSON") << Fault{"readupdate.php", "notjson"} << false;
        QTest::newRow("read of another record")
            << Fault{"readupdate.php", "body"} << false;
        QTest::newRow("write refused by the database") << Fault{"", "trigger"} << false;
    }

    void failureEndsTheRun()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, reported);
        Fixture fx;
        put(fx, QStringLiteral("T1"), QStringLiteral("one"));
        put(fx, QStringLiteral("T2"), QStringLiteral("two"));
        put(fx, QStringLiteral("T3"), QStringLiteral("three"));
        // The second entry meets the fault; a fault of the list, the first.
        if (fault.kind == QLatin1String("trigger")) {
            // The trigger aborts the insert of T2 alone, so T1 still goes in before it and the run
            // stops at the second entry, as it does for the faults on reads.
            TestDatabase::run(fx.db, "create trigger refuse before insert on aiitems when new.uid = 'T2' "
                                     "begin select raise(abort, 'refused'); end");
        } else if (fault.route == QLatin1String("readupdate.php")) {
            // A delay of 0 changes nothing but uses up the first read. Faults for one script are
            // taken in order, so T1 is answered normally and T2 meets the fault added next.
            QVERIFY(fx.standIn.control().addFault(fault.route, "delay", 1, 0));
            // A well-formed reply that names T9 while T2 was asked for. It must not be applied
            // under either uid, hence the check on T9 further down.
            const QByteArray other = R"({"success":true,"ACTION":"UPDATE","ACTIONTABLE":"aiitems","ACTIONUID":"T9",)"
                                     R"("record":[{"uid":"T9","name":"x","priority":1}]})";
            // A connection closed before any reply is tried again by Qt once.
            QVERIFY(fx.standIn.control().addFault(fault.route, fault.kind, 2, 0, other));
        } else {
            QVERIFY(fx.standIn.control().addFault(fault.route, fault.kind, 1));
        }
        QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);
        QVERIFY(pull(fx));
        QCOMPARE(failed.count(), reported ? 1 : 0);
        QVERIFY(!fx.cloud->isUpdateOngoing());
        // T3 has no fault of its own. Its absence shows that the run stopped at T2 instead of
        // passing over it; applying T3 would raise the stored id to 3 and T2 would not be listed
        // again.
        QCOMPARE(nameOf(fx.db, "T3"), QStringLiteral("<none>"));
        QCOMPARE(nameOf(fx.db, "T9"), QStringLiteral("<none>"));
        const bool listFault = fault.route == QLatin1String("updatelist.php");
        QCOMPARE(nameOf(fx.db, "T1"), listFault ? QStringLiteral("<none>") : QStringLiteral("one"));
        // After a list fault nothing was applied and the id stays 0. After a fault at T2 the id is
        // 1, that of T1, so the next list starts again with T2.
        QCOMPARE(storedId(), listFault ? 0 : 1);

        TestDatabase::run(fx.db, "drop trigger if exists refuse");
        // A read fault was added for two uses, and a reply that is merely refused takes one of
        // them. Without clearing, the other would hit the next cycle.
        QVERIFY(fx.standIn.control().clearFaults());
        QVERIFY(pull(fx));
        QCOMPARE(nameOf(fx.db, "T2"), QStringLiteral("two"));
        QCOMPARE(nameOf(fx.db, "T3"), QStringLiteral("three"));
        QCOMPARE(storedId(), 3);
    }

    // Refused three cycles running, an entry is given up and the ones after
    // it flow; a network failure is never given up.
    void refusedEntryIsGivenUpAfterThreeCycles()
    {
        Fixture fx;
        put(fx, QStringLiteral("T1"), QStringLiteral("one"));
        put(fx, QStringLiteral("T2"), QStringLiteral("two"));
        // A count of -1 lets the fault last until it is cleared. Three dropped cycles pass without
        // the entry being given up, so they must not add to the refusals counted below.
        QVERIFY(fx.standIn.control().addFault("readupdate.php", "noreply", -1));
        for (int cycle = 0; cycle < 3; ++cycle)
            QVERIFY(pull(fx));
        QCOMPARE(storedId(), 0);
        QVERIFY(fx.standIn.control().clearFaults());
        // Three refusals, one for each cycle. The first two cycles end at T1 with nothing stored.
        // The third uses up the last refusal, gives T1 up and reads T2 in the same run, so the
        // stored id goes from 0 to 2.
        QVERIFY(fx.standIn.control().addFault("readupdate.php", "failure", 3));
        for (int cycle = 0; cycle < 2; ++cycle) {
            QVERIFY(pull(fx));
            QCOMPARE(storedId(), 0);
        }
        QVERIFY(pull(fx));
        QCOMPARE(nameOf(fx.db, "T1"), QStringLiteral("<none>"));
        QCOMPARE(nameOf(fx.db, "T2"), QStringLiteral("two"));
        QCOMPARE(storedId(), 2);
    }

    // An unpushed local edit is not overwritten by what arrives for it; it
    // goes out next, and both sides hold it.
    void queuedLocalEditWins_data() { addEngineRows(); }

    void queuedLocalEditWins()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        put(fx, QStringLiteral("T1"), QStringLiteral("cloud"));
        TestDatabase::run(fx.db, "insert into aiitems (uid, name) values ('T1', 'mine')");
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));
        QVERIFY(pull(fx));
        QCOMPARE(nameOf(fx.db, "T1"), QStringLiteral("mine"));
        // The arriving version was not applied, yet its id is stored: the entry is settled by the
        // local edit that is about to replace it in the cloud.
        QCOMPARE(storedId(), 1);
        QVERIFY(fx.drain());
        QCOMPARE(fx.standIn.control().store(CloudStandIn::kToken).value("aiitems|T1").toObject().value("name").toString(),
                 QStringLiteral("mine"));
        QVERIFY(pull(fx));
        QCOMPARE(nameOf(fx.db, "T1"), QStringLiteral("mine"));
    }

    // Positions moved in their group go out as their rows, under their own
    // uids with their new places; a place another device gave a known
    // position arrives in that row. No row is added or removed on either
    // side.
    void movedPositionsTravelInPlace_data() { addEngineRows(); }

    void movedPositionsTravelInPlace()
    {
        QFETCH(QString, engine);
        Fixture fx(engine);
        QVERIFY(DBHandler().preloadTablesOnConnection(fx.db));
        TestDatabase::run(fx.db, "insert into aiprojects (uid, name) values ('P', 'Garden')");
        const QStringList tasks{"A", "B", "C"};
        for (int i = 0; i < tasks.size(); ++i) {
            TestDatabase::run(fx.db, "insert into aiitems (uid, name, aiprojects_uid) values (?, ?, 'P')",
                              {tasks.at(i), tasks.at(i)});
            TestDatabase::run(fx.db,
                              "insert into aiitemsorting (uid, aitype, aiprojects_uid, super_uid, itemuid, sorting) "
                              "values (?, 'P', 'P', '', ?, ?)",
                              {"pos-" + tasks.at(i), tasks.at(i), i});
        }
        auto model = modelOf(manuallySorted(QStringLiteral("P")), fx.db);
        // The model hands its changes to sync through this controller; drain() below then waits
        // for the pushes of the moved rows.
        model->setPrivateCloudSyncController(fx.cloud.get());

        // Moves C in front of A. The places A 0, B 1, C 2 become C 0, A 1, B 2, so all three rows
        // change and all three have to be sent.
        model->saveManualSortOrderForTasksIn("P", "P", QString(), QString(), {"C"}, "A", 0);
        QVERIFY(fx.drain());

        QStringList sent;
        for (const QJsonValue &logged : fx.log()) {
            const QJsonObject body = bodyOf(logged.toObject());
            sent << scriptOf(logged.toObject()) + ' ' + body.value("uid").toString() + '@'
                        + body.value("sorting").toVariant().toString();
        }
        QCOMPARE(sent.filter("sorting/"),
                 (QStringList{"sorting/create.php pos-A@1", "sorting/create.php pos-B@2", "sorting/create.php pos-C@0"}));
        QCOMPARE(positionRows(fx.db), (QStringList{"pos-A|A|1", "pos-B|B|2", "pos-C|C|0"}));

        // The other device puts B first.
        const QJsonObject store = fx.standIn.control().store(CloudStandIn::kToken);
        const QList<QPair<QString, int>> places{{"pos-B", 0}, {"pos-C", 1}, {"pos-A", 2}};
        for (const auto &place : places) {
            // The row is taken from the store and only its place is changed, so the other columns
            // come back as they were pushed. Were the key missing, inserting into the empty object
            // would put a record without a uid; the check below stops that.
            QJsonObject row = store.value("aiitemsorting|" + place.first).toObject();
            QVERIFY(!row.isEmpty());
            row.insert("sorting", place.second);
            QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, "aiitemsorting", place.first, row, kOther));
        }
        QVERIFY(pull(fx));
        QCOMPARE(positionRows(fx.db), (QStringList{"pos-A|A|2", "pos-B|B|0", "pos-C|C|1"}));
        // The places that arrived must not be queued as local edits, or the two devices would keep
        // sending them to each other.
        QCOMPARE(TestDatabase::scalar(fx.db, "select count(*) from aisyncdispatch").toInt(), 0);
    }

    // A link is text: an attachment naming a FIFO is pulled, pushed and
    // listed without the FIFO being opened, which would block.
    void attachmentLinkIsNeverOpened()
    {
        Fixture fx;
        const QString fifo = QDir(qEnvironmentVariable("TMPDIR", QDir::tempPath())).filePath("pull.fifo");
        // mkfifo fails if the path exists, and a run that broke off earlier may have left the FIFO
        // behind, since the removal at the end is reached only when all checks pass.
        QFile::remove(fifo);
        // Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does
        // here. If any step opened the link, the test would hang instead of failing a comparison.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, "aiprojects", "P", {{"uid", "P"}, {"name", "p"}, {"type", "P"}}, kOther));
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, "aiitems", "T1",
                                                {{"uid", "T1"}, {"name", "t"}, {"aiprojects_uid", "P"}, {"priority", 1}}, kOther));
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, "aiattachments", "A1",
                                                {{"uid", "A1"}, {"itemuid", "T1"}, {"link", fifo}, {"att_type", "file"}},
                                                kOther));
        QVERIFY(pull(fx));
        QCOMPARE(TestDatabase::scalar(fx.db, "select link from aiattachments where uid = 'A1'").toString(), fifo);
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiattachments"), QStringLiteral("A1"));
        QVERIFY(fx.drain());
        QCOMPARE(fx.standIn.control().store(CloudStandIn::kToken).value("aiattachments|A1").toObject().value("link").toString(),
                 fifo);
        const auto list = modelOf(listOf(QStringLiteral("P")), fx.db);
        QCOMPARE(uidsOf(*list), QStringList{"T1"});
        QFile::remove(fifo);
    }

    // Record replies the service should never send.
    void hostileRecordReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("record not an array")
            << QByteArray(R"({"success":true,"ACTION":"UPDATE","ACTIONTABLE":"aiitems","ACTIONUID":"T1","record":{"uid":"T1","name":"x","priority":1}})");
        QTest::newRow("rows not objects")
            << QByteArray(R"({"success":true,"ACTION":"UPDATE","ACTIONTABLE":"aiitems","ACTIONUID":"T1","record":["x",7,null,[1,2,3]]})");
        QTest::newRow("row naming another table's column")
            << QByteArray(R"({"success":true,"ACTION":"UPDATE","ACTIONTABLE":"aiitems","ACTIONUID":"T1","record":[{"uid":"T1","name":"x","ckey":"y"}]})");
    }

    void hostileRecordReplies()
    {
        QFETCH(QByteArray, reply);
        Fixture fx;
        put(fx, QStringLiteral("T1"), QStringLiteral("one"));
        QVERIFY(fx.standIn.control().addFault("readupdate.php", "body", 1, 0, reply));
        QVERIFY(pull(fx));
        QCOMPARE(nameOf(fx.db, "T1"), QStringLiteral("<none>"));
        // The reply names the record that was asked for but holds no usable row. Such an entry
        // counts as dealt with and is not asked for again, unlike a refused read or one that is
        // not JSON, which leaves the id where it was.
        QCOMPARE(storedId(), 1);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for Q_OBJECT
// to link.
QTEST_MAIN(TstCloudPull)
#include "tst_cloudpull.moc"
