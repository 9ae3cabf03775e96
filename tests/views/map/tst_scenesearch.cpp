// The search field, the top bar's filter options and the scope bar, as the
// model builders and the documents use them on the stub main window.

#include "sync/aicloudlogininspectorhandler.h"
#include "tests/views/map/scenetestfixture.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {
// kEverything is passed as the uid of the list to show. The other two are answers of the filter
// look-ups: kAll for the first row, kNone for the second row of the contexts.
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kAll = QStringLiteral("INTERNAL DISPLAY ALL");
const QString kNone = QStringLiteral("INTERNAL DISPLAY NONE");

// The projects of the model's rows in row order, each once.
QStringList projectsInRowOrder(const ActionModel *model)
{
    QStringList uids;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows without a project give an empty uid and are passed over.
        const QString uid = model->index(row, ActionModel::ProjectUIDColumn).data().toString();
        if (!uid.isEmpty() && !uids.contains(uid))
            uids << uid;
    }
    return uids;
}
}

// Each test builds its own SceneTest, with its own tasks, stage and controller. Reloads are asked
// for through the event loop, so the tests wait on a signal spy instead of checking right after
// the call.
class TestSceneSearch : public QObject
{
    Q_OBJECT

private:
    // Three projects with a task each, a task linked to the context C1.
    static ActionModel *showThreeProjects(SceneTest &t, const ListModelRequest &options)
    {
        t.tasks.addProject("P1", QStringLiteral("Garden"));
        t.tasks.addProject("P2", QStringLiteral("House"));
        t.tasks.addProject("P3", QStringLiteral("Car"));
        t.tasks.addContext("C1", QStringLiteral("Phone"));
        // No task links to C2, so it must not turn up among the context choices.
        t.tasks.addContext("C2", QStringLiteral("Unused"));
        // The tasks are added in an order that follows neither their uids nor the project names.
        // Tests that need the order of the projects read it from the model.
        t.tasks.addTask("c", "P3");
        t.tasks.addTask("a", "P1");
        t.tasks.addTask("b", "P2");
        t.tasks.linkContext("a", "C1");
        t.controller().setMapStyle(ViewStyle::Tree, false);
        return t.show(options.list, ListKind::DashboardPanel, options);
    }

    static QQuickItem *topBar(SceneTest &t) { return t.stage.item("mapExtTopBar"); }

private slots:
    // Qt Test calls init() before each test function and again before each data row, so settings
    // changed by one row do not reach the next.
    void init() { resetSceneSettings(); }

    // --- scope lists ---

    void scopeListsFollowTheShownTasks()
    {
        SceneTest t;
        ActionModel *model = showThreeProjects(t, listOf(kEverything, ListKind::DashboardPanel));
        const QStringList order = projectsInRowOrder(model);
        // Also guards order.first() below, since a failed QCOMPARE leaves the test function.
        QCOMPARE(order.size(), 3);
        const QHash<QString, QString> names{{"P1", "Garden"}, {"P2", "House"}, {"P3", "Car"}};

        // One fixed row comes before the projects, so the project at index i of the list is
        // order[i - 1].
        QStringList expected{"All"};
        for (const QString &uid : order)
            expected << names.value(uid);
        QCOMPARE(t.controller().currentViewProjectNameList(), expected);
        QCOMPARE(t.controller().projectFilterUID(0), kAll);
        QCOMPARE(t.controller().projectFilterUID(1), order.first());

        // Contexts have two fixed rows, so the first real one stands at index 2. "Unused" is
        // missing because no shown task links to it.
        QCOMPARE(t.controller().currentViewContextNameList(), (QStringList{"All", "None", "Phone"}));
        QCOMPARE(t.controller().contextFilterUID(1), kNone);
        QCOMPARE(t.controller().contextFilterUID(2), QStringLiteral("C1"));
    }

    void anEmptyListOffersOnlyTheFixedRows()
    {
        SceneTest t;
        // The project has no task. The choices come from the tasks shown, so not even the list's
        // own project is offered.
        t.tasks.addProject("P1", QStringLiteral("Garden"));
        t.show("P1", ListKind::Project, listOf("P1"));
        QCOMPARE(t.controller().currentViewContextNameList(), (QStringList{"All", "None"}));
        QCOMPARE(t.controller().currentViewProjectNameList(), QStringList{"All"});
    }

