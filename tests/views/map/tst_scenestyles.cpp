// View styles, their scales and node styles, and the grouping, as the
// ribbon and top bar switch them.

#include "tests/views/map/scenetestfixture.h"

#include <QSignalSpy>

namespace {
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// The tests below expect projects, shared ones included, to remember their style under one key and
// the inbox under the other.
const QString kProjectsKey = QStringLiteral("taskViewDefaultStyleForProjectsRemember");
const QString kInboxKey = QStringLiteral("taskViewDefaultStyleForInboxRemember");

using Slot = void (AIActionMapWidget::*)(double);

// Lets the data tables name a slot by text. An unknown name gives a null member pointer, which
// must not be called, so a new row needs its slot in this table.
Slot slotNamed(const QString &name)
{
    static const QHash<QString, Slot> byName = {
        {"viewAsList", &AIActionMapWidget::viewAsList},       {"viewAsMindMap", &AIActionMapWidget::viewAsMindMap},
        {"viewAsWBS", &AIActionMapWidget::viewAsWBS},         {"viewAsKanban", &AIActionMapWidget::viewAsKanban},
        {"viewAsEisenhower", &AIActionMapWidget::viewAsEisenhower}, {"viewAsGantt", &AIActionMapWidget::viewAsGantt},
    };
    return byName.value(name);
}
}

