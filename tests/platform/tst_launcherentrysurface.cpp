// The launcher API's count signal as the program builds it: the documented
// interface, member, address and property types, and nothing without a
// desktop file id to address.

#include "platform/launcherentrysurface.h"

#include <QDBusArgument>
#include <QtTest>

class TestLauncherEntrySurface : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(properties.value(QStringLiteral("count")).userType(), int(QMetaType::LongLong));
        QCOMPARE(properties.value(QStringLiteral("count")).toLongLong(), qint64(count));
        QCOMPARE(properties.value(QStringLiteral("count-visible")).userType(), int(QMetaType::Bool));
        QCOMPARE(properties.value(QStringLiteral("count-visible")).toBool(), visible);
    }

    void noDesktopFileIdAddressesNothing()
    {
        QCOMPARE(LauncherEntrySurface::updateSignal(QString(), 3).type(), QDBusMessage::InvalidMessage);
    }
};

QTEST_MAIN(TestLauncherEntrySurface)
#include "tst_launcherentrysurface.moc"
