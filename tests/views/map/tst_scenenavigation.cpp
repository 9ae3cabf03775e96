// Navigation requests of the scene controller and the library dock: the
// deck is prepared before a request goes on, library choices hide the dock
// when the user asked for that, and the dock keeps its width.

#include "tests/views/map/scenetestfixture.h"

#include "data/library/projectlistmodel.h"
#include "views/kdqmlhelper.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {
// Returns the first argument of each recorded emission as text, in the order the signals were
// sent. QList::value() gives an empty variant instead of asserting when an argument is absent.
QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.value(0).toString();
    return values;
}

// Joins the first two arguments with a blank, so an emission of "P" and "P1" becomes "P P1", the
// form the request column of libraryChoices_data() uses.
QStringList requests(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.value(0).toString() + QLatin1Char(' ') + arguments.value(1).toString();
    return values;
}
}

class TestSceneNavigation : public QObject
{
    Q_OBJECT

private:
    QQuickItem *root(SceneTest &t) { return t.stage.item(QStringLiteral("mapLayoutItem")); }

private slots:
    // Qt Test runs this before each data row too, so a width, dock state or auto-hide value stored
    // by one row does not reach the next.
    void init() { resetSceneSettings(); }
    // libraryChoices() registers the window of a SceneTest local to the test function. Clearing it
    // here also covers a row that returned early on a failed check.
    void cleanup() { KDQMLHelper::setApplicationRootObject(nullptr); }

    // Both timers read the uid stored last.
    void twoQuickGoToProjectCallsSendTheSecondUid()
    {
        SceneTest t;
        QSignalSpy sent(&t.controller(), &AIActionMapWidget::goToProjectRequested);
        t.controller().goToProject(QStringLiteral("A"));
        t.controller().goToProject(QStringLiteral("B"));
        // Nothing is sent during the calls themselves; the requests go out only once the event
        // loop runs the timers.
        QCOMPARE(sent.count(), 0);
        QTRY_COMPARE(sent.count(), 2);
        // The calls are not merged into one request. The uid is read when a timer fires, not when
        // goToProject() is called, so the first request carries "B" as well.
        QCOMPARE(firstArguments(sent), (QStringList{"B", "B"}));
    }

