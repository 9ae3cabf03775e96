// The single-instance meeting point: the first peer listens, later peers
// find it, hand it UTF-8 text, give up on a busy one and take over a socket
// left behind by an instance that died.

#include "platform/qtlocalpeer.h"

#include <QtTest>

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A socket file with nothing listening behind it, as a killed instance
// leaves one.
void leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    ::close(fd);
}

bool sendFromAnotherThread(const QString &path, const QString &message, int timeout)
{
    auto sent = std::async(std::launch::async, [=] { return QtLocalPeer(path).sendMessage(message, timeout); });
    // The listening peer needs its event loop while the sender waits.
    while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return sent.get();
}
}

class TestQtLocalPeer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    void firstPeerListensLaterPeersFindIt_data()
    {
        QTest::addColumn<QString>("leftBehind");
        QTest::newRow("nothing") << "";
        QTest::newRow("dead instance's socket") << "socket";
        QTest::newRow("plain file") << "file";
    }

    void firstPeerListensLaterPeersFindIt()
    {
        QFETCH(QString, leftBehind);
        const QString path = socketPath();
        if (leftBehind == QLatin1String("socket"))
            leaveDeadSocket(path);
        if (leftBehind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QtLocalPeer first(path);
        QVERIFY(!first.isClient());
        QtLocalPeer second(path);
        QVERIFY(second.isClient());
    }

    void messageArrivesWholeAsUtf8()
    {
        const QString path = socketPath();
        QtLocalPeer first(path);
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        const QString message = QStringLiteral("tollibar:///add?name=Gr\u00fc\u00dfe \u20ac %1").arg(QString(5000, 'x'));

        QVERIFY(sendFromAnotherThread(path, message, 5000));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), message);
    }

    void busyInstanceIsRunningButTakesNoMessage()
    {
        const QString path = socketPath();
        QtLocalPeer first(path);
        QVERIFY(!first.isClient());

        // Same thread: the first peer cannot answer while the second waits.
        QtLocalPeer second(path);
        QVERIFY(second.isClient());
        QVERIFY(!second.sendMessage(QStringLiteral("hello"), 300));
    }

    void noInstanceTakesNoMessage()
    {
        QtLocalPeer lone(socketPath());
        QVERIFY(!lone.sendMessage(QStringLiteral("hello"), 300));
    }

    void defaultSocketIsPrivateToTheUser()
    {
        const QString path = QtLocalPeer::defaultSocketPath(QStringLiteral("app"));
        QCOMPARE(QFileInfo(path).absolutePath(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    }

private:
    QString socketPath() const { return m_dir->filePath(QStringLiteral("peer.socket")); }

    QScopedPointer<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestQtLocalPeer)

#include "tst_qtlocalpeer.moc"
