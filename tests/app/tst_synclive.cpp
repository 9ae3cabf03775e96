// The local-network sync in the real main window under Xvfb, in a network
// namespace of its own, with our device over TLS on loopback: "+FIRST
// SYNC" shows the code in the alert window, the code the device sends back
// brings the program's own question, answered with a real click on Allow,
// the secret it gives is proved, the device's push is in the database and
// in the reloaded list. Pictures are kept under artefacts/sync.

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "sync/syncserver.h"
#include "tests/app/dialogfixture.h"
#include "tests/app/livefixture.h"
#include "tests/sync/scriptedpeer.h"
#include "views/aialertviewer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestSyncLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        AlertPresenter::setFactory([] { return std::make_unique<AIAlertViewer>(); });
    }
    void cleanupTestCase() { AlertPresenter::setFactory({}); }

    void aDevicePairsAndSynchronises()
    {
        QVERIFY(startOnNewDatabase({}));
        DialogService::setInstance(nullptr);
        MainWindowHarness harness(mainDocument());
        QVERIFY(exposedWindow(harness));
        PreferencesHandler::storeSetting(QStringLiteral("enableWiFiServer"), 1);
        emit globalPreferencesHandler()->wifiSettingsChanged();
        SyncServer *server = harness.controller.syncServer();
        QVERIFY(server->isListening());

        ScriptedPeer peer;
        QVERIFY(peer.connectTo(server->serverPort(), server->certificateFingerprint()));
        const QByteArray code = peer.askCode();
        QCOMPARE(code.size(), 4);
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(artefact(QStringLiteral("code.png")));

        QObject *dialog = dialogNamed(harness, "messageDialog_");
        QVERIFY(dialog);
        QString asked;
        WhenShown user([dialog] { return dialog; }, [&asked](QObject *shown, QQuickWindow *window) {
            asked = shown->property("informativeText").toString();
            window->grabWindow().save(artefact(QStringLiteral("ask.png")));
            clickOn(partOf(shown, "confirmButton"));
        });
        const QByteArray secret = peer.sendCode(QStringLiteral("tablet"), code);
        QVERIFY(!secret.isEmpty());
        QVERIFY(user.acted);
        QVERIFY2(asked.contains(QStringLiteral("tablet")) && asked.contains(QString::fromLatin1(code))
                     && asked.contains(QStringLiteral("127.0.0.1")),
                 qPrintable(asked));
        QVERIFY(peer.getSync(QStringLiteral("tablet"), secret).contains("<SYNC"));

        peer.send("+PUSH SYNC\n<!DOCTYPE SYNC>\n<SYNC Sender=\"ME\" Version=\"1.1\"><INSERT_UPDATE><aiitems>\n"
                  "<RECORD uid=\"live-1\" name=\"Pushed from the tablet\" aiprojects_uid=\"GLOBAL INBOX\"/>\n"
                  "</aiitems></INSERT_UPDATE></SYNC>\n-PUSH SYNC\n");
        QVERIFY(!peer.readUntil("-REQUEST ATTACHMENTS").isEmpty());
        peer.send("+GET ATTACHMENTS\n");
        QVERIFY(!peer.readUntil("+PUSH ATTACHMENTS").isEmpty());
        peer.send("-PUSH ATTACHMENTS\n");
        QVERIFY(peer.waitClosed());

        QCOMPARE(scalar(QStringLiteral("select name from aiitems where uid = ?"), {QStringLiteral("live-1")}).toString(),
                 QStringLiteral("Pushed from the tablet"));
        QCOMPARE(scalar(QStringLiteral("select success from aisync where syncpartner = ?"), {QStringLiteral("tablet")})
                     .toString(),
                 QStringLiteral("YES"));
        QTest::qWait(500);
        exposedWindow(harness)->grabWindow().save(artefact(QStringLiteral("reloaded.png")));
    }
};

QTEST_MAIN(TestSyncLive)
#include "tst_synclive.moc"
