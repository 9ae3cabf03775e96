// Replies no service of ours would send, to the check and to a push: the
// engine neither crashes nor takes them for success, a push's row leaves
// the queue only when the service truly confirms it, and a reply too large
// to read ends as a network failure.

#include "tests/sync/cloudfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

QByteArray deeplyNested(int depth)
{
    return "{\"success\":true,\"updates\":1,\"nested\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
}

}

class TstCloudHostileReplies : public QObject
{
    Q_OBJECT

private slots:
    void hostileReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("checkSucceeds");
        QTest::addColumn<bool>("asksForChanges");
        QTest::newRow("8 bytes") << "body" << QByteArray("{\"succ\0\xff", 8) << false << false << false;
        QTest::newRow("65 MiB") << "oversized" << QByteArray() << true << false << false;
        QTest::newRow("nesting 10,000 deep") << "body" << deeplyNested(10000) << false << false << false;
        QTest::newRow("success as text")
            << "body" << QByteArray(R"({"success":"true","updates":"5","action":"UPDATE","table":"aiitems","uid":"T1"})")
            << false << false << false;
        QTest::newRow("success as a number") << "body" << QByteArray(R"({"success":1,"updates":5})") << false << false
                                             << false;
        QTest::newRow("invalid UTF-8") << "body"
                                       << QByteArray("{\"succ\xff\xfess\":true,\"action\":\"UPDATE\",\"table\":\"aiitems\","
                                                     "\"uid\":\"T1\xc3\"}")
                                       << false << false << false;
        QTest::newRow("another table confirmed")
            << "body" << QByteArray(R"({"success":true,"action":"UPDATE","table":"aiprojects","uid":"T1"})") << false
            << true << false;
        QTest::newRow("a huge count") << "body" << QByteArray(R"({"success":true,"updates":1e300,"sharedupdates":-7})")
                                      << false << true << true;
    }

    // The check is freed whatever came; only a JSON true counts, and no
    // change list follows a reply that is not one or reports nothing.
    void hostileReplies()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        QFETCH(bool, checkSucceeds);
        QFETCH(bool, asksForChanges);
        Fixture fx;
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("updatecheck.php"), kind, 1, 0, body));
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("task/update.php"), kind, 1, 0, body));
        QSignalSpy failures(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);
        QSignalSpy runs(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted);
        fx.cloud->checkCloudForUpdates();
        QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing(); }));
        QTest::qWait(20);
        QVERIFY(waitFor([&] { return !fx.cloud->isUpdateOngoing() && !fx.cloud->isPullOngoing(); }));
        QCOMPARE(scriptsOf(fx.log()).count(QStringLiteral("updatelist.php")), asksForChanges ? 1 : 0);
        QCOMPARE(failures.count(), failed ? 1 : 0);
        QCOMPARE(runs.count(), checkSucceeds ? 1 : 0);

        // The push: the row stays until a true confirmation of it.
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Task')"));
        fx.queue(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1"));
        fx.cloud->dispatchProcessNextPushRequest();
        QVERIFY(waitFor([&] { return !fx.cloud->isPushOngoing() && (fx.queued().isEmpty() || failures.count() > 1); }));
        const QStringList pushes = scriptsOf(fx.log()).filter(QStringLiteral("task/"));
        if (failed) {
            QCOMPARE(failures.count(), 2);
            QCOMPARE(failures.last().first().toInt(), int(QNetworkReply::OperationCanceledError));
            QCOMPARE(pushes.size(), 1);
            QCOMPARE(fx.queued(), QStringList{"UPDATE aiitems T1"});
        } else {
            QCOMPARE(pushes.size(), 2);
            QCOMPARE(fx.queued(), QStringList());
        }
    }
};

QTEST_MAIN(TstCloudHostileReplies)
#include "tst_cloudhostilereplies.moc"
