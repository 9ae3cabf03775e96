/*
 * Checks which secret store createPlatformSecretStore() hands out, first with no secret service on
 * the session bus, then with a gnome-keyring daemon started for the purpose. Qt Test runs the
 * slots in the order they are declared, and that matters: the file store case needs a bus still
 * without the service that the keychain case brings up. Cleanup ends the daemon before the bus it
 * is connected to.
 */
#include "platform/filesecretstore.h"
#include "platform/keychainsecretstore.h"
#include "tests/support/privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Runs against a private session bus of its own, so the desktop's bus and
// keychain are never touched.
class TestPlatformSecretStore : public QObject
{
    Q_OBJECT

private:
    PrivateSessionBus m_bus;
    QProcess m_keyring;

    // Asks up to 100 times with 100 ms between tries, so it gives up after about ten seconds;
    // qWait() keeps the event loop running meanwhile.
    bool waitForSecretService()
    {
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        for (int i = 0; i < 100; ++i) {
            if (bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (!PrivateSessionBus::daemonInstalled())
            QSKIP("dbus-daemon is not installed");
        // Before the first use of the session bus in this process.
        QVERIFY(m_bus.start());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        if (m_keyring.state() != QProcess::NotRunning) {
            m_keyring.kill();
            m_keyring.waitForFinished(5000);
        }
        m_bus.stop();
    }

    void withoutSecretServiceTheFileStoreIsChosen()
    {
        QVERIFY(!secretServiceAvailable());
        std::unique_ptr<SecretStore> store(createPlatformSecretStore());
        QVERIFY(dynamic_cast<FileSecretStore *>(store.get()));
    }

    void aRunningSecretServiceKeepsSecretsInTheKeychain()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("gnome-keyring is not installed");
        // Version 0 makes this libsecret-1.so.0 on Linux, the runtime library, so no development
        // package is needed.
        if (!QLibrary(QStringLiteral("secret-1"), 0).load())
            QSKIP("libsecret is not installed");

        // A new login keyring, created and unlocked with the password on standard input.
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring.waitForStarted(10000));
        m_keyring.write("keyring-password");
        // Closing the channel gives the daemon end of input after the password, which carries no
        // newline.
        m_keyring.closeWriteChannel();
        QVERIFY(waitForSecretService());

        std::unique_ptr<SecretStore> store(createPlatformSecretStore());
        QVERIFY(dynamic_cast<KeychainSecretStore *>(store.get()));

        const QString key = QStringLiteral("networkManualProxyConnectionPassword");
        QVERIFY(store->read(key).isNull());
        QVERIFY(store->write(key, QStringLiteral("proxy-Secret-4711")));
        // A second store object reads the value back, so it can't come from state held in the
        // first.
        QCOMPARE(KeychainSecretStore().read(key), QStringLiteral("proxy-Secret-4711"));
        QVERIFY(store->remove(key));
        QVERIFY(store->read(key).isNull());
        // Removing a key that is already gone must succeed too.
        QVERIFY(store->remove(key));
        QVERIFY(!QFile::exists(FileSecretStore::defaultPath()));
    }
};

QTEST_GUILESS_MAIN(TestPlatformSecretStore)
#include "tst_platformsecretstore.moc"