    void scopeChoices()
    {
        SceneTest t;
        showThreeProjects(t, listOf(kEverything, ListKind::DashboardPanel));
        // The indexes used below count into these two lists: 0 to 3 for "All" and three projects,
        // 0 to 2 for "All", "None" and "Phone".
        t.controller().currentViewProjectNameList();
        t.controller().currentViewContextNameList();
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::requestReload);

        // Outside the list: nothing changes and nothing reloads.
        t.controller().filterProjectByNameList(-1);
        // 4 is one past the last project and 3, in the next call, one past the last context.
        t.controller().filterProjectByNameList(4);
        t.controller().filterContextByNameList(3);
        // wait() returns false only after the full 150 ms without a signal, which also covers a
        // delayed reload. The selector then still has its starting value of -1.
        QVERIFY(!reloads.wait(150));
        QCOMPARE(t.controller().currentFilterSelector(), -1);

        // "All" still reloads, now without a scope.
        t.controller().filterProjectByNameList(0);
        QVERIFY(reloads.wait(500));
        // Selector 0 stands for projects and 1 for contexts; choosing from the project list sets
        // it to 0.
        QCOMPARE(t.controller().currentFilterSelector(), 0);
        QCOMPARE(t.controller().currentFilterIndex(), 0);

        // The picker works on the list of the current selector, still the projects, so 3 is the
        // last of its four entries.
        t.controller().scopePickerSelectionChanged(3);
        QVERIFY(reloads.wait(500));
        QCOMPARE(t.controller().currentFilterIndex(), 3);
        QCOMPARE(t.controller().scopePickerList().size(), 4);

