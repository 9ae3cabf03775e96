// The quick-add hot key as a real X11 key grab: keys typed with xdotool on
// the X server reach the program whichever window has the focus.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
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
        resetStoresPastFirstRun();
    }

    void typedCombinationOpensQuickAdd()
    {
        MainWindowHarness window;
        MainWindowQMLIntegrated &controller = window.controller;
        QVERIFY(window.root);
        QTRY_VERIFY(window.finished());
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
