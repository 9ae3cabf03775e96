/*
 * Opens the task list that is asked for and passes data changes on to the views that show them.
 * The goTo methods pick a library tab and a list uid and, like the overloads taking library rows,
 * end in the three-argument projectSelectionChanged, which reloads the dock list, clears the
 * selection and works out the quick-add target. The later slots receive the uid of a changed task,
 * project or context and refresh rows, counters, inspectors, menus or the app badge. They share
 * m_actionDockWidget and sceneController(), either of which may be null, so both are tested before
 * use.
 */
#include "app/mainwindowqmlintegrated.h"

#include "data/db/kddebugstream.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QTimer>

// Which list the task view shows, and keeping the window in step when
// tasks, projects or contexts change.

namespace {
// Plain Latin-1 arrays, so they can go to goToList as const char * and are wrapped in
// QLatin1String elsewhere. The table in goToProject spells the Inbox uid out again, so a change
// here must be made there too.
const char kInbox[] = "GLOBAL INBOX";
const char kNextSteps[] = "INTERNAL REVIEW NEXT STEPS";

// List uids of older releases still found in links and settings.
QString currentListUID(const QString &uid)
{
    // Built once, on the first call. The values begin with INTERNAL and the keys with GLOBAL, so
    // one lookup is enough and no result needs mapping again.
    static const QMap<QString, QString> renamed{
        {QStringLiteral("GLOBAL REVIEW BY DATE"), QStringLiteral("INTERNAL REVIEW NEXT STEPS")},
        {QStringLiteral("GLOBAL REVIEW BY DURATION"), QStringLiteral("INTERNAL REVIEW DURATION")},
        {QStringLiteral("GLOBAL PROJECT DASHBOARD"), QStringLiteral("INTERNAL PROJECT DASHBOARD")},
        {QStringLiteral("GLOBAL REVIEW SOMEDAY"), QStringLiteral("INTERNAL REVIEW SOMEDAY")},
        {QStringLiteral("GLOBAL REVIEW FLAGGED"), QStringLiteral("INTERNAL REVIEW IMPORTANT")},
        {QStringLiteral("GLOBAL REVIEW ALL"), QStringLiteral("INTERNAL REVIEW EVERYTHING")},
        {QStringLiteral("GLOBAL REVIEW REPEATING"), QStringLiteral("INTERNAL REVIEW REPEATING")},
    };
    return renamed.value(uid, uid);
}

// Whatever is neither "C" nor "S" counts as a project, also the empty type that rowText gives for
// an invalid index. Such a uid then has to pass the projectExists check in
// projectSelectionChanged.
ListKind loadflagForType(const QString &typeIdentifier)
{
    if (typeIdentifier == QLatin1String("C"))
        return ListKind::Context;
    if (typeIdentifier == QLatin1String("S"))
        return ListKind::SharedProject;
    return ListKind::Project;
}

// The text of another column of the same library row.
QString rowText(const QModelIndex &qmi, int column)
{
    // An invalid index gives an empty string, so callers can ask for a row past the end of the
    // library without testing it first.
    return qmi.isValid() ? qmi.sibling(qmi.row(), column).data(Qt::DisplayRole).toString() : QString();
}

// The library lists a tree as rows in tree order, each below its parent;
// a nested child row counts too.
QString firstChildUID(const ProjectListModel &library, const QString &uid)
{
    const QModelIndex parent = library.indexForUID(uid);
    if (!parent.isValid())
        return QString();
    // A model that answers with real child indexes is served here; the fallback below is for the
    // flat form, where the child is simply the next row.
    QModelIndex child = library.index(0, 0, parent);
    if (!child.isValid()) {
        // With the parent in row 4, row 5 is its first child if its SuperUIDColumn holds the
        // parent's uid. After the last row the sibling is invalid, its text is empty and the
        // search ends without a child.
        child = parent.sibling(parent.row() + 1, 0);
        if (rowText(child, ProjectListModel::SuperUIDColumn) != uid)
            return QString();
    }
    return rowText(child, ProjectListModel::IDColumn);
}
}

// --- the built-in lists ---