// Tests of styles, scales and stored settings use a bare controller, while those that look at the
// documents' calls or at the model's rows show a list in a SceneTest. Slots are called through
// member pointers with an explicit -1.0, the value for no requested scale, because default
// arguments do not apply there.
class TestSceneStyles : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetSceneSettings(); }

    void measuresFollowScaleAndInterfaceScale_data()
    {
        // Sizes are 300 by 40 times both scales: 0.05 gives 15 by 2, and interface scale 2 gives
        // 600 by 80. The spacing of 40 does not shrink in step, as 40 times 0.05 would be 2 but 4
        // is expected.
        QTest::addColumn<int>("uiScaleSetting");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("itemWidth");
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<int>("spacing");
        QTest::newRow("p 1, scale 1") << 0 << 1.0 << 300 << 40 << 40;
        QTest::newRow("p 1, scale 0.05") << 0 << 0.05 << 15 << 2 << 4;
        QTest::newRow("p 2, scale 1") << 2 << 1.0 << 600 << 80 << 80;
    }

    void measuresFollowScaleAndInterfaceScale()
    {
        QFETCH(int, uiScaleSetting);
        QFETCH(double, scale);
        QFETCH(int, itemWidth);
        QFETCH(int, itemHeight);
        QFETCH(int, spacing);
        // Repeats the reset of init() with the row's interface scale, and does so before the
        // controller is created.
        resetSceneSettings(uiScaleSetting);
        AIActionMapWidget controller;
        QSignalSpy changed(&controller, &AIActionMapWidget::scaleFactorChanged);

        controller.setScaleFactor(scale);

        QCOMPARE(controller.itemWidth(), itemWidth);
        QCOMPARE(controller.itemHeight(), itemHeight);
        QCOMPARE(controller.itemSpacingX(), spacing);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDouble(), scale);
    }

    void styleSwitchesRememberTheStyleOfTheList_data()
    {
        // The remembered numbers are not those of ViewStyle: mind map is 0 there but remembered as
        // 2, work breakdown 1 as 3, and list 2 as 1, while Eisenhower and Gantt stay 5 and 6. The
        // context row names no key and expects nothing to be stored.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("remembered");
        QTest::newRow("gantt on a project") << "viewAsGantt" << "P1" << 0 << kProjectsKey << 6;
        QTest::newRow("eisenhower on a project") << "viewAsEisenhower" << "P1" << 0 << kProjectsKey << 5;
        QTest::newRow("mind map on a shared project") << "viewAsMindMap" << "P1" << 3 << kProjectsKey << 2;
        QTest::newRow("work breakdown in the inbox") << "viewAsWBS" << kInbox << 0 << kInboxKey << 3;
        QTest::newRow("list in the inbox") << "viewAsList" << kInbox << 0 << kInboxKey << 1;
        QTest::newRow("kanban on a context") << "viewAsKanban" << "C1" << 1 << QString() << 0;
    }

    void styleSwitchesRememberTheStyleOfTheList()
    {
        QFETCH(QString, slot);
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(int, remembered);
        AIActionMapWidget controller;
        controller.setCurrentProjectUID(list, ListKind(type));

        (controller.*slotNamed(slot))(-1.0);

        const QSettings settings = sceneSettings();
        // Checks both keys, so a style stored under the wrong one is noticed too. A missing key
        // reads as 0, which none of the remembered styles uses.
        for (const QString &stored : {kProjectsKey, kInboxKey})
            QCOMPARE(settings.value(stored).toInt(), stored == key ? remembered : 0);
    }

    // Below the smallest zoom the style's remembered scale applies.
    void requestedScaleOrTheRememberedOne_data()
    {
        // The limit is 0.25 and counts as a valid request itself: 0.25 is applied, whereas 0.1 and
        // -1.0 fall back to the 0.8 used before.
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("applied");
        QTest::newRow("below the minimum") << 0.1 << 0.8;
        QTest::newRow("at the minimum") << 0.25 << 0.25;
        QTest::newRow("no scale") << -1.0 << 0.8;
    }

    void requestedScaleOrTheRememberedOne()
    {
        QFETCH(double, requested);
        QFETCH(double, applied);
        AIActionMapWidget controller;
        controller.viewAsList(0.8);
        // Leaves the list in between, so 0.8 has to come back from what was remembered for the
        // list and not from the scale still in use.
        controller.viewAsWBS();

        controller.viewAsList(requested);

        QCOMPARE(controller.mapStyle(), ViewStyle::Tree);
        QCOMPARE(controller.scaleFactor(), applied);
    }

    void mindMapComesBackAtItsChangedScale()
    {
        AIActionMapWidget controller;
        controller.viewAsMindMap();
        QCOMPARE(controller.scaleFactor(), 0.7);
        // Changes the scale while the mind map is shown, so 0.9 replaces its initial 0.7 for the
        // next visit, although no view slot was given that number.
        controller.setScaleFactor(0.9);
        controller.viewAsList();

        controller.viewAsMindMap();

        QCOMPARE(controller.scaleFactor(), 0.9);
        QCOMPARE(controller.nodeDocument(), QStringLiteral("qrc:/QMLUI/Map/ItemViewBasic.qml"));
    }

    void listOfTheDashboardIsTheDashboardAtListScale()
    {
        AIActionMapWidget controller;
        // Sets the list scale while no dashboard is current. The same slot later picks the
        // dashboard style but still takes this 0.6.
        controller.viewAsList(0.6);
        controller.setCurrentProjectUID(QStringLiteral("INTERNAL PROJECT DASHBOARD"), ListKind::DashboardPanel);

        controller.viewAsList();

        QCOMPARE(controller.mapStyle(), ViewStyle::Dashboard);
        QCOMPARE(controller.scaleFactor(), 0.6);
        QCOMPARE(controller.numberOfPreviewLines(), 0);
    }

    void nodeStyleOfTheKanbanBoard_data()
    {
        // An invalid QVariant means the key is not written at all, which differs from a stored
        // number.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("previewLines");
        QTest::newRow("nothing stored") << QVariant() << 1;
        QTest::newRow("stored 2") << QVariant(2) << 2;
        QTest::newRow("-2 keeps the node style") << QVariant(-2) << 3;
    }

    void nodeStyleOfTheKanbanBoard()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, previewLines);
        if (stored.isValid())
            sceneSettings().setValue(QStringLiteral("kanbanViewNodeStyle"), stored);
        AIActionMapWidget controller;
        // Three differs from the 1 and 2 expected in the other rows, so the -2 row shows that
        // switching to the board left the value alone.
        controller.setNumberOfPreviewLines(3);

        controller.viewAsKanban();

        QCOMPARE(controller.numberOfPreviewLines(), previewLines);
        QCOMPARE(controller.nodeDocument(), QStringLiteral("qrc:/QMLUI/Map/ItemViewKanban.qml"));
        // The default is 2 only with 2 stored. With nothing stored it is 0 although the board
        // shows one preview line, so the two values are not interchangeable.
        QCOMPARE(controller.defaultNodeStyleForMapStyle(ViewStyle::Kanban),
                 stored.isValid() && stored.toInt() != -2 ? 2 : 0);
    }

    void switchesApplyAtOnceAndRebuildLater()
    {
        SceneTest t;
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        t.stage.clearCalls();
        QSignalSpy changed(&t.controller(), &AIActionMapWidget::actionListDisplayTypeChanged);

        t.controller().viewAsList();

        QCOMPARE(t.controller().mapStyle(), ViewStyle::Tree);
        QCOMPARE(changed.count(), 1);
        // Style and signal are there as soon as the slot returns, but no document has been called
        // yet. The rebuild needs the event loop, hence the wait on the next line.
        QVERIFY(t.stage.calls().isEmpty());
        QTRY_VERIFY(t.stage.calls().contains("mapScrollView.setupFlickableForList()"));
    }

    // The board and the matrix filter the model's rows; the outline styles
    // need them all back.
    void leavingTheBoardRebuildsTheModelRows_data()
    {
        // The start is given as a ViewStyle number: 4 kanban, 6 Gantt, 2 list. One reset is
        // expected from kanban or Gantt to an outline style, and none between two outlines or from
        // kanban to Eisenhower.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("resets");
        QTest::newRow("kanban to list") << 4 << "viewAsList" << 1;
        QTest::newRow("gantt to mind map") << 6 << "viewAsMindMap" << 1;
        QTest::newRow("list to work breakdown") << 2 << "viewAsWBS" << 0;
        QTest::newRow("kanban to eisenhower") << 4 << "viewAsEisenhower" << 0;
    }

    void leavingTheBoardRebuildsTheModelRows()
    {
        QFETCH(int, from);
        QFETCH(QString, slot);
        QFETCH(int, resets);
        SceneTest t;
        // Set before the list is shown and before the spy exists, so only resets caused by the
        // switch are counted.
        t.controller().setMapStyle(ViewStyle(from), false);
        ActionModel *shown = t.show(kInbox, ListKind::Project, listOf(kInbox));
        QSignalSpy reset(shown, &QAbstractItemModel::modelReset);

        (t.controller().*slotNamed(slot))(-1.0);

        // Compared without waiting, so the rows have to be back when the slot returns and not only
        // with the later rebuild.
        QCOMPARE(reset.count(), resets);
    }

    void scaleChangeWithReloadRebuildsAtOnce()
    {
        SceneTest t;
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.show(kInbox, ListKind::Project, listOf(kInbox));
        t.stage.clearCalls();

        // With true as second argument the rebuild happens within the call, so the checks below do
        // not wait as they must after a style switch.
        t.controller().setScaleFactor(1.2, true);

        QVERIFY(t.stage.calls().contains("mapScrollView.setupFlickableForList()"));
        QCOMPARE(t.stage.item("mapLayoutItem")->property("uiScaleFactor").toDouble(), 1.2);
    }

    // The settings and the documents hold these numbers.
    void viewStylesKeepTheirNumbers_data()
    {
        // Reordering or inserting an enumerator would give stored numbers another meaning, so each
        // value is pinned.
        QTest::addColumn<ViewStyle>("style");
        QTest::addColumn<int>("number");
        QTest::newRow("mind map") << ViewStyle::MindMap << 0;
        QTest::newRow("work breakdown") << ViewStyle::WBS << 1;
        QTest::newRow("list") << ViewStyle::Tree << 2;
        QTest::newRow("dashboard") << ViewStyle::Dashboard << 3;
        QTest::newRow("kanban") << ViewStyle::Kanban << 4;
        QTest::newRow("Eisenhower") << ViewStyle::Eisenhower << 5;
        QTest::newRow("Gantt") << ViewStyle::Gantt << 6;
    }

    void viewStylesKeepTheirNumbers()
    {
        QFETCH(ViewStyle, style);
        QFETCH(int, number);
        QCOMPARE(int(style), number);
    }

    void groupingIsStoredForReviewListsOnly_data()
    {
        // Both lists are shown with the same kinds, so it is the uid that decides whether the
        // grouping is stored.
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("stored");
        QTest::newRow("review list") << "INTERNAL REVIEW TODAY" << true;
        QTest::newRow("project") << "P1" << false;
    }

    void groupingIsStoredForReviewListsOnly()
    {
        QFETCH(QString, list);
        QFETCH(bool, stored);
        SceneTest t;
        t.show(list, ListKind::Project, listOf(list, ListKind::DashboardPanel));
        QSignalSpy settingsChanged(&t.controller(), &AIActionMapWidget::taskListSettingsChanged);

        // Both rows get the new grouping and one signal; only the storing differs.
        t.controller().applyGroupingStyle(1);

        QCOMPARE(t.controller().groupingStyle(), AIActionMapWidget::KD_GroupingStyle_ByProject);
        QCOMPARE(settingsChanged.count(), 1);
        // The key ends in the list's uid, so each review list has its own entry. contains() tells
        // a missing key from a stored value, which reading a number would not.
        QCOMPARE(sceneSettings().contains(QStringLiteral("defaultGroupingStyleFor") + list), stored);
    }
};

// The generated file follows because the test class declares Q_OBJECT in this source file.
QTEST_MAIN(TestSceneStyles)
#include "tst_scenestyles.moc"
