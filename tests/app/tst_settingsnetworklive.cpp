// The Network and Security settings panels in the real main window under
// Xvfb, opened in the backstage and used with real clicks and keys sent by
// xdotool. Network: a manual SOCKS5 proxy with a login, typed into the
// rows, carries the program's next request with those credentials (the
// stand-in proxy's log); "System" sends it past the proxy. Security: the
// universal password set twice in the entries is kept as a salted digest
// only, and then opens a level-99 task in the authorize pop-over, a wrong
// one does not. Pictures are kept under artefacts/settings-network.

#include "app/kdupdatemanager.h"
#include "app/preferenceshandler.h"
#include "platform/serviceaddresses.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/standinserver.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kLockedTask = QStringLiteral("LIVE-LOCKED-99");
const QString kUpdatePath = QStringLiteral("/cloud/check/kdlatestversion.php?PLATFORM=WINDOWS");

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// The backstage's settings at that section, slid in; null otherwise.
QQuickItem *openSettingsPanel(QQuickItem *root, AIActionMapWidget *scene, const QString &section, const char *panelName)
{
    QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
    if (!loader || !QTest::qWaitFor([loader] { return loader->property("item").value<QQuickItem *>(); }, 20000))
        return nullptr;
    scene->showPreferences(section);
    auto *settings = loader->property("item").value<QQuickItem *>()->property("sectionSettings").value<QQuickItem *>();
    QQuickItem *panel = child(settings, panelName);
    auto slidIn = [settings, panel] {
        return settings->isVisible() && settings->x() == 0 && panel->isVisible() && panel->x() == 0;
    };
    if (!panel || !QTest::qWaitFor(slidIn, 5000) || !nextFrame(root->window()))
        return nullptr;
    return panel;
}