void MainWindowQMLIntegrated::goToList(int libraryTab, const char *uid, bool selectFirstChild)
{
    // The tab is chosen first because goToUID goes on to load the list and may read the scene's
    // projectModel() for a first child. Callers use tab 0 for the Inbox, dashboard and review
    // lists, 1 for projects, Completed and Trash, and 2 for contexts.
    if (AIActionMapWidget *scene = sceneController())
        scene->selectLibraryTab(libraryTab);
    goToUID(QLatin1String(uid), QString(), selectFirstChild);
}

void MainWindowQMLIntegrated::goToInbox() { goToList(0, kInbox); }
void MainWindowQMLIntegrated::goToProjectDashboard() { goToList(0, "INTERNAL PROJECT DASHBOARD"); }
void MainWindowQMLIntegrated::goToReviewNextSteps() { goToList(0, kNextSteps); }
void MainWindowQMLIntegrated::goToReviewNextStepsToday() { goToList(0, "INTERNAL REVIEW TODAY"); }
void MainWindowQMLIntegrated::goToReviewNextStepsForCurrentWeek() { goToList(0, "INTERNAL REVIEW THIS WEEK"); }
void MainWindowQMLIntegrated::goToReviewFlagged() { goToList(0, "INTERNAL REVIEW IMPORTANT"); }
void MainWindowQMLIntegrated::goToReviewImportant() { goToList(0, "INTERNAL REVIEW IMPORTANT"); }
void MainWindowQMLIntegrated::goToReviewUrgent() { goToList(0, "INTERNAL REVIEW URGENT"); }
void MainWindowQMLIntegrated::goToReviewUrgentAndImportant() { goToList(0, "INTERNAL REVIEW URGENT AND IMPORTANT"); }
void MainWindowQMLIntegrated::goToReviewDuration() { goToList(0, "INTERNAL REVIEW DURATION"); }
void MainWindowQMLIntegrated::goToReviewOverdue() { goToList(0, "INTERNAL REVIEW OVERDUE"); }
void MainWindowQMLIntegrated::goToReviewEverything() { goToList(0, "INTERNAL REVIEW EVERYTHING"); }
void MainWindowQMLIntegrated::goToReviewPriority() { goToList(0, "INTERNAL REVIEW PRIORITY"); }
void MainWindowQMLIntegrated::goToReviewRepeating() { goToList(0, "INTERNAL REVIEW REPEATING"); }
// The uid is no load filter (one would be read as a date): the list opens
// as it is and the task is selected in it once loaded, made from the list's
// plan where its row is not made yet.
void MainWindowQMLIntegrated::goToReviewForTask(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::goToReviewForTask" << uid;
    if (!m_actionDockWidget)
        return;
    goToList(0, kNextSteps);
    m_actionDockWidget->selectAfterNextReload(uid);
}
void MainWindowQMLIntegrated::goToProjects() { goToList(1, "INTERNAL PROJECTS", true); }
void MainWindowQMLIntegrated::goToCompleted() { goToList(1, "GLOBAL COMPLETED"); }
void MainWindowQMLIntegrated::goToTrash() { goToList(1, "GLOBAL DELETED"); }
void MainWindowQMLIntegrated::goToContexts() { goToList(2, "INTERNAL CONTEXTS", true); }

void MainWindowQMLIntegrated::goToReviewNextStepsForDate(const QString &sqlDate)
{
    kdDebug() << "MainWindowQMLIntegrated::goToReviewNextStepsForDate" << sqlDate;
    // goToList cannot be used here: it goes through goToUID, which hands on an empty filter, and
    // the date would be lost.
    if (AIActionMapWidget *scene = sceneController())
        scene->selectLibraryTab(0);
    // A stored date opens its local day, not the day of its UTC text.
    projectSelectionChanged(QStringLiteral("P"), QLatin1String(kNextSteps), KDHelper::localDateFilter(sqlDate));
}

void MainWindowQMLIntegrated::goToContext(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::goToContext" << uid;
    // Brings up the contexts tab and loads a list of its own; the call after it replaces that list
    // with the wanted context. The type has to be "C", since goToUID passes "P" and the uid would
    // then be tested as a project and could end as the Inbox.
    goToList(2, "INTERNAL CONTEXTS", true);
    projectSelectionChanged(QStringLiteral("C"), uid, QString());
}

