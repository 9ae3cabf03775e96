// Service discovery through the stand-in DNS-SD library: the binding's
// results without the library, the registrar's exact call and its errors,
// the browser's list through sequences of replies, and objects deleted by
// their own signals.
#include "sync/aibonjourbrowser.h"
#include "sync/aibonjourregistrar.h"
#include "sync/dnssdlibrary.h"
#include "tests/sync/fakednssdcontrol.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
using Replies = QList<QVariantList>; // flags, code, name
using Names = QStringList;

const AIBonjourRecord Service{QStringLiteral("Tollibar:Win desk"), QStringLiteral("_vantorelle1._tcp"), QString()};

// Builds a record in the form a reply gives it, with a trailing dot on the type and the domain
// filled in. It therefore differs from Service in name, type and domain, and a registrar that
// wrongly took it over would show.
AIBonjourRecord found(const QString &name)
{
    return {name, QStringLiteral("_vantorelle1._tcp."), QStringLiteral("local.")};
}

// Keeps the order and any duplicates of the records, so comparing its result with a list of names
// also checks the sequence and that no name is held twice.
QStringList namesOf(const QList<AIBonjourRecord> &records)
{
    QStringList names;
    for (const AIBonjourRecord &record : records)
        names << record.serviceName;
    return names;
}
}