    // The deck keeps two rows above the project in view; a project it does
    // not list only switches the tab.
    void goToProjectPreparesTheDeck_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("deep in the tree") << "P6" << true;
        QTest::newRow("first project") << "P1" << true;
        QTest::newRow("unknown") << "NO-SUCH-PROJECT" << false;
        QTest::newRow("empty") << "" << false;
    }

    void goToProjectPreparesTheDeck()
    {
        QFETCH(QString, uid);
        QFETCH(bool, scrolls);
        SceneTest t;
        for (int i = 1; i <= 6; ++i)
            t.tasks.addProject(QStringLiteral("P%1").arg(i), QStringLiteral("Project %1").arg(i));
        t.controller().reloadLibrary();
        QSignalSpy sent(&t.controller(), &AIActionMapWidget::goToProjectRequested);
        // Drops the calls recorded while the scene was built and the library reloaded, so that
        // only those of goToProject() are compared below.
        t.stage.clearCalls();

        t.controller().goToProject(uid);
        QTRY_COMPARE(sent.count(), 1);
        QCOMPARE(sent.first().value(0).toString(), uid);
        QStringList expected{"menu_content_.changeTabBarSelection(PROJECT)"};
        if (scrolls) {
            // The row is asked of the model rather than worked out from the uid, so the test does
            // not depend on where the list places its projects.
            const int row = t.controller().projectModel()->indexForUID(uid).row();
            QVERIFY(row >= 0);
            // Row 5 scrolls to index 3, while rows 0 and 1 both scroll to 0: without the lower
            // bound the first project would ask for index -2.
            expected << QStringLiteral("menu_content_.scrollToIndex(%1)").arg(qMax(row - 2, 0));
        }
        // The whole list is compared, so the tab has to change before the scroll, and an unknown
        // or empty uid must not scroll at all.
        QCOMPARE(callsStartingWith(t.stage.calls(), QStringLiteral("menu_content_")), expected);
    }

    void theOtherRequestsGoOn()
    {
        SceneTest t;
        QSignalSpy contexts(&t.controller(), &AIActionMapWidget::goToContextRequested);
        QSignalSpy dates(&t.controller(), &AIActionMapWidget::goToReviewNextStepsForDateRequested);
        QSignalSpy back(&t.controller(), &AIActionMapWidget::reloadPrevFromHistory);
        QSignalSpy forward(&t.controller(), &AIActionMapWidget::reloadNextFromHistory);
        t.stage.clearCalls();

        t.controller().goToContext(QStringLiteral("C1"));
        t.controller().goToReviewNextStepsForDate(QStringLiteral("2024-05-10 08:00:00 +0000"));
        // Both requests are delayed like goToProject(), so neither may have been sent yet.
        QCOMPARE(contexts.count() + dates.count(), 0);
        QTRY_COMPARE(contexts.count(), 1);
        QTRY_COMPARE(dates.count(), 1);
        QCOMPARE(contexts.first().value(0).toString(), QStringLiteral("C1"));
        QCOMPARE(dates.first().value(0).toString(), QStringLiteral("2024-05-10 08:00:00 +0000"));
        // The calls are not filtered here: the context request switches the tab, and the date
        // request must leave no call of its own.
        QCOMPARE(t.stage.calls(), QStringList{"menu_content_.changeTabBarSelection(CONTEXT)"});

        t.controller().goToPrevInHistory();
        t.controller().goToNextInHistory();
        t.controller().goToNextInHistory();
        // History steps are sent directly, so the counts are checked without waiting. One step
        // back and two forward would show the two signals being swapped.
        QCOMPARE(back.count(), 1);
        QCOMPARE(forward.count(), 2);
    }

    void historyCountsReachTheTopBar()
    {
        SceneTest t;
        // Two different counts, so that a mix-up of the back and forward properties is noticed.
        t.controller().setPrevHistoryCount(4);
        t.controller().setNextHistoryCount(1);
        QQuickItem *topBar = t.stage.item(QStringLiteral("mapExtTopBar"));
        QCOMPARE(topBar->property("historyCount").toInt(), 4);
        QCOMPARE(topBar->property("forwardHistoryCount").toInt(), 1);
        QCOMPARE(t.controller().prevHistoryCount(), 4);
        QCOMPARE(t.controller().nextHistoryCount(), 1);
    }

    // A library choice closes what is open and asks for the list; a focus
    // area loads as a project. The dock hides after it when asked to.
    void libraryChoices_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("autoHide");
        QTest::addColumn<bool>("ignoreAutoHide");
        // Holds the kind letter and the uid in one text; libraryChoices() cuts the uid out of it
        // again. Focus area F1 is expected with the letter P.
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("dockAfter");
        QTest::newRow("project") << "project" << 0 << false << "P P1" << true;
        QTest::newRow("context") << "context" << 0 << false << "C C1" << true;
        QTest::newRow("focus") << "focus" << 0 << false << "P F1" << true;
        QTest::newRow("project, auto-hide") << "project" << 1 << false << "P P1" << false;
        QTest::newRow("context, auto-hide") << "context" << 1 << false << "C C1" << false;
        QTest::newRow("focus, auto-hide ignored") << "focus" << 1 << true << "P F1" << true;
    }

    void libraryChoices()
    {
        QFETCH(QString, slot);
        QFETCH(int, autoHide);
        QFETCH(bool, ignoreAutoHide);
        QFETCH(QString, request);
        QFETCH(bool, dockAfter);
        // Written before the scene is built, so the value is in place whenever the controller
        // reads it.
        sceneSettings().setValue(QStringLiteral("displayLibraryUIAutohideSelection"), autoHide);
        SceneTest t;
        KDQMLHelper::setApplicationRootObject(t.stage.window.get());
        // The name projectSelectionChanged is overloaded: the call below takes a uid and a bool,
        // the signal two strings. A plain member pointer would be ambiguous.
        QSignalSpy sent(&t.controller(), qOverload<const QString &, const QString &>(
                                             &AIActionMapWidget::projectSelectionChanged));
        t.stage.clearCalls();

        // Skips the letter and the blank: "P F1" gives "F1".
        const QString uid = request.mid(2);
        if (slot == QLatin1String("project"))
            t.controller().projectSelectionChanged(uid, ignoreAutoHide);
        else if (slot == QLatin1String("context"))
            t.controller().contextSelectionChanged(uid, ignoreAutoHide);
        else
            t.controller().focusSelectionChanged(uid, ignoreAutoHide);

        QCOMPARE(requests(sent), QStringList{request});
        QVERIFY(t.stage.calls().contains(QStringLiteral("mapLayoutItem.hideAllPicker()")));
        QCOMPARE(root(t)->property("projectDockVisible").toBool(), dockAfter);
        QCOMPARE(t.controller().projectDockIsVisible(), dockAfter);
        // Hiding the dock through a library choice stores its state, unlike
        // toggleProjectDockVisible(). When the dock stays, the key must not appear at all.
        QCOMPARE(sceneSettings().contains(QStringLiteral("MainWindow/projectDock")), !dockAfter);
    }

    // Only setProjectDockVisible remembers the dock and moves the ribbon's
    // perspective buttons.
    void togglingDoesNotStore()
    {
        SceneTest t;
        QQuickItem *ribbon = t.stage.item(QStringLiteral("mapExtRibbonBar"));
        // A marker that is neither 0 nor 1, the values the dock's own buttons use, so any write to
        // the property would show.
        ribbon->setProperty("currentPerspective", 7);

        t.controller().toggleProjectDockVisible();
        QVERIFY(!t.controller().projectDockIsVisible());
        // With true the call shows the dock instead of flipping it; the second call must therefore
        // not hide it again.
        t.controller().toggleProjectDockVisible(true);
        t.controller().toggleProjectDockVisible(true);
        QVERIFY(t.controller().projectDockIsVisible());
        QVERIFY(!sceneSettings().contains(QStringLiteral("MainWindow/projectDock")));
        QCOMPARE(ribbon->property("currentPerspective").toInt(), 7);

        t.controller().setProjectDockVisible(false);
        QVERIFY(!root(t)->property("projectDockVisible").toBool());
        QCOMPARE(sceneSettings().value(QStringLiteral("MainWindow/projectDock")).toInt(), 0);
        QCOMPARE(ribbon->property("currentPerspective").toInt(), 1);
        QCOMPARE(t.controller().qmlPerspectiveButtonState(), 1);

        // The ribbon's buttons: 0 shows the library, 1 hides it, others nothing.
        t.controller().qmlPerspectiveButtonPressed(0);
        QVERIFY(t.controller().projectDockIsVisible());
        QCOMPARE(t.controller().qmlPerspectiveButtonState(), 0);
        t.controller().qmlPerspectiveButtonPressed(5);
        QVERIFY(t.controller().projectDockIsVisible());
        // Sets the reported state alone, and takes a number that belongs to neither dock button.
        t.controller().updateQMLPerspectiveButtonState(5);
        QCOMPARE(t.controller().qmlPerspectiveButtonState(), 5);

        QSignalSpy toggles(&t.controller(), &AIActionMapWidget::toggleViewLibrary);
        t.controller().toggleSideBarLeftTriggered();
        QCOMPARE(toggles.count(), 1);
    }

    void dockWidth_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("width");
        // Default and minimum grow with the scale: 280 and 240 at factor 1, 560 and 480 at factor
        // 2, and 280 × 1.5 = 420. A stored width is returned as it is unless it lies below the
        // scaled minimum, so 300 becomes 480 at factor 2.
        QTest::newRow("p 1, nothing stored") << 0 << QVariant() << 280;
        QTest::newRow("p 1, below the minimum") << 0 << QVariant(150) << 240;
        QTest::newRow("p 1, stored") << 0 << QVariant(333) << 333;
        QTest::newRow("p 2, nothing stored") << 2 << QVariant() << 560;
        QTest::newRow("p 2, below the minimum") << 2 << QVariant(300) << 480;
        QTest::newRow("p 1.5, truncated") << 1 << QVariant() << 420;
    }

    void dockWidth()
    {
        QFETCH(int, scaleSetting);
        QFETCH(QVariant, stored);
        QFETCH(int, width);
        resetSceneSettings(scaleSetting);
        // An invalid variant stands for no stored width: the key is left out, so that the default
        // is used and not the minimum.
        if (stored.isValid())
            sceneSettings().setValue(QStringLiteral("MainWindow/projectDockWidth"), stored);
        SceneTest t;
        QCOMPARE(t.controller().getProjectDockWidthFromSettings(), width);
        t.controller().loadProjectDockWidth(width);
        QCOMPARE(t.stage.item(QStringLiteral("projectDock_"))->width(), double(width));
    }

    void savedWidthIsReported()
    {
        SceneTest t;
        QSignalSpy resized(&t.controller(), &AIActionMapWidget::projectDockResized);
        // A layout update only reports the new width. saveProjectDockWidth() below reports it and
        // stores it too, hence the second signal.
        t.controller().updateLayoutForProjectDockWidth(300);
        QCOMPARE(resized.count(), 1);
        QVERIFY(!sceneSettings().contains(QStringLiteral("MainWindow/projectDockWidth")));
        t.controller().saveProjectDockWidth(310);
        QCOMPARE(resized.count(), 2);
        QCOMPARE(t.controller().getProjectDockWidthFromSettings(), 310);
    }
};

QTEST_MAIN(TestSceneNavigation)
#include "tst_scenenavigation.moc"