// A click on the field of that row, the text typed and Return.
bool typeIntoRow(QQuickItem *panel, const char *document, const QString &text)
{
    return clickWhenSettled([&] { return visualItem(settingsRow(panel, document), "textPreview"); })
           && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
           && xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

// The Security panel's password entry of that caption.
QQuickItem *passwordEntry(QQuickItem *panel, const QString &caption)
{
    for (QQuickItem *row : panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"))) {
        if (QLatin1String(row->metaObject()->className()).startsWith(QLatin1String("SettingsOptionSecurityEnterPassword_"))
            && row->property("label").toString() == caption)
            return row;
    }
    return nullptr;
}

// A click on that entry and the text typed, with no Return.
bool typeIntoEntry(QQuickItem *panel, const QString &caption, const QString &text)
{
    return clickWhenSettled([&] { return visualItem(passwordEntry(panel, caption), "textPreview"); })
           && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// The panel's column turned by the wheel until the row is wholly shown.
bool scrollIntoView(QQuickItem *panel, QQuickItem *row)
{
    QQuickItem *view = child(panel, "settingsMenuScrollview");
    if (!view || !row || !pointerTo(view->mapToGlobal(QPointF(view->width() / 2, view->height() / 2)).toPoint()))
        return false;
    auto shown = [view, row] { return row->mapToItem(view, QPointF(0, row->height())).y() <= view->height(); };
    for (int turn = 0; turn < 20 && !shown(); ++turn) {
        xdotool({QStringLiteral("click"), QStringLiteral("5")});
        QTest::qWait(100);
    }
    return shown();
}

bool chooseSegment(QQuickItem *panel, const char *document, int segment)
{
    return clickWhenSettled([&] { return settingsSegment(settingsRow(panel, document), segment); });
}

// The program's update check, as its next request; true once answered.
bool checkForUpdate()
{
    KDUpdateManager manager;
    QSignalSpy finished(manager.networkAccessManager(), &QNetworkAccessManager::finished);
    manager.checkForUpdate(false);
    return finished.wait(10000);
}
}

class TestSettingsNetworkLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        // The system's configuration here is the environment's: none.
        for (const char *name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
    }

    void cleanup()
    {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // The update service is named by a host only the proxy knows: Qt takes
    // no proxy to a loopback address.
    void manualProxyFromThePanel()
    {
        StandInServer proxy;
        proxy.body = R"({"release":"4.9.54.0"})";
        const QString service = QStringLiteral("http://updates.test:8123");
        QVERIFY(startOnNewDatabase({{ServiceAddresses::settingsKey(QStringLiteral("update")), service}}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickItem *panel = openSettingsPanel(root, harness.controller.sceneController(), QStringLiteral("NETWORK"),
                                              "settingsPanelNetwork_");
        QVERIFY(panel);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("network-open.png"))));

        QVERIFY(chooseSegment(panel, "SettingsOptionNetworkProxySelector", 2));
        QVERIFY(chooseSegment(panel, "SettingsOptionNetworkProxyConfigType", 1));
        QVERIFY(typeIntoRow(panel, "SettingsOptionNetworkProxyConfigIPAddress", QStringLiteral("127.0.0.1")));
        QVERIFY(typeIntoRow(panel, "SettingsOptionNetworkProxyConfigIPPort", QString::number(proxy.port())));
        QVERIFY(chooseSegment(panel, "SettingsOptionNetworkProxyConfigLoginSelector", 1));
        QVERIFY(typeIntoRow(panel, "SettingsOptionNetworkProxyConfigLoginUser", QStringLiteral("ada")));
        QVERIFY(scrollIntoView(panel, settingsRow(panel, "SettingsOptionNetworkProxyConfigLoginPassword")));
        QVERIFY(typeIntoRow(panel, "SettingsOptionNetworkProxyConfigLoginPassword", QStringLiteral("s3cret!")));
        QTRY_COMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("s3cret!"));
        QTest::qWait(50);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("network-manual.png"))));
        QCOMPARE(visualItem(settingsRow(panel, "SettingsOptionNetworkProxyConfigLoginPassword"), "textPreview")
                     ->property("text").toString(),
                 QString(7, QChar(0x2022)));

        QVERIFY(checkForUpdate());
        QCOMPARE(proxy.log, QStringList({"user ada:s3cret!", "SOCKS5 updates.test:8123", "GET " + kUpdatePath}));
        QVERIFY(configFilesHolding("s3cret!").isEmpty());

        // "System": the manual rows go, and the request passes the proxy by.
        QVERIFY(chooseSegment(panel, "SettingsOptionNetworkProxySelector", 1));
        QTRY_VERIFY(!settingsRow(panel, "SettingsOptionNetworkProxyConfigIPAddress")->isVisible());
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        proxy.log.clear();
        checkForUpdate();
        QCOMPARE(proxy.log, QStringList());
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("network-system.png"))));
    }

    void universalPasswordFromThePanel()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks({kLockedTask})
                && execBound(QStringLiteral("update aiitems set protectionlevel = 99 where uid = ?"), {kLockedTask}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *panel = openSettingsPanel(root, scene, QStringLiteral("SECURITY"), "settingsPanelSecurity_");
        QVERIFY(panel);
        QQuickItem *button = visualItem(settingsRow(panel, "SettingsOptionSecuritySetOrChangePassword"),
                                        "settingsButton1");
        QCOMPARE(button->property("segmentTitle").toString(), QStringLiteral("Set Password"));

        QVERIFY(clickOn(button));
        QVERIFY(typeIntoEntry(panel, QStringLiteral("New Password"), QStringLiteral("pw1!")));
        QVERIFY(typeIntoEntry(panel, QStringLiteral("Confirm Password"), QStringLiteral("pw1!")));
        QVERIFY(!passwordEntry(panel, QStringLiteral("Current Password"))->isVisible());
        QVERIFY(clickOn(visualItem(settingsRow(panel, "SettingsOptionSecuritySavePassword"), "settingsButton1")));
        QQuickItem *status = visualItem(settingsRow(panel, "SettingsOptionSecurityStatus"), "settingsLabelTitle");
        QTRY_COMPARE(status->property("text").toString(), QStringLiteral("Password updated."));
        QCOMPARE(button->property("segmentTitle").toString(), QStringLiteral("Change Password"));
        QTest::qWait(50);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("security-updated.png"))));

        const QString stored = rawAppSettings().value(QStringLiteral("PWLevel99")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^pbkdf2-sha256\\$100000\\$[A-Za-z0-9+/=]+\\$[A-Za-z0-9+/=]+$"))
                     .match(stored).hasMatch(),
                 qPrintable(stored));
        QCOMPARE(configFilesHolding("pw1!"), QStringList());

        // The authorize pop-over: "pw2!" is refused, "pw1!" opens level 99.
        // A click beside the panel closes the backstage.
        QVERIFY(clickAt(root->mapToGlobal(QPointF(10, root->height() / 2)).toPoint()));
        QTRY_VERIFY(!child(root, "mapExtRibbonBackstageLoader_")->isVisible());
        QVERIFY(!scene->nodeForUID(kLockedTask));
        QQuickItem *picker = namedItem(root, "authorizePicker");
        picker->setVisible(true);
        QVERIFY(clickWhenSettled([&] { return namedItem(picker, "inputPasswordTextField"); }));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("pw2!")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("message").toString(),
                     QStringLiteral("Password does not match any Authentication Level. Please verify."));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("pw1!")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(picker->property("authenticationLevel").toInt(), 99);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kLockedTask), 10000);
        QTest::qWait(50);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("security-unlocked.png"))));
    }
};

QTEST_MAIN(TestSettingsNetworkLive)
#include "tst_settingsnetworklive.moc"
