// What a Network row does to the running program: the row documents made
// in the main window's own engine, their edits ended as a user ends them,
// and the real main window controller applying the proxy and driving the
// local-network server and its paired devices, with our own device.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "views/aidesktopinfoviewer.h"
#include "data/db/dbhandler.h"
#include "platform/documenttrace.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/aibonjourregistrar.h"
#include "sync/syncserver.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/testdatabase.h"
#include "tests/support/tracecapture.h"
#include "tools/syncdevice/syncdevice.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

namespace {
using Started = MainWindowHarness;

// Its picker answers a click on that segment.
void choose(QObject *row, const char *picker, int segment)
{
    // A null row gives a null control, so a row that could not be made fails at the check below
    // instead of crashing. QVERIFY returns from this helper only: the test is marked as failed,
    // but its caller runs on.
    QObject *control = row ? row->findChild<QObject *>(QLatin1String(picker)) : nullptr;
    QVERIFY(control);
    // Emitting the picker's signal by name needs no mouse event, and within one thread the
    // handlers run before the call returns, so callers can check the effect on the next line.
    // Segments count from 0. A picker without a "triggered" taking an int makes invokeMethod
    // return false.
    QVERIFY(QMetaObject::invokeMethod(control, "triggered", Q_ARG(int, segment)));
}

// The field is entered, holds the text as if typed, and the edit ends with
// Return.
void typeAndReturn(QObject *row, const QString &text)
{
    QObject *field = row ? row->findChild<QObject *>(QStringLiteral("settingsInlineTextInput")) : nullptr;
    QVERIFY(field);
    QVERIFY(QMetaObject::invokeMethod(field, "startEdit"));
    // setProperty returns false for a name the item does not declare, so a renamed property fails
    // here rather than quietly becoming a dynamic one.
    QVERIFY(field->setProperty("editText", text));
    // No key is pressed here, so the flag that marks the text as changed is set by hand before the
    // edit ends.
    QVERIFY(field->setProperty("isModified", true));
    QVERIFY(QMetaObject::invokeMethod(field, "endEdit", Q_ARG(QVariant, true)));
}

// Called before Started is built, so the program starts with these values already in place. The
// map hands them over sorted by key, not in the order written.
void storeAll(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
}

}

// Each test builds its own Started on stores that init() has reset. The application proxy, the
// dialog service and the databases belong to the whole process, so cleanup() puts them back;
// anything process-wide that a new test changes belongs there too.
class TestSettingsNetworkEffects : public QObject
{
    Q_OBJECT

    ScriptedDialogService *m_dialogs = nullptr;

    // The program's own database, with its tables.
    static void openMaster()
    {
        // The tests that pair devices call this before they build Started.
        QSqlDatabase db = TestDatabase::openEmpty(QStringLiteral("sqlite"));
        DBHandler().createSQLiteTablesOnConnection(db);
    }

    // The server switched on from its row, as the user does.
    static SyncServer *switchedOn(Started &s)
    {
        choose(s.makeSettingsRow("SettingsOptionNetworkWiFiServer"), "_inlinePicker", 1);
        return s.controller.syncServer();
    }

    // A device paired through the code and Allow, its secret.
    QByteArray pairDevice(SyncServer *server, const QString &name)
    {
        // The device lives only for this call. What outlasts it is the secret, with which a test
        // later proves itself on a new connection; an empty result means that the pairing failed,
        // so callers check for it.
        SyncDevice device;
        if (!device.connectTo(server->serverPort(), server->certificateFingerprint()))
            return QByteArray();
        const QByteArray code = device.askCode();
        // The answer has to be waiting before the code is sent, because the question comes up
        // while sendCode runs.
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        return device.sendCode(name, code);
    }

    // The list must be a QQuickItem, since the cast is not checked. Children without a deviceName,
    // or with an empty one, are passed over: an unknown property reads as an empty string.
    static QList<QQuickItem *> deviceRows(QObject *list)
    {
        QList<QQuickItem *> rows;
        for (QQuickItem *row : qobject_cast<QQuickItem *>(list)->childItems()) {
            if (!row->property("deviceName").toString().isEmpty())
                rows << row;
        }
        return rows;
    }

