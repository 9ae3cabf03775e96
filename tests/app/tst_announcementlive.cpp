// The local-network announcement in the real main window under Xvfb, in a
// network namespace of its own and on the stand-in DNS-SD library: switched
// on, the program listens, announces itself with the host's name and the
// server's port and browses for its peers; switched off it withdraws both
// and stops listening. Without the library the server listens all the same.

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "sync/aibonjourbrowser.h"
#include "sync/aibonjourregistrar.h"
#include "sync/syncserver.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/sync/fakednssdcontrol.h"

#include <QHostInfo>
#include <QtTest>

namespace {
// The setting is stored before the signal goes out, so whatever answers wifiSettingsChanged
// already finds the new value. The value is kept as 1 or 0, not as a bool.
void switchServer(bool on)
{
    PreferencesHandler::storeSetting(QStringLiteral("enableWiFiServer"), on ? 1 : 0);
    emit globalPreferencesHandler()->wifiSettingsChanged();
}

QString registerCall(quint16 port)
{
    return QStringLiteral("DNSServiceRegister flags 0 interface 0 name \"Tollibar:Win %1\" type \"_vantorelle1._tcp\" "
                          "domain null host null port %2 %3 txt 0 norecord")
        .arg(QHostInfo::localHostName())
        .arg(port >> 8, 2, 16, QLatin1Char('0'))
        .arg(port & 0xff, 2, 16, QLatin1Char('0'));
}
}

class TestAnnouncementLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theSwitchAnnouncesAndWithdraws()
    {
        QVERIFY(FakeDnsSdControl::install());
        FakeDnsSdControl::confirmRegistrations(true);
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QVERIFY(focusedContainer(harness));
        FakeDnsSdControl::calls();

        switchServer(true);
        SyncServer *server = harness.controller.syncServer();
        QVERIFY(server->isListening());
        const QStringList calls = FakeDnsSdControl::calls();
        // The port comes from the running server, so no fixed number is assumed. On failure the
        // recorded calls are printed, one to a line.
        QVERIFY2(calls.contains(registerCall(server->serverPort())), qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(calls.contains(
            QStringLiteral("DNSServiceBrowse flags 0 interface 0 type \"_vantorelle1._tcp\" domain null")));
        AIBonjourRegistrar *registrar = harness.controller.bonjourRegistrar();
        // Polled, because the confirmation may arrive only once the event loop runs.
        QTRY_COMPARE(registrar->confirmedRecord().serviceName, "Tollibar:Win " + QHostInfo::localHostName());

        // A peer announces itself: the browser lists it.
        QVERIFY(FakeDnsSdControl::reply(DnsSdLibrary::Add, 0, "Tollibar:Win phone"));
        AIBonjourBrowser *browser = harness.controller.bonjourBrowser();
        // Exactly one record, the phone: the program's own announcement is not in the list.
        QTRY_COMPARE(browser->currentRecords().size(), 1);
        QCOMPARE(browser->currentRecords().first().serviceName, QStringLiteral("Tollibar:Win phone"));

        switchServer(false);
        // The server pointer taken before the switch is still used here, while the controller now
        // returns null for the registrar and the browser. The local pointers to those two must not
        // be used from here on.
        QVERIFY(!server->isListening());
        QVERIFY(!harness.controller.bonjourRegistrar() && !harness.controller.bonjourBrowser());
        // One release for the registration and one for the browse.
        QCOMPARE(FakeDnsSdControl::calls().count(QStringLiteral("DNSServiceRefDeallocate")), 2);
        QTRY_COMPARE(FakeDnsSdControl::liveReferences(), 0);
        QVERIFY(harness.root->property("visible").toBool());
    }

    void withoutTheLibraryTheServerStillListens()
    {
        // The path is set before the library is unloaded and loaded again, so a copy loaded by the
        // earlier test is not kept. The variable stays set when this function ends, which matters
        // to a test added after it.
        qputenv("TOLLIBAR_DNSSD_LIBRARY", "/nonexistent/libdns_sd.so.1");
        DnsSdLibrary::unload();
        DnsSdLibrary::load();
        QVERIFY(!DnsSdLibrary::isLoaded());
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        QVERIFY(focusedContainer(harness));
        switchServer(true);
        QVERIFY(harness.controller.syncServer()->isListening());
        // Both objects exist while the server is on, even without the library; they are just
        // unregistered and empty. Null is what the controller gives after switching off.
        QVERIFY(!harness.controller.bonjourRegistrar()->isRegistered());
        QVERIFY(harness.controller.bonjourBrowser()->currentRecords().isEmpty());
        switchServer(false);
        QVERIFY(!harness.controller.syncServer()->isListening());
        QVERIFY(harness.root->property("visible").toBool());
    }
};

QTEST_MAIN(TestAnnouncementLive)
#include "tst_announcementlive.moc"
