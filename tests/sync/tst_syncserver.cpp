// The sync server's line protocol with a scripted device on loopback:
// pairing through the code and the user's answer, a whole exchange sent
// whole or byte by byte, every unpaired sequence closed with nothing sent,
// silent and replaced connections, and which peers are served at all.
#include "data/db/dbhandler.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "sync/syncpeercheck.h"
#include "sync/syncserver.h"
#include "tests/sync/scriptedpeer.h"
#include "tests/sync/syncfixture.h"
#include "tests/support/otheruserlistener.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace SyncFixture;

namespace {

struct AlertLog
{
    QStringList shown;
    int hidden = 0;
};

AlertLog &alerts()
{
    static AlertLog log;
    return log;
}

class RecordingAlert : public AlertPresenter
{
public:
    void showAlertWithMessage(const QString &title, const QString &message) override
    {
        alerts().shown << title + QLatin1Char('|') + message;
    }
    void hideAlert() override { ++alerts().hidden; }
};

const QString kSqlite = QStringLiteral("sqlite");

// The tables a device can reach.
QStringList contents(QSqlDatabase db)
{
    return SyncFixture::contents(db, {QStringLiteral("aiitems"), QStringLiteral("aiattachments"),
                                      QStringLiteral("aiitemprogress"), QStringLiteral("aisync")});
}

QByteArray pushOf(const QString &records)
{
    return pushed(QStringLiteral("<INSERT_UPDATE>\n<aiitems>\n%1\n</aiitems>\n</INSERT_UPDATE>").arg(records)).toUtf8();
}

QNetworkAddressEntry entry(const QString &ip, int prefix)
{
    QNetworkAddressEntry address;
    address.setIp(QHostAddress(ip));
    address.setPrefixLength(prefix);
    return address;
}

} // namespace