void MainWindowQMLIntegrated::goToProject(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::goToProject" << uid;
    using Slot = void (MainWindowQMLIntegrated::*)();
    // Maps a uid to the method that opens it, so that these lists also switch the library tab.
    // Uids are looked up in their present form, after currentListUID; "INTERNAL REVIEW FLAGGED"
    // has a row of its own because that function does not rename it.
    static const QMap<QString, Slot> lists{
        {QStringLiteral("GLOBAL INBOX"), &MainWindowQMLIntegrated::goToInbox},
        {QStringLiteral("INTERNAL REVIEW OVERDUE"), &MainWindowQMLIntegrated::goToReviewOverdue},
        {QStringLiteral("INTERNAL REVIEW EVERYTHING"), &MainWindowQMLIntegrated::goToReviewEverything},
        {QStringLiteral("INTERNAL REVIEW FLAGGED"), &MainWindowQMLIntegrated::goToReviewImportant},
        {QStringLiteral("INTERNAL REVIEW IMPORTANT"), &MainWindowQMLIntegrated::goToReviewImportant},
        {QStringLiteral("INTERNAL REVIEW URGENT"), &MainWindowQMLIntegrated::goToReviewUrgent},
        {QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"), &MainWindowQMLIntegrated::goToReviewUrgentAndImportant},
        {QStringLiteral("INTERNAL REVIEW PRIORITY"), &MainWindowQMLIntegrated::goToReviewPriority},
        {QStringLiteral("INTERNAL REVIEW REPEATING"), &MainWindowQMLIntegrated::goToReviewRepeating},
        {QStringLiteral("INTERNAL REVIEW DURATION"), &MainWindowQMLIntegrated::goToReviewDuration},
        {QStringLiteral("INTERNAL PROJECT DASHBOARD"), &MainWindowQMLIntegrated::goToProjectDashboard},
    };
    // Three outcomes: "GLOBAL REVIEW FLAGGED" becomes "INTERNAL REVIEW IMPORTANT" and runs
    // goToReviewImportant; "INTERNAL REVIEW TODAY" has no row but the review prefix, so Next Steps
    // opens; an ordinary project uid goes to goToUID as it is. The last two leave the library tab
    // alone.
    const QString current = currentListUID(uid);
    if (Slot slot = lists.value(current))
        (this->*slot)();
    else if (current.startsWith(QLatin1String("INTERNAL REVIEW")))
        goToUID(QLatin1String(kNextSteps), current, false);
    else
        goToUID(current, QString(), false);
}

// The selection options are accepted and not passed on: a smart list handed
// over by goToProject opens Next Steps with the preselection the list
// controller remembers.
void MainWindowQMLIntegrated::goToUID(const QString &projectUID, const QString &selectionOptions,
                                      bool selectFirstChild)
{
    kdDebug() << "MainWindowQMLIntegrated::goToUID" << projectUID << selectionOptions << selectFirstChild;
    QString uid = projectUID;
    AIActionMapWidget *scene = sceneController();
    if (selectFirstChild && scene && scene->projectModel()) {
        // An empty result means no children, or a uid the library does not hold; the uid asked for
        // is then kept.
        const QString childUID = firstChildUID(*scene->projectModel(), projectUID);
        if (!childUID.isEmpty())
            uid = childUID;
    }
    projectSelectionChanged(QStringLiteral("P"), uid, QString());
}

// --- loading a list ---

void MainWindowQMLIntegrated::projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID,
                                                      const QString &loadFilter)
{
    kdDebug() << "MainWindowQMLIntegrated::projectSelectionChanged" << typeIdentifier << loadByUID << loadFilter;
    AIActionMapWidget *scene = sceneController();
    // Leaves before anything is touched, so the list, the search and m_quickAddTarget stay as they
    // were if either part is missing.
    if (!scene || !m_actionDockWidget)
        return;
    scene->prepareModelChange();
    m_actionDockWidget->resetSearch(false);
    const ListKind loadflag = loadflagForType(typeIdentifier);
    setAIDFilterMarks(0);
    ActionModel *model = m_actionDockWidget->model();
    // A copy, because the Inbox may take its place. Only ListKind::Project is checked, and only
    // with a model; contexts and shared projects go through under the uid given.
    QString uid = loadByUID;
    // A project that is gone is never loaded as a project.
    if (loadflag == ListKind::Project && model && !model->projectExists(uid))
        uid = QLatin1String(kInbox);
    // From here on the replaced uid counts: for a project that is gone, the items, the default
    // grouping and the quick-add target are all those of the Inbox.
    m_actionDockWidget->reloadItemsBySelection(uid, loadflag, 0, scene->itemSortOrder(), loadFilter,
                                               AIActionDockWidget::defaultGroupingStyleForProject(uid));
    scene->deselectAll(QString());
    m_quickAddTarget = quickAddTarget(typeIdentifier, uid);
    if (m_quickAddInspector)
        m_quickAddInspector->showForProject(m_quickAddTarget, false, 0, 0, false);
    itemSelectionChanged(QModelIndex(), true, false);
    updateMenuProject();
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID)
{
    projectSelectionChanged(typeIdentifier, loadByUID, QString());
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi, const QString &uid)
{
    const QString loadByUID = uid.isEmpty() ? rowText(qmi, ProjectListModel::IDColumn) : uid;
    projectSelectionChanged(rowText(qmi, ProjectListModel::TypeColumn), loadByUID, QString());
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi)
{
    projectSelectionChanged(qmi, QString());
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi, const QModelIndex &)
{
    projectSelectionChanged(qmi, QString());
}

