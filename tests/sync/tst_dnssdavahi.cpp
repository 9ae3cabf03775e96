// Service discovery on Avahi's own DNS-SD library and daemon, in network
// namespaces that never reach the machine's network (avahinetns.sh): the
// program's service, once registered, is listed by avahi-browse with the
// server's port and seen by our browser; withdrawn, it is gone from both.
#include "sync/aibonjourbrowser.h"
#include "sync/aibonjourregistrar.h"
#include "sync/dnssdlibrary.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {
const QString kType = QStringLiteral("_vantorelle1._tcp");

// avahi-browse's resolved lines of our type: "=;iface;proto;name;type;domain;host;address;port;txt".
QStringList resolvedLines()
{
    QProcess browse;
    browse.start(QStringLiteral("avahi-browse"), {QStringLiteral("-rpt"), kType});
    // Our own replies keep being read while it runs.
    if (!QTest::qWaitFor([&browse] { return browse.state() == QProcess::NotRunning; }, 20000))
        return {QStringLiteral("avahi-browse did not finish")};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(browse.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("=;")))
            lines << line;
    }
    return lines;
}

bool listedWithPort(const QStringList &lines, const QString &escapedName, quint16 port)
{
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() >= 9 && fields.at(3) == escapedName && fields.at(8) == QString::number(port))
            return true;
    }
    return false;
}
}

class TestDnsSdAvahi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("TOLLIBAR_DNSSD_LIBRARY");
        QVERIFY2(DnsSdLibrary::load(), qPrintable(DnsSdLibrary::fileName()));
    }

    void aRegisteredServiceIsSeenAndWithdrawn()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::Any, 0));
        const quint16 port = server.serverPort();
        AIBonjourRegistrar registrar;
        QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
        QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
        registrar.registerService({QStringLiteral("Tollibar:Win probe"), kType, QString()}, port);
        QVERIFY(registrar.isRegistered());
        QVERIFY(registered.wait(20000));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(registrar.confirmedRecord().serviceName, QStringLiteral("Tollibar:Win probe"));

        // avahi-browse writes a colon as \058 and a space as \032.
        QTRY_VERIFY_WITH_TIMEOUT(listedWithPort(resolvedLines(), QStringLiteral("Tollibar\\058Win\\032probe"), port),
                                 20000);

        AIBonjourBrowser browser;
        QSignalSpy changes(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
        browser.browseForServiceType(kType);
        const auto seen = [&browser] {
            for (const AIBonjourRecord &record : browser.currentRecords()) {
                if (record.serviceName == QLatin1String("Tollibar:Win probe"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(seen(), 20000);

        registrar.deregisterService();
        QTRY_VERIFY_WITH_TIMEOUT(!seen(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!listedWithPort(resolvedLines(), QStringLiteral("Tollibar\\058Win\\032probe"), port),
                                 20000);
    }
};

QTEST_GUILESS_MAIN(TestDnsSdAvahi)
#include "tst_dnssdavahi.moc"