    // Sorted, so that a comparison does not depend on the order of the rows: "phone" comes before
    // "tablet" even when the tablet was paired first.
    static QStringList devicesShown(QObject *list)
    {
        QStringList shown;
        for (QQuickItem *row : deviceRows(list))
            shown << row->property("label").toString();
        shown.sort();
        return shown;
    }

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init()
    {
        // Runs before each data row as well, so no port text finds what the previous one stored.
        resetStoresPastFirstRun();
        // A new service for each test, so that an answer left unused by one cannot reach the next.
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
    }

    void cleanup()
    {
        // Both proxy settings are static in Qt and would otherwise carry over into the next test,
        // also after a failed one.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        DialogService::setInstance(nullptr);
        // The test's Started is a local and already destroyed here, so the connections close after
        // the window is gone.
        TestDatabase::closeAll();
    }

    // The row stores the text as typed; the proxy takes only a port
    // number, anything else as port 0.
    void portTextsThroughTheRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("port");
        QTest::newRow("8080") << "8080" << 8080;
        QTest::newRow("highest") << "65535" << 65535;
        // Read in base ten, the zero simply dropped.
        QTest::newRow("leading zero") << "03128" << 3128;
        QTest::newRow("letter after") << "80a" << 0;
        QTest::newRow("empty") << "" << 0;
        // Cut down to 16 bits this would be port 4464 (70000 - 65536), so the range has to be
        // checked before the value is narrowed.
        QTest::newRow("above the range") << "70000" << 0;
        // Narrowed without a check, this would become 65535, a valid port.
        QTest::newRow("negative") << "-1" << 0;
        // QString::toInt alone would take this and the next text as 80, so digits only is a
        // stricter rule than "converts to a number".
        QTest::newRow("plus sign") << "+80" << 0;
        QTest::newRow("leading blank") << " 80" << 0;
        QTest::newRow("hexadecimal") << "0x50" << 0;
        QTest::newRow("too long for a number") << "99999999999" << 0;
        QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa8\xd9\xa0") << 0;
    }

    void portTextsThroughTheRow()
    {
        QFETCH(QString, typed);
        QFETCH(int, port);
        // The port starts as 1, which no data row expects, so both a real port and a 0 prove that
        // the edit was applied. No connection type is stored, and the HTTP proxy checked below is
        // what that gives.
        storeAll({{"networkUseSystemProxy", 2}, {"networkManualProxyConnectionAddress", "127.0.0.1"},
                  {"networkManualProxyConnectionPort", "1"}});
        Started s;
        QTRY_VERIFY(s.finished());
        QObject *row = s.makeSettingsRow("SettingsOptionNetworkProxyConfigIPPort");

        typeAndReturn(row, typed);

        // The text is kept even where the port is refused: "80a" stays "80a" in the settings while
        // the proxy gets 0.
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("networkManualProxyConnectionPort")).toString(), typed);
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(proxy.port()), port);
    }

    // "Disabled" and "System" leave the manual values stored and unused;
    // "Manual" applies them again, the login only while it is asked for.
    void proxyChoicesApplyAtOnce()
    {
        // User and password are stored, but nothing here asks for a login, so the first choice of
        // "Manual" must leave them out.
        storeAll({{"networkManualProxyConnectionType", 1}, {"networkManualProxyConnectionAddress", "proxy.lan"},
                  {"networkManualProxyConnectionPort", "1080"}, {"networkManualProxyConnectionUser", "ada"},
                  {"networkManualProxyConnectionPassword", "pw"}});
        Started s;
        QTRY_VERIFY(s.finished());
        QObject *server = s.makeSettingsRow("SettingsOptionNetworkProxySelector");
        // Both rows name their picker "proxyTypeSelector"; choose() searches below the given row
        // only, so the two do not mix.
        QObject *login = s.makeSettingsRow("SettingsOptionNetworkProxyConfigLoginSelector");

        choose(server, "proxyTypeSelector", 2);
        QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(proxy.hostName() + ':' + QString::number(proxy.port()), QStringLiteral("proxy.lan:1080"));
        QVERIFY(proxy.user().isEmpty());
        QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());

        choose(login, "proxyTypeSelector", 1);
        // applicationProxy() returns a copy, so it is read again after each choice.
        proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.user() + ':' + proxy.password(), QStringLiteral("ada:pw"));

        choose(server, "proxyTypeSelector", 1);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // "System" and "Disabled" both leave the application proxy at NoProxy; only this flag
        // tells them apart.
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        choose(server, "proxyTypeSelector", 0);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());
        QCOMPARE(server->property("currentProxySelection").toInt(), 0);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("networkManualProxyConnectionAddress")).toString(),
                 QStringLiteral("proxy.lan"));
    }

    // A password with a line break, "=", quotes and letters beyond ASCII:
    // applied whole, kept in the secret store only, and written into no
    // file of the configuration folder and no trace line, with the trace on.
    void proxyPasswordStaysSecret()
    {
        const QString password = QString::fromUtf8("first line\nsecond=\"quoted\" 'single' \xc3\xa4\xc3\x9f\xe2\x82\xac");
        // Searched for piece by piece, because a file or trace that escapes the line break or the
        // quotes would not contain the password as a whole.
        const QStringList pieces{QStringLiteral("first line"), QStringLiteral("second="), QStringLiteral("quoted"),
                                 QString::fromUtf8("\xc3\xa4\xc3\x9f\xe2\x82\xac")};
        // The login is asked for from the start, as the password reaches the proxy only then.
        storeAll({{"networkUseSystemProxy", 2}, {"networkManualProxyConnectionType", 1},
                  {"networkManualProxyConnectionAddress", "127.0.0.1"},
                  {"networkManualProxyConnectionNeedsAuthentication", 1}});
        Started s;
        QTRY_VERIFY(s.finished());
        QObject *row = s.makeSettingsRow("SettingsOptionNetworkProxyConfigLoginPassword");
        QStringList lines;
        {
            const TraceCapture capture;
            DocumentTrace::applyRules();
            typeAndReturn(row, password);
            lines = TraceCapture::messages();
        }
        DocumentTrace::applyRules();
        // These two checks show that the trace was on and recorded both the setting and the edit.
        // Without them the search for the pieces would also pass on an empty capture.
        QVERIFY(!lines.filter(QStringLiteral("networkManualProxyConnectionPassword")).isEmpty());
        QVERIFY(!lines.filter(QStringLiteral("endEdit")).isEmpty());

        QCOMPARE(QNetworkProxy::applicationProxy().password(), password);
        QCOMPARE(SecretStore::instance()->read(QStringLiteral("networkManualProxyConnectionPassword")), password);
        QCOMPARE(row->findChild<QObject *>(QStringLiteral("settingsInlineTextInput"))->property("text").toString(),
                 password);
        // Not even the key may appear in the plain settings, whatever its value.
        QVERIFY(!rawAppSettings().contains(QStringLiteral("networkManualProxyConnectionPassword")));
        for (const QString &piece : pieces) {
            QCOMPARE(configFilesHolding(piece.toUtf8()), QStringList());
            QCOMPARE(lines.filter(piece), QStringList());
        }
    }

    // "Enabled" starts the server and announces it; "Disabled" withdraws
    // both.
    void localNetworkSwitchDrivesTheServer()
    {
        Started s;
        QTRY_VERIFY(s.finished());
        SyncServer *server = s.controller.syncServer();
        QObject *row = s.makeSettingsRow("SettingsOptionNetworkWiFiServer");
        QVERIFY(!server->isListening());

        choose(row, "_inlinePicker", 1);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("enableWiFiServer")).toInt(), 1);
        QVERIFY(server->isListening());
        // A QPointer turns null when its object is destroyed, so the check after switching off
        // proves that the registrar is deleted, not merely forgotten by the controller. No event
        // loop runs in between, so the deletion has to happen within the choice itself.
        QPointer<AIBonjourRegistrar> registrar = s.controller.bonjourRegistrar();
        QVERIFY(registrar && registrar->isRegistered());
        QCOMPARE(registrar->registeredPort(), server->serverPort());
        QCOMPARE(registrar->registeredRecord().registeredType, QStringLiteral("_vantorelle1._tcp"));

        choose(row, "_inlinePicker", 0);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("enableWiFiServer")).toInt(), 0);
        QVERIFY(!server->isListening());
        QVERIFY(registrar.isNull());
        QVERIFY(!s.controller.bonjourRegistrar());
    }

    // "Disabled" while a paired device's exchange runs ends it there and
    // then, and a device still proving itself with it.
    void switchingOffEndsTheExchange()
    {
        openMaster();
        Started s;
        QTRY_VERIFY(s.finished());
        SyncServer *server = s.controller.syncServer();
        QObject *row = s.makeSettingsRow("SettingsOptionNetworkWiFiServer");
        choose(row, "_inlinePicker", 1);
        const QByteArray secret = pairDevice(server, QStringLiteral("tablet"));
        QVERIFY(!secret.isEmpty());
        // Connects but never asks for an exchange, so it is still unproven when the server goes
        // off.
        SyncDevice waiting;
        QVERIFY(waiting.connectTo(server->serverPort(), server->certificateFingerprint()));
        SyncDevice device;
        QVERIFY(device.connectTo(server->serverPort(), server->certificateFingerprint()));
        QVERIFY(device.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));
        QElapsedTimer clock;
        clock.start();
        choose(row, "_inlinePicker", 0);
        QVERIFY(device.waitClosed());
        QVERIFY(waiting.waitClosed());
        // The time is only reported; the limit is whatever waitClosed() allows.
        qInfo("the exchange ended %lld ms after the switch", clock.elapsed());
        // Nothing more of the exchange may arrive once the switch is off.
        QVERIFY(!device.unread().contains("<SYNC"));
    }

    // An address that keeps failing its proofs is told once in the main
    // window's notice.
    void strangerIsToldInTheNotice()
    {
        openMaster();
        Started s;
        QTRY_VERIFY(s.finished());
        SyncServer *server = switchedOn(s);
        // A real pairing first, so that the guesses below use a known name and fail on the secret
        // alone.
        QVERIFY(!pairDevice(server, QStringLiteral("tablet")).isEmpty());
        for (int i = 0; i < 5; ++i) {
            SyncDevice guesser;
            QVERIFY(guesser.connectTo(server->serverPort(), server->certificateFingerprint(),
                                      QHostAddress(QStringLiteral("127.0.0.9"))));
            QVERIFY(guesser.getSync(QStringLiteral("tablet"), QByteArray(32, 'x')).isEmpty());
        }
        QVERIFY(s.controller.noticeWindow());
        QLabel *label = s.controller.noticeWindow()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("A device at 127.0.0.9 tried to synchronise without being paired."));
    }

    // Each paired device has its row below the switch; Remove takes it
    // off the list, and its next exchange is refused while another
    // device's goes on.
    void pairedDevicesAreListedAndRemovable()
    {
        openMaster();
        Started s;
        QTRY_VERIFY(s.finished());
        SyncServer *server = switchedOn(s);
        const QByteArray tablet = pairDevice(server, QStringLiteral("tablet"));
        const QByteArray phone = pairDevice(server, QStringLiteral("phone"));
        QVERIFY(!tablet.isEmpty() && !phone.isEmpty());
        QObject *list = s.makeSettingsRow("SettingsOptionNetworkSyncDevices");
        QVERIFY(list);
        // Polled, as the rows may appear after the list is made. Pairing alone does not count as
        // an exchange, hence "never".
        QTRY_COMPARE(devicesShown(list), (QStringList{QStringLiteral("phone (last exchange: never)"),
                                                      QStringLiteral("tablet (last exchange: never)")}));
        QObject *tabletRow = nullptr;
        for (QQuickItem *row : deviceRows(list)) {
            // Matched by deviceName, because the label also carries the time of the last exchange.
            if (row->property("deviceName").toString() == QLatin1String("tablet"))
                tabletRow = row;
        }
        QVERIFY(tabletRow);
        QObject *remove = tabletRow->findChild<QObject *>(QStringLiteral("removeButton"));
        QVERIFY(remove);
        QVERIFY(QMetaObject::invokeMethod(remove, "triggered", Q_ARG(int, 0)));
        QTRY_COMPARE(devicesShown(list), QStringList{QStringLiteral("phone (last exchange: never)")});

        SyncDevice removed;
        QVERIFY(removed.connectTo(server->serverPort(), server->certificateFingerprint()));
        // The secret is the one that pairing gave out. The connection itself still succeeds; the
        // refusal shows as an empty answer to the exchange.
        QVERIFY(removed.getSync(QStringLiteral("tablet"), tablet).isEmpty());
        SyncDevice kept;
        QVERIFY(kept.connectTo(server->serverPort(), server->certificateFingerprint()));
        QVERIFY(kept.getSync(QStringLiteral("phone"), phone).contains("<SYNC"));
    }
};

// With widgets linked, as the notice's QLabel needs, this makes a QApplication. The include below
// brings in the moc output for a Q_OBJECT class declared in a .cpp.
QTEST_MAIN(TestSettingsNetworkEffects)

#include "tst_settingsnetworkeffects.moc"