// New quick-add tasks go to the list shown, unless it is a context or a
// project the user may not change: then to the Inbox.
QString MainWindowQMLIntegrated::quickAddTarget(const QString &typeIdentifier, const QString &uid) const
{
    // A "C" row and an empty type both fail this test and give the Inbox. Without a dock list
    // there is no model to ask about write access, so the Inbox is used then too.
    const bool project = typeIdentifier == QLatin1String("P") || typeIdentifier == QLatin1String("S");
    if (project && m_actionDockWidget && !KDHelper::isProjectReadOnly(m_actionDockWidget->model(), false, uid))
        return uid;
    return QLatin1String(kInbox);
}

void MainWindowQMLIntegrated::showQuickAddWindow()
{
    kdDebug() << "MainWindowQMLIntegrated::showQuickAddWindow";
    // The member is used directly further down, so a non-null result of quickAddInspector() has to
    // mean that m_quickAddInspector is set.
    if (!sceneController() || !quickAddInspector())
        return;
    AIActionMapWidget *scene = sceneController();
    m_quickAddInspector->showForProject(quickAddTarget(scene->selectedLibraryTabType(), scene->selectedLibraryUID()),
                                        true, 0, 0, false);
}

// --- reloads and model changes ---

void MainWindowQMLIntegrated::reloadCurrentProjectSelection()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadCurrentProjectSelection";
    // Returns at once and reloads 10 ms later, after the caller's own work is done. Calls are not
    // merged: two in a row cause two reloads. With this as the context object, a pending call is
    // dropped when the window is destroyed.
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
}

void MainWindowQMLIntegrated::_reloadCurrentProjectSelection()
{
    kdDebug() << "MainWindowQMLIntegrated::_reloadCurrentProjectSelection";
    AIActionDockWidget *list = m_actionDockWidget;
    if (!list)
        return;
    // All six display modes are read before the reload and put back from these copies, so the view
    // the user had does not depend on what the reload leaves behind.
    const bool asList = list->displaysAsList();
    const bool asListWithPreview = list->displaysAsListWithPreview();
    const bool asMap = list->displaysAsMap();
    const bool asMapWithPreview = list->displaysAsMapWithPreview();
    const bool asWBS = list->displaysAsWBS();
    const bool asWBSWithPreview = list->displaysAsWBSWithPreview();
    list->reloadWithFilterApplied(true, false);
    if (asList)
        list->viewAsList();
    if (asListWithPreview)
        list->viewAsListWithPreview();
    if (asMap)
        list->viewAsMap(ViewStyle::MindMap);
    if (asMapWithPreview)
        list->viewAsMapWithPreview(ViewStyle::MindMap);
    if (asWBS)
        list->viewAsMap(ViewStyle::WBS);
    if (asWBSWithPreview)
        list->viewAsMapWithPreview(ViewStyle::WBS);
}

void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)
{
    kdDebug() << "MainWindowQMLIntegrated::changeModel";
    // retargetNoteWindows calls into the model without a test of its own, so null has to stop
    // here; everything then stays on the former model.
    if (!newModel)
        return;
    newModel->setPrivateCloudSyncController(m_cloudController);
    if (m_quickAddInspector)
        m_quickAddInspector->setModel(newModel);
    retargetNoteWindows(newModel);
}

