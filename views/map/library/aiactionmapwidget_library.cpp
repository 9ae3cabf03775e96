/*
 * Carries out the library sidebar's commands by turning the selected tab into one of three tree
 * models and calling that model, or by invoking the deck item for tab changes, refocusing and
 * editing. A tree may not exist, so its pointer is tested before use. Counters are refreshed row
 * by row through the uid's index, while size and colour style are pushed to the scene's items and,
 * for the style, to the trees as well. The settings inspector always belongs to the shown list, so
 * another list has to be opened before its settings. A renamed project is written into the
 * existing rows where the list allows it, and otherwise left to a rebuild.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/library/librarylook.h"

#include <QQuickItem>

using namespace MapDocuments;

// The library sidebar's commands: its three trees, their counters, search
// and tabs, and the sidebar's size and colour style.

namespace {

// The tree of a library tab: 0 focus, 1 projects, 2 contexts.
enum LibraryTab { FocusTab = 0, ProjectTab = 1, ContextTab = 2 };
}

void AIActionMapWidget::updateInboxCounter()
{
    if (!_focusModel)
        return;
    // Without an Inbox row in the focus tree neither the count nor the published mark is touched.
    const QModelIndex inbox = _focusModel->indexForUID(SpecialLists::GlobalInbox);
    if (!inbox.isValid())
        return;
    _focusModel->updateCountForIndex(inbox);
    // Read from the database: the project tree may not be loaded yet.
    const bool publishedByMe =
        _focusModel->getProjectShareAccessLevelForProjectUID(SpecialLists::GlobalInbox) == QLatin1String("2");
    setOnItem(LibraryDock::kDeck, MenuGridView::kItemInboxPublishedByMe, publishedByMe);
}

// Null has two meanings here, a tab outside 0 to 2 or a tree that does not exist, so callers test
// the result.
ProjectListModel *AIActionMapWidget::libraryTreeForTab(int tab) const
{
    switch (tab) {
    case FocusTab:
        return _focusModel;
    case ProjectTab:
        return projectModel();
    case ContextTab:
        return contextModel();
    default:
        return nullptr;
    }
}

// --- sections of the selected tab and of the fixed trees ---

void AIActionMapWidget::collapseLibrarySection(const QString &uid)
{
    // Each tree has a collapse method of its own name, so the tab is switched on here instead of
    // going through libraryTreeForTab(). A missing tree or an unknown tab does nothing.
    switch (selectedLibraryTab()) {
    case FocusTab:
        if (_focusModel)
            _focusModel->collapseFocus(uid);
        break;
    case ProjectTab:
        if (projectModel())
            projectModel()->collapseProject(uid);
        break;
    case ContextTab:
        if (contextModel())
            contextModel()->collapseContext(uid);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::expandLibrarySection(const QString &uid)
{
    switch (selectedLibraryTab()) {
    case FocusTab:
        if (_focusModel)
            _focusModel->expandFocus(uid);
        break;
    case ProjectTab:
        if (projectModel())
            projectModel()->expandProject(uid);
        break;
    case ContextTab:
        if (contextModel())
            contextModel()->expandContext(uid);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::libraryExpandAll()
{
    // The focus tab is left out: only the project and context trees can be expanded or collapsed
    // as a whole.
    const int tab = selectedLibraryTab();
    if (tab == ProjectTab)
        projectTreeExpandAll();
    else if (tab == ContextTab)
        contextTreeExpandAll();
}

void AIActionMapWidget::libraryExpandActive()
{
    // Only the project tree knows active entries; on the other tabs the command does nothing.
    if (selectedLibraryTab() == ProjectTab)
        projectTreeExpandActive();
}

void AIActionMapWidget::libraryCollapseAll()
{
    const int tab = selectedLibraryTab();
    if (tab == ProjectTab)
        projectTreeCollapseAll();
    else if (tab == ContextTab)
        contextTreeCollapseAll();
}

void AIActionMapWidget::projectTreeExpandAll()
{
    if (projectModel())
        projectModel()->expandAllProjects();
}

void AIActionMapWidget::projectTreeExpandActive()
{
    if (projectModel())
        projectModel()->expandActiveProjects();
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    if (projectModel())
        projectModel()->collapseAllProjects();
}

void AIActionMapWidget::contextTreeExpandAll()
{
    if (contextModel())
        contextModel()->expandAllContexts();
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    if (contextModel())
        contextModel()->collapseAllContexts();
}

// --- search, tabs and reloads ---

// A tab whose tree does not exist yet is not refocused either.
void AIActionMapWidget::reloadLibrarySectionForSearch(const QString &searchstring)
{
    const int tab = selectedLibraryTab();
    // A tab number outside 0 to 2 skips the reload but still reaches the refocus below.
    if (tab >= FocusTab && tab <= ContextTab) {
        ProjectListModel *tree = libraryTreeForTab(tab);
        if (!tree)
            return;
        tree->fullReloadFromDBWithSearch(searchstring);
    }
    invokeOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kRefocusAfterSearch);
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    // The deck takes its tabs by name. Every number other than 1 and 2 ends as FOCUS, so 0 and 7
    // select the same tab.
    const QString name = tab == ProjectTab ? QStringLiteral("PROJECT") : tab == ContextTab ? QStringLiteral("CONTEXT")
                                                                                         : QStringLiteral("FOCUS");
    invokeOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kChangeTabBarSelection, {name});
}

int AIActionMapWidget::selectedLibraryTab() const
{
    // A value that does not convert to a number reads as 0, which is FocusTab.
    return readOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kSelectedTab).toInt();
}

QString AIActionMapWidget::selectedLibraryTabType() const
{
    // Tested first because a missing deck could otherwise pass for the focus tab and give "P"; the
    // empty string keeps the two apart.
    if (!itemWithName(LibraryDock::kDeck))
        return QString();
    return selectedLibraryTab() == ContextTab ? QStringLiteral("C") : QStringLiteral("P");
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    return readOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kSelectedUID).toString();
}

void AIActionMapWidget::selectedLibraryStartEdit()
{
    invokeOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kStartEdit);
}

// The project reload brings the focus tree along: each tree loads once.
void AIActionMapWidget::reloadLibrary()
{
    reloadProject();
    reloadContext();
}

void AIActionMapWidget::setProjectModelInvalidated(const QString &projectuid)
{
    // The tree is reloaded in either case. Only a uid goes further, closing the context menu
    // before the shown list is reloaded from the model; the overload without arguments passes an
    // empty uid and so stops after the tree.
    if (projectModel())
        projectModel()->reloadProjects();
    if (projectuid.isEmpty())
        return;
    hideContextMenu();
    reloadFromModel(_model, true);
}

void AIActionMapWidget::setProjectModelInvalidated()
{
    setProjectModelInvalidated(QString());
}

void AIActionMapWidget::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}

// --- counters ---

// A project the tree does not show (a completed one, say) is counted anew.
int AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    if (!projectModel())
        return 0;
    const QModelIndex row = projectModel()->indexForUID(uid);
    // The shown count is taken from the count column of the same row, without counting again.
    if (row.isValid())
        return row.sibling(row.row(), ProjectListModel::CountColumn).data().toInt();
    return projectModel()->countItemsForProject(uid, _libraryAuthenticationLevel).toInt();
}

void AIActionMapWidget::countHeldBackLibraryRows()
{
    // The focus tree is left out here, though the loading below includes it.
    for (ProjectListModel *tree : {_projectModel, _contextModel}) {
        if (tree)
            tree->countHeldBackRows();
    }
}

void AIActionMapWidget::loadHeldBackLibraryRows()
{
    for (ProjectListModel *tree : {_focusModel, _projectModel, _contextModel}) {
        if (tree)
            tree->loadHeldBackRows();
    }
}

void AIActionMapWidget::loadHeldBackShownLibraryRows()
{
    // Reads the dock's visibility as it is now, so callers that show the dock have to set it
    // first, as setProjectDockVisible() and toggleProjectDockVisible() do. Behind a hidden dock
    // the rows stay held back.
    if (!projectDockIsVisible())
        return;
    if (ProjectListModel *tree = libraryTreeForTab(selectedLibraryTab()))
        tree->loadHeldBackRows();
}

ProjectListModel *AIActionMapWidget::loadedTree(ProjectListModel *tree)
{
    // Lets a caller fetch a tree and have its held-back rows loaded in one step; null passes
    // through as null.
    if (tree)
        tree->loadHeldBackRows();
    return tree;
}

void AIActionMapWidget::holdBackDeckRowsForFirstFrame(bool holdBack)
{
    setOnItem(LibraryDock::kDeck, MenuGridView::kOnlyRowsInView, holdBack);
}

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    // The Inbox takes its own way because its published mark is refreshed together with its count.
    if (uid == SpecialLists::GlobalInbox) {
        updateInboxCounter();
        return;
    }
    // A project can have a row in both trees, so both are tried; a tree without the row is passed
    // over.
    for (ProjectListModel *tree : {_projectModel, _focusModel}) {
        if (!tree)
            continue;
        const QModelIndex row = tree->indexForUID(uid);
        if (row.isValid())
            tree->updateCountForIndex(row);
    }
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    if (!contextModel())
        return;
    const QModelIndex row = contextModel()->indexForUID(uid);
    if (row.isValid())
        contextModel()->updateCountForIndex(row);
}

void AIActionMapWidget::setItemCountInListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID)
{
    emit itemCountInListChanged(updatedActionItemUID, sourceProjectUID);
}

void AIActionMapWidget::setItemCountForContextUIDChanged(const QString &contextUID)
{
    emit itemCountForContextUIDChanged(contextUID);
    loadRACIForProjectSettings(true);
}

// --- the settings inspector of the shown list ---

void AIActionMapWidget::showLibraryInspector()
{
    // Editing ends before anything is tested, so it ends even when no inspector can be shown.
    endEdit(true);
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!_sceneRoot || !topBar)
        return;
    // All three flags are read before the first overlay is invoked, so nothing an overlay changes
    // can alter the choice. They are tested one by one, not as alternatives.
    const bool project = readOnItem(topBar, MapExtTopBar::kProjectActionEnabled).toBool();
    const bool context = readOnItem(topBar, MapExtTopBar::kContextActionEnabled).toBool();
    const bool dashboard = readOnItem(topBar, MapExtTopBar::kDashboardActionEnabled).toBool();
    if (project)
        invokeOnItem(_sceneRoot, MapExtContainer::kShowProjectSettingsOverlay);
    if (context)
        invokeOnItem(_sceneRoot, MapExtContainer::kShowContextSettingsOverlay);
    if (dashboard)
        invokeOnItem(_sceneRoot, MapExtContainer::kShowDashboardSettingsOverlay);
}

// The settings shown are those of the shown list, so a row's own settings
// open its list first, as a click on the row does; the load is synchronous.
void AIActionMapWidget::showLibraryInspectorForUID(const QString &uid)
{
    // An empty uid, or that of the list already shown, changes no selection. The context tree is
    // asked first, and a uid it does not know is opened as a project.
    if (!uid.isEmpty() && uid != _currentProjectUID) {
        if (contextModel() && contextModel()->indexForUID(uid).isValid())
            contextSelectionChanged(uid);
        else
            projectSelectionChanged(uid);
    }
    showLibraryInspector();
}

void AIActionMapWidget::hideLibraryInspector()
{
    if (_sceneRoot && itemWithName(BarStack::kTopBar))
        invokeOnItem(_sceneRoot, MapExtContainer::kHideSettingsOverlays);
}

bool AIActionMapWidget::isLibraryInspectorVisible() const
{
    return invokeOnItem(_sceneRoot, MapExtContainer::kIsSettingsOverlayVisible).toBool();
}

void AIActionMapWidget::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

// --- size, style, quick access and icons ---

void AIActionMapWidget::setLibraryUISize(int tabSize, int fontSize)
{
    m_libraryLook.setSize(tabSize, fontSize);
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    setOnItem(deck, MenuGridView::kUiTabSize, tabSize);
    setOnItem(deck, MenuGridView::kUiFontSize, fontSize);
}

// The stored colour style decides the look; the number handed in is only
// remembered.
void AIActionMapWidget::setLibraryUIStyle(int style)
{
    m_libraryLook.setStyle(style);
    // 5 stands in while no style is stored. A new choice has to be stored before this method is
    // called, or the old look is applied again.
    const LibraryLook::Colours look = LibraryLook::forStoredStyle(
        settingValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 5).toInt());
    setOnItem(_sceneRoot, MapExtContainer::kLibraryDarkUIStyle, look.dark);
    setOnItem(_sceneRoot, MapExtContainer::kLibrarySolidBackgroundColor, look.solidBackground);
    setOnItem(_rootObject, MacMainWindow::kUiStyle, look.dark ? 1 : 0);
    for (ProjectListModel *tree : {_focusModel, _projectModel, _contextModel}) {
        if (!tree)
            continue;
        // Each tree gets the look twice, as a flag and as a number: dark gives true and 1, any
        // other look false and 0.
        tree->setLibraryDarkUIStyle(look.dark);
        tree->setLibraryUIStyle(look.dark ? 1 : 0);
    }
    loadInspectorUIStyle();
}

void AIActionMapWidget::setQuickAccessLoader(const QString &loader, bool reload)
{
    // Stored before the focus tree is tested, so the choice is kept even when there is no tree to
    // take it.
    setSettingValue(QStringLiteral("QuickAccessLoader"), loader);
    if (!_focusModel)
        return;
    _focusModel->setQuickAccessLoader(loader);
    if (reload)
        _focusModel->reloadFocuses();
}

QString AIActionMapWidget::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                           const QString &flagged, int iconStyle, bool multiColorIcons) const
{
    return KDHelper::qrcIconPathForLibraryItem(uid, type, category, flagged, iconStyle, multiColorIcons);
}

// Renaming the project whose list is shown changes only where its name
// shows: the top bar, the list's root and its rows' project label, rather
// than every row being made again. A list that may show the name anywhere
// else (a group header, another view, a search, rows still being made) is
// rebuilt instead.
bool AIActionMapWidget::renameShownListInPlace(const QString &uid)
{
    // The first of two rounds of checks: until the loop below has passed every row nothing is
    // changed, so a return of false leaves the list as it was for the rebuild.
    if (!_model || searchIsActive() || _mapStyle != ViewStyle::Tree || buildIsPending()
        || _model->currentLoadflag() != ListKind::Project || _model->currentProjectUID() != uid)
        return false;
    // The recently completed header has a name of its own; other headers
    // may name the project.
    // A list's rows not made take the name when they are.
    QList<QQuickItem *> rows;
    // Starts at 1 because the root at 0 is renewed by reloadRootNode() further down.
    for (int i = 1; i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        // In a banded list an empty entry is a row not made yet, and its uid comes from the plan
        // at the same index, so plan and node map have to run in step. In any other list an empty
        // entry ends the attempt.
        const bool planned = rowsAreBanded();
        if (!node && !planned)
            return false;
        const QString rowUID = planned ? m_listBand.plan().at(i).uid : node->property(TaskItem::kItemUID).toString();
        // Let through before the prefix test, which turns away every other INTERNAL header.
        if (rowUID == SpecialLists::InternalRecentlyCompleted)
            continue;
        if (rowUID.startsWith(QLatin1String("INTERNAL")))
            return false;
        // Rows that belong to another project keep their label.
        if (node && node->property(TaskItem::kItemProjectUID).toString() == uid)
            rows << node;
    }
    // Read from the model, which must already hold the new name when this method is called.
    const QString name = _model->getProjectNameForProjectUID(uid, false);
    initTopBar();
    reloadRootNode();
    for (QQuickItem *row : qAsConst(rows))
        loadOnItem(row, TaskItem::kItemProjectName, name);
    // With exactly one item selected the inspector is loaded again, as it may show the project's
    // name; with none or several it is left alone.
    if (QQuickItem *current = selectionCount() == 1 ? currentItem() : nullptr)
        loadInspectorWhenSelected(current);
    return true;
}
