// The list controller's filter state, the models its reloads build, the
// release of replaced models and the view styles each list opens in.

#include "data/values/historyobject.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/views/dock/listcontrollerfixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

namespace {
using Scene = AIActionMapWidget;
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// This uid has rules of its own: the list opens in style 3 without preview lines, and a change of
// level does not rebuild its model.
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
}

// Drives the controller through its public slots and compares what comes out at both ends.
// lastModelRequest tells what a reload asked for, while the model, the scene and the signals tell
// what arrived. Most tests store settings, build a ListControllerTest, choose a list and only then
// attach their spies, so that the counts cover the step under test and not the preparation.
// Settings must be stored before the fixture is built, because the controller already takes some
// of them up in its construction.
class TestListController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so settings stored by one cannot shape the next.
    void init() { clearSettings(); }

    void constructionState()
    {
        // Both values differ from what an unset key would be likely to give, and they are checked
        // right after construction, before any list is chosen.
        storeSettings({{"rescheduleReview", 2}, {"dashboardScopeSelection", 4}});
        ListControllerTest t;
        AIActionDockWidget &list = *t.list;

        QCOMPARE(list.objectName(), QStringLiteral("AIActionDockWidget"));
        // In the filter values 1 hides completed tasks and 3 shows them, structure 0 is nested and
        // 1 is flat, and -1 stands for a flag or duration filter that is not set.
        QCOMPARE(list.completedFilter(), 1);
        QCOMPARE(list.taskStructureFilter(), 0);
        QCOMPARE(list.inPlaceSubfoldersFilter(), 3);
        QCOMPARE(list.loadflag(), ListKind::Project);
        QCOMPARE(list.projectPublishFlag(), -1);
        QCOMPARE(list.durationStartFilter(), -1);
        QVERIFY(list.startFilter().isNull());
        QCOMPARE(list.rescheduleDisplayBarType(), 2);
        QCOMPARE(list.dashboardScope(), 4);
        QVERIFY(!list.showCompletedMenuEnabled() && !list.shareProjectMenuEnabled());
        // The first model lists nothing, with every subfolder left out.
        QVERIFY(list.model());
        QCOMPARE(list.model()->currentProjectUID(), QString());
        // The filter itself already stands at 3 here. Only the request of this first, empty model
        // carries 0.
        QCOMPARE(list.lastModelRequest().inPlaceSubfolders, 0);
        QCOMPARE(list.lastModelRequest().aidflag, 7);
        QCOMPARE(t.scene().aidFilter(), 7);
        QCOMPARE(t.scene().mapStyle(), ViewStyle::Tree);
        QCOMPARE(t.scene().numberOfPreviewLines(), 0);
        QCOMPARE(t.scene().model(), list.model());
        // The scene belongs to the owner object of the fixture and not to the controller, so it is
        // not deleted as a child of the controller.
        QCOMPARE(t.scene().parent(), &t.owner);
        QVERIFY(list.backHistory().isEmpty());
    }

    void filterStateGivesTheModel_data()
    {
        // The first five columns are the input, the last four what the request must hold. A limit
        // of -1 means no limit, and an empty scope uid means no restriction.
        QTest::addColumn<int>("aid");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("scopeSelector");
        QTest::addColumn<int>("scopeIndex");
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("scopeProject");
        QTest::addColumn<QString>("scopeContext");
        // Choosing some of the types but not all, here 3 out of the full 7, gives the flat
        // structure 1 even though nested is switched on. With 7, or with 0, the menu choice
        // decides.
        QTest::newRow("two types are flat though nested") << 3 << true << "" << 0 << 0 << 1 << -1 << "" << "";
        QTest::newRow("every type obeys nested") << 7 << true << "" << 0 << 0 << 0 << -1 << "" << "";
        QTest::newRow("every type obeys flat") << 7 << false << "" << 0 << 0 << 1 << -1 << "" << "";
        QTest::newRow("no type bits obey nested") << 0 << true << "" << 0 << 0 << 0 << -1 << "" << "";
        // The top bar has its limit of 50 rows switched on in all of these rows, but only the one
        // with a search text gets it. The others expect -1.
        QTest::newRow("search applies the row limit") << 7 << true << "T" << 0 << 0 << 0 << 50 << "" << "";
        QTest::newRow("scope index 0 adds no uid") << 7 << true << "" << 0 << 0 << 0 << -1 << "" << "";
        // Index 1 of the choices "All" and "House" is House, the project P2.
        QTest::newRow("scope project") << 7 << true << "" << 0 << 1 << 0 << -1 << "P2" << "";
        // Selector 1 means the context choices "All", "None" and "Phone", so index 2 is C1.
        QTest::newRow("scope context") << 7 << true << "" << 1 << 2 << 0 << -1 << "" << "C1";
        // "None" is a real restriction, to tasks without a context, and has a reserved uid to tell
        // it from the empty uid of "All".
        QTest::newRow("scope without a context") << 7 << true << "" << 1 << 1 << 0 << -1 << ""
                                                 << "INTERNAL DISPLAY NONE";
        // An index past the end of the choices acts like "All" and restricts nothing.
        QTest::newRow("scope beyond the list") << 7 << true << "" << 0 << 5 << 0 << -1 << "" << "";
    }

    void filterStateGivesTheModel()
    {
        QFETCH(int, aid);
        QFETCH(bool, nested);
        QFETCH(QString, search);
        QFETCH(int, scopeSelector);
        QFETCH(int, scopeIndex);
        QFETCH(int, structure);
        QFETCH(int, limit);
        QFETCH(QString, scopeProject);
        QFETCH(QString, scopeContext);
        ListControllerTest t;
        // Set before the reloads, since the structure is worked out afresh by each of them from
        // this choice and the type bits.
        t.list->updateTaskStructureByMenuSelection(nested);
        // The scope bar's choices: the projects of P2's list, the contexts of P1's.
        t.list->reloadItemsBySelection("P2", ListKind::Project, 7, 0, QString(), Scene::KD_GroupingStyle_Ungrouped);
        QCOMPARE(t.scene().currentViewProjectNameList(), (QStringList{"All", "House"}));
        // Loading P1 brings in the context choices, while index 1 of the project choices must
        // still lead to P2, as the scope project row expects.
        t.list->reloadItemsBySelection("P1", ListKind::Project, 7, 0, QString(), Scene::KD_GroupingStyle_Ungrouped);
        QCOMPARE(t.scene().currentViewContextNameList(), (QStringList{"All", "None", "Phone"}));
        if (scopeSelector == 0)
            t.scene().filterProjectByNameList(scopeIndex);
        else
            t.scene().filterContextByNameList(scopeIndex);
        t.scene().setSearchText(search);
        // The controller reads these filters from the bar by property name when it reloads, so
        // they have to be in place before the reload below.
        QQuickItem *topBar = t.bar("mapExtTopBar");
        topBar->setProperty("filterForCompletedActive", true);
        topBar->setProperty("filterForCompletedOption", 1);
        topBar->setProperty("filterLimitActive", true);
        topBar->setProperty("filterLimitRows", 50);

        // The reload under test. The two before it only filled the scope choices, and
        // lastModelRequest now describes this one.
        t.list->reloadItemsBySelection("P1", ListKind::Project, aid, 0, QString(), Scene::KD_GroupingStyle_Ungrouped);

        const ListModelRequest request = t.list->lastModelRequest();
        QCOMPARE(request.list, QStringLiteral("P1"));
        QCOMPARE(request.aidflag, aid);
        QCOMPARE(request.structure, structure);
        QCOMPARE(request.limitRows, limit);
        QCOMPARE(request.scopeProject, scopeProject);
        QCOMPARE(request.scopeContext, scopeContext);
        QCOMPARE(request.searchFilters.value("searchFilterForCompleted"), 1);
        // The request shows what was asked for. These getters show that the finished model was
        // really given the same values.
        QCOMPARE(t.list->model()->searchString(), search);
        QCOMPARE(t.list->model()->getScopebarProjectUID(), scopeProject);
        QCOMPARE(t.list->model()->getScopebarContextUID(), scopeContext);
        QCOMPARE(t.scene().model(), t.list->model());
    }

    void settingsShapeTheModel()
    {
        // The start date setting of 0 has to arrive in the request as review scope 5, so this
        // value is translated, while the repeat templates setting is passed on as it is.
        storeSettings({{"reviewScopeOnStartDate", 0}, {"reviewShowRepeatTemplates", 1}});
        ListControllerTest t;
        // The false leaves out the reload, so the level waits in the controller until the next
        // choice of a list takes it into a request.
        t.list->setAuthenticationLevel(2, false);
        t.choose("P1");
        const ListModelRequest request = t.list->lastModelRequest();
        QCOMPARE(request.reviewScope, 5);
        QCOMPARE(request.repeatTemplates, 1);
        QCOMPARE(request.authenticationLevel, 2);
        QCOMPARE(request.inPlaceSubfolders, 3);
        QVERIFY(request.recentlyCompleted);
    }

    void filterSlotsStoreAndReload_data()
    {
        // The slot column picks the call, and the last four columns are the whole filter state
        // afterwards, so a slot that disturbs a filter other than its own fails. The on column
        // matters only to the completed and structure slots, as the other two are called with
        // fixed arguments.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("subfolders");
        QTest::addColumn<int>("aid");
        QTest::newRow("show completed") << "completed" << true << 3 << 0 << 3 << 0;
        QTest::newRow("hide completed") << "completed" << false << 1 << 0 << 3 << 0;
        // The menu speaks of nesting and the filter of flatness, so switching it off gives
        // structure 1.
        QTest::newRow("flat list") << "structure" << false << 1 << 1 << 3 << 0;
        // With the first flag on and the second off, the subfolder filter goes from 3 to 1.
        QTest::newRow("only subprojects") << "subfolders" << true << 1 << 0 << 1 << 0;
        // The first and third of the four flags are on and add up to 1 + 4 = 5. The rows above
        // expect 0, which is what the type filter holds once a list has been chosen, although it
        // starts at 7.
        QTest::newRow("actions and decisions") << "aid" << true << 1 << 0 << 3 << 5;
    }

    void filterSlotsStoreAndReload()
    {
        QFETCH(QString, slot);
        QFETCH(bool, on);
        QFETCH(int, completed);
        QFETCH(int, structure);
        QFETCH(int, subfolders);
        QFETCH(int, aid);
        ListControllerTest t;
        // The action bar's show-completed button.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The button starts unchecked and disabled, so the checks at the end can only pass if the
        // controller has set it. The object names are how the scene finds its parts and must stay
        // as they are.
        component.setData("import QtQuick 2.0\nItem { Item { objectName: \"mapLayoutItem\"; Item {"
                          " objectName: \"showCompletedToggleButton\"; property bool checked: false;"
                          " enabled: false } } }",
                          QUrl());
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        // The scene has to know the window before the list is chosen, or a reload would have no
        // button to update.
        t.scene().initSceneView(nullptr, window.get());
        QObject *button = window->findChild<QObject *>(QStringLiteral("showCompletedToggleButton"));
        t.choose("P1");
        // Attached after the choice of P1, which builds a model of its own, so the count of 1
        // below belongs to the slot alone.
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);

        if (slot == "completed")
            t.list->updateCompletedByMenuSelection(on);
        else if (slot == "structure")
            t.list->updateTaskStructureByMenuSelection(on);
        else if (slot == "subfolders")
            t.list->updateInPlaceSubfoldersByMenuSelection(true, false);
        else
            t.list->updateAIDByMenuSelection(true, false, true, false);

        QCOMPARE(models.count(), 1);
        QCOMPARE(t.list->completedFilter(), completed);
        QCOMPARE(t.list->taskStructureFilter(), structure);
        QCOMPARE(t.list->inPlaceSubfoldersFilter(), subfolders);
        QCOMPARE(t.scene().aidFilter(), aid);
        QCOMPARE(t.list->lastModelRequest().completedflag, completed);
        // The action-bar button follows the completed filter after every reload.
        QCOMPARE(button->property("checked").toBool(), completed == 3);
        QVERIFY(button->property("enabled").toBool());
    }

    void slotsThatDoNotReload_data()
    {
        QTest::addColumn<QString>("list");
        // The number selects the case in the switch of the test.
        QTest::addColumn<int>("call");
        QTest::newRow("dashboard scope") << "P1" << 0;
        QTest::newRow("level without reload") << "P1" << 1;
        // This call does ask for a reload, and it is the dashboard being shown that prevents it.
        QTest::newRow("level on the dashboard") << kDashboard << 2;
        QTest::newRow("completed toggle only asks") << "P1" << 3;
    }

    void slotsThatDoNotReload()
    {
        QFETCH(QString, list);
        QFETCH(int, call);
        ListControllerTest t;
        t.choose(list);
        // Kept to compare identity: the same pointer afterwards means that no new model took its
        // place.
        ActionModel *shown = t.list->model();
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        QSignalSpy toggles(t.list, &AIActionDockWidget::toggleCompletedTriggered);

        switch (call) {
        case 0:
            t.list->updateDashboardScopeByMenuSelection(5);
            QCOMPARE(t.list->dashboardScope(), 5);
            break;
        case 1:
            t.list->setAuthenticationLevel(3, false);
            break;
        case 2:
            t.list->setAuthenticationLevel(3, true);
            break;
        default:
            // The slot only passes the wish on as a signal and leaves the filter and the model to
            // whoever receives it.
            t.list->toggleViewCompleted();
            QCOMPARE(toggles.count(), 1);
            break;
        }

        QCOMPARE(models.count(), 0);
        QCOMPARE(t.list->model(), shown);
        // The library learns of a new level through a reload only, so it still has the initial 0.
        // levelWithReloadReachesTheLibrary shows the other side.
        QCOMPARE(t.scene().libraryAuthenticationLevel(), 0);
    }

    void levelWithReloadReachesTheLibrary()
    {
        ListControllerTest t;
        t.choose("P1");
        QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
        // Without a second argument the call reloads, so exactly one new model is built and both
        // it and the library get level 3.
        t.list->setAuthenticationLevel(3);
        QCOMPARE(models.count(), 1);
        QCOMPARE(t.scene().libraryAuthenticationLevel(), 3);
        QCOMPARE(t.list->lastModelRequest().authenticationLevel, 3);
    }

    // Each list choice builds a new model; the old one goes once its
    // successor has been announced, and holders see it go.
    void replacedModelIsReleasedAfterTheAnnouncement()
    {
        ListControllerTest t;
        // A QPointer turns null when its object is destroyed, so the test can watch the old model
        // go without keeping it alive.
        QPointer<ActionModel> first = t.list->model();
        bool oldAliveAtAnnouncement = false;
        connect(t.list, &AIActionDockWidget::actionModelChanged, this, [&](ActionModel *model) {
            // Receivers may still hold the old model when the signal comes. It must therefore be
            // alive at that moment, and the announced model must already be a different one.
            oldAliveAtAnnouncement = !first.isNull() && model != first;
        });

        t.choose("P1");

        QVERIFY(oldAliveAtAnnouncement);
        // The release may wait for the event loop, so this check keeps processing events until the
        // pointer is null or the time runs out.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(t.list->model()->currentProjectUID(), QStringLiteral("P1"));
        QCOMPARE(t.scene().model(), t.list->model());
    }

    // A controller set while a list is shown reaches the present model at once, and a model built
    // later by a choice gets it as well.
    void cloudControllerIsHandedOn()
    {
        ListControllerTest t;
        KDPrivateCloudSyncController first;
        KDPrivateCloudSyncController second;
        t.list->setPrivateCloudSyncController(&first);
        QCOMPARE(t.list->model()->privateCloudSyncController(), &first);
        t.list->setPrivateCloudSyncController(&second);
        QCOMPARE(t.list->model()->privateCloudSyncController(), &second);
        t.choose("P1");
        QCOMPARE(t.list->model()->privateCloudSyncController(), &second);
        // Null is handed on like any other value. It also withdraws the pointer before the two
        // local controllers are destroyed, which happens ahead of the fixture declared above them.
        t.list->setPrivateCloudSyncController(nullptr);
        QVERIFY(!t.list->model()->privateCloudSyncController());
    }

    void joinedProjectSetsTheTopView_data()
    {
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<QString>("publishFlag");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("manager");
        // Read-only takes both a list opened as a shared project and the publish flag 0. The third
        // row has the same flag but opens the list as an ordinary project and stays editable.
        QTest::newRow("read-only share") << ListKind::SharedProject << "0" << true << false;
        QTest::newRow("managed share") << ListKind::SharedProject << "1" << false << true;
        QTest::newRow("share opened as project") << ListKind::Project << "0" << false << false;
    }

    void joinedProjectSetsTheTopView()
    {
        QFETCH(ListKind, loadflag);
        QFETCH(QString, publishFlag);
        QFETCH(bool, readOnly);
        QFETCH(bool, manager);
        ListControllerTest t;
        // The publish flag is stored twice, in the project row and in the access type of the
        // membership, where the first data row gives "PROJECT;0". The two have to agree.
        t.tasks.insert("aiprojects", {{"uid", "S1"}, {"name", "Shared"}, {"informonprogress", "owner"},
                                      {"publish_flag", publishFlag}});
        // The user's membership of the shared project, with the same access.
        t.tasks.insert("aisyncmembers", {{"uid", "m1"}, {"accessuid", "S1"}, {"accesstype", "PROJECT;" + publishFlag},
                                         {"deleted_flag", 0}});
        // The top bar that shows the sharing role.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.0\nItem { Item { objectName: \"mapLayoutItem\"; Item {"
                          " objectName: \"mapExtTopBar\"; property bool joinedProjectAsManager: false } } }",
                          QUrl());
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        // Given to the scene before the choice below, because choosing the list is what writes the
        // sharing role to the top bar.
        t.scene().initSceneView(nullptr, window.get());

        t.choose("S1", loadflag);

        // The controller and the scene each keep the flag, so both are checked. Before a shared
        // list is chosen the controller has -1.
        QCOMPARE(t.list->projectPublishFlag(), publishFlag.toInt());
        QCOMPARE(t.scene().membershipState(), publishFlag.toInt());
        QCOMPARE(t.scene().isReadOnly(), readOnly);
        QObject *topBar = window->findChild<QObject *>(QStringLiteral("mapExtTopBar"));
        QCOMPARE(topBar->property("joinedProjectAsManager").toBool(), manager);
    }

    void forwardersEmit()
    {
        ListControllerTest t;
        QSignalSpy share(t.list, &AIActionDockWidget::shareTriggered);
        QSignalSpy quickAdd(t.list, &AIActionDockWidget::previewQuickAdd);
        QSignalSpy library(t.list, &AIActionDockWidget::toggleViewLibrary);
        QSignalSpy sync(t.list, &AIActionDockWidget::reloadPrivateSyncConnectionRequested);
        // The signal has several overloads, so the one meant must be named by its argument types.
        QSignalSpy selection(t.list, qOverload<const QModelIndex &, bool, bool>(&AIActionDockWidget::itemSelectionChanged));
        QSignalSpy reschedule(t.list, &AIActionDockWidget::rescheduleDisplayBarTypeChanged);
        t.list->eventForwarderShareTriggered();
        // This signal and the sync request are emitted on the scene itself, which tests the
        // connections the controller made to it. The other calls go to the slots directly.
        emit t.scene().quickAddButtonPressed();
        t.list->eventCollapseLeftTriggered();
        emit t.scene().reloadPrivateSyncConnectionRequested(2);
        t.list->eventForwarderSelectionChanged(QItemSelection(), QItemSelection());
        t.list->setRescheduleDisplayBarType(1);
        QCOMPARE(share.count(), 1);
        QCOMPARE(quickAdd.count(), 1);
        QCOMPARE(library.count(), 1);
        // value() gives an empty default when nothing was recorded, so a missing signal fails as 0
        // against 2 and does not stop the program on a bad index.
        QCOMPARE(sync.value(0).value(0).toInt(), 2);
        QCOMPARE(selection.value(0).value(0).toModelIndex(), QModelIndex());
        QCOMPARE(selection.value(0).value(1).toBool(), false);
        QCOMPARE(reschedule.count(), 1);
        QCOMPARE(t.list->rescheduleDisplayBarType(), 1);
    }

    // --- view styles ---

    void defaultViewStyle_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("uid");
        // The expected number is a style of the map and not a settings value. The two codings
        // differ, as settingsCodingOfStyles shows.
        QTest::addColumn<int>("style");
        // Holds a general style for projects and also a style of its own for one review list, so
        // that the rows using it can show which lists take no notice of such keys.
        const QVariantMap projectKeys{{"taskViewDefaultStyleForProjects", 4},
                                      {"DefaultViewStyleEnabledForProject-INTERNAL REVIEW TODAY", 1},
                                      {"DefaultViewStyleForProject-INTERNAL REVIEW TODAY", 4}};
        QTest::newRow("inbox by default") << QVariantMap() << kInbox << 2;
        // A setting of 0 means that the style is taken from the matching "Remember" key, here 4.
        QTest::newRow("inbox as remembered kanban")
            << QVariantMap{{"taskViewDefaultStyleForInbox", 0}, {"taskViewDefaultStyleForInboxRemember", 4}} << kInbox
            << 4;
        // A remembered value outside the known styles falls back to 2, the same as with no
        // settings at all.
        QTest::newRow("inbox with an unknown remembered value")
            << QVariantMap{{"taskViewDefaultStyleForInbox", 0}, {"taskViewDefaultStyleForInboxRemember", 7}} << kInbox
            << 2;
        // The setting 3 is the style 1.
        QTest::newRow("inbox as WBS") << QVariantMap{{"taskViewDefaultStyleForInbox", 3}} << kInbox << 1;
        QTest::newRow("dashboard") << projectKeys << kDashboard << 3;
        QTest::newRow("completed list") << projectKeys << "GLOBAL COMPLETED" << 2;
        // Although a style of its own is switched on and set to 4 for this uid, a review list
        // opens in 2.
        QTest::newRow("review list with own keys") << projectKeys << "INTERNAL REVIEW TODAY" << 2;
        // Once a project has its own style switched on, a missing value leads to 2 and not to the
        // general setting for projects, which would give 4.
        QTest::newRow("project with own style but no value")
            << QVariantMap{{"DefaultViewStyleEnabledForProject-P1", 1}, {"taskViewDefaultStyleForProjects", 4}}
            << "P1" << 2;
        QTest::newRow("project with own matrix")
            << QVariantMap{{"DefaultViewStyleEnabledForProject-P1", 1}, {"DefaultViewStyleForProject-P1", 5}} << "P1"
            << 5;
        // With the switch at 0 the project's own value 5 is ignored and the general setting
        // decides: 2 in the settings is style 0.
        QTest::newRow("project style switched off")
            << QVariantMap{{"DefaultViewStyleEnabledForProject-P1", 0}, {"DefaultViewStyleForProject-P1", 5},
                           {"taskViewDefaultStyleForProjects", 2}}
            << "P1" << 0;
        QTest::newRow("projects as remembered Gantt")
            << QVariantMap{{"taskViewDefaultStyleForProjects", 0}, {"taskViewDefaultStyleForProjectsRemember", 6}}
            << "P1" << 6;
    }

    void defaultViewStyle()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, uid);
        QFETCH(int, style);
        storeSettings(stored);
        ListControllerTest t;
        // Asks for the style without opening the list. listChoiceOpensInItsStyle covers the way
        // from there into the scene.
        QCOMPARE(int(t.list->defaultViewStyleForProject(uid)), style);
    }

    void listChoiceOpensInItsStyle_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("previewLines");
        // The preview lines come from the key of the style that was opened, so a kanban list takes
        // its 2 lines from kanbanViewNodeStyle.
        QTest::newRow("inbox as kanban")
            << QVariantMap{{"taskViewDefaultStyleForInbox", 0}, {"taskViewDefaultStyleForInboxRemember", 4},
                           {"kanbanViewNodeStyle", 2}}
            << kInbox << ListKind::Project << 4 << 2;
        // The keys carry the uid of the context, but they are meant for projects. The list opens
        // in style 2 and takes its line count from taskViewNodeStyle.
        QTest::newRow("context ignores project keys")
            << QVariantMap{{"DefaultViewStyleEnabledForProject-C1", 1}, {"DefaultViewStyleForProject-C1", 4},
                           {"taskViewNodeStyle", 1}}
            << "C1" << ListKind::Context << 2 << 1;
        // The dashboard has no preview lines, whatever taskViewNodeStyle says.
        QTest::newRow("dashboard without preview")
            << QVariantMap{{"taskViewNodeStyle", 1}} << kDashboard << ListKind::Project << 3 << 0;
    }

    void listChoiceOpensInItsStyle()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, uid);
        QFETCH(ListKind, loadflag);
        QFETCH(int, style);
        QFETCH(int, previewLines);
        storeSettings(stored);
        ListControllerTest t;
        t.choose(uid, loadflag);
        QCOMPARE(int(t.scene().mapStyle()), style);
        QCOMPARE(t.scene().numberOfPreviewLines(), previewLines);
    }

    void groupingOnlyForReviewLists_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("grouping");
        QTest::newRow("review list") << "INTERNAL REVIEW FLAGGED" << 1;
        QTest::newRow("project with a key") << "P1" << 0;
    }

    void groupingOnlyForReviewLists()
    {
        QFETCH(QString, uid);
        QFETCH(int, grouping);
        // Both lists have a stored grouping of 1, so the 0 expected for P1 shows that its key is
        // passed over and not that it is missing.
        storeSettings({{"defaultGroupingStyleForINTERNAL REVIEW FLAGGED", 1}, {"defaultGroupingStyleForP1", 1}});
        ListControllerTest t;
        QCOMPARE(int(AIActionDockWidget::defaultGroupingStyleForProject(uid)), grouping);
        // The default is followed along three ways: the static lookup above, the scene after
        // loading it, and the request made when the list is chosen.
        t.list->loadDefaultGroupingStyle(uid);
        QCOMPARE(int(t.scene().groupingStyle()), grouping);
        t.choose(uid);
        QCOMPARE(t.list->lastModelRequest().grouping, grouping);
    }

    void styleSwitches()
    {
        // P1 opens as a tree with 2 preview lines because of the first key, and that is the state
        // the first call below repeats.
        storeSettings({{"taskViewNodeStyle", 2}, {"wbsViewNodeStyle", 1}});
        ListControllerTest t;
        t.choose("P1");
        QSignalSpy displayType(t.list, &AIActionDockWidget::actionListDisplayTypeChanged);
        ActionModel *shown = t.list->model();

        // The style and lines as they are: nothing changes, nothing is said.
        t.list->viewAsViewStyle(ViewStyle::Tree, 2);
        QCOMPARE(displayType.count(), 0);
        QVERIFY(t.list->displaysAsListWithPreview());

        // The current style again: the model is handed over again and said.
        t.list->viewAsListWithPreview();
        QCOMPARE(displayType.count(), 1);
        // Handing the model over again does not rebuild it: the scene still shows the same object.
        QCOMPARE(t.scene().model(), shown);

        t.list->viewAsList();
        QVERIFY(t.list->displaysAsList());
        t.list->viewAsMapWithPreview(ViewStyle::WBS);
        QVERIFY(t.list->displaysAsWBSWithPreview());
        t.list->viewAsMap();
        QVERIFY(t.list->displaysAsMap());
        // One signal came from the repeated list style, and the three switches since then add one
        // each.
        QCOMPARE(displayType.count(), 4);
        t.list->reload();
        // In this style a reload announces the display type once more. The styles listed in
        // reloadLeavesOtherStylesAlone get no such signal.
        QCOMPARE(displayType.count(), 5);
        QVERIFY(t.list->displaysAsMap());
    }

    void reloadLeavesOtherStylesAlone_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("previewLines");
        QTest::newRow("kanban") << 4 << 0;
        QTest::newRow("dashboard") << 3 << 0;
        QTest::newRow("matrix") << 5 << 0;
        QTest::newRow("Gantt") << 6 << 0;
        QTest::newRow("WBS") << 1 << 0;
        QTest::newRow("WBS with preview") << 1 << 1;
    }

    void reloadLeavesOtherStylesAlone()
    {
        QFETCH(int, style);
        QFETCH(int, previewLines);
        ListControllerTest t;
        t.list->viewAsViewStyle(ViewStyle(style), previewLines);
        // Attached after the switch of style, which may announce itself, so that only the reload
        // is counted.
        QSignalSpy displayType(t.list, &AIActionDockWidget::actionListDisplayTypeChanged);
        t.list->reload();
        QCOMPARE(displayType.count(), 0);
        QCOMPARE(int(t.scene().mapStyle()), style);
    }

    void settingsCodingOfStyles_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("style");
        // The settings run from -1 to 7, so the entry for a setting sits one place further on:
        // setting 2 reads expected[3], which is 0, and setting 3 reads expected[4], which is 1.
        // The values at both ends, -1 and 7, are outside the known settings and give 2. The array
        // and the loop bounds have to change together.
        const int expected[] = {2, 2, 2, 0, 1, 4, 5, 6, 2};
        for (int setting = -1; setting <= 7; ++setting)
            QTest::newRow(qPrintable(QString::number(setting))) << setting << expected[setting + 1];
    }

    void settingsCodingOfStyles()
    {
        QFETCH(int, setting);
        QFETCH(int, style);
        // The conversion is static and depends on its argument alone, so no fixture or stored
        // setting is needed.
        QCOMPARE(int(AIActionDockWidget::taskViewDefaultStyleSettingsToMapStyle(setting)), style);
    }
};

QTEST_MAIN(TestListController)
#include "tst_listcontroller.moc"
