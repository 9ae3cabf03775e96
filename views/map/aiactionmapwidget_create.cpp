/*
 * Adds rows to the task list and the library, then updates whatever shows them. A task is created
 * by the active model, after which its project and contexts are announced and the view is
 * refreshed by map style. Library rows are appended below a parent index, the library model is
 * reloaded, and from then on the new row is known by its uid. Selecting has to come before
 * editing, because editCurrentProject is not told which row is meant.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"


// New subtasks, projects, contexts and progress entries. New library rows
// are named "untitled" and, but for siblings and imports, selected with
// their name in edit.

namespace {
// The view type a new project starts with; its colour marker stays.
const int kNewProjectViewType = 165;
const QString kAll = QStringLiteral("ALL");
const QString kProjectDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

// A function, so the text is translated at the time of the call; a constant at file level would be
// built before a translator is installed.
QString untitled()
{
    return AIActionMapWidget::tr("untitled");
}
}

// An empty super_uid skips the read-only test for the parent, an empty uid from the model means no
// task was made, and nothing is then announced.
void AIActionMapWidget::addSubtaskForTask(const QString &projectUID, const QString &super_uid, const QString &title)
{
    ActionModel *model = activeModel();
    if (!model || KDHelper::isProjectReadOnly(model, false, projectUID)
        || (!super_uid.isEmpty() && KDHelper::isTaskReadOnly(model, super_uid)))
        return;
    const QString uid = model->addTaskInSwimLane(QString(), projectUID, title, super_uid);
    if (uid.isEmpty())
        return;
    emit itemCountInListChanged(projectUID, QString());
    emit projectInvalidated(projectUID);
    QStringList contexts;
    // Looked up on the new task, so contexts it already has after creation are announced too.
    // Links to C1, C1 and C2 give two signals, one for each context.
    for (const QStringList &link : model->getContextRACIUIDListForItemUID(uid, kAll)) {
        const QString context = link.value(0);
        if (!context.isEmpty() && !contexts.contains(context)) {
            contexts << context;
            emit contextInvalidated(context);
        }
    }
    switch (_mapStyle) {
    case ViewStyle::MindMap:
    case ViewStyle::WBS:
    case ViewStyle::Tree:
        // The rows are read again before the map is rebuilt, so the new task is among them.
        model->reloadItems();
        reloadTaskmap(true, super_uid);
        break;
    case ViewStyle::Dashboard: {
        // The index is looked up after the insert; a parent without a row in the panel needs no
        // repaint.
        const QModelIndex parent = model->indexForUID(super_uid);
        if (parent.isValid()) {
            model->reloadItemAtIndex(parent);
            update(parent);
        }
        break;
    }
    default:
        reloadTask(super_uid);
        break;
    }
}

// The selected row of that tab when asked for a child; the library shows
// the tab afterwards.
QModelIndex AIActionMapWidget::newLibraryRowParent(ProjectListModel *tree, int tab, bool asChild)
{
    QModelIndex parent;
    // The selection counts only while its own tab is shown. Asked for a child from another tab,
    // the method returns an invalid parent. It also has to be read before the tab is switched
    // below.
    if (asChild && selectedLibraryTab() == tab) {
        const QString selected = selectedLibraryUID();
        if (!selected.isEmpty())
            parent = tree->indexForUID(selected);
    }
    if (selectedLibraryTab() != tab)
        selectLibraryTab(tab);
    return parent;
}

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    if (!projectModel())
        return;
    // Tab 1 holds the projects; addContext uses tab 2 in the same way.
    const QModelIndex parent = newLibraryRowParent(projectModel(), 1, createAsSubproject);
    // The uid is kept because it still names the row after reloadProjects, when an index may not.
    const QString uid = projectModel()->appendRowAsChildReturningUID(parent, untitled(), QStringLiteral("P"), category);
    projectModel()->reloadProjects();
    if (_model)
        _model->setProjectMergedViewTypeForProjectUID(uid, kNewProjectViewType);
    projectSelectionChanged(uid, true);
    editCurrentProject();
}

void AIActionMapWidget::addProjectSibling()
{
    if (!projectModel())
        return;
    const QString selected = selectedLibraryUID();
    // With nothing selected, the model gets an invalid index in place of a sibling.
    const QModelIndex sibling = selected.isEmpty() ? QModelIndex() : projectModel()->indexForUID(selected);
    projectModel()->appendRowAsSibling(sibling, untitled(), QStringLiteral("P"), 0);
    projectModel()->reloadProjects();
}

QString AIActionMapWidget::addSubprojectForProject(const QString &uid, const QString &title)
{
    if (!projectModel())
        return QString();
    // An empty uid means the row selected in the library; if there is none either, the parent
    // index is invalid.
    const QString parentUID = uid.isEmpty() ? selectedLibraryUID() : uid;
    const QModelIndex parent = parentUID.isEmpty() ? QModelIndex() : projectModel()->indexForUID(parentUID);
    const QString created = projectModel()->appendRowAsChildReturningUID(parent, title, QStringLiteral("P"), 0);
    projectModel()->reloadProjects();
    if (_model)
        _model->setProjectMergedViewTypeForProjectUID(created, kNewProjectViewType);
    // Returned for the caller to use; unlike addProject, this leaves the selection alone.
    return created;
}

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    if (!contextModel())
        return;
    const QModelIndex parent = newLibraryRowParent(contextModel(), 2, createAsSubcontext);
    const QString uid = contextModel()->appendRowAsChildReturningUID(parent, untitled(), QStringLiteral("C"), 0);
    contextModel()->reloadProjects();
    // The list kind goes along with the uid, marking it as a context before it is selected and
    // edited.
    setCurrentProjectUID(uid, ListKind::Context);
    contextSelectionChanged(uid, true);
    editCurrentProject();
}

void AIActionMapWidget::addFocus()
{
    reloadFocus(QString());
}

// Writes through the current panel on the project dashboard and through the shown list elsewhere.
// Only the panel's row is reloaded and repainted here; the top totals follow a write in both
// cases.
void AIActionMapWidget::addProgress(const QString &uid, int percent, const QString &results)
{
    if (_readOnly)
        return;
    // Empty if the setting has never been stored; the entry is still added.
    const QString author = settingValue(QStringLiteral("prefPrivateCloudEmail"), QString()).toString();
    if (_currentProjectUID != kProjectDashboard) {
        if (_model && !KDHelper::isTaskReadOnly(_model, uid)) {
            _model->addProgressForUID(uid, author, results, QString(), percent);
            updateTopViewTotals();
        }
        return;
    }
    ActionModel *panel = modelForCurrentPanel();
    if (!panel || KDHelper::isTaskReadOnly(panel, uid))
        return;
    panel->addProgressForUID(uid, author, results, QString(), percent);
    const QModelIndex row = panel->indexForUID(uid);
    if (row.isValid()) {
        panel->reloadItemAtIndex(row);
        update(row);
    }
    updateTopViewTotals();
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    // Closed first, so no picker stays open over the item while the signal's receivers duplicate
    // it.
    closeAllPickers();
    if (autoEdit)
        emit requestDuplicate();
    else
        emit requestDuplicatePlain();
}
