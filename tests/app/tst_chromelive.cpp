// The view chrome in the real main window under Xvfb, with the real main
// window and scene controllers over a new database: a password unlocks a
// level for the list and the library, the top bar names the project the
// library goes to and the library dock hides and shows again. Pictures of
// the window are kept under artefacts/chrome. No by-name look-up of the
// scene controller may miss on the way.

#include "app/fontsubstitutions.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "platform/documenttrace.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"
#include "views/dock/aiactiondockwidget.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

namespace {
// A new database with a project and a context.
bool startWithAProjectAndAContext()
{
    return startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                               {QStringLiteral("appUIScaleFactor"), 0}})
           && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                  {QStringLiteral("LIVE-PROJECT"), QStringLiteral("Garden shed")})
           && execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                  {QStringLiteral("LIVE-CONTEXT"), QStringLiteral("Phone")});
}
}

class TestChromeLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void chromeInTheRealWindow()
    {
        QVERIFY(startWithAProjectAndAContext());
        PreferencesHandler().setPasswordForLevel(QStringLiteral("shed key"), 3);

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        QTRY_VERIFY_WITH_TIMEOUT(!scene->isStartingUp(), 20000);
        SceneTrace lookups;

        // The password opens its level for the list and, a moment later,
        // for the library's trees; a wrong one tells the user.
        QCOMPARE(scene->authorizeButtonPressed(QStringLiteral("wrong")),
                 QStringLiteral("Password does not match any Authentication Level. Please verify."));
        QCOMPARE(scene->authorizeButtonPressed(QStringLiteral("shed key")), QString());
        QCOMPARE(harness.controller.listController()->authenticationLevel(), 3);
        QTRY_COMPARE(scene->projectModel()->authenticationLevel(), 3);
        QCOMPARE(scene->contextModel()->authenticationLevel(), 3);

        // The library goes to the project; the top bar names it.
        scene->goToProject(QStringLiteral("LIVE-PROJECT"));
        auto *topBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBar"));
        QTRY_COMPARE(topBar->property("projectTitle").toString(), QStringLiteral("Garden shed"));
        QCOMPARE(topBar->property("projectType").toString(), QStringLiteral("P"));
        QVERIFY(topBar->property("viewStyleSelectionEnabled").toBool());
        auto *deck = root->findChild<QQuickItem *>(QStringLiteral("menu_content_"));
        QCOMPARE(deck->property("selectedTab").toInt(), 1);
        auto *title = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBarProjectTitle"));
        QVERIFY(title && title->isVisible() && title->width() > 0);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Garden shed"));
        auto *subtitle = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBarProjectSubtitle"));
        QVERIFY(subtitle && subtitle->isVisible());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("chrome-project.png"))));

        // The dock hides and the ribbon's perspective follows.
        auto *dock = root->findChild<QQuickItem *>(QStringLiteral("projectDock_"));
        QVERIFY(dock->isVisible());
        scene->setProjectDockVisible(false);
        QTRY_VERIFY(!dock->isVisible());
        QCOMPARE(scene->qmlPerspectiveButtonState(), 1);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("MainWindow/projectDock")).toInt(), 0);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("chrome-nodock.png"))));
        scene->qmlPerspectiveButtonPressed(0);
        QTRY_VERIFY(dock->isVisible());
        scene->loadProjectDockWidth(scene->getProjectDockWidthFromSettings());
        QCOMPARE(dock->width(), 280.0);

        // Locking again gives level 0 everywhere.
        scene->deauthorizeButtonPressed();
        QCOMPARE(harness.controller.listController()->authenticationLevel(), 0);
        QTRY_COMPARE(scene->projectModel()->authenticationLevel(), 0);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestChromeLive)
#include "tst_chromelive.moc"
