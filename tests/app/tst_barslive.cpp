// The bars around the task area in the real main window under Xvfb, with
// the real main window, list and scene controllers over a fixture
// database: the ribbon, the scope bar and the top bar stacked above the
// task area, and the filter bar strip at the left on Next Actions, with
// the duration list's buttons; real clicks on the floating add button and
// zoom pill; the library's search field typed into and cleared through
// the X server. Pictures are kept under artefacts/bars. No by-name look-up of
// the scene controller may miss on the way.

#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {

const QStringList kFixtureTasks{QStringLiteral("BARS-TASK-1"), QStringLiteral("BARS-TASK-2")};

// The program's window on a new database with the fixture tasks, shown
// with its task rows; null if it did not get there.
std::unique_ptr<MainWindowHarness> openOnFixtureTasks()
{
    if (!startOnNewDatabase({}) || !addInboxTasks(kFixtureTasks))
        return nullptr;
    auto harness = std::make_unique<MainWindowHarness>(mainDocument());
    QQuickWindow *window = exposedWindow(*harness);
    AIActionMapWidget *scene = harness->controller.sceneController();
    if (!window || !mapLayoutItem(window)
        || !QTest::qWaitFor([scene] { return scene->nodes().size() >= kFixtureTasks.size(); }, 20000))
        return nullptr;
    return harness;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

}

class TestBarsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void barsAroundTheTaskArea()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOnFixtureTasks();
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness->controller.sceneController();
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
        harness->controller.goToUID(SpecialLists::InternalReviewNextSteps);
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
        harness->controller.goToUID(QStringLiteral("INTERNAL REVIEW DURATION"));
        QTRY_COMPARE(namedItem(root, "mapExtButtonFilterBar")->property("sideBarButtonType").toInt(), 1);
        QVERIFY(!namedItem(root, "mapExtButtonFilterBar")->property("isExpandable").toBool());
        harness->controller.goToUID(SpecialLists::GlobalInbox);
        QTRY_VERIFY(!filterBar->isVisible());

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Real clicks through the X server: the add button makes one top-level
    // task once the double-click interval has passed; in the mind map the
    // zoom pill's "+" redraws the map at 110 % and the pill reads it.
    void floatingButtons()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOnFixtureTasks();
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness->controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        SceneTrace lookups;
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());

        const QString topLevel = QStringLiteral("select count(*) from aiitems where coalesce(super_uid, '') = ''");
        const int before = scalar(topLevel).toInt();
        QQuickItem *addButton = namedItem(root, "floatingActionButton");
        QVERIFY(addButton->isVisible());
        QVERIFY(clickOn(addButton));
        QTRY_COMPARE_WITH_TIMEOUT(scalar(topLevel).toInt(), before + 1, 5000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), before + 1);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-added.png"))));
        scene->endEdit(true);

        // The pill shows in the mind map, which opens at its own 70 %.
        QQuickItem *pill = namedItem(root, "floatingZoomButton");
        QQuickItem *label = namedItem(root, "floatingZoomButtonLabel_");
        scene->viewAsMindMap();
        QTRY_VERIFY(pill->isVisible());
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("70%"));
        scene->setScaleFactor(1.0, true);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("100%"));
        QVERIFY(clickOn(namedItem(root, "floatingZoomInMouseArea_")));
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("110%"));
        QCOMPARE(scene->scaleFactor(), 1.1);
        QCOMPARE(root->property("uiScaleFactor").toDouble(), 1.1);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-mindmap-110.png"))));

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Typing through the X server narrows the library's Projects tab at
    // each key; a click on the field's clear button shows the whole tab
    // again and leaves the field passive.
    void librarySearchField()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addLibraryProjects({QStringLiteral("Garden"), QStringLiteral("Garage door"),
                                    QStringLiteral("Taxes"), QStringLiteral("Cigars"), QStringLiteral("Agenda")}));
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(focusWindow(window));
        auto *list = deck->property("menuGridView").value<QQuickItem *>();
        QVERIFY(clickOn(shownItem(deck, "menu_left_projectTab_")));
        QTRY_COMPARE(deck->property("selectedTab").toInt(), 1);
        const QStringList all = libraryRowNames(list);
        QVERIFY(all.contains(QStringLiteral("Taxes")));

        QQuickItem *field = shownItem(deck, "rootScrollViewDynamicHeaderSearchField_");
        QVERIFY(field);
        QQuickItem *input = shownItem(field, "searchFieldInput");
        QQuickItem *clear = shownItem(field, "searchFieldResetButton");
        QVERIFY(clickOn(field));
        QTRY_VERIFY(input->hasActiveFocus());
        const struct
        {
            const char *key;
            QStringList rows;
        } keys[] = {
            {"g", {QStringLiteral("Agenda"), QStringLiteral("Cigars"), QStringLiteral("Garage door"),
                   QStringLiteral("Garden")}},
            {"a", {QStringLiteral("Cigars"), QStringLiteral("Garage door"), QStringLiteral("Garden")}},
            {"r", {QStringLiteral("Cigars"), QStringLiteral("Garage door"), QStringLiteral("Garden")}},
            {"d", {QStringLiteral("Garden")}},
        };
        for (const auto &key : keys) {
            QVERIFY(xdotool({QStringLiteral("type"), QLatin1String(key.key)}));
            QTRY_COMPARE(sorted(libraryRowNames(list)), key.rows);
            QVERIFY(input->hasActiveFocus());
        }
        QCOMPARE(input->property("text").toString(), QStringLiteral("gard"));
        QVERIFY(clear->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-library-search.png"))));

        QVERIFY(clickOn(clear));
        QTRY_COMPARE(libraryRowNames(list), all);
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!input->isVisible());
        QVERIFY(!clear->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-library-search-cleared.png"))));
    }
};

QTEST_MAIN(TestBarsLive)
#include "tst_barslive.moc"
