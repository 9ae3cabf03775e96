// The cloud engine's connection and periodic check: which stored account
// makes a connection and when the engine reads it again, the token that
// moves out of the settings file, and the check against the stand-in:
// local changes first, a push run only after the first success, nothing
// while offline, and a failure for a bad certificate or a stalled transfer.

#include "platform/filesecretstore.h"
#include "platform/fixedonlinestate.h"
#include "sync/cloudaccount.h"
#include "tests/support/filerights.h"
#include "tests/support/tracecapture.h"
#include "tests/sync/cloudfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

void storeAccount(const QString &token, const QString &server, const QString &account)
{
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), server);
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), account);
    if (token.isEmpty())
        SecretStore::instance()->remove(QStringLiteral("prefPrivateCloudToken"));
    else
        SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token);
}

int requestsTo(const QJsonArray &log, const QString &script)
{
    return scriptsOf(log).count(script);
}

}

class TestPrivateCloudSyncController : public QObject
{
    Q_OBJECT

private slots:
    void init() { forgetAccount(); }
    void cleanup() { OnlineState::setInstance(nullptr); }

    void connectionNeedsTokenServerAndAccount_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("valid");
        const QString server = QStringLiteral("cloud.kandrovell.example");
        QTest::newRow("all three") << "token-1" << server << "account-1" << true;
        QTest::newRow("no token") << "" << server << "account-1" << false;
        QTest::newRow("signed out") << "deactivated" << server << "account-1" << false;
        QTest::newRow("no server") << "token-1" << "" << "account-1" << false;
        QTest::newRow("no account") << "token-1" << server << "" << false;
    }

    void connectionNeedsTokenServerAndAccount()
    {
        QFETCH(QString, token);
        QFETCH(QString, server);
        QFETCH(QString, account);
        QFETCH(bool, valid);
        storeAccount(token, server, account);
        KDPrivateCloudSyncController cloud;

        QCOMPARE(cloud.reloadSyncConnection(), valid);
        QCOMPARE(cloud.isSyncConnectionValid(), valid);
        cloud.enableAutoUpdate(10000);
        QCOMPARE(cloud.isAutoUpdateActive(), valid);
        if (!valid)
            QVERIFY(!cloud.accessCloud(QStringLiteral("task/create.php"), QStringLiteral("{}")));
    }

    // An account refused locally sends nothing, whatever asks.
    void refusedAccountSendsNothing_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("account");
        QTest::newRow("signed out") << "deactivated" << "account-1";
        QTest::newRow("no account") << CloudStandIn::kToken << "";
    }

    void refusedAccountSendsNothing()
    {
        QFETCH(QString, token);
        QFETCH(QString, account);
        Fixture fx;
        storeAccount(token, fx.standIn.server(false), account);
        fx.cloud->reloadSyncConnection();
        fx.queue(QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("T1"));

        fx.cloud->enableAutoUpdate(10000);
        fx.cloud->checkCloudForUpdates();
        fx.cloud->dispatchProcessNextPushRequest();
        QVERIFY(waitFor([&] { return !fx.cloud->isPushOngoing(); }));
        QVERIFY(!fx.cloud->isAutoUpdateActive());
        QCOMPARE(fx.log(), QJsonArray());
        QCOMPARE(fx.queued(), QStringList{"DELETE aiitems T1"});
    }

    // The account is read once and then only when the connection is
    // reloaded; a reload tells of the token twice when it changed.
    void connectionIsReadOnceUntilReloaded_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("told");
        QTest::addColumn<bool>("valid");
        QTest::newRow("another token") << "token-2" << 2 << true;
        QTest::newRow("the same token") << "token-1" << 1 << true;
        QTest::newRow("token removed") << "" << 1 << false;
    }

    void connectionIsReadOnceUntilReloaded()
    {
        QFETCH(QString, second);
        QFETCH(int, told);
        QFETCH(bool, valid);
        storeAccount(QStringLiteral("token-1"), QStringLiteral("127.0.0.1:1"), QStringLiteral("account-1"));
        KDPrivateCloudSyncController cloud;
        QSignalSpy changed(&cloud, &KDPrivateCloudSyncController::cloudSyncConnectionStatusChanged);
        QVERIFY(cloud.verifySyncConnection(true));
        QCOMPARE(changed.count(), 1);

        storeAccount(second, QStringLiteral("127.0.0.1:1"), QStringLiteral("account-1"));
        QVERIFY(cloud.isSyncConnectionValid());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(cloud.reloadSyncConnection(), valid);
        QCOMPARE(changed.count(), 1 + told);
    }

    // The frame sends the token as it is: a stored token that would split
    // or change the query is read as none, and the account is not valid.
    void aTokenThatCouldChangeTheQueryIsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("unreserved") << "aZ09-._~" << "aZ09-._~";
        QTest::newRow("4 KiB") << QString(4096, QLatin1Char('t')) << QString(4096, QLatin1Char('t'));
        QTest::newRow("over 4 KiB") << QString(4097, QLatin1Char('t')) << "";
        for (const char *hostile : {"a&TOKEN=b", "a#b", "a%41", "a+b", "a b", "a\nb", "a\x01b", "a/b", "t\xc3\xbc"})
            QTest::newRow(hostile) << QString::fromUtf8(hostile) << "";
    }

    void aTokenThatCouldChangeTheQueryIsNone()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        storeAccount(stored, QStringLiteral("127.0.0.1:1"), QStringLiteral("account-1"));
        QCOMPARE(CloudAccount::readToken(), read);
        QCOMPARE(CloudAccount::read().isValid(), !read.isEmpty());
    }

    // An older version's token in the settings file moves to the secret
    // store once; a token already there is the newer one.
    void tokenMovesOutOfTheSettingsFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("store empty") << "" << "from-the-file";
        QTest::newRow("store holds one") << "t0k3n" << "t0k3n";
    }

    void tokenMovesOutOfTheSettingsFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        appSettings().setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("from-the-file"));
        if (!stored.isEmpty())
            SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), stored);

        QCOMPARE(CloudAccount::readToken(), read);
        QVERIFY(!appSettings().contains(QStringLiteral("prefPrivateCloudToken")));
        QCOMPARE(SecretStore::instance()->read(QStringLiteral("prefPrivateCloudToken")), read);
        QCOMPARE(FileRights::of(FileSecretStore::defaultPath()), FileRights::ownerOnlyFile);
        QCOMPARE(CloudAccount::readToken(), read);
    }

    // Without a server of its own the account takes the cloud service's
    // address, which tests point at a closed port.
    void serverDefaultsToTheCloudService()
    {
        SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("t"));
        QCOMPARE(CloudAccount::read().server, QStringLiteral("nimba.kandrovell.example"));
        appSettings().setValue(QStringLiteral("services/cloud"), QStringLiteral("https://127.0.0.1:9/"));
        QCOMPARE(CloudAccount::read().server, QStringLiteral("127.0.0.1:9"));
        appSettings().setValue(QStringLiteral("prefPrivateCloudServer"), QString());
        QCOMPARE(CloudAccount::read().server, QString());
    }

    // --- the check ---

    // While local changes wait no check is sent: they are pushed first.
    void queuedRowsArePushedBeforeTheCheck()
    {
        Fixture fx;
        TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Task')"));
        fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));

        fx.cloud->checkCloudForUpdates();
        QVERIFY(waitFor([&] { return fx.queued().isEmpty() && !fx.cloud->isPushOngoing(); }));
        QCOMPARE(scriptsOf(fx.log()), QStringList{"task/create.php"});
        fx.cloud->checkCloudForUpdates();
        QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing(); }));
        QCOMPARE(scriptsOf(fx.log()), (QStringList{"task/create.php", "updatecheck.php"}));
    }

    // Only a check that reports changes asks for them; the first success
    // after a start, or after a refused check, starts a push run.
    void checkRepliesStartWhatTheyReport()
    {
        Fixture fx;
        QSignalSpy runs(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncCompleted);
        // The change lists the check led to.
        const auto check = [&] {
            const int before = requestsTo(fx.log(), QStringLiteral("updatelist.php"));
            fx.cloud->checkCloudForUpdates();
            [&] { QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing() && !fx.cloud->isPushOngoing(); })); }();
            QTest::qWait(20);
            [&] { QVERIFY(waitFor([&] { return !fx.cloud->isUpdateOngoing() && !fx.cloud->isPullOngoing()
                                                && fx.cloud->pullQueueCount() == 0; })); }();
            return requestsTo(fx.log(), QStringLiteral("updatelist.php")) - before;
        };

        QCOMPARE(check(), 0);
        QCOMPARE(runs.count(), 1);
        QCOMPARE(check(), 0);
        QCOMPARE(runs.count(), 1);
        QVERIFY(fx.standIn.control().addFault(QStringLiteral("updatecheck.php"), QStringLiteral("failure"), 1));
        QCOMPARE(check(), 0);
        QCOMPARE(runs.count(), 1);
        QVERIFY(fx.standIn.control().putRecord(CloudStandIn::kToken, QStringLiteral("aiitems"), QStringLiteral("R1"),
                                                {{"uid", "R1"}}, QStringLiteral("another device")));
        QCOMPARE(check(), 1);
        // The push run the check started again, and the pull.
        QCOMPARE(runs.count(), 3);
        QCOMPARE(requestsTo(fx.log(), QStringLiteral("updatecheck.php")), 4);
    }

    void offlineSkipsTheCheck()
    {
        Fixture fx;
        OnlineState::setInstance(new FixedOnlineState(false));
        fx.cloud->checkCloudForUpdates();
        QVERIFY(!fx.cloud->isCheckOngoing());
        OnlineState::setInstance(new FixedOnlineState(true));
        fx.cloud->checkCloudForUpdates();
        QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing(); }));
        QCOMPARE(scriptsOf(fx.log()), QStringList{"updatecheck.php"});
    }

    // No certificate error is accepted, and a transfer that stalls ends; both
    // end as network failures that free the check.
    void failedCheckIsReportedAndFreed_data()
    {
        QTest::addColumn<bool>("untrusted");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("untrusted certificate") << true << "" << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("stalled transfer") << false << "hold" << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("no reply") << false << "noreply" << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("server error") << false << "status500" << int(QNetworkReply::InternalServerError);
    }

    void failedCheckIsReportedAndFreed()
    {
        QFETCH(bool, untrusted);
        QFETCH(QString, fault);
        QFETCH(int, code);
        forgetAccount();
        CloudStandIn::Options options;
        options.untrustedCertificate = untrusted;
        CloudStandIn standIn(options);
        QVERIFY(standIn.isRunning());
        standIn.signIn(true);
        if (!fault.isEmpty())
            QVERIFY(standIn.control().addFault(QStringLiteral("updatecheck.php"), fault));
        QSqlDatabase db = openSchema(TestDatabase::sqlite());
        KDPrivateCloudSyncController cloud;
        CloudPace pace = quickPace();
        pace.transferTimeoutMs = 300;
        cloud.setPace(pace);
        QSignalSpy failed(&cloud, &KDPrivateCloudSyncController::cloudSyncFailed);

        cloud.checkCloudForUpdates();
        QVERIFY(cloud.isCheckOngoing());
        QVERIFY(waitFor([&] { return failed.count() > 0; }));
        QCOMPARE(failed.first().first().toInt(), code);
        QVERIFY(!cloud.isCheckOngoing());
        QTest::qWait(20);
        QCOMPARE(failed.count(), 1);
        db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // A whole cycle over TLS, traced: the token, the access uid and the
    // query never reach a trace line.
    void cycleTraceShowsNoSecret()
    {
        TraceCapture trace;
        {
            Fixture fx(TestDatabase::sqlite(), true);
            TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Task')"));
            fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));
            fx.cloud->enableAutoUpdate(10000);
            QVERIFY(waitFor([&] { return fx.queued().isEmpty() && !fx.cloud->isPushOngoing(); }));
            fx.cloud->checkCloudForUpdates();
            QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing(); }));
            QCOMPARE(scriptsOf(fx.log()), (QStringList{"task/create.php", "updatecheck.php"}));
        }
        const QString traced = trace.messages().join(QLatin1Char('\n'));
        QVERIFY(traced.contains(QLatin1String("RETRIEVING:")));
        QVERIFY(traced.contains(QLatin1String("https://127.0.0.1:")));
        for (const QString &secret : {CloudStandIn::kToken, QStringLiteral("TOKEN"), QStringLiteral("ACCESSUID"),
                                      QStringLiteral("test host"), QStringLiteral("test%20host")})
            QVERIFY2(!traced.contains(secret), qPrintable(secret));
        QVERIFY(!traced.contains(QLatin1String(".php?")));
    }

    // A server answering 500 to everything: each failure is traced by its
    // code, status and address, never by Qt's error text, which holds the
    // whole URL; no reply body is traced, only its size.
    void failingCycleTraceShowsNoSecret()
    {
        TraceCapture trace;
        {
            Fixture fx(TestDatabase::sqlite(), true);
            QVERIFY(fx.standIn.control().addFault(QStringLiteral("*"), QStringLiteral("status500")));
            QSignalSpy failed(fx.cloud.get(), &KDPrivateCloudSyncController::cloudSyncFailed);
            TestDatabase::run(fx.db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'Task')"));
            fx.queue(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"));
            fx.cloud->enableAutoUpdate(10000);
            QVERIFY(waitFor([&] { return !fx.cloud->isPushOngoing() && !fx.log().isEmpty(); }));
            fx.cloud->checkCloudForUpdates();
            QVERIFY(waitFor([&] { return failed.count() > 0 && !fx.cloud->isCheckOngoing(); }));
        }
        const QString traced = trace.messages().join(QLatin1Char('\n'));
        const QString failure = QStringLiteral("NETWORK ACCESS ERROR error %1 HTTP 500 https://127.0.0.1:")
                                    .arg(int(QNetworkReply::InternalServerError));
        QVERIFY2(traced.contains(failure), qPrintable(trace.messages().filter(QStringLiteral("ERROR")).join('\n')));
        QVERIFY(traced.contains(QLatin1String("REPLY BYTES:")) || !traced.contains(QLatin1String("RAW DATA")));
        for (const QString &secret : {CloudStandIn::kToken, QStringLiteral("TOKEN="), QStringLiteral("ACCESSUID=")})
            QVERIFY2(!traced.contains(secret), qPrintable(secret));
    }
};

QTEST_MAIN(TestPrivateCloudSyncController)
#include "tst_privatecloudsynccontroller.moc"
