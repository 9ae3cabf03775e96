// The bars around the task area in the real main window under Xvfb, with
// the real main window, list and scene controllers over a fixture
// database: the ribbon, the scope bar and the top bar stacked above the
// task area, and the filter bar strip at the left on Next Actions, with
// the duration list's buttons. Pictures are kept under artefacts/bars. No
// by-name look-up of the scene controller may miss on the way.

#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QStringList kFixtureTasks{QStringLiteral("BARS-TASK-1"), QStringLiteral("BARS-TASK-2")};

}

class TestBarsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void barsAroundTheTaskArea()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks(kFixtureTasks));

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodes().size() >= kFixtureTasks.size(), 20000);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        SceneTrace lookups;

        // A window taller than 600 keeps the scope bar between the ribbon
        // and the top bar, all beside the library.
        QVERIFY(root->height() > 600 * root->property("pixelScaleFactor").toDouble());
        const QRectF ribbon = sceneRect(namedItem(root, "mapExtRibbonBar"));
        const QRectF scopeBar = sceneRect(namedItem(root, "mapExtScopeBarFrame_"));
        const QRectF topBar = sceneRect(namedItem(root, "mapSideBarTop"));
        const QRectF dock = sceneRect(namedItem(root, "projectDock_"));
        QVERIFY(namedItem(root, "mapExtScopeBarFrame_")->isVisible());
        QCOMPARE(scopeBar.top(), ribbon.bottom());
        QCOMPARE(topBar.top(), scopeBar.bottom());
        QCOMPARE(scopeBar.left(), dock.right());
        QCOMPARE(ribbon.left(), 0.0);
        QCOMPARE(sceneRect(namedItem(root, "mapScrollView")).top(), topBar.bottom());
        QVERIFY(!namedItem(root, "mapFilterBar")->isVisible());
        QVERIFY(!namedItem(root, "mapExtRibbonBar")->property("enableSearchButton").toBool());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-inbox.png"))));

        // Next Actions: the date buttons in a strip at the left, the task
        // area beside it.
        harness.controller.goToUID(SpecialLists::InternalReviewNextSteps);
        QQuickItem *filterBar = namedItem(root, "mapFilterBar");
        QTRY_VERIFY_WITH_TIMEOUT(filterBar->isVisible(), 10000);
        const QRectF strip = sceneRect(filterBar);
        QCOMPARE(strip.left(), dock.right());
        QCOMPARE(strip.top(), topBar.bottom());
        QCOMPARE(strip.bottom(), qreal(window->height()));
        QCOMPARE(strip.width(), 82 * root->property("pixelScaleFactor").toDouble());
        QCOMPARE(sceneRect(namedItem(root, "mapScrollView")).left(), strip.right());
        QQuickItem *buttons = namedItem(root, "filterBarButtonList_");
        QTRY_VERIFY(buttons->property("count").toInt() > 0);
        QCOMPARE(buttons->property("currentIndex").toInt(), scene->pickerbarSelection());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-nextactions.png"))));

        // The duration list's buttons cannot expand the bar.
        harness.controller.goToUID(QStringLiteral("INTERNAL REVIEW DURATION"));
        QTRY_COMPARE(namedItem(root, "mapExtButtonFilterBar")->property("sideBarButtonType").toInt(), 1);
        QVERIFY(!namedItem(root, "mapExtButtonFilterBar")->property("isExpandable").toBool());
        harness.controller.goToUID(SpecialLists::GlobalInbox);
        QTRY_VERIFY(!filterBar->isVisible());

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestBarsLive)
#include "tst_barslive.moc"
