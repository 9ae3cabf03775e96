// The launcher API's count and progress signals as the program builds
// them: the documented interface, member, address and property types,
// nothing without a desktop file id to address, and what a listener on a
// private session bus sees.

#include "platform/launcherentrysurface.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

// The signal tests check the message that updateSignal returns, so they need no bus. The listener
// test alone depends on the private bus and monitor held here.
class TestLauncherEntrySurface : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QProcess m_monitor;
    // Stays empty when no private bus was started, and listenerSeesCountAndProgress skips on that.
    QString m_address;

private slots:
    void initTestCase()
    {
        // Returning early leaves m_address empty without failing the run, so the tests that need
        // no bus still count.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("dbus-monitor")).isEmpty())
            return;
        // With --nofork the daemon stays the direct child of m_bus, so killing m_bus ends it. The
        // address goes to standard output, where the readLine below picks it up.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForReadyRead(10000));
        m_address = QString::fromLatin1(m_bus.readLine().trimmed());
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    }

    void cleanupTestCase()
    {
        // The monitor is a client of the bus, so it ends first. A process that was never started
        // is NotRunning and is passed over.
        for (QProcess *process : {&m_monitor, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    void listenerSeesCountAndProgress()
    {
        if (m_address.isEmpty())
            QSKIP("dbus-daemon or dbus-monitor is not installed");
        m_monitor.setProcessChannelMode(QProcess::MergedChannels);
        m_monitor.start(QStringLiteral("dbus-monitor"),
                        {QStringLiteral("--address"), m_address,
                         QStringLiteral("type='signal',interface='com.canonical.Unity.LauncherEntry'")});
        QVERIFY(m_monitor.waitForStarted(10000));
        // The monitor has its rule once it names itself on the bus.
        QVERIFY(m_monitor.waitForReadyRead(10000));
        // sessionBus() connects on first use and keeps that connection, so it takes the address
        // initTestCase put into the environment.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QGuiApplication::setDesktopFileName(QStringLiteral("tollibar"));
        LauncherEntrySurface surface;
        surface.setBadge(5, QImage());
        // Percent in, fraction out: 40 is expected on the bus as the double 0.4.
        surface.setProgress(40, true);
        QByteArray seen;
        // Each readAll returns only what came since the last one, so the pieces are gathered in
        // seen and the checks below search the whole text.
        QTRY_VERIFY_WITH_TIMEOUT((seen += m_monitor.readAll()).contains("double 0.4"), 10000);
        QVERIFY(seen.contains("member=Update"));
        QVERIFY(seen.contains("string \"application://tollibar.desktop\""));
        QVERIFY(seen.contains("string \"count\"") && seen.contains("int64 5"));
        QVERIFY(seen.contains("string \"progress-visible\"") && seen.contains("boolean true"));
    }

    void countSignal_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("visible");
        QTest::newRow("tasks due") << 7 << true;
        QTest::newRow("none") << 0 << false;
    }

    void countSignal()
    {
        QFETCH(int, count);
        QFETCH(bool, visible);
        const QDBusMessage signal = LauncherEntrySurface::updateSignal(QStringLiteral("tollibar.desktop"), count);
        QCOMPARE(signal.type(), QDBusMessage::SignalMessage);
        QCOMPARE(signal.interface(), QStringLiteral("com.canonical.Unity.LauncherEntry"));
        QCOMPARE(signal.member(), QStringLiteral("Update"));
        QCOMPARE(signal.arguments().value(0).toString(), QStringLiteral("application://tollibar.desktop"));
        const QVariantMap properties = signal.arguments().value(1).toMap();
        // The type is checked apart from the value because toLongLong would also convert a plain
        // int, while a listener sees the difference as int32 against int64.
        QCOMPARE(properties.value(QStringLiteral("count")).userType(), int(QMetaType::LongLong));
        QCOMPARE(properties.value(QStringLiteral("count")).toLongLong(), qint64(count));
        QCOMPARE(properties.value(QStringLiteral("count-visible")).userType(), int(QMetaType::Bool));
        QCOMPARE(properties.value(QStringLiteral("count-visible")).toBool(), visible);
    }

    void noDesktopFileIdAddressesNothing()
    {
        // The count is above zero, so the empty id alone must make the message invalid.
        QCOMPARE(LauncherEntrySurface::updateSignal(QString(), 3).type(), QDBusMessage::InvalidMessage);
    }
};

QTEST_MAIN(TestLauncherEntrySurface)
#include "tst_launcherentrysurface.moc"
