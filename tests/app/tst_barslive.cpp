// The bars around the task area in the real main window under Xvfb, with
// the real main window, list and scene controllers over a fixture
// database: the ribbon, the scope bar and the top bar stacked above the
// task area, and the filter bar strip at the left on Next Actions, with
// the duration list's buttons; real clicks on the floating add button and
// zoom pill; the library's search field typed into and cleared through
// the X server; and the action bar, which no document places, in a host of
// the test's own inside the real window, its buttons clicked through the X
// server. Pictures are kept under artefacts/bars. No by-name look-up of
// the scene controller may miss on the way.

#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/views/scenestage.h"

#include <QQmlComponent>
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

// The warnings that name the document.
QStringList warningsOf(const QmlWarningGuard &guard, const QString &document)
{
    return guard.warnings().filter(document);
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

    // The bar along the bottom of the real window in the test's host:
    // Duplicate Task duplicates the selected task and Add Subtask adds one,
    // both read back from the database; the scene controller's by-name
    // calls reach Authorize and the style picker; the status frame, the
    // cloud account and the share button open the log-in and share pickers
    // at the button, without a script error.
    void actionBarInAHost()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOnFixtureTasks();
        QQuickWindow *window = harness ? exposedWindow(*harness) : nullptr;
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root && focusWindow(window));
        AIActionMapWidget *scene = harness->controller.sceneController();
        QmlWarningGuard guard;
        guard.watch(&harness->engine);

        QQmlComponent component(&harness->engine,
                                QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/ActionBarHost.qml")));
        std::unique_ptr<QQuickItem> host(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(host, qPrintable(component.errorString()));
        host->setParent(root);
        host->setParentItem(root);
        host->setProperty("pixelScaleFactor", root->property("pixelScaleFactor"));
        host->setWidth(root->width());
        host->setY(root->height() - host->height());
        host->setZ(1000);
        auto *bar = host->property("bar").value<QQuickItem *>();
        QVERIFY(bar);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("bars-actionbar.png"))));

        const QString named = QStringLiteral("select count(*) from aiitems where name = ?");
        const QString first = QStringLiteral("Fixture task 1");
        QCOMPARE(scalar(named, {first}).toInt(), 1);
        scene->selectItemByUID(kFixtureTasks.first(), false);
        QTRY_COMPARE(scene->currentUID(), kFixtureTasks.first());
        QVERIFY(clickOn(shownItem(bar, "duplicateButton")));
        QTRY_COMPARE_WITH_TIMEOUT(scalar(named, {first}).toInt(), 2, 5000);
        scene->endEdit(true);

        const QString all = QStringLiteral("select count(*) from aiitems");
        const int before = scalar(all).toInt();
        QVERIFY(clickOn(shownItem(bar, "addSubtaskButton")));
        QTRY_COMPARE_WITH_TIMEOUT(scalar(all).toInt(), before + 1, 5000);
        scene->endEdit(true);
        QCOMPARE(host->property("asked").toStringList(), QStringList());

        QQuickItem *authorize = shownItem(bar, "authorizeButton");
        QQuickItem *picker = shownItem(bar, "uiStylePickerButton");
        scene->setEnabled(AIActionMapWidget::authorizeButton, false);
        scene->setChecked(AIActionMapWidget::authorizeButton, true);
        scene->setEnabled(AIActionMapWidget::uiStylePickerButton, false);
        QCOMPARE(authorize->property("enabled").toBool(), false);
        QCOMPARE(authorize->property("checked").toBool(), true);
        QCOMPARE(picker->property("enabled").toBool(), false);
        QCOMPARE(shownItem(picker, "barButtonImage")->opacity(), 0.5);
        scene->setEnabled(AIActionMapWidget::uiStylePickerButton, true);
        QVERIFY(clickOn(picker));
        QTRY_COMPARE(host->property("asked").toStringList(), QStringList{QStringLiteral("style")});

        // The status frame and the two cloud buttons open their pickers
        // above the bar, pointing at the button.
        const struct
        {
            const char *clicked;
            const char *button;
            const char *picker;
            const char *asked;
        } clouds[] = {{"privateCloudStatusRect", "privateCloudButton", "cloudLoginPicker", nullptr},
                      {"privateCloudButton", "privateCloudButton", "cloudLoginPicker", "login"},
                      {"shareButton", "shareButton", "cloudSharePicker", "share"}};
        QStringList asked{QStringLiteral("style")};
        for (const auto &cloud : clouds) {
            QQuickItem *button = shownItem(bar, cloud.button);
            QVERIFY2(button, cloud.button);
            // The button's centre on the bar's top edge.
            const QPointF anchor(button->mapToItem(root, QPointF(button->width() / 2, 0)).x(),
                                 bar->mapToItem(root, QPointF(0, 0)).y());
            QVERIFY(clickOn(shownItem(bar, cloud.clicked)));
            if (cloud.asked)
                asked << QLatin1String(cloud.asked);
            QTRY_COMPARE(host->property("asked").toStringList(), asked);
            QQuickItem *picker = root->findChild<QQuickItem *>(QLatin1String(cloud.picker));
            QVERIFY2(picker, cloud.picker);
            QTRY_VERIFY2(picker->isVisible(), cloud.clicked);
            QVERIFY(picker->property("showHandle").toBool());
            QCOMPARE(picker->property("direction").toInt(), 1);
            const QPointF pointed = picker->parentItem()->mapToItem(
                root, QPointF(picker->property("pointToX").toReal(), picker->property("pointToY").toReal()));
            QVERIFY2(qAbs(pointed.x() - anchor.x()) <= 1 && qAbs(pointed.y() - anchor.y()) <= 1,
                     qPrintable(QStringLiteral("%1 points at %2,%3, the button's top centre is %4,%5")
                                    .arg(QLatin1String(cloud.picker)).arg(pointed.x()).arg(pointed.y())
                                    .arg(anchor.x()).arg(anchor.y())));
            const QRectF frame = picker->mapRectToItem(root, QRectF(0, 0, picker->width(), picker->height()));
            QVERIFY(qAbs(frame.bottom() - pointed.y()) <= 1);
            QVERIFY(frame.left() <= pointed.x() && pointed.x() <= frame.right());
            QVERIFY(nextFrame(window));
            QVERIFY(window->grabWindow().save(
                artefact(QStringLiteral("bars-actionbar-%1.png").arg(QLatin1String(cloud.clicked)))));
            picker->setVisible(false);
        }
        QVERIFY2(warningsOf(guard, QStringLiteral("ActionBar")).isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestBarsLive)
#include "tst_barslive.moc"
