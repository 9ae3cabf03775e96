// The sync server's line protocol with our device over TLS on loopback:
// pairing through the code the device sends back and the user's answer,
// the secret proved on every exchange, a whole exchange sent whole or byte
// by byte, every unproved sequence closed with nothing sent, replayed and
// plain connections, one exchange at a time, and which peers are served.
#include "data/db/dbhandler.h"
#include "data/db/syncpartners.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/syncattempts.h"
#include "sync/synccertificate.h"
#include "data/db/arrivingvalues.h"
#include "sync/syncconnection.h"
#include "sync/syncdocumentworker.h"
#include "sync/syncpushworker.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncpeercheck.h"
#include "sync/syncserver.h"
#include "tests/sync/scriptedpeer.h"
#include "tests/sync/syncfixture.h"
#include "tests/support/otheruserlistener.h"
#include "tests/support/writelockprobe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

using namespace SyncFixture;

namespace {

struct AlertLog
{
    QStringList shown;
    int hidden = 0;
    int made = 0;
};

AlertLog &alerts()
{
    static AlertLog log;
    return log;
}

class RecordingAlert : public AlertPresenter
{
public:
    RecordingAlert() { ++alerts().made; }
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

    // Pairs "tablet" on the peer's connection, answered with Allow: the secret.
    QByteArray pair(ScriptedPeer &peer, const QString &partner = QStringLiteral("tablet"))
    {
        const QByteArray code = peer.askCode();
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        return peer.sendCode(partner, code);
    }

    // A paired device's connection that fetched its document.
    bool connectPaired(ScriptedPeer &peer, QByteArray *secret)
    {
        if (!peer.connectTo(m_server->serverPort(), pin()))
            return false;
        *secret = pair(peer);
        return !secret->isEmpty() && peer.getSync(QStringLiteral("tablet"), *secret).contains("<SYNC");
    }

    QByteArray pin() { return m_server->certificateFingerprint(); }

    // A push of one task answered, then the exchange's end.
    static bool pushAndEnd(ScriptedPeer &peer, const QString &uid)
    {
        peer.send("+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"%1\"/>").arg(uid)) + "-PUSH SYNC\n");
        if (peer.readUntil("-REQUEST ATTACHMENTS") != QByteArray("-REQUEST ATTACHMENTS\n"))
            return false;
        peer.send("-PUSH ATTACHMENTS\n");
        return peer.waitClosed();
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
        SyncDocumentWorker::setBeforeBuild({});
        SyncPushWorker::setBeforeCommit({});
        delete m_server;
        m_server = nullptr;
        DialogService::setInstance(nullptr);
        m_db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    // The key pair is made once, readable by the user alone, and kept for
    // every later server; made again on request, a device that pinned the
    // old certificate no longer connects.
    void certificateIsKeptAndPinned()
    {
        const QString folder = SyncCertificate::defaultFolder();
        const QByteArray pinned = pin();
        QCOMPARE(pinned.size(), 32);
        const QFileInfo file(QDir(folder).filePath(QStringLiteral("syncserver.pem")));
        QVERIFY(file.exists());
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                       | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        const SyncCertificate kept = SyncCertificate::loadOrMake(folder);
        QCOMPARE(kept.fingerprint(), pinned);
        QCOMPARE(kept.key().algorithm(), QSsl::Ec);
        QCOMPARE(kept.key().length(), 256);
        SyncServer another;
        QCOMPARE(another.certificateFingerprint(), pinned);

        m_server->remakeCertificate();
        QVERIFY(pin() != pinned);
        ScriptedPeer old;
        QVERIFY(!old.connectTo(m_server->serverPort(), pinned));
        QCOMPARE(old.receivedTotal(), 0);
        ScriptedPeer fresh;
        QVERIFY(fresh.connectTo(m_server->serverPort(), pin()));
    }