// The tests share the process-wide state of the binding and of the fake library: its call log, its
// live references and the faults set on it. Reading calls() also empties the log, so each
// comparison covers only the calls since the previous one.
class TestDnsSd : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as each plain test, and a failure here skips
    // the test body.
    void init() { QVERIFY(FakeDnsSdControl::install()); }

    // Runs after each row even when the row failed, so a library path set by one row can't reach
    // the next.
    void cleanup()
    {
        qunsetenv("TOLLIBAR_DNSSD_LIBRARY");
        DnsSdLibrary::unload();
    }

    // Without the library or its functions every start fails as a service
    // that is not running; the look-up is tried again once it is there.
    void withoutTheLibraryEveryStartFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("no file") << QStringLiteral("/nonexistent/libdns_sd.so.1");
        // The maths library opens without trouble but has none of the wanted functions, so this
        // row fails at the symbol look-up and the row above at opening the file.
        QTest::newRow("no such functions") << QStringLiteral("libm.so.6");
    }
    void withoutTheLibraryEveryStartFails()
    {
        QFETCH(QString, file);
        qputenv("TOLLIBAR_DNSSD_LIBRARY", file.toLocal8Bit());
        // init() has already put the fake library in place. The variable is set first, then the
        // loaded library is dropped, so that load() has to look again and meets the path of this
        // row.
        DnsSdLibrary::unload();
        DnsSdLibrary::load();
        // With no library behind them the wrappers must answer by themselves: -1 is no valid
        // descriptor, and freeing a null reference has only to return.
        QCOMPARE(DnsSdLibrary::refSockFD(nullptr), -1);
        QCOMPARE(DnsSdLibrary::processResult(nullptr), DnsSdLibrary::ServiceNotRunning);
        DnsSdLibrary::refDeallocate(nullptr);

        AIBonjourRegistrar registrar;
        QSignalSpy registrarErrors(&registrar, &AIBonjourRegistrar::error);
        registrar.registerService(Service, 4660);
        // No event loop has run since the call, so the error must be emitted from within
        // registerService itself.
        QCOMPARE(registrarErrors.size(), 1);
        QCOMPARE(registrarErrors.first().first().toInt(), DnsSdLibrary::ServiceNotRunning);
        QVERIFY(!registrar.isRegistered());
        // The expected message must be announced before the call that prints it. Qt Test also
        // fails the test if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "no service registered");
        registrar.deregisterService();

        AIBonjourBrowser browser;
        QSignalSpy browserErrors(&browser, &AIBonjourBrowser::error);
        browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        QCOMPARE(browserErrors.size(), 1);
        QCOMPARE(browserErrors.first().first().toInt(), DnsSdLibrary::ServiceNotRunning);
        // Neither start reached the fake library, although init() had installed it before the
        // unload.
        QCOMPARE(FakeDnsSdControl::calls(), QStringList());

        // The functions come: the next call finds them.
        QVERIFY(FakeDnsSdControl::install());
        // The same registrar is used again on purpose: its failed start must leave nothing behind
        // that would make this one count as a second registration. The error count stays at 1.
        registrar.registerService(Service, 4660);
        QVERIFY(registrar.isRegistered());
        QCOMPARE(registrarErrors.size(), 1);
    }

    // The exact arguments: flags and interface 0, UTF-8 texts, an empty
    // domain as null, no host, the port's bytes in network order, no text.
    void registrationHandsTheLibraryItsExactArguments_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("expectedDomain");
        // The log writes a null pointer as a bare word and a text in quotes, so the two can't be
        // confused.
        QTest::newRow("default domain") << QString() << QStringLiteral("null");
        QTest::newRow("named domain") << QStringLiteral("example.org") << QStringLiteral("\"example.org\"");
    }
    void registrationHandsTheLibraryItsExactArguments()
    {
        QFETCH(QString, domain);
        QFETCH(QString, expectedDomain);
        AIBonjourRegistrar registrar;
        QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
        // The port 0x1234 is 4660 and has two different bytes, so a missing swap on a
        // little-endian machine would log 34 12 instead of 12 34. The ü checks the encoding of the
        // name in the same way.
        registrar.registerService({QStringLiteral("Tollibar:Win Zürich"), QStringLiteral("_vantorelle1._tcp"), domain},
                                  0x1234);
        QCOMPARE(FakeDnsSdControl::calls(),
                 QStringList({QStringLiteral("DNSServiceRegister flags 0 interface 0 name \"Tollibar:Win Zürich\" "
                                             "type \"_vantorelle1._tcp\" domain %1 host null port 12 34 txt 0 "
                                             "norecord")
                                  .arg(expectedDomain),
                              QStringLiteral("DNSServiceRefSockFD")}));
        QVERIFY(registrar.isRegistered());
        QCOMPARE(registrar.registeredPort(), quint16(0x1234));
        QCOMPARE(errors.size(), 0);
        registrar.deregisterService();
        QVERIFY(!registrar.isRegistered());
        // The registration calls were taken out of the log by the comparison above, which leaves
        // the single deallocation.
        QCOMPARE(FakeDnsSdControl::calls(), QStringList{QStringLiteral("DNSServiceRefDeallocate")});
        QCOMPARE(FakeDnsSdControl::liveReferences(), 0);
    }

    // A refused start emits the library's code and keeps nothing; a start
    // without a socket emits the invalid-request code and keeps the
    // reference until it is withdrawn.
    void aFailedStartEmitsItsCode_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("kept");
        QTest::newRow("refused") << true << -65540 << false;
        QTest::newRow("no socket") << false << int(DnsSdLibrary::Invalid) << true;
    }
    void aFailedStartEmitsItsCode()
    {
        QFETCH(bool, refused);
        QFETCH(int, code);
        QFETCH(bool, kept);
        // The fault is set before either object starts, because both starts report their error
        // before they return. It holds for the registrar and for the browser alike.
        if (refused)
            FakeDnsSdControl::refuse(code);
        else
            FakeDnsSdControl::giveNoSocket(true);
        AIBonjourRegistrar registrar;
        QSignalSpy registrarErrors(&registrar, &AIBonjourRegistrar::error);
        registrar.registerService(Service, 4660);
        QCOMPARE(registrarErrors.size(), 1);
        QCOMPARE(registrarErrors.first().first().toInt(), code);
        // Being registered follows the held reference, not the success of the start: without a
        // socket an error is emitted and isRegistered() is still true.
        QCOMPARE(registrar.isRegistered(), kept);

        AIBonjourBrowser browser;
        QSignalSpy browserErrors(&browser, &AIBonjourBrowser::error);
        browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        QCOMPARE(browserErrors.size(), 1);
        QCOMPARE(browserErrors.first().first().toInt(), code);
        // Both objects are still alive here, so the row without a socket counts one reference
        // each, 2 in all, and the refused row 0.
        QCOMPARE(FakeDnsSdControl::liveReferences(), kept ? 2 : 0);
    }

    // A second registration and a second withdrawal only warn.
    void aSecondRegistrationOrWithdrawalOnlyWarns()
    {
        AIBonjourRegistrar registrar;
        registrar.registerService(Service, 4660);
        // Read only to empty the log, so that the next comparison would show any call made by the
        // second registration.
        FakeDnsSdControl::calls();
        QTest::ignoreMessage(QtWarningMsg, "Already registered a service");
        registrar.registerService(found(QStringLiteral("other")), 4661);
        QCOMPARE(FakeDnsSdControl::calls(), QStringList());
        QCOMPARE(registrar.registeredPort(), quint16(4660));
        registrar.deregisterService();
        QTest::ignoreMessage(QtWarningMsg, "no service registered");
        registrar.deregisterService();
        // Two withdrawals give one deallocation; freeing the same reference twice would be an
        // error in the library's terms.
        QCOMPARE(FakeDnsSdControl::calls(), QStringList{QStringLiteral("DNSServiceRefDeallocate")});
    }

    // The library's confirmation, read through the socket, gives the
    // record it registered; a failed one its code.
    void theConfirmationGivesTheRegisteredRecord()
    {
        AIBonjourRegistrar registrar;
        QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
        QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
        registrar.registerService(Service, 4660);
        // Until the reply is read the confirmed record is a default one, even though
        // registerService has returned.
        QCOMPARE(registrar.confirmedRecord(), AIBonjourRecord());
        // The name with "(2)" and the dotted type differ from what was asked for, so the record
        // can only pass if it is taken from the reply.
        QVERIFY(FakeDnsSdControl::reply(0, 0, "Tollibar:Win desk (2)", "_vantorelle1._tcp.", "local."));
        QVERIFY(registered.wait(5000));
        const AIBonjourRecord confirmed{QStringLiteral("Tollibar:Win desk (2)"), QStringLiteral("_vantorelle1._tcp."),
                                        QStringLiteral("local.")};
        QCOMPARE(registered.first().first().value<AIBonjourRecord>(), confirmed);
        QCOMPARE(registrar.confirmedRecord(), confirmed);

        // A failing reply after a good one emits the error alone; the count of registered signals
        // stays at 1.
        QVERIFY(FakeDnsSdControl::reply(0, -65548, ""));
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.first().first().toInt(), -65548);
        QCOMPARE(registered.size(), 1);
    }

    // Sequences of browse replies, each read through the socket notifier:
    // the signals they give and the list after them.
    void theBrowserFollowsItsReplies_data()
    {
        QTest::addColumn<Replies>("replies");
        QTest::addColumn<int>("changeSignals");
        QTest::addColumn<Names>("list");
        QTest::addColumn<int>("errors");
        const int add = DnsSdLibrary::Add, more = DnsSdLibrary::MoreComing;
        QTest::newRow("an add") << Replies{{add, 0, "A"}} << 1 << Names{"A"} << 0;
        // The second add changes nothing in the list but still gives a signal, hence 2 signals for
        // one name.
        QTest::newRow("a present record added again") << Replies{{add, 0, "A"}, {add, 0, "A"}} << 2 << Names{"A"} << 0;
        // The list goes A, then A B, then B, and stays B when the absent C is removed. That last
        // reply signals too, which makes 4.
        QTest::newRow("a present and an absent one removed")
            << Replies{{add, 0, "A"}, {add, 0, "B"}, {0, 0, "A"}, {0, 0, "C"}} << 4 << Names{"B"} << 0;
        // A reply flagged as having more behind it is taken into the list without a signal; the
        // one signal comes with B and carries both names.
        QTest::newRow("more coming, then the last") << Replies{{add | more, 0, "A"}, {add, 0, "B"}} << 1
                                                    << Names{"A", "B"} << 0;
        QTest::newRow("in the order they came") << Replies{{add | more, 0, "C"}, {add | more, 0, "A"}, {add, 0, "B"}}
                                                << 1 << Names{"C", "A", "B"} << 0;
        // The reply with a code emits an error and no change, B is not added and A stays.
        QTest::newRow("an error code") << Replies{{add, 0, "A"}, {add, -65537, "B"}} << 1 << Names{"A"} << 1;
        QTest::newRow("a 300-byte name") << Replies{{add, 0, QString(300, QLatin1Char('n'))}} << 1
                                         << Names{QString(255, QLatin1Char('n'))} << 0;
        // The first name ends in a lead byte without its continuation and the second starts with a
        // byte that UTF-8 never uses; each becomes one replacement character and the rest of the
        // name survives.
        QTest::newRow("invalid UTF-8") << Replies{{add, 0, QByteArray("caf\xc3")}, {add, 0, QByteArray("\xff" "ok")}}
                                       << 2 << Names{QStringLiteral("caf\uFFFD"), QStringLiteral("\uFFFDok")} << 0;
    }
    void theBrowserFollowsItsReplies()
    {
        QFETCH(Replies, replies);
        QFETCH(int, changeSignals);
        QFETCH(Names, list);
        QFETCH(int, errors);
        AIBonjourBrowser browser;
        QSignalSpy changes(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
        QSignalSpy failures(&browser, &AIBonjourBrowser::error);
        browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        QCOMPARE(FakeDnsSdControl::calls(),
                 QStringList({QStringLiteral("DNSServiceBrowse flags 0 interface 0 type \"_vantorelle1._tcp\" "
                                             "domain null"),
                              QStringLiteral("DNSServiceRefSockFD")}));
        for (const QVariantList &reply : replies) {
            // A byte array is passed on untouched, since going through a string would already
            // replace the invalid bytes this row is about.
            const QByteArray name = reply.at(2).type() == QVariant::ByteArray ? reply.at(2).toByteArray()
                                                                               : reply.at(2).toString().toUtf8();
            QVERIFY(FakeDnsSdControl::reply(reply.at(0).toUInt(), reply.at(1).toInt(), name));
        }
        // Waits for the sum of both signals because a row may end with either kind. The short wait
        // after it gives a surplus signal time to show before the exact counts are compared.
        QTRY_COMPARE(changes.size() + failures.size(), changeSignals + errors);
        QTest::qWait(20);
        QCOMPARE(changes.size(), changeSignals);
        QCOMPARE(failures.size(), errors);
        QCOMPARE(namesOf(browser.currentRecords()), list);
        // The list carried by the last signal must match the browser's own. This needs at least
        // one change signal in every row, as last() on an empty spy is invalid.
        QCOMPARE(namesOf(changes.last().first().value<QList<AIBonjourRecord>>()), list);
    }

    // Any device may announce itself: the list stops at its bound.
    void theListStopsAtItsBound()
    {
        AIBonjourBrowser browser;
        QSignalSpy changes(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
        browser.browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        // The loop runs one past the bound. All replies but the last say that more is coming, so
        // the whole batch gives a single signal.
        for (int i = 0; i <= AIBonjourBrowser::MaxRecords; ++i)
            FakeDnsSdControl::reply(DnsSdLibrary::Add | (i < AIBonjourBrowser::MaxRecords ? DnsSdLibrary::MoreComing : 0),
                                    0, "device " + QByteArray::number(i));
        QVERIFY(changes.wait(10000));
        QCOMPARE(browser.currentRecords().size(), AIBonjourBrowser::MaxRecords);
        QVERIFY(!namesOf(browser.currentRecords()).contains(QStringLiteral("device 1000")));
        // A removal still makes room.
        FakeDnsSdControl::reply(0, 0, "device 0");
        FakeDnsSdControl::reply(DnsSdLibrary::Add, 0, "device 1000");
        // One signal for the batch, one for the removal and one for the new add make 3.
        QTRY_COMPARE(changes.size(), 3);
        QCOMPARE(namesOf(browser.currentRecords()).last(), QStringLiteral("device 1000"));
    }

    // Deleted by a slot of its own signal, an object is not touched after
    // it, and its reference is freed once the library's call returned.
    void aSlotMayDeleteTheObjectThatSignalled()
    {
        QPointer<AIBonjourBrowser> browser = new AIBonjourBrowser;
        // The lambda runs directly inside the emission, so the browser is destroyed while it is
        // still handling a reply.
        connect(browser.data(), &AIBonjourBrowser::currentBonjourRecordsChanged, browser.data(),
                [&browser] { delete browser.data(); });
        browser->browseForServiceType(QStringLiteral("_vantorelle1._tcp"));
        FakeDnsSdControl::reply(DnsSdLibrary::Add, 0, "A");
        // Both replies are sent before the event loop runs, so B can still be waiting when the
        // signal for A deletes the browser.
        FakeDnsSdControl::reply(DnsSdLibrary::Add, 0, "B");
        QTRY_VERIFY(browser.isNull());
        QTRY_COMPARE(FakeDnsSdControl::liveReferences(), 0);

        QPointer<AIBonjourRegistrar> registrar = new AIBonjourRegistrar;
        connect(registrar.data(), &AIBonjourRegistrar::serviceRegistered, registrar.data(),
                [&registrar] { delete registrar.data(); });
        // Must be set before the registration, as the fake then confirms it without a separate
        // reply() call.
        FakeDnsSdControl::confirmRegistrations(true);
        registrar->registerService(Service, 4660);
        QTRY_VERIFY(registrar.isNull());
        QTRY_COMPARE(FakeDnsSdControl::liveReferences(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDnsSd)
#include "tst_dnssd.moc"