        // The selector has to change first, as it decides which list the index counts into: 2 now
        // means "Phone", where it would have been a project before.
        t.controller().setCurrentFilterSelector(1);
        t.controller().scopeSelectionChanged(2);
        QVERIFY(reloads.wait(500));
        QCOMPARE(t.controller().currentFilterIndex(), 2);
        QCOMPARE(t.controller().scopePickerList(), (QStringList{"All", "None", "Phone"}));
    }

    void initScopeBarMarksTheModelsScope_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QString>("scopeProject");
        QTest::addColumn<QString>("scopeContext");
        // The uid expected behind the marked choice; an empty one means that no choice is marked.
        QTest::addColumn<QString>("marked");
        QTest::newRow("a project") << 0 << "P2" << "" << "P2";
        QTest::newRow("a context") << 1 << "" << "C1" << "C1";
        QTest::newRow("no context") << 1 << "" << "INTERNAL DISPLAY NONE" << "INTERNAL DISPLAY NONE";
        // The model's scope is a project but the bar lists contexts, so there is nothing to mark.
        QTest::newRow("a project while contexts show") << 1 << "P2" << "" << "";
        // Without a scope not even "All" is marked: the index is negative, not 0.
        QTest::newRow("no scope") << 0 << "" << "" << "";
    }

    void initScopeBarMarksTheModelsScope()
    {
        QFETCH(int, selector);
        QFETCH(QString, scopeProject);
        QFETCH(QString, scopeContext);
        QFETCH(QString, marked);
        SceneTest t;
        ListModelRequest options = listOf(kEverything, ListKind::DashboardPanel);
        t.controller().setCurrentFilterSelector(selector);
        // The unscoped list fills the choices; the scoped one is shown next.
        showThreeProjects(t, options);
        // Only the second list carries the scope. The choices must still hold the scoped entry
        // when initScopeBar() looks for it.
        options.scopeProject = scopeProject;
        options.scopeContext = scopeContext;
        t.show(kEverything, ListKind::DashboardPanel, options);
        QQuickItem *choices = t.stage.item("scopeFieldFrame");

        t.controller().initScopeBar(QStringLiteral("milk"));

        QCOMPARE(choices->property("markedSelector").toInt(), selector);
        const int index = choices->property("markedIndex").toInt();
        // Compares by uid, because a project's index depends on the order of the rows. The look-up
        // also runs with a negative index, and its result is then dropped in the comparison below.
        const QString markedUID = selector == 0 ? t.controller().projectFilterUID(index)
                                                : t.controller().contextFilterUID(index);
        QCOMPARE(index < 0 ? QString() : markedUID, marked);
        QCOMPARE(t.stage.item("searchFieldInputDesktop")->property("text").toString(), QStringLiteral("milk"));
    }

    // --- search ---

    // A rebuild of the shown list leaves a search field typed on since the
    // list was asked for as it is, and the newer text runs a search of its
    // own; a field that still holds the list's text keeps it.
    void aRebuildLeavesANewerSearchText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("searches");
        QTest::newRow("equal to the list's") << "ab" << false;
        QTest::newRow("longer") << "abc" << true;
        QTest::newRow("emptied") << "" << true;
    }

    void aRebuildLeavesANewerSearchText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, searches);
        SceneTest t;
        t.tasks.addTask("t1", "GLOBAL INBOX");
        QQuickItem *field = t.stage.item("searchFieldInputDesktop");
        // The field and the request start with the same text, so what is typed later is the only
        // difference between them.
        field->setProperty("text", QStringLiteral("ab"));
        ListModelRequest options = listOf(QStringLiteral("GLOBAL INBOX"));
        options.search = QStringLiteral("ab");
        t.show(options.list, ListKind::DashboardPanel, options);
        // Created after the first show, so signals from that one are not counted.
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::requestReload);

        field->setProperty("text", typed);
        t.controller().reload();
        QCOMPARE(field->property("text").toString(), typed);
        // wait() looks only for a signal that arrives from now on, so the new search has to come
        // through the event loop after reload() has returned. For the unchanged text, no signal
        // may come within 300 ms.
        QCOMPARE(reloads.wait(300), searches);
        QCOMPARE(t.controller().searchText(), typed);
    }

    void searchTextGoesToTheFieldAndTheRibbon()
    {
        SceneTest t;
        QQuickItem *field = t.stage.item("searchFieldInputDesktop");
        QQuickItem *ribbon = t.stage.item("mapExtRibbonBar");
        t.controller().setSearchText(QStringLiteral("milk"));
        QCOMPARE(t.controller().searchText(), QStringLiteral("milk"));
        QVERIFY(ribbon->property("searchActive").toBool());

        // Forgets the calls recorded so far, so the checks below see only what follows.
        t.stage.clearCalls();
        // An empty text clears the field but makes no call on the ribbon. Leaving the search is a
        // step of its own, deactivateSearch(), which turns searchActive off and puts the temporary
        // scope bar away.
        t.controller().setSearchText(QString());
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(callsStartingWith(t.stage.calls(), "mapExtRibbonBar").isEmpty());

        t.controller().deactivateSearch();
        QVERIFY(!ribbon->property("searchActive").toBool());
        QVERIFY(!t.stage.item("mapExtScopeBarFrame_")->property("showTemporary").toBool());

        t.controller().focusSearchField();
        QCOMPARE(callsStartingWith(t.stage.calls(), "searchFieldFrame"), QStringList{"searchFieldFrame.activate()"});
        QCOMPARE(t.controller().searchFieldObjectName(), QStringLiteral("searchFieldInputDesktop"));
        QCOMPARE(t.controller().searchFieldRibbonObjectName(), QStringLiteral("mapExtRibbonBar"));
    }

    // The ribbon's and the scope bar's frames share a name: Ctrl+F goes to
    // the one on screen.
    void findGoesToTheFieldOnScreen()
    {
        SceneTest t;
        const QList<QQuickItem *> frames = t.stage.window->findChildren<QQuickItem *>(QStringLiteral("searchFieldFrame"));
        // The check has to come before first(), which must not be called on an empty list.
        QCOMPARE(frames.size(), 2);
        // With the first frame hidden, the call must land on the second. The stage records that
        // one as scopeSearchFieldFrame, which is how the two are told apart despite their shared
        // object name.
        frames.first()->setVisible(false);
        t.controller().focusSearchField();
        QCOMPARE(callsStartingWith(t.stage.calls(), "searchFieldFrame"), QStringList());
        QCOMPARE(callsStartingWith(t.stage.calls(), "scopeSearchFieldFrame"),
                 QStringList{"scopeSearchFieldFrame.activate()"});
    }

    void searchesReload()
    {
        SceneTest t;
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::requestReload);
        t.controller().startSearch();
        // The signal does not come during the call itself, only once the event loop runs in
        // wait().
        QCOMPARE(reloads.count(), 0);
        QVERIFY(reloads.wait(500));
        t.controller().resetSearch();
        QVERIFY(reloads.wait(500));
    }

    void filtersAreOffWhileTheirSwitchIs_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("switches off") << false;
        QTest::newRow("switches on") << true;
    }

    void filtersAreOffWhileTheirSwitchIs()
    {
        QFETCH(bool, on);
        SceneTest t;
        QQuickItem *bar = topBar(t);
        // The values are set in both runs and only the switches differ. A value behind a switch
        // that is off must be reported as -1, not as what the bar still holds.
        bar->setProperty("filterForCompletedOption", 1);
        bar->setProperty("filterForEisenhowerOption", 3);
        bar->setProperty("filterForReviewDateOption", 2);
        bar->setProperty("filterLimitRows", 50);
        for (const char *name : {"filterForCompletedActive", "filterForEisenhowerActive", "filterForReviewDateActive",
                                 "filterLimitActive"})
            bar->setProperty(name, on);

        const QMap<QString, int> filters = t.controller().searchFilters();
        // The row limit is not part of this map and is asked for on its own below.
        QCOMPARE(filters.size(), 3);
        QCOMPARE(filters.value("searchFilterForCompleted"), on ? 1 : -1);
        QCOMPARE(filters.value("searchFilterForEisenhower"), on ? 3 : -1);
        QCOMPARE(filters.value("searchFilterForReviewDate"), on ? 2 : -1);
        QCOMPARE(t.controller().searchFilterLimitRows(), on ? 50 : -1);
    }

    // A list load asks for the options every time; the bar is read again
    // only after one of them changed.
    void optionsAreReadAgainOnlyAfterAChange()
    {
        SceneTest t;
        QQuickItem *bar = topBar(t);
        for (const char *name : {"filterForCompletedActive", "filterForEisenhowerActive", "filterForReviewDateActive",
                                 "filterLimitActive"})
            bar->setProperty(name, true);
        bar->setProperty("filterLimitRows", 15);
        AIActionMapWidget &scene = t.controller();
        scene.searchFilters();
        scene.searchFilterLimitRows();
        const int reads = scene.searchOptionBarReads();
        // Two reads, the switch and the value, for each of the three filters and for the row
        // limit: 4 * 2 = 8.
        QCOMPARE(reads, 8);
        for (int load = 0; load < 3; ++load) {
            // The option itself was not set here, so a filter that is on reports 0, which is
            // distinct from the -1 of one that is off.
            QCOMPARE(scene.searchFilters().value("searchFilterForCompleted"), 0);
            QCOMPARE(scene.searchFilterLimitRows(), 15);
        }
        // Three more loads have asked for everything again without a single new read of the bar.
        QCOMPARE(scene.searchOptionBarReads(), reads);

        // The test tells the controller nothing: the property change alone must make the kept
        // values stale.
        bar->setProperty("filterLimitRows", 50);
        QCOMPARE(scene.searchFilterLimitRows(), 50);
        bar->setProperty("filterForCompletedActive", false);
        QCOMPARE(scene.searchFilters().value("searchFilterForCompleted"), -1);
        // Checks only that the bar was read again; how many reads a change costs is left open.
        QVERIFY(scene.searchOptionBarReads() > reads);
    }

    void scopeBarBottomWhileItShows()
    {
        SceneTest t;
        // The bar is hidden at first and counts as 0. The second call must notice that it has been
        // shown since.
        QCOMPARE(t.controller()._scopeBarBottom(), 0);
        t.stage.item("mapExtScopeBar")->setVisible(true);
        QCOMPARE(t.controller()._scopeBarBottom(), 54);
    }

    void theShownListIsRecorded_data()
    {
        // The list kind travels through the table as a number and is cast back to ListKind in the
        // test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cloudUID");
        QTest::addColumn<int>("memberType");
        // The cloud login handler gets the list's uid for kinds 0 and 3, with member type 0. For
        // kinds 1 and 2 its uid stays empty and the member type is 1.
        QTest::newRow("a project") << 0 << "L" << 0;
        QTest::newRow("a shared project") << 3 << "L" << 0;
        QTest::newRow("a context") << 1 << "" << 1;
        QTest::newRow("a perspective") << 2 << "" << 1;
    }

    void theShownListIsRecorded()
    {
        QFETCH(int, type);
        QFETCH(QString, cloudUID);
        QFETCH(int, memberType);
        SceneTest t;
        t.controller().setCurrentProjectUID("L", ListKind(type));
        // Whatever the kind, the controller and the menu record the list's uid; only what the
        // cloud login handler holds differs.
        QCOMPARE(t.controller().currentProjectUID(), QStringLiteral("L"));
        QCOMPARE(t.controller().currentProjectType(), ListKind(type));
        QCOMPARE(t.controller().cloudLoginHandler()->currentUID(), cloudUID);
        QCOMPARE(t.controller().cloudLoginHandler()->currentMemberType(), memberType);
        QCOMPARE(t.stage.item("menu_content_")->property("selectedUID").toString(), QStringLiteral("L"));
    }
};

QTEST_MAIN(TestSceneSearch)
#include "tst_scenesearch.moc"
