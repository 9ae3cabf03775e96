// The single-instance meeting point: the first peer listens, later peers
// find it, hand it UTF-8 text, give up on a busy one and take over a socket
// left behind by an instance that died. The socket lives where only the
// user can enter, and another user's listener is never talked to.

#include "platform/qtlocalpeer.h"
#include "tests/support/filerights.h"
#include "tests/support/otheruserlistener.h"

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

// The environment variable set to the value, or removed for a null value,
// while it lives.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QString &value)
        : m_name(name)
        , m_previous(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};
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

    // Without a private runtime folder the socket goes into a folder of the
    // user's own in the temporary folder; one that exists with wider rights,
    // as a link or (as root can show) with another owner is refused, and
    // the start then runs on its own.
    void socketFolderWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // "unset" or "open"
        QTest::addColumn<QString>("found");   // "nothing", "private", "open", "link" or "other owner"
        QTest::addColumn<bool>("used");
        QTest::newRow("no runtime folder, made") << "unset" << "nothing" << true;
        QTest::newRow("runtime folder open to others") << "open" << "nothing" << true;
        QTest::newRow("own private folder") << "unset" << "private" << true;
        QTest::newRow("folder open to others") << "unset" << "open" << false;
        QTest::newRow("link to a private folder") << "unset" << "link" << false;
        QTest::newRow("folder of another user") << "unset" << "other owner" << false;
    }

    void socketFolderWithoutRuntimeFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, found);
        QFETCH(bool, used);
        if (found == QLatin1String("other owner") && !OtherUserListener::unavailableReason().isEmpty())
            QSKIP(qPrintable(OtherUserListener::unavailableReason()));
        // Short: a socket path has at most 107 bytes.
        const QString temp = m_dir->filePath(QStringLiteral("t"));
        const QString openRuntime = m_dir->filePath(QStringLiteral("r"));
        QVERIFY(QDir().mkpath(temp) && QDir().mkpath(openRuntime));
        QVERIFY(QFile::setPermissions(openRuntime, FileRights::everyone));
        const QString appId = QStringLiteral("kandrovell-TollibarMe");
        const QString folder = temp + QLatin1Char('/') + appId + QLatin1Char('-') + QString::number(getuid());
        if (found == QLatin1String("link")) {
            const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(QFile::setPermissions(elsewhere, FileRights::ownerOnlyFolder));
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (found != QLatin1String("nothing")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, found == QLatin1String("open") ? FileRights::everyone
                                                                                  : FileRights::ownerOnlyFolder));
            if (found == QLatin1String("other owner"))
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), OtherUserListener::userId(), gid_t(-1)), 0);
        }
        ScopedEnvironment tmpdir("TMPDIR", temp);
        ScopedEnvironment xdg("XDG_RUNTIME_DIR", runtime == QLatin1String("open") ? openRuntime : QString());

        const QString path = QtLocalPeer::defaultSocketPath(appId);

        QtLocalPeer first;
        QCOMPARE(first.socketPath(), path);
        if (!used) {
            QCOMPARE(path, QString());
            QVERIFY(!first.isClient());
            QVERIFY(!first.sendMessage(QStringLiteral("hello"), 300));
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
            return;
        }
        QCOMPARE(path, folder + QLatin1Char('/') + appId + QStringLiteral(".socket"));
        const QFileInfo made(folder);
        QVERIFY(made.isDir() && !made.isSymLink());
        QCOMPARE(made.ownerId(), ::geteuid());
        QCOMPARE(FileRights::of(folder), FileRights::ownerOnlyFolder);
        QVERIFY(!first.isClient());
        QVERIFY(QtLocalPeer().isClient());
    }

    // A listener of another user on the path is not talked to: nothing
    // reaches it, this peer becomes the first one, and later peers meet it.
    void otherUsersListenerIsIgnored()
    {
        if (!OtherUserListener::unavailableReason().isEmpty())
            QSKIP(qPrintable(OtherUserListener::unavailableReason()));
        QVERIFY(QFile::setPermissions(m_dir->path(), FileRights::everyone));
        OtherUserListener other;
        QVERIFY(other.start(m_dir->path(), QStringLiteral("peer.socket")));
        const QString path = socketPath();
        QCOMPARE(QFileInfo(path).ownerId(), OtherUserListener::userId());
        const QString link = QStringLiteral("tollibar:///add?name=secret");

        QtLocalPeer first(path);
        QVERIFY(!first.sendMessage(link, 1000));
        QVERIFY(!first.isClient());

        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QtLocalPeer second(path);
        QVERIFY(second.isClient());
        QVERIFY(sendFromAnotherThread(path, link, 5000));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), link);
        QCOMPARE(other.stop(), QByteArray());
    }

private:
    QString socketPath() const { return m_dir->filePath(QStringLiteral("peer.socket")); }

    QScopedPointer<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestQtLocalPeer)

#include "tst_qtlocalpeer.moc"