// --- change propagation ---

void MainWindowQMLIntegrated::changePropagatorForTasks(const QString &modifiedTaskUID)
{
    emit propagateChangesToTask(modifiedTaskUID);
}

void MainWindowQMLIntegrated::changePropagatorForProjects(const QString &modifiedProjectUID)
{
    if (modifiedProjectUID.isEmpty())
        emit propagateChangesToAllProjects();
    else
        emit propagateChangesToProject(modifiedProjectUID);
}

void MainWindowQMLIntegrated::changePropagatorForProjects()
{
    changePropagatorForProjects(QString());
}

void MainWindowQMLIntegrated::taskDataChanged(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::taskDataChanged" << uid;
    // Also the slot for taskCommentUpdated of the note windows, so an edited note reaches the list
    // and the inspector this way.
    if (m_actionDockWidget)
        m_actionDockWidget->updateTopView();
    if (AIActionMapWidget *scene = sceneController()) {
        scene->reloadTask(uid);
        scene->loadInspectorValues();
    }
}

void MainWindowQMLIntegrated::reloadForProjectData(const QString &uid)
{
    updateMenuProject();
    AIActionMapWidget *scene = sceneController();
    // The test for an empty uid matters when the uid came from an invalid index: a scene whose
    // root belongs to no project could otherwise match it, empty against empty.
    if (scene && !uid.isEmpty() && scene->rootNodeProjectUID() == uid)
        scene->reloadRootNode();
    if (m_actionDockWidget)
        m_actionDockWidget->updateTopView();
}

void MainWindowQMLIntegrated::projectDataChanged(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::projectDataChanged" << uid;
    reloadForProjectData(uid);
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadValuesForCurrentSettingsInspector();
}

void MainWindowQMLIntegrated::projectDataChanged(const QModelIndex &qmi, const QModelIndex &)
{
    kdDebug() << "MainWindowQMLIntegrated::projectDataChanged";
    // Unlike the uid overload this does not reload the settings inspector. An invalid index gives
    // an empty uid, which still refreshes the menu and the top view.
    reloadForProjectData(rowText(qmi, ProjectListModel::IDColumn));
}

void MainWindowQMLIntegrated::contextDataChanged(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::contextDataChanged" << uid;
    updateMenuProject();
    if (m_actionDockWidget)
        m_actionDockWidget->updateTopView();
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadValuesForCurrentSettingsInspector();
}

void MainWindowQMLIntegrated::projectWithUIDInvalidated(const QString &projectUID)
{
    kdDebug() << "MainWindowQMLIntegrated::projectWithUIDInvalidated" << projectUID;
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadProject(projectUID);
    updateAppBadge();
}

void MainWindowQMLIntegrated::contextWithUIDInvalidated(const QString &contextuid)
{
    kdDebug() << "MainWindowQMLIntegrated::contextWithUIDInvalidated" << contextuid;
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadContext(contextuid);
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound)
{
    kdDebug() << "MainWindowQMLIntegrated::taskWithUIDInvalidated" << taskUID;
    if (m_actionDockWidget && m_actionDockWidget->model())
        m_actionDockWidget->model()->reloadItemWithUID(taskUID, fullReloadIfNotFound);
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID)
{
    taskWithUIDInvalidated(taskUID, false);
}

void MainWindowQMLIntegrated::itemCountForContextUIDChanged(const QString &contextUID)
{
    kdDebug() << "MainWindowQMLIntegrated::itemCountForContextUIDChanged" << contextUID;
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->updateContextCounterForUID(contextUID);
    scene->repaint();
    scene->reloadScopeBarAfterChanges(false, true);
}

