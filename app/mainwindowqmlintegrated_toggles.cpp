/*
 * Carries out the window's view commands by moving choices between stored settings, menu marks and
 * the dock and scene objects that show the list. The load methods go from settings to marks and
 * widgets, while the button commands change the dock first and set the mark from the state it then
 * reports. Dashboard panels take a path of their own: they are kept through QSettings as an array
 * plus a count, and the dashboard is reloaded only while it is the selected library. The library
 * reload reads its options back from the preferences, so a new sort order has to be stored before
 * that reload runs.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "data/db/kddebugstream.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QAction>
#include <QSettings>

// How the current list is shown: completed tasks, structure, in-place
// subfolders, the AID filter, preview lines, sort orders, the library dock
// and the panels of the project dashboard.

namespace {
// Used both to test whether the dashboard is the selected library and as the UID to reload, so the
// two uses have to share one text.
const char kDashboard[] = "INTERNAL PROJECT DASHBOARD";

// QSettings can be neither copied nor moved, so this relies on the returned temporary being built
// directly in the caller. Putting it in a named local first would not compile. The two names
// decide where the store lives, so changing either would leave the saved dashboard panels behind.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}
}

// --- sort order and list settings ---

void MainWindowQMLIntegrated::setItemSorting(int order)
{
    kdDebug() << "MainWindowQMLIntegrated::setItemSorting" << order;
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    // Taken before anything changes, because the reload at the end depends on whether the order
    // really differs from the one the scene had.
    const int before = scene->itemSortOrder();
    // -1 asks for the stored order, with 5 (manually) when none has been stored. The value is read
    // here but not written back.
    if (order == -1)
        order = PreferencesHandler::settingValue(QStringLiteral("itemSortOrder2"), 5).toInt();
    // The sort rows of the menu must be contiguous and in the same sequence as the order numbers,
    // since the offset from the first row is the order. With order 3 only the row three after
    // ActionSortFlagged is marked, which is the due-next order, and the others are cleared.
    for (int row = ActionSortFlagged; row <= ActionSortManually; ++row)
        setMenuChecked(MenuAction(row), row - ActionSortFlagged == order);
    scene->setItemSortOrder(order);
    if (order != before)
        m_actionDockWidget->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::loadTaskListSettings()
{
    kdDebug() << "MainWindowQMLIntegrated::loadTaskListSettings";
    const int completed = PreferencesHandler::settingValue(QStringLiteral("itemListInPlaceCompleted"), 0).toInt();
    const int subfolders = PreferencesHandler::settingValue(QStringLiteral("itemListInPlaceSubfolders"), 3).toInt();
    const int scope = PreferencesHandler::settingValue(QStringLiteral("dashboardScopeSelection"), 0).toInt();
    // The stored number combines two switches: 1 is subprojects only, 2 is subcontexts only, 3 is
    // both and any other value is neither. The default of 3 therefore starts with both switched
    // on.
    const bool subprojects = subfolders == 1 || subfolders == 3;
    const bool subcontexts = subfolders == 2 || subfolders == 3;
    setMenuChecked(ActionShowCompleted, completed == 1);
    setMenuChecked(ActionInPlaceSubprojects, subprojects);
    setMenuChecked(ActionInPlaceSubcontexts, subcontexts);
    // The marks are set before this check, so the menu reflects the settings even while there is
    // no dock to update.
    if (!m_actionDockWidget)
        return;
    m_actionDockWidget->updateCompletedByMenuSelection(completed == 1);
    m_actionDockWidget->updateInPlaceSubfoldersByMenuSelection(subprojects, subcontexts);
    m_actionDockWidget->updateDashboardScopeByMenuSelection(scope);
}

void MainWindowQMLIntegrated::viewChangeSortToFlagged() { setItemSorting(0); }
void MainWindowQMLIntegrated::viewChangeSortToPrioritized() { setItemSorting(1); }
void MainWindowQMLIntegrated::viewChangeSortToMostRecent() { setItemSorting(2); }
void MainWindowQMLIntegrated::viewChangeSortToDueNext() { setItemSorting(3); }
void MainWindowQMLIntegrated::viewChangeSortToAlphabetically() { setItemSorting(4); }
void MainWindowQMLIntegrated::viewChangeSortToManually() { setItemSorting(5); }

// --- completed, structure and in-place subfolders ---

void MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered()
{
    kdDebug() << "MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered";
    if (!m_actionDockWidget)
        return;
    // The button has no mark of its own, so the current state comes from the dock. The menu mark
    // has to be updated before the menu handler is called below: that handler reads the mark and
    // applies it, and a stale mark would undo the change just made.
    m_actionDockWidget->updateCompletedByMenuSelection(!m_actionDockWidget->showCompleted());
    setMenuChecked(ActionShowCompleted, m_actionDockWidget->showCompleted());
    viewToggleCompletedTriggered();
}

void MainWindowQMLIntegrated::viewToggleCompletedTriggered()
{
    if (m_actionDockWidget)
        m_actionDockWidget->updateCompletedByMenuSelection(isMenuChecked(ActionShowCompleted));
}

void MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered()
{
    kdDebug() << "MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered";
    if (!m_actionDockWidget)
        return;
    // A filter value of 0 means that structure is shown, so the test is the reverse of what a
    // filter flag suggests. Starting from 0, shown is true and the dock is asked for false. The
    // mark is then taken from the filter the dock reports, and the menu handler applies that mark
    // once more.
    const bool shown = m_actionDockWidget->taskStructureFilter() == 0;
    m_actionDockWidget->updateTaskStructureByMenuSelection(!shown);
    setMenuChecked(ActionShowStructure, m_actionDockWidget->taskStructureFilter() == 0);
    viewToggleTaskStructureTriggered();
}

void MainWindowQMLIntegrated::viewToggleTaskStructureTriggered()
{
    if (m_actionDockWidget)
        m_actionDockWidget->updateTaskStructureByMenuSelection(isMenuChecked(ActionShowStructure));
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubprojectsTriggered()
{
    // The dock takes both switches in one call, so the mark that was not touched is passed along
    // too. That is why the subcontexts command can simply call this method.
    if (m_actionDockWidget)
        m_actionDockWidget->updateInPlaceSubfoldersByMenuSelection(isMenuChecked(ActionInPlaceSubprojects),
                                                                   isMenuChecked(ActionInPlaceSubcontexts));
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubcontextsTriggered()
{
    viewToggleInPlaceSubprojectsTriggered();
}

// --- AID filter ---

void MainWindowQMLIntegrated::setAIDFilterMarks(int flags)
{
    // Clears the whole group first. The lines at the end set only the four single filters, so
    // without this a mark on the Off row would survive a change from no filter to a real one.
    for (int row = ActionAIDFilterOff; row <= ActionAIDFilterDecision; ++row)
        setMenuChecked(MenuAction(row), false);
    // The flags are bits: 1 action, 2 information, 4 decision, 8 intelligent. No bits at all and
    // the first three together (1 + 2 + 4 = 7) both count as no filter, so only Off is marked. A
    // value of 5 marks action and decision.
    if (flags == 0 || flags == 7) {
        setMenuChecked(ActionAIDFilterOff, true);
        return;
    }
    setMenuChecked(ActionAIDFilterIntelligent, flags & 8);
    setMenuChecked(ActionAIDFilterAction, flags & 1);
    setMenuChecked(ActionAIDFilterInformation, flags & 2);
    setMenuChecked(ActionAIDFilterDecision, flags & 4);
}

void MainWindowQMLIntegrated::setAIDFilter(int filter)
{
    setAIDFilter(filter, true);
}

void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)
{
    kdDebug() << "MainWindowQMLIntegrated::setAIDFilter" << filter;
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    // The scene gets the new filter before its ribbon icon is refreshed, so that the icon is
    // updated with the new value in place. Passing false for reload changes the filter, icon and
    // marks but leaves the list as it is.
    scene->setAIDFilter(filter);
    scene->updateRibbonAIDFilterIcon();
    setAIDFilterMarks(filter);
    if (reload)
        m_actionDockWidget->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::viewToggleAIDFilter()
{
    kdDebug() << "MainWindowQMLIntegrated::viewToggleAIDFilter";
    struct Choice
    {
        const char *name;
        bool action, information, decision, intelligent;
    };
    // The names must equal the object names of the menu actions, as nothing else links an action
    // to its row here. Off switches on action, information and decision together, the combination
    // that the marks treat as no filter when it comes back as 7.
    static const Choice choices[] = {{"viewAIDFilterOff", true, true, true, false},
                                     {"viewAIDFilterIntelligent", false, false, false, true},
                                     {"viewAIDFilterToggleAction", true, false, false, false},
                                     {"viewAIDFilterToggleInformation", false, true, false, false},
                                     {"viewAIDFilterToggleDecision", false, false, true, false}};
    // One slot serves several actions and tells them apart by the sender. When it is called
    // directly there is no sender, the name stays empty and matches no row, and only the marks are
    // refreshed.
    const QString name = sender() ? sender()->objectName() : QString();
    for (const Choice &choice : choices) {
        if (m_actionDockWidget && name == QLatin1String(choice.name))
            m_actionDockWidget->updateAIDByMenuSelection(choice.action, choice.information, choice.decision,
                                                         choice.intelligent);
    }
    // The marks come from the filter the scene holds after the dock update, not from the chosen
    // row, so the menu shows what is actually in force.
    if (sceneController())
        setAIDFilterMarks(sceneController()->aidFilter());
}

// --- preview lines and the library dock ---

void MainWindowQMLIntegrated::setPreviewLines(int lines)
{
    if (AIActionMapWidget *scene = sceneController()) {
        // The line count goes in before the scene is told that its style changed, so that a redraw
        // can use the new number. The commands below pass -1 for a single line, 0 for compact and
        // 2 for expanded.
        scene->setNumberOfPreviewLines(lines);
        scene->viewStyleChanged();
    }
}

void MainWindowQMLIntegrated::toggleShowActionsSingleLine() { setPreviewLines(-1); }
void MainWindowQMLIntegrated::toggleShowActionsCompact() { setPreviewLines(0); }
void MainWindowQMLIntegrated::toggleShowActionsExpanded() { setPreviewLines(2); }

void MainWindowQMLIntegrated::toggleProjectDock()
{
    kdDebug() << "MainWindowQMLIntegrated::toggleProjectDock";
    if (m_actionDockWidget && sceneController())
        m_actionDockWidget->setLibraryVisible(!sceneController()->projectDockIsVisible());
}

void MainWindowQMLIntegrated::viewShowFullScreenTriggered()
{
    kdDebug() << "MainWindowQMLIntegrated::viewShowFullScreenTriggered";
}

void MainWindowQMLIntegrated::viewFullScreenChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::viewFullScreenChanged";
}

// --- the project dashboard's panels ---

QString MainWindowQMLIntegrated::dashboardPanelUID(int panel)
{
    // Built once, on the first call. The texts are also what gets saved for the dashboard, so
    // renaming one would leave an already saved panel under its old name, where toggling could no
    // longer remove it.
    static const QMap<int, QString> panels{
        {0, QStringLiteral("GLOBAL INBOX")},
        {1, QStringLiteral("INTERNAL REVIEW OVERDUE")},
        {2, QStringLiteral("INTERNAL REVIEW TODAY")},
        {3, QStringLiteral("INTERNAL REVIEW THIS WEEK")},
        {4, QStringLiteral("INTERNAL REVIEW FLAGGED")},
        {5, QStringLiteral("INTERNAL REVIEW SOMEDAY")},
        {6, QStringLiteral("INTERNAL REVIEW EVERYTHING")},
        {7, QStringLiteral("INTERNAL REVIEW PRIORITY")},
        {8, QStringLiteral("INTERNAL REVIEW IMPORTANT")},
        {9, QStringLiteral("INTERNAL REVIEW URGENT")},
        {10, QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT")},
        {100, QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY")},
        {101, QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY")},
        {102, QStringLiteral("INTERNAL REVIEW COMPSTATS LAST YEAR")},
        {103, QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT YEAR")},
        {104, QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT QUARTER")},
        {105, QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH")},
        {106, QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT WEEK")},
    };
    // A number that is not in the table, such as 11 or 99, gives an empty string, which callers
    // use as the sign for no such panel.
    return panels.value(panel);
}

QStringList MainWindowQMLIntegrated::projectDashboardPanels()
{
    QSettings settings = appSettings();
    // The count key tells a dashboard that was never changed from one that was emptied. Without
    // the key the six default panels are returned; with it the saved array is used, even if it
    // holds nothing. The number of entries read comes from the array itself, not from this key.
    if (!settings.contains(QStringLiteral("projectDashboardTileCount")))
        return {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
                QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"), QStringLiteral("INTERNAL REVIEW OVERDUE"),
                QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW THIS WEEK")};
    QStringList panels;
    const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        panels << settings.value(QStringLiteral("dashboardTile")).toString();
    }
    settings.endArray();
    return panels;
}

// A number outside the table names no panel and changes nothing, so no
// empty panel is ever stored.
void MainWindowQMLIntegrated::toggleProjectDashboard(int panel)
{
    kdDebug() << "MainWindowQMLIntegrated::toggleProjectDashboard" << panel;
    const QString uid = dashboardPanelUID(panel);
    if (uid.isEmpty())
        return;
    // On an unchanged dashboard this starts from the defaults. Toggling panel 1 there finds it
    // among the six, removes it and saves the other five. A panel that is not in the list goes to
    // the end.
    QStringList panels = projectDashboardPanels();
    if (panels.contains(uid))
        panels.removeAll(uid);
    else
        panels << uid;
    QSettings settings = appSettings();
    // The old array is dropped first, as a shorter list would otherwise leave its former last
    // entries in the store.
    settings.remove(QStringLiteral("projectDashboardTiles"));
    settings.beginWriteArray(QStringLiteral("projectDashboardTiles"), panels.size());
    for (int i = 0; i < panels.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("dashboardTile"), panels.at(i));
    }
    settings.endArray();
    // Written even when the list is empty. Without it the next read would bring the default panels
    // back.
    settings.setValue(QStringLiteral("projectDashboardTileCount"), panels.size());
    // Writes the new list out before the reload, which may need to read it.
    settings.sync();
    if (m_actionDockWidget && selectedLibraryUID() == QLatin1String(kDashboard))
        m_actionDockWidget->reloadItemsBySelection(QLatin1String(kDashboard), ListKind::Project, 0, 0, QString(),
                                                   AIActionMapWidget::KD_GroupingStyles(0));
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardInbox() { toggleProjectDashboard(0); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardOverdue() { toggleProjectDashboard(1); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardToday() { toggleProjectDashboard(2); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardThisWeek() { toggleProjectDashboard(3); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardFlagged() { toggleProjectDashboard(4); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardSomeday() { toggleProjectDashboard(5); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardEverything() { toggleProjectDashboard(6); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardByPriority() { toggleProjectDashboard(7); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardImportant() { toggleProjectDashboard(8); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardUrgent() { toggleProjectDashboard(9); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardUrgentAndImportant() { toggleProjectDashboard(10); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsWeekly() { toggleProjectDashboard(100); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsDaily() { toggleProjectDashboard(101); }

// --- the library ---

void MainWindowQMLIntegrated::loadLibrarySettings()
{
    kdDebug() << "MainWindowQMLIntegrated::loadLibrarySettings";
    setMenuChecked(ActionShowOnHoldProjects, PreferencesHandler::settingValue(QStringLiteral("libraryShowPausedProjects"), 0).toInt() > 0);
    setMenuChecked(ActionShowCancelledProjects, PreferencesHandler::settingValue(QStringLiteral("libraryShowCanceledProjects"), 0).toInt() > 0);
    setMenuChecked(ActionShowCompletedProjects, PreferencesHandler::settingValue(QStringLiteral("libraryShowCompletedProjects"), 0).toInt() > 0);
    reloadLibraryWithViewOptions(true, true);
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts)
{
    kdDebug() << "MainWindowQMLIntegrated::reloadLibraryWithViewOptions";
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    // A setting counts as shown only above 0, and a missing one as hidden, the same test that
    // loadLibrarySettings uses for the menu marks. The two have to stay alike or the menu and the
    // library would disagree.
    auto shown = [](const char *key) { return PreferencesHandler::settingValue(QLatin1String(key), 0).toInt() > 0; };
    if (reloadProjects) {
        // Load options and sort order are presets, so they are handed over before the reload that
        // is meant to use them. Projects and contexts are handled separately, so a change to one
        // does not reload the other.
        scene->presetProjectLoadOptions(shown("libraryShowPausedProjects"), shown("libraryShowCanceledProjects"),
                                        shown("libraryShowCompletedProjects"));
        scene->presetProjectSortOrder(PreferencesHandler::settingValue(QStringLiteral("libraryProjectsSortOrder"), 1).toInt());
        scene->reloadProject();
    }
    if (reloadContexts) {
        scene->presetContextSortOrder(PreferencesHandler::settingValue(QStringLiteral("libraryContextsSortOrder"), 6).toInt());
        scene->reloadContext();
    }
}

void MainWindowQMLIntegrated::setProjectsSortOrder(int order)
{
    kdDebug() << "MainWindowQMLIntegrated::setProjectsSortOrder" << order;
    // Stored first because the reload takes the order from the preferences and is not given it as
    // an argument. The other way round, the library would be sorted by the previous order.
    PreferencesHandler::storeSetting(QStringLiteral("libraryProjectsSortOrder"), order);
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::setContextsSortOrder(int order)
{
    kdDebug() << "MainWindowQMLIntegrated::setContextsSortOrder" << order;
    PreferencesHandler::storeSetting(QStringLiteral("libraryContextsSortOrder"), order);
    reloadLibraryWithViewOptions(false, true);
}

void MainWindowQMLIntegrated::toggleToggleShowPausedProjects() { reloadLibraryWithViewOptions(true, false); }
void MainWindowQMLIntegrated::toggleToggleShowCanceledProjects() { reloadLibraryWithViewOptions(true, false); }
void MainWindowQMLIntegrated::toggleToggleShowCompletedProjects() { reloadLibraryWithViewOptions(true, false); }

// --- perspective, ribbon, inspectors and the project tree ---

void MainWindowQMLIntegrated::togglePerspective()
{
    kdDebug() << "MainWindowQMLIntegrated::togglePerspective";
    // State 0 switches to 1, and any other state goes back to 0.
    if (AIActionMapWidget *scene = sceneController())
        scene->qmlPerspectiveButtonPressed(scene->qmlPerspectiveButtonState() == 0 ? 1 : 0);
}

void MainWindowQMLIntegrated::toggleRibbonUI()
{
    kdDebug() << "MainWindowQMLIntegrated::toggleRibbonUI";
    if (AIActionMapWidget *scene = sceneController())
        scene->setQMLRibbonUIVisible(!scene->qmlRibbonUIVisible());
}

void MainWindowQMLIntegrated::toggleActionDetailsWindow()
{
    kdDebug() << "MainWindowQMLIntegrated::toggleActionDetailsWindow";
    if (AIActionMapWidget *scene = sceneController())
        scene->toggleTaskInspector();
}

void MainWindowQMLIntegrated::toggleCollectionDetailsEditor()
{
    kdDebug() << "MainWindowQMLIntegrated::toggleCollectionDetailsEditor";
}

void MainWindowQMLIntegrated::projectTreeExpandAll()
{
    kdDebug() << "MainWindowQMLIntegrated::projectTreeExpandAll";
    if (AIActionMapWidget *scene = sceneController())
        scene->projectTreeExpandAll();
}

void MainWindowQMLIntegrated::projectTreeExpandActive()
{
    kdDebug() << "MainWindowQMLIntegrated::projectTreeExpandActive";
    if (AIActionMapWidget *scene = sceneController())
        scene->projectTreeExpandActive();
}

void MainWindowQMLIntegrated::projectTreeCollapseAll()
{
    kdDebug() << "MainWindowQMLIntegrated::projectTreeCollapseAll";
    if (AIActionMapWidget *scene = sceneController())
        scene->projectTreeCollapseAll();
}

void MainWindowQMLIntegrated::viewShowRefreshAllTriggered()
{
    kdDebug() << "MainWindowQMLIntegrated::viewShowRefreshAllTriggered";
    reloadAfterSync();
}