class TestSyncServer : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;
    SyncServer *m_server = nullptr;
    ScriptedDialogService *m_dialogs = nullptr;

    // Pairs "tablet" from loopback, answered with Allow; the code shown.
    QString pair(ScriptedPeer &peer, const QString &partner = QStringLiteral("tablet"))
    {
        peer.send("+FIRST SYNC\n");
        const QByteArray reply = peer.readUntil("-FIRST SYNC");
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        peer.send(QStringLiteral("+GET SYNC %1\n").arg(partner).toUtf8());
        const QByteArray document = peer.readUntil("-GET SYNC");
        return document.isEmpty() ? QString() : QString::fromLatin1(reply.trimmed().mid(12));
    }

    int partnerRows() { return TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aisync")).toInt(); }

    void addAttachment(const QString &uid)
    {
        TestDatabase::run(m_db, QStringLiteral("insert into aiattachments (uid, link, attachment) values (?, ?, ?)"),
                          {uid, uid + QStringLiteral(".txt"), QStringLiteral("aGVsbG8=")});
    }

private slots:
    void initTestCase()
    {
        AlertPresenter::setFactory([] { return std::make_unique<RecordingAlert>(); });
    }

    void init()
    {
        alerts() = AlertLog();
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
        m_db = openSchema(kSqlite);
        m_server = new SyncServer();
        m_server->setDatabase(m_db);
        QVERIFY(m_server->listen(QHostAddress::Any, 0));
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
        DialogService::setInstance(nullptr);
        m_db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // The code goes to the device and to the alert, four digits; the user
    // is asked with the name, the address and the code; "+GET SYNC" hides
    // the alert, and the partner is stored with no time yet.
    void pairingAsksTheUser()
    {
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        peer.send("+FIRST SYNC\n");
        const QByteArray reply = peer.readUntil("-FIRST SYNC");
        QVERIFY(QRegularExpression(QStringLiteral("^\\n-FIRST SYNC \\d{4}\\n$")).match(QString::fromLatin1(reply)).hasMatch());
        const QString code = QString::fromLatin1(reply.mid(13, 4));
        QCOMPARE(alerts().shown,
                 QStringList{QStringLiteral("New Sync Partner|To authorize the new sync partner enter the "
                                            "confirmation code: %1").arg(code)});
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        peer.send("+GET SYNC tablet\n");
        QVERIFY(peer.readUntil("-GET SYNC").contains("<SYNC"));
        QCOMPARE(alerts().hidden, 1);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        const MessageDialogRequest asked = m_dialogs->shownMessages.first();
        QCOMPARE(asked.windowTitle, QStringLiteral("New Sync Partner"));
        QCOMPARE(asked.informativeText,
                 QStringLiteral("Allow the device tablet at 127.0.0.1 to synchronise with this database? Code: %1")
                     .arg(code));
        QCOMPARE(asked.confirmButton, QStringLiteral("Allow"));
        QCOMPARE(asked.cancelButton, QStringLiteral("Cancel"));
        QSqlQuery row = TestDatabase::run(m_db, QStringLiteral("select syncpartner, lastsync, success from aisync"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("tablet"));
        QCOMPARE(row.value(1).toString(), QString());
        QCOMPARE(row.value(2).toString(), QStringLiteral("YES"));
    }

    // A whole exchange: the push's lines stay apart (a line break inside a
    // value reads as a blank, as XML has it), three attachments
    // take four requests, the device's attachment is stored, the end
    // closes once. Sent in pieces the server sees the same.
    void wholeExchange_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::newRow("whole lines") << 0;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("three bytes at a time, CR LF") << -3;
    }
    void wholeExchange()
    {
        QFETCH(int, pieces);
        for (const QString &uid : {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")})
            addAttachment(uid);
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        QVERIFY(!pair(peer).isEmpty());
        QSignalSpy closed(m_server, &SyncServer::closeConnection);
        const auto send = [&](QByteArray bytes) {
            if (pieces < 0)
                bytes.replace("\n", "\r\n");
            peer.send(bytes, qAbs(pieces));
        };
        send("+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"p1\"\nname=\"two\nlines\" comment=\"ü\"/>"))
             + "-PUSH SYNC\n");
        QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
        QStringList sent;
        for (int i = 0; i < 3; ++i) {
            send("+GET ATTACHMENTS\n");
            const QByteArray document = peer.readUntil("-GETNEXT ATTACHMENT");
            const QList<Attributes> records = sectionsOf(QString::fromUtf8(document.left(document.indexOf("-GETNEXT"))))
                                                  .value(QStringLiteral("INSERT_UPDATE/aiattachments"));
            QCOMPARE(records.size(), 1);
            sent << SyncServer::decodeBase64(records.first().value(QStringLiteral("uid")));
        }
        QCOMPARE(sent, (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")}));
        send("+GET ATTACHMENTS\n");
        QCOMPARE(peer.readUntil("+PUSH ATTACHMENTS"), QByteArray("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        send(pushed(QStringLiteral("<INSERT_UPDATE><aiattachments>\n<RECORD uid=\"d1\" attachment=\"eA==\"/>\n"
                                   "</aiattachments></INSERT_UPDATE>"))
                 .toUtf8()
             + "-PUSHNEXT ATTACHMENT\n");
        QCOMPARE(peer.readUntil("+PUSH ATTACHMENTS"), QByteArray("+PUSH ATTACHMENTS\n"));
        send("-PUSH ATTACHMENTS\n");
        QVERIFY(peer.waitClosed());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select name from aiitems where uid = 'p1'")).toString(),
                 QStringLiteral("two lines"));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select comment from aiitems where uid = 'p1'")).toString(),
                 QStringLiteral("ü"));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select attachment from aiattachments where uid = 'd1'"))
                     .toString(),
                 QStringLiteral("eA=="));
        QCOMPARE(partnerRows(), 1);
        QVERIFY(!TestDatabase::scalar(m_db, QStringLiteral("select lastsync from aisync")).toString().isEmpty());
    }

    // Nothing of the database reaches an unpaired device and nothing of
    // its goes in: every sequence ends closed with no document sent.
    void unpairedSequencesAreClosed_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("pairingWindowMs");
        const QByteArray push = "+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"x\"/>")) + "-PUSH SYNC\n";
        const QString here = QStringLiteral("127.0.0.1");
        const int window = SyncServer::kPairingWindowMs;
        QTest::newRow("unknown name") << QByteArray("+GET SYNC stranger\n") << 1 << here << window;
        QTest::newRow("empty name") << QByteArray("+FIRST SYNC\n+GET SYNC\n") << 1 << here << window;
        QTest::newRow("empty name after blank") << QByteArray("+FIRST SYNC\n+GET SYNC \n") << 1 << here << window;
        QTest::newRow("foreign name") << QByteArray("+GET SYNC Phone\n") << 1 << here << window;
        QTest::newRow("push without get") << push << 1 << here << window;
        QTest::newRow("attachments without get") << QByteArray("+GET ATTACHMENTS\n") << 1 << here << window;
        QTest::newRow("attachment push") << QByteArray("<SYNC/>\n-PUSHNEXT ATTACHMENT\n") << 1 << here << window;
        QTest::newRow("end without get") << QByteArray("-PUSH ATTACHMENTS\n") << 1 << here << window;
        QTest::newRow("oversized line") << QByteArray(5000, 'x') << 1 << here << window;
        QTest::newRow("oversized command") << "+GET SYNC " + QByteArray(5000, 'x') + "\n" << 1 << here << window;
        QTest::newRow("cancel") << QByteArray("+FIRST SYNC\n+GET SYNC tablet\n") << 0 << here << window;
        QTest::newRow("expired pairing") << QByteArray("+FIRST SYNC\n+GET SYNC tablet\n") << 1 << here << 0;
        QTest::newRow("another address") << QByteArray("+GET SYNC tablet\n") << 1 << QStringLiteral("127.0.0.2")
                                         << window;
    }
    void unpairedSequencesAreClosed()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, answer);
        QFETCH(QString, from);
        QFETCH(int, pairingWindowMs);
        TestDatabase::run(m_db, QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, ?)"),
                          {QStringLiteral("phone"), QString(""), QStringLiteral("YES")});
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('secret', 'secret')"));
        m_server->setPairingWindow(pairingWindowMs);
        const QStringList before = contents(m_db);
        if (from != QStringLiteral("127.0.0.1")) {
            ScriptedPeer asker;
            QVERIFY(asker.connectTo(m_server->serverPort()));
            asker.send("+FIRST SYNC\n");
            QVERIFY(!asker.readUntil("-FIRST SYNC").isEmpty());
        }
        m_dialogs->messageAnswers.enqueue(answer);
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), QHostAddress(from)));
        QTest::qWait(pairingWindowMs == 0 ? 5 : 0);
        peer.send(script);
        QVERIFY(peer.waitClosed());
        const QByteArray received = peer.unread();
        QVERIFY2(!received.contains("<SYNC") && !received.contains("-GET SYNC") && !received.contains("REQUEST"),
                 received.constData());
        QCOMPARE(contents(m_db), before);
    }

    // A paired name on a new connection is served without asking; a reset
    // partner must pair again.
    void pairedNamesStayPairedUntilReset()
    {
        {
            ScriptedPeer peer;
            QVERIFY(peer.connectTo(m_server->serverPort()));
            QVERIFY(!pair(peer).isEmpty());
        }
        ScriptedPeer again;
        QVERIFY(again.connectTo(m_server->serverPort()));
        again.send("+GET SYNC tablet\n");
        QVERIFY(again.readUntil("-GET SYNC").contains("<SYNC"));
        QCOMPARE(m_dialogs->shownMessages.size(), 1);

        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        DBHandler().resetSyncWithPartner(m_db, QStringLiteral("tablet"));
        QCOMPARE(partnerRows(), 0);
        ScriptedPeer afterReset;
        QVERIFY(afterReset.connectTo(m_server->serverPort()));
        afterReset.send("+GET SYNC tablet\n");
        QVERIFY(afterReset.waitClosed());
        QVERIFY(!afterReset.unread().contains("<SYNC"));
    }

    // A push the database refuses is rolled back and answered by nothing:
    // the device sends it again.
    void refusedPushIsNotAnswered()
    {
        TestDatabase::run(m_db, QStringLiteral("create trigger refuse before insert on aiitems "
                                               "begin select raise(abort, 'refused'); end"));
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        QVERIFY(!pair(peer).isEmpty());
        const QStringList before = contents(m_db);
        peer.send("+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"x\"/>")) + "-PUSH SYNC\n");
        QVERIFY(peer.waitClosed());
        QVERIFY(!peer.unread().contains("REQUEST"));
        QCOMPARE(contents(m_db), before);
    }

    // A malformed push records nothing and still gets its answer.
    void malformedPushIsAnswered()
    {
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        QVERIFY(!pair(peer).isEmpty());
        peer.send("+PUSH SYNC\n<SYNC><INSERT_UPDATE>\n-PUSH SYNC\n");
        QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select lastsync from aisync")).toString(), QString());
    }

    // A silent device holds nothing up: the event loop runs on, and the
    // connection closes at the limit.
    void silentPeerIsClosed()
    {
        m_server->setSilenceLimit(200);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start();
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        QVERIFY(peer.waitClosed());
        QVERIFY(ticks > 0);
        QCOMPARE(peer.receivedTotal(), 0);
    }

    // The main window hears of each device through newConnection: the
    // server's own handling of the socket does not keep it from coming.
    void everyConnectionIsAnnounced()
    {
        QSignalSpy announced(m_server, &QTcpServer::newConnection);
        ScriptedPeer first;
        QVERIFY(first.connectTo(m_server->serverPort()));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, ScriptedPeer::kLimitMs);
        ScriptedPeer second;
        QVERIFY(second.connectTo(m_server->serverPort()));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, ScriptedPeer::kLimitMs);
        QVERIFY(!m_server->hasPendingConnections());
    }

    // A second device becomes the current connection; the first is closed.
    void secondConnectionBecomesCurrent()
    {
        ScriptedPeer first;
        QVERIFY(first.connectTo(m_server->serverPort()));
        QVERIFY(!pair(first).isEmpty());
        ScriptedPeer second;
        QVERIFY(second.connectTo(m_server->serverPort()));
        QVERIFY(first.waitClosed());
        second.send("+GET SYNC tablet\n");
        QVERIFY(second.readUntil("-GET SYNC").contains("<SYNC"));
    }

    // Pushed over 64 MiB closes the connection with nothing applied.
    void oversizedPushIsClosed()
    {
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        QVERIFY(!pair(peer).isEmpty());
        const QStringList before = contents(m_db);
        const QByteArray line(1024 * 1024 - 1, 'x');
        peer.send("+PUSH SYNC\n");
        for (int i = 0; i <= 64 && peer.receivedTotal() >= 0; ++i)
            peer.send(line + "\n");
        peer.send("-PUSH SYNC\n");
        QVERIFY(peer.waitClosed());
        QVERIFY(!peer.unread().contains("REQUEST"));
        QCOMPARE(contents(m_db), before);
    }

    // Another user of the machine is a device like any other: unpaired, it
    // gets nothing, whatever it sends.
    void otherUserOnLoopbackGetsNothing()
    {
        const QString reason = OtherUserListener::unavailableReason();
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is missing");
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('secret', 'secret')"));
        const QStringList before = contents(m_db);
        const QString script = QStringLiteral(
            "exec 3<>/dev/tcp/127.0.0.1/%1 && printf '+GET SYNC tablet\\n+PUSH SYNC\\n<SYNC/>\\n-PUSH SYNC\\n' >&3 "
            "&& cat <&3 | wc -c").arg(m_server->serverPort());
        QProcess other;
        other.start(setpriv, {QStringLiteral("--reuid=%1").arg(OtherUserListener::userId()),
                              QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                              QStringLiteral("bash"), QStringLiteral("-c"), script});
        QDeadlineTimer deadline(ScriptedPeer::kLimitMs);
        while (other.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("0"));
        QCOMPARE(contents(m_db), before);
    }

    // For real, across a veth pair to a namespace the test makes: a device
    // inside the subnet is served, one routed in from another subnet is
    // closed with nothing sent.
    void peersAcrossAVethPair_data()
    {
        QTest::addColumn<QString>("deviceAddress");
        QTest::addColumn<QString>("deviceRoute");
        QTest::addColumn<bool>("served");
        QTest::newRow("same subnet") << QStringLiteral("10.155.0.2/24") << QString() << true;
        QTest::newRow("routed from another subnet") << QStringLiteral("10.156.0.2/24")
                                                    << QStringLiteral("10.155.0.1/32") << false;
    }
    void peersAcrossAVethPair()
    {
        QFETCH(QString, deviceAddress);
        QFETCH(QString, deviceRoute);
        QFETCH(bool, served);
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) != 0)
            QSKIP("no network namespace can be made here (root is needed)");
        TestDatabase::run(m_db, QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, ?)"),
                          {QStringLiteral("tablet"), QString(""), QStringLiteral("YES")});
        QProcess device;
        device.start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("sleep"), QStringLiteral("60")});
        QVERIFY(device.waitForStarted());
        const QString pid = QString::number(device.processId());
        const auto ip = [](const QStringList &args) { return QProcess::execute(QStringLiteral("ip"), args) == 0; };
        const auto there = [&pid](const QStringList &args) {
            return QProcess::execute(QStringLiteral("nsenter"),
                                     QStringList{QStringLiteral("-t"), pid, QStringLiteral("-n"), QStringLiteral("ip")} + args)
                == 0;
        };
        QTest::qWait(50);
        QVERIFY(ip({"link", "add", "syncv0", "type", "veth", "peer", "name", "syncv1", "netns", pid}));
        QVERIFY(ip({"addr", "add", "10.155.0.1/24", "dev", "syncv0"}));
        QVERIFY(ip({"link", "set", "syncv0", "up"}));
        QVERIFY(ip({"route", "add", "10.156.0.0/24", "dev", "syncv0"}));
        QVERIFY(there({"addr", "add", deviceAddress, "dev", "syncv1"}));
        QVERIFY(there({"link", "set", "syncv1", "up"}));
        if (!deviceRoute.isEmpty())
            QVERIFY(there({"route", "add", deviceRoute, "dev", "syncv1"}));
        const QString script = QStringLiteral("exec 3<>/dev/tcp/10.155.0.1/%1 && printf '+GET SYNC tablet\\n' >&3 "
                                              "&& timeout 10 cat <&3 | head -c 100000 | grep -c -- '-GET SYNC'")
                                   .arg(m_server->serverPort());
        QProcess peer;
        peer.start(QStringLiteral("nsenter"), {QStringLiteral("-t"), pid, QStringLiteral("-n"), QStringLiteral("bash"),
                                              QStringLiteral("-c"), script});
        QDeadlineTimer deadline(ScriptedPeer::kLimitMs);
        while (peer.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        const QByteArray found = peer.readAllStandardOutput().trimmed();
        ip({"link", "del", "syncv0"});
        device.kill();
        device.waitForFinished();
        QCOMPARE(found, served ? QByteArray("1") : QByteArray("0"));
    }

    void peerCheck_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("served");
        QTest::newRow("loopback") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("loopback v6") << QStringLiteral("::1") << true;
        QTest::newRow("same subnet") << QStringLiteral("192.168.1.77") << true;
        QTest::newRow("same subnet, mapped") << QStringLiteral("::ffff:192.168.1.77") << true;
        QTest::newRow("link-local") << QStringLiteral("fe80::1234") << true;
        QTest::newRow("another subnet") << QStringLiteral("192.168.2.77") << false;
        QTest::newRow("global v6 in prefix") << QStringLiteral("2001:db8:1:2::99") << true;
        QTest::newRow("global v6 outside") << QStringLiteral("2001:db8:9::99") << false;
        QTest::newRow("null") << QString() << false;
    }
    void peerCheck()
    {
        QFETCH(QString, peer);
        QFETCH(bool, served);
        const QList<QNetworkAddressEntry> entries{entry(QStringLiteral("192.168.1.10"), 24),
                                                  entry(QStringLiteral("fe80::1"), 64),
                                                  entry(QStringLiteral("2001:db8:1:2::1"), 64)};
        QCOMPARE(SyncPeerCheck::isNearby(QHostAddress(peer), entries), served);
    }
};

QTEST_GUILESS_MAIN(TestSyncServer)
#include "tst_syncserver.moc"