// The counters of the list shown, of the task's project and contexts, and
// of the list the task came from (a task leaving the Trash may have been
// completed, so Completed is recounted with it).
void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID,
                                                            const QString &sourceProjectUID)
{
    kdDebug() << "MainWindowQMLIntegrated::itemCountInCurrentListChanged" << updatedActionItemUID << sourceProjectUID;
    AIActionMapWidget *scene = sceneController();
    if (scene) {
        const QString current = selectedLibraryUID();
        // The list shown is recounted first, and a later project or source uid equal to it is
        // skipped. Example: with the Inbox shown, a task of project A coming from GLOBAL DELETED
        // updates the Inbox, A, the task's contexts, then GLOBAL DELETED and GLOBAL COMPLETED.
        scene->updateProjectCounterForUID(current);
        ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
        if (!updatedActionItemUID.isEmpty() && model) {
            const QString project = model->getProjectUIDForUID(updatedActionItemUID);
            if (!project.isEmpty() && project != current)
                scene->updateProjectCounterForUID(project);
            for (const QString &context : model->getContextUIDListForItemUID(updatedActionItemUID, QString()))
                scene->updateProjectCounterForUID(context);
        }
        if (!sourceProjectUID.isEmpty() && sourceProjectUID != current) {
            scene->updateProjectCounterForUID(sourceProjectUID);
            if (sourceProjectUID == QLatin1String("GLOBAL DELETED"))
                scene->updateProjectCounterForUID(QStringLiteral("GLOBAL COMPLETED"));
        }
    }
    updateAppBadge();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID)
{
    itemCountInCurrentListChanged(updatedActionItemUID, QString());
}

void MainWindowQMLIntegrated::itemDateChanged(const QString &itemUID)
{
    kdDebug() << "MainWindowQMLIntegrated::itemDateChanged" << itemUID;
    updateAppBadge();
    // Only Next Steps gets the day update after a date change, and only while it is the selected
    // library list.
    if (m_actionDockWidget && selectedLibraryUID() == QLatin1String(kNextSteps))
        m_actionDockWidget->dayBreakUpdate(true);
}

// --- selection and small commands ---

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &, bool, bool)
{
    // None of the arguments is read. The shorter index overloads end here with their defaults
    // filled in, so work that depends on an index selection belongs in this one.
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection)
{
    itemSelectionChanged(qmi, singleSelection, false);
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi)
{
    itemSelectionChanged(qmi, true, false);
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QString &, bool)
{
    // Does not go through the index overload, so anything added there has to be added here as
    // well.
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QString &itemuid)
{
    itemSelectionChanged(itemuid, true);
}

void MainWindowQMLIntegrated::deselectItem()
{
    kdDebug() << "MainWindowQMLIntegrated::deselectItem";
    if (m_actionDockWidget)
        m_actionDockWidget->deselectAll();
    updateMenuEdit();
}

// While a single task's text is being edited, the editor's text is
// selected; otherwise every row.
void MainWindowQMLIntegrated::selectAll()
{
    kdDebug() << "MainWindowQMLIntegrated::selectAll";
    AIActionMapWidget *scene = sceneController();
    if (!scene || !m_actionDockWidget)
        return;
    // A valid current index is enough to count as one row, whatever the number of selected rows.
    // If no editor is open, the scene selects all rows even then.
    const bool oneRow = m_actionDockWidget->currentIndex().isValid() || m_actionDockWidget->selectedRows().size() == 1;
    if (oneRow && scene->isEditing())
        scene->selectAllText();
    else
        scene->selectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::findItem()
{
    kdDebug() << "MainWindowQMLIntegrated::findItem";
    if (AIActionMapWidget *scene = sceneController())
        scene->focusSearchField();
}

void MainWindowQMLIntegrated::startInlineEditForSelection()
{
    kdDebug() << "MainWindowQMLIntegrated::startInlineEditForSelection";
    if (m_actionDockWidget)
        m_actionDockWidget->editCurrentSelection();
}

void MainWindowQMLIntegrated::showActionDetailsWindow(bool)
{
    kdDebug() << "MainWindowQMLIntegrated::showActionDetailsWindow";
    if (AIActionMapWidget *scene = sceneController())
        scene->showTaskInspector();
}

void MainWindowQMLIntegrated::showActionDetailsWindow()
{
    showActionDetailsWindow(false);
}

void MainWindowQMLIntegrated::showCollectionDetailsEditor()
{
    kdDebug() << "MainWindowQMLIntegrated::showCollectionDetailsEditor";
    // Without a scene the command has no effect beyond the log line, like showActionDetailsWindow
    // and showKeyboardShortcuts.
    if (AIActionMapWidget *scene = sceneController())
        scene->showLibraryInspector();
}

void MainWindowQMLIntegrated::showKeyboardShortcuts()
{
    kdDebug() << "MainWindowQMLIntegrated::showKeyboardShortcuts";
    if (AIActionMapWidget *scene = sceneController())
        scene->showHelpOverlay();
}
