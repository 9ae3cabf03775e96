// The quick-add hot key as a real X11 key grab: keys typed with xdotool on
// the X server reach the program whichever window has the focus.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "tests/app/appfixture.h"
#include "views/aiquickaddinspector.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QtTest>

namespace {
bool typeKeys(const QString &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}
}

class TestGlobalHotkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
        QmlTypes::registerAll();
        resetAppStores();
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    }

    void typedCombinationOpensQuickAdd()
    {
        MainWindowQMLIntegrated controller;
        QQmlApplicationEngine engine;
        controller.setEngine(&engine);
        connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
        engine.load(QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/RecordingMainWindow.qml")));
        QObject *root = engine.rootObjects().value(0);
        QVERIFY(root);
        QTRY_VERIFY(root->property("visible").toBool());
        AIQuickAddInspector *quickAdd = controller.quickAddInspector();
        QVERIFY(!quickAdd->isVisible());

        QVERIFY(typeKeys(QStringLiteral("ctrl+shift+a")));
        QTRY_VERIFY(quickAdd->isVisible());
        quickAdd->hide();

        // A changed combination gives the old one back to the system.
        PreferencesHandler::storeSetting(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("B"));
        controller.setGlobalHotkey();
        QVERIFY(typeKeys(QStringLiteral("ctrl+shift+a")));
        QTest::qWait(300);
        QVERIFY(!quickAdd->isVisible());
        QVERIFY(typeKeys(QStringLiteral("ctrl+shift+b")));
        QTRY_VERIFY(quickAdd->isVisible());
    }
};

QTEST_MAIN(TestGlobalHotkey)
#include "tst_globalhotkey.moc"
