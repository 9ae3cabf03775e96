// The cloud as the shipped program sends it, built without the stand-in
// switch: an account on plain http to this machine sends no request (any
// local user may listen on that port first), one over TLS is served, and
// the authority a variable names is not trusted.

#include "platform/extracertificates.h"
#include "platform/standinbuild.h"
#include "tests/support/testcertificates.h"
#include "tests/support/tracecapture.h"
#include "tests/sync/cloudfixture.h"

#include <QSslConfiguration>
#include <QtTest>

using namespace CloudTest;

class TestCloudShippedTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!StandInBuild::isOn()); }

    void tokenTravelsOverTLSOnly_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QStringList>("scripts");
        QTest::newRow("plain http to 127.0.0.1") << false << QStringList();
        QTest::newRow("https to 127.0.0.1") << true << QStringList{"updatecheck.php"};
    }

    // The check is refused before anything is posted: no request is made,
    // so none can reach the port later.
    void tokenTravelsOverTLSOnly()
    {
        QFETCH(bool, tls);
        QFETCH(QStringList, scripts);
        TraceCapture trace;
        Fixture fx(TestDatabase::sqlite(), tls);
        fx.cloud->checkCloudForUpdates();
        QCOMPARE(fx.cloud->isCheckOngoing(), tls);
        QVERIFY(waitFor([&] { return !fx.cloud->isCheckOngoing(); }));
        QCOMPARE(scriptsOf(fx.log()), scripts);
        QCOMPARE(!trace.messages().filter(QStringLiteral("RETRIEVING:")).isEmpty(), tls);
    }

    void variableNamesNoTrustedAuthority()
    {
        const int before = QSslConfiguration::defaultConfiguration().caCertificates().size();
        qputenv(ExtraCertificates::environmentVariable(), TestCertificates::instance().authorityFile().toLocal8Bit());
        ExtraCertificates::addFromEnvironment();
        qunsetenv(ExtraCertificates::environmentVariable());
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), before);
    }
};

QTEST_MAIN(TestCloudShippedTransport)
#include "tst_cloudshippedtransport.moc"