    // The code goes to the device and to the alert, four digits; the code
    // the device sends back asks the user with the name, the connection's
    // address and the code; Allow gives the device a secret once, stores
    // the partner with no time yet and keeps only a digest of the secret.
    // The alert is made when it first shows, not with the server.
    void pairingAsksTheUser()
    {
        QCOMPARE(alerts().made, 0);
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        peer.send("+FIRST SYNC\n");
        const QByteArray reply = peer.readUntil("-FIRST SYNC");
        QVERIFY(QRegularExpression(QStringLiteral("^\\n-FIRST SYNC \\d{4}\\n$")).match(QString::fromLatin1(reply)).hasMatch());
        const QString code = QString::fromLatin1(reply.mid(13, 4));
        QCOMPARE(alerts().shown,
                 QStringList{QStringLiteral("New Sync Partner|To authorize the new sync partner enter the "
                                            "confirmation code: %1").arg(code)});
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        const QByteArray secret = peer.sendCode(QStringLiteral("tablet"), code.toLatin1());
        QCOMPARE(secret.size(), SyncPartnerKeys::kSecretBytes);
        QCOMPARE(alerts().hidden, 1);
        QCOMPARE(alerts().made, 1);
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
        const QString kept = SecretStore::instance()->read(QStringLiteral("syncPartnerKey/") + QString::fromLatin1(QByteArray("tablet").toHex()));
        QVERIFY(!kept.isEmpty());
        QVERIFY(!kept.contains(QString::fromLatin1(secret.toHex()), Qt::CaseInsensitive));
        QVERIFY(peer.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
    }

    // The code only counts from the connection that was given it, while
    // no other pairing waits, three tries at most; a cancelled pairing
    // stores nothing.
    void pairingRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("second code while one is pending") << QStringLiteral("second");
        QTest::newRow("code from another connection") << QStringLiteral("other");
        QTest::newRow("three wrong codes") << QStringLiteral("wrong");
        QTest::newRow("cancelled") << QStringLiteral("cancel");
        QTest::newRow("expired") << QStringLiteral("expired");
    }
    void pairingRefusals()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("expired"))
            m_server->setPairingWindow(0);
        ScriptedPeer asker;
        QVERIFY(asker.connectTo(m_server->serverPort(), pin()));
        const QByteArray code = asker.askCode();
        QCOMPARE(code.size(), 4);
        ScriptedPeer other;
        QVERIFY(other.connectTo(m_server->serverPort(), pin()));
        m_dialogs->messageAnswers.enqueue(kind == QLatin1String("cancel") ? DialogService::Cancel : DialogService::Confirm);
        if (kind == QLatin1String("second")) {
            other.send("+FIRST SYNC\n");
            QVERIFY(other.waitClosed());
            QVERIFY(!other.unread().contains("-FIRST SYNC"));
            QCOMPARE(alerts().shown.size(), 1);
            QVERIFY(!asker.sendCode(QStringLiteral("tablet"), code).isEmpty());
            return;
        }
        if (kind == QLatin1String("other")) {
            QVERIFY(other.sendCode(QStringLiteral("tablet"), code).isEmpty());
            QVERIFY(other.waitClosed());
        } else if (kind == QLatin1String("wrong")) {
            const QByteArray wrong = QByteArray::number((code.toInt() + 1) % 10000).rightJustified(4, '0');
            for (int i = 0; i < SyncServer::kPairingTries; ++i)
                QVERIFY(asker.sendCode(QStringLiteral("tablet"), wrong).isEmpty());
            QVERIFY(asker.waitClosed());
            // The pairing ended: the next device may ask for a code.
            QCOMPARE(other.askCode().size(), 4);
        } else {
            QVERIFY(asker.sendCode(QStringLiteral("tablet"), code).isEmpty());
            QVERIFY(asker.waitClosed());
        }
        QVERIFY(m_dialogs->shownMessages.size() == (kind == QLatin1String("cancel") ? 1 : 0));
        QCOMPARE(partnerRows(), 0);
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
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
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

    // Documents far larger than a TLS record and the socket's buffers
    // arrive whole and in order: the first exchange's change document, and
    // each large attachment before its end line.
    void largeDocumentsArriveWholeAndInOrder()
    {
        const int tasks = 6000;
        QVERIFY(m_db.transaction());
        for (int i = 0; i < tasks; ++i)
            TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                              {QStringLiteral("t%1").arg(i), QStringLiteral("task %1 ").arg(i).leftJustified(200, 'n')});
        QVERIFY(m_db.commit());
        const QString stored = QString::fromLatin1(QByteArray(1536 * 1024, 'a').toBase64());
        for (const QString &uid : {QStringLiteral("b1"), QStringLiteral("b2")})
            TestDatabase::run(m_db, QStringLiteral("insert into aiattachments (uid, link, attachment) values (?, ?, ?)"),
                              {uid, uid + QStringLiteral(".bin"), stored});
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        const QByteArray secret = pair(peer);
        QVERIFY(!secret.isEmpty());
        const QByteArray document = peer.getSync(QStringLiteral("tablet"), secret);
        QVERIFY(document.endsWith("\n-GET SYNC\n"));
        QVERIFY2(document.size() > 2 * SyncConnection::kWriteAhead, qPrintable(QString::number(document.size())));
        const QList<Attributes> items = sectionsOf(QString::fromUtf8(document.left(document.indexOf("-GET SYNC"))))
                                            .value(QStringLiteral("INSERT_UPDATE/aiitems"));
        QSet<QString> uids;
        for (const Attributes &item : items)
            uids.insert(SyncServer::decodeBase64(item.value(QStringLiteral("uid"))));
        for (int i = 0; i < tasks; ++i)
            QVERIFY2(uids.contains(QStringLiteral("t%1").arg(i)), qPrintable(QStringLiteral("t%1").arg(i)));
        peer.send("+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"p1\"/>")) + "-PUSH SYNC\n");
        QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
        QStringList sent;
        for (int i = 0; i < 2; ++i) {
            peer.send("+GET ATTACHMENTS\n");
            const QByteArray attachment = peer.readUntil("-GETNEXT ATTACHMENT");
            const QList<Attributes> records =
                sectionsOf(QString::fromUtf8(attachment.left(attachment.indexOf("-GETNEXT"))))
                    .value(QStringLiteral("INSERT_UPDATE/aiattachments"));
            QCOMPARE(records.size(), 1);
            sent << SyncServer::decodeBase64(records.first().value(QStringLiteral("uid")));
            QVERIFY(SyncServer::decodeBase64(records.first().value(QStringLiteral("attachment"))) == stored);
        }
        QCOMPARE(sent, (QStringList{QStringLiteral("b1"), QStringLiteral("b2")}));
        peer.send("+GET ATTACHMENTS\n");
        QCOMPARE(peer.readUntil("+PUSH ATTACHMENTS"), QByteArray("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        peer.send("-PUSH ATTACHMENTS\n");
        QVERIFY(peer.waitClosed());
    }

    // Nothing of the database reaches a device that does not prove the
    // secret, and nothing of its goes in, even with a paired name: every
    // sequence ends closed with no document sent.
    void unprovedSequencesAreClosed_data()
    {
        QTest::addColumn<QByteArray>("script");
        const QByteArray push = "+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"x\"/>")) + "-PUSH SYNC\n";
        const QByteArray zeros = "+PROOF " + QByteArray(64, '0') + "\n";
        QTest::newRow("unknown name") << "+GET SYNC stranger\n" + zeros;
        QTest::newRow("paired name, no proof") << "+GET SYNC phone\n" + push;
        QTest::newRow("paired name, wrong proof") << "+GET SYNC phone\n" + zeros;
        QTest::newRow("paired name, empty proof") << QByteArray("+GET SYNC phone\n+PROOF \n");
        QTest::newRow("proof without get") << zeros;
        QTest::newRow("two gets") << QByteArray("+GET SYNC phone\n+GET SYNC phone\n");
        QTest::newRow("empty name") << QByteArray("+FIRST SYNC\n+GET SYNC\n");
        QTest::newRow("empty name after blank") << QByteArray("+FIRST SYNC\n+GET SYNC \n");
        QTest::newRow("foreign name") << "+GET SYNC Phone\n" + zeros;
        QTest::newRow("code without asking") << QByteArray("+PAIR phone 1234\n");
        QTest::newRow("push without get") << push;
        QTest::newRow("attachments without get") << QByteArray("+GET ATTACHMENTS\n");
        QTest::newRow("attachment push") << QByteArray("<SYNC/>\n-PUSHNEXT ATTACHMENT\n");
        QTest::newRow("end without get") << QByteArray("-PUSH ATTACHMENTS\n");
        QTest::newRow("oversized line") << QByteArray(5000, 'x');
        QTest::newRow("oversized command") << "+GET SYNC " + QByteArray(5000, 'x') + "\n";
    }
    void unprovedSequencesAreClosed()
    {
        QFETCH(QByteArray, script);
        QVERIFY(SyncPartners::pair(m_db, QStringLiteral("phone")));
        QVERIFY(!SyncPartnerKeys::pair(QStringLiteral("phone")).isEmpty());
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('secret', 'secret')"));
        const QStringList before = contents(m_db);
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        peer.send(script);
        QVERIFY(peer.waitClosed());
        const QByteArray received = peer.unread();
        QVERIFY2(!received.contains("<SYNC") && !received.contains("-GET SYNC") && !received.contains("REQUEST"),
                 received.constData());
        QCOMPARE(contents(m_db), before);
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // Five failed proofs from one address in a minute: it is turned away
    // on arrival, even with the right secret, and the main window hears
    // of it once.
    void failedProofsTurnTheAddressAway()
    {
        ScriptedPeer device;
        QVERIFY(device.connectTo(m_server->serverPort(), pin()));
        const QByteArray secret = pair(device);
        QVERIFY(!secret.isEmpty());
        device.send("-PUSH ATTACHMENTS\n");
        QSignalSpy refused(m_server, &SyncServer::strangerRefused);
        for (int i = 0; i < SyncAttempts::kFailuresToBlock; ++i) {
            ScriptedPeer guesser;
            QVERIFY(guesser.connectTo(m_server->serverPort(), pin(), QHostAddress(QStringLiteral("127.0.0.3"))));
            QVERIFY(guesser.getSync(QStringLiteral("tablet"), SyncPartnerKeys::randomBytes(32)).isEmpty());
        }
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), QStringLiteral("127.0.0.3"));
        ScriptedPeer blocked;
        QVERIFY(!blocked.connectTo(m_server->serverPort(), pin(), QHostAddress(QStringLiteral("127.0.0.3"))));
        QCOMPARE(blocked.receivedTotal(), 0);
        ScriptedPeer elsewhere;
        QVERIFY(elsewhere.connectTo(m_server->serverPort(), pin()));
        QVERIFY(elsewhere.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
        QCOMPARE(refused.count(), 1);
    }

    // A paired device's bytes recorded off the wire are worth nothing
    // later: sent again on plain TCP they reach no line, and its lines
    // sent again on a new TLS connection meet a new nonce.
    void replayedExchangeIsRefused()
    {
        QTcpServer relay;
        QVERIFY(relay.listen(QHostAddress::LocalHost, 0));
        QByteArray recorded;
        QTcpSocket upstream;
        QTcpSocket *downstream = nullptr;
        connect(&relay, &QTcpServer::newConnection, [&] {
            downstream = relay.nextPendingConnection();
            upstream.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
            connect(downstream, &QTcpSocket::readyRead, [&] {
                const QByteArray bytes = downstream->readAll();
                recorded += bytes;
                upstream.write(bytes);
            });
            connect(&upstream, &QTcpSocket::readyRead, [&] { downstream->write(upstream.readAll()); });
            connect(&upstream, &QTcpSocket::disconnected, downstream, &QTcpSocket::disconnectFromHost);
        });
        ScriptedPeer setup;
        QVERIFY(setup.connectTo(m_server->serverPort(), pin()));
        const QByteArray secret = pair(setup);
        setup.send("-PUSH ATTACHMENTS\n");
        QVERIFY(setup.waitClosed());
        ScriptedPeer device;
        QVERIFY(device.connectTo(relay.serverPort(), pin()));
        const QByteArray pushedTask = "+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"r1\" name=\"first\"/>")) + "-PUSH SYNC\n";
        QVERIFY(device.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
        device.send(pushedTask);
        QVERIFY(!device.readUntil("-REQUEST ATTACHMENTS").isEmpty());
        device.send("-PUSH ATTACHMENTS\n");
        QVERIFY(device.waitClosed());
        QVERIFY(recorded.size() > 100);
        TestDatabase::run(m_db, QStringLiteral("update aiitems set name = 'newer' where uid = 'r1'"));
        const QStringList before = contents(m_db);

        QTcpSocket replay;
        replay.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(replay.waitForConnected(ScriptedPeer::kLimitMs));
        replay.write(recorded);
        QTRY_VERIFY_WITH_TIMEOUT(replay.state() != QAbstractSocket::ConnectedState, ScriptedPeer::kLimitMs);
        const QByteArray answered = replay.readAll();
        QVERIFY(!answered.contains("SYNC") && !answered.contains("NONCE"));

        ScriptedPeer again;
        QVERIFY(again.connectTo(m_server->serverPort(), pin()));
        again.send("+GET SYNC tablet\n");
        QVERIFY(!again.readUntil("+NONCE").isEmpty());
        const QByteArray oldNonce = SyncPartnerKeys::randomBytes(SyncPartnerKeys::kNonceBytes);
        again.send("+PROOF " + SyncPartnerKeys::proofOf(secret, oldNonce).toHex() + "\n" + pushedTask);
        QVERIFY(again.waitClosed());
        QVERIFY(!again.unread().contains("<SYNC"));
        QCOMPARE(contents(m_db), before);
    }

    // Without TLS a connection gets no byte of data, whatever it sends.
    void plainConnectionGetsNothing()
    {
        QVERIFY(SyncPartners::pair(m_db, QStringLiteral("tablet")));
        QTcpSocket plain;
        plain.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(plain.waitForConnected(ScriptedPeer::kLimitMs));
        plain.write("+FIRST SYNC\n+GET SYNC tablet\n");
        QTRY_VERIFY_WITH_TIMEOUT(plain.state() != QAbstractSocket::ConnectedState, ScriptedPeer::kLimitMs);
        const QByteArray answered = plain.readAll();
        QVERIFY2(!answered.contains("SYNC") && answered.size() < 16, answered.toHex().constData());
        QVERIFY(alerts().shown.isEmpty());
    }

    // A removed partner's secret is gone: its next exchange fails.
    void removedPartnerIsRefused()
    {
        QByteArray secret;
        {
            ScriptedPeer peer;
            QVERIFY(connectPaired(peer, &secret));
            QVERIFY(pushAndEnd(peer, QStringLiteral("x")));
        }
        ScriptedPeer again;
        QVERIFY(again.connectTo(m_server->serverPort(), pin()));
        QVERIFY(again.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
        again.send("-PUSH ATTACHMENTS\n");
        QVERIFY(again.waitClosed());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);

        QVERIFY(m_server->removePartner(QStringLiteral("tablet")));
        QCOMPARE(partnerRows(), 0);
        ScriptedPeer afterRemoval;
        QVERIFY(afterRemoval.connectTo(m_server->serverPort(), pin()));
        QVERIFY(afterRemoval.getSync(QStringLiteral("tablet"), secret).isEmpty());
        QVERIFY(!afterRemoval.unread().contains("<SYNC"));
    }

    // A push the database refuses is rolled back and answered by nothing:
    // the device sends it again.
    void refusedPushIsNotAnswered()
    {
        TestDatabase::run(m_db, QStringLiteral("create trigger refuse before insert on aiitems "
                                               "begin select raise(abort, 'refused'); end"));
        ScriptedPeer peer;
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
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
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
        peer.send("+PUSH SYNC\n<SYNC><INSERT_UPDATE>\n-PUSH SYNC\n");
        QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select lastsync from aisync")).toString(), QString());
    }

    // A device that says nothing before its proof holds nothing up: the
    // event loop runs on, and the connection closes at the limit.
    void silentPeerIsClosed()
    {
        m_server->setUnprovedSilenceLimit(200);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start();
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        QVERIFY(peer.waitClosed());
        QVERIFY(ticks > 0);
        QCOMPARE(peer.receivedTotal(), 0);
    }

    // Before its proof, a line trickled in a byte at a time does not keep
    // a connection open past the limit.
    void tricklingPeerIsClosed()
    {
        m_server->setUnprovedSilenceLimit(300);
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        QTimer trickle;
        trickle.setInterval(50);
        connect(&trickle, &QTimer::timeout, [&peer] { peer.socket().write("x"); });
        trickle.start();
        QVERIFY(peer.waitClosed());
        QCOMPARE(peer.receivedTotal(), 0);
    }

    // The main window hears of each device through newConnection: the
    // server's own handling of the socket does not keep it from coming.
    void everyConnectionIsAnnounced()
    {
        QSignalSpy announced(m_server, &QTcpServer::newConnection);
        ScriptedPeer first;
        QVERIFY(first.connectTo(m_server->serverPort(), pin()));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, ScriptedPeer::kLimitMs);
        ScriptedPeer second;
        QVERIFY(second.connectTo(m_server->serverPort(), pin()));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, ScriptedPeer::kLimitMs);
        QVERIFY(!m_server->hasPendingConnections());
    }

    // While a paired device's exchange runs, a newcomer is turned away and
    // the exchange goes on; a stranger waiting before its proof keeps no
    // device out.
    void oneExchangeAtATime()
    {
        ScriptedPeer stranger;
        QVERIFY(stranger.connectTo(m_server->serverPort(), pin()));
        ScriptedPeer first;
        QByteArray secret;
        QVERIFY(connectPaired(first, &secret));
        ScriptedPeer second;
        QVERIFY(!second.connectTo(m_server->serverPort(), pin()));
        QVERIFY(pushAndEnd(first, QStringLiteral("kept")));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems where uid = 'kept'")).toInt(), 1);
        ScriptedPeer next;
        QVERIFY(next.connectTo(m_server->serverPort(), pin()));
        QVERIFY(next.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
    }

    // Switching the server off ends the running exchange and every
    // waiting connection at once.
    void stoppingEndsTheExchange()
    {
        ScriptedPeer waiting;
        QVERIFY(waiting.connectTo(m_server->serverPort(), pin()));
        ScriptedPeer peer;
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
        m_server->stop();
        QVERIFY(!m_server->isListening());
        QVERIFY(peer.waitClosed());
        QVERIFY(waiting.waitClosed());
        peer.send("+GET SYNC tablet\n");
        QVERIFY(!peer.unread().contains("<SYNC"));
    }

    // A block of a million records, or of 256 MiB, is taken, and readers of
    // the file read on while it is written; over either limit it is refused
    // whole: the device is told and nothing is stored.
    void pushLimits_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("noteBytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("at the record limit") << SyncServer::kPushRecordLimit << 0 << true;
        QTest::newRow("one record over") << SyncServer::kPushRecordLimit + 1 << 0 << false;
        // Each note at the limit of a text column, with the record around it.
        const int note = ArrivingValues::kMostTextBytes;
        QTest::newRow("near 256 MiB") << SyncServer::kPushLimit / note - 1 << note << true;
    }
    void pushLimits()
    {
        QFETCH(int, records);
        QFETCH(int, noteBytes);
        QFETCH(bool, taken);
        ScriptedPeer peer;
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
        const QStringList before = contents(m_db);
        const QByteArray note(noteBytes, 'n');
        QByteArray push = "+PUSH SYNC\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n";
        push.reserve(records * (note.size() + 40));
        for (int i = 0; i < records; ++i) {
            push += "<RECORD uid=\"n" + QByteArray::number(i) + '"';
            push += note.isEmpty() ? QByteArray("/>\n") : " comment=\"" + note + "\"/>\n";
        }
        push += "</aiitems></INSERT_UPDATE></SYNC>\n-PUSH SYNC\n";
        QVERIFY(push.size() <= SyncServer::kPushLimit + 30);
        bool read = false;
        SyncPushWorker::setBeforeCommit([&read, path = m_db.databaseName()] { read = readsAtOnce(path); });
        peer.send(push);
        push.clear();
        // A large push takes its time on a loaded machine.
        const QByteArray answer = peer.readUntil("\n", 30 * ScriptedPeer::kLimitMs);
        const int stored = TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems where uid like 'n%'")).toInt();
        SyncPushWorker::setBeforeCommit({});
        if (taken) {
            QCOMPARE(answer, QByteArray("-REQUEST ATTACHMENTS\n"));
            QCOMPARE(stored, records);
            // Its rows waiting for their commit, the file was not taken from its readers.
            QVERIFY(read);
        } else {
            QCOMPARE(answer, QByteArray("-PUSH REFUSED\n"));
            QVERIFY(peer.waitClosed());
            QCOMPARE(contents(m_db), before);
        }
    }

    // Over 256 MiB it is refused before its end line.
    void oversizedPushIsClosed()
    {
        ScriptedPeer peer;
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
        const QStringList before = contents(m_db);
        const QByteArray line(1024 * 1024 - 1, 'x');
        peer.send("+PUSH SYNC\n");
        for (int i = 0; i <= 256 && peer.socket().state() == QAbstractSocket::ConnectedState; ++i)
            peer.send(line + "\n");
        peer.send("-PUSH SYNC\n");
        QVERIFY(peer.waitClosed());
        QVERIFY(!peer.unread().contains("REQUEST"));
        QVERIFY(peer.unread().contains("-PUSH REFUSED"));
        QCOMPARE(contents(m_db), before);
    }

    // A change larger than one block goes as several blocks of one
    // exchange: each is stored and answered before the next, and the
    // exchange's time is recorded once for the partner.
    void changeSplitIntoBlocksIsStoredBlockByBlock()
    {
        ScriptedPeer peer;
        QByteArray secret;
        QVERIFY(connectPaired(peer, &secret));
        for (const QString &uid : {QStringLiteral("first"), QStringLiteral("second")}) {
            peer.send("+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"%1\"/>").arg(uid)) + "-PUSH SYNC\n");
            QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
            QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems where uid = ?"), {uid})
                         .toInt(),
                     1);
        }
        peer.send("-PUSH ATTACHMENTS\n");
        QVERIFY(peer.waitClosed());
        QCOMPARE(partnerRows(), 1);
    }

    // The change document is built on a thread of its own while the event
    // loop goes on: an edit made meanwhile is stored and, made before the
    // rows are read, sent; lines the device sent meanwhile are read once
    // the document is sent, in order.
    void documentIsBuiltBeside()
    {
        QSemaphore entered;
        QSemaphore go;
        Qt::HANDLE builder = nullptr;
        SyncDocumentWorker::setBeforeBuild([&] {
            builder = QThread::currentThreadId();
            entered.release();
            go.acquire();
        });
        ScriptedPeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort(), pin()));
        const QByteArray secret = pair(peer);
        QVERIFY(!secret.isEmpty());
        peer.send("+GET SYNC tablet\n");
        const QByteArray nonce = peer.readUntil("+NONCE ");
        QVERIFY(!nonce.isEmpty());
        const QByteArray proof = SyncPartnerKeys::proofOf(secret, QByteArray::fromHex(nonce.trimmed().mid(7)));
        peer.send("+PROOF " + proof.toHex() + "\n+PUSH SYNC\n" + pushOf(QStringLiteral("<RECORD uid=\"pushed\"/>"))
                  + "-PUSH SYNC\n");
        QTRY_VERIFY_WITH_TIMEOUT(entered.available() > 0, ScriptedPeer::kLimitMs);
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('meanwhile', 'meanwhile')"));
        QVERIFY(!peer.unread().contains("<SYNC"));
        go.release();
        const QByteArray document = peer.readUntil("-GET SYNC");
        SyncDocumentWorker::setBeforeBuild({});
        QVERIFY(builder != QThread::currentThreadId());
        QVERIFY(document.contains(base64(QStringLiteral("meanwhile")).toUtf8()));
        QVERIFY(!document.contains("REQUEST"));
        QCOMPARE(peer.readUntil("-REQUEST ATTACHMENTS"), QByteArray("-REQUEST ATTACHMENTS\n"));
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems where uid = 'pushed'")).toInt(), 1);
    }

    // Another user of the machine is a device like any other: with the
    // paired name but not the secret it gets nothing, and plain TCP gets
    // no byte of data, whatever it sends.
    void otherUserOnLoopbackGetsNothing()
    {
        const QString reason = OtherUserListener::unavailableReason();
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is missing");
        QVERIFY(SyncPartners::pair(m_db, QStringLiteral("tablet")));
        QVERIFY(!SyncPartnerKeys::pair(QStringLiteral("tablet")).isEmpty());
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('secret', 'secret')"));
        const QStringList before = contents(m_db);
        const QString port = QString::number(m_server->serverPort());
        const QString plain = QStringLiteral(
            "exec 3<>/dev/tcp/127.0.0.1/%1 && printf '+GET SYNC tablet\\n+PUSH SYNC\\n<SYNC/>\\n-PUSH SYNC\\n' >&3 "
            "&& (timeout 10 cat <&3 | grep -c -a -e SYNC -e NONCE || true)").arg(port);
        const QStringList asOther{QStringLiteral("--reuid=%1").arg(OtherUserListener::userId()),
                                  QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")};
        const auto run = [&](const QStringList &command, int *exitCode) {
            QProcess other;
            other.start(setpriv, asOther + command);
            QDeadlineTimer deadline(ScriptedPeer::kLimitMs);
            while (other.state() != QProcess::NotRunning && !deadline.hasExpired())
                QTest::qWait(5);
            *exitCode = other.exitCode();
            return other.readAllStandardOutput();
        };
        int exitCode = -1;
        QCOMPARE(run({QStringLiteral("bash"), QStringLiteral("-c"), plain}, &exitCode).trimmed(), QByteArray("0"));
        const QByteArray device = run({QStringLiteral(TOLLIBAR_SYNCDEVICE), QStringLiteral("127.0.0.1"), port,
                                       QString::fromLatin1(pin().toHex()), QStringLiteral("tablet"),
                                       QString::fromLatin1(SyncPartnerKeys::randomBytes(32).toHex())},
                                      &exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY(!device.contains("<SYNC"));
        QCOMPARE(contents(m_db), before);
    }

    // For real, across a veth pair to a namespace the test makes: our
    // device inside the subnet with the secret is served; with the paired
    // name but not the secret, or routed in from another subnet, it is
    // closed with nothing sent.
    void peersAcrossAVethPair_data()
    {
        QTest::addColumn<QString>("deviceAddress");
        QTest::addColumn<QString>("deviceRoute");
        QTest::addColumn<bool>("knowsSecret");
        QTest::addColumn<bool>("served");
        QTest::newRow("same subnet") << QStringLiteral("10.155.0.2/24") << QString() << true << true;
        QTest::newRow("same subnet, no secret") << QStringLiteral("10.155.0.2/24") << QString() << false << false;
        QTest::newRow("routed from another subnet") << QStringLiteral("10.156.0.2/24")
                                                    << QStringLiteral("10.155.0.1/32") << true << false;
    }
    void peersAcrossAVethPair()
    {
        QFETCH(QString, deviceAddress);
        QFETCH(QString, deviceRoute);
        QFETCH(bool, knowsSecret);
        QFETCH(bool, served);
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) != 0)
            QSKIP("no network namespace can be made here (root is needed)");
        QByteArray secret;
        {
            ScriptedPeer pairing;
            QVERIFY(pairing.connectTo(m_server->serverPort(), pin()));
            secret = pair(pairing);
            QVERIFY(!secret.isEmpty());
        }
        TestDatabase::run(m_db, QStringLiteral("insert into aiitems (uid, name) values ('secret', 'secret')"));
        const QStringList before = contents(m_db);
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
        const QByteArray proved = knowsSecret ? secret : SyncPartnerKeys::randomBytes(32);
        QProcess peer;
        peer.start(QStringLiteral("nsenter"),
                   {QStringLiteral("-t"), pid, QStringLiteral("-n"), QStringLiteral(TOLLIBAR_SYNCDEVICE),
                    QStringLiteral("10.155.0.1"), QString::number(m_server->serverPort()),
                    QString::fromLatin1(pin().toHex()), QStringLiteral("tablet"), QString::fromLatin1(proved.toHex())});
        QDeadlineTimer deadline(ScriptedPeer::kLimitMs);
        while (peer.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        const QByteArray found = peer.readAllStandardOutput();
        ip({"link", "del", "syncv0"});
        device.kill();
        device.waitForFinished();
        QCOMPARE(found.contains("-GET SYNC"), served);
        QCOMPARE(peer.exitCode(), served ? 0 : (deviceRoute.isEmpty() ? 1 : 2));
        if (!served)
            QCOMPARE(contents(m_db), before);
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
