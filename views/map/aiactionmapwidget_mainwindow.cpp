#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"

#include <QQuickItem>

// What the main window controller reaches of the scene controller for its
// badge, settings and menus.

QString AIActionMapWidget::currentListUID() const
{
    ActionModel *current = model();
    return current ? current->currentProjectUID() : QString();
}

int AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    return _projectModel ? _projectModel->countItemsForProject(uid, 0).toInt() : 0;
}

// Not built yet: the date bars show no counters, so only the recount is noted.
void AIActionMapWidget::reloadCalendarBarCounters()
{
    ++m_calendarBarRecounts;
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    QQuickItem *library = itemWithName(QStringLiteral("menu_content_"));
    return library ? library->property("selectedUID").toString() : QString();
}

// Not built yet: the view items edit no titles, so only the task inspector
// ("mapExtInspector") reports editing, selected text, undo and redo.
namespace {
QVariant inspectorProperty(const AIActionMapWidget *scene, const char *name)
{
    QQuickItem *inspector = scene->itemWithName(QStringLiteral("mapExtInspector"));
    return inspector ? inspector->property(name) : QVariant();
}
}

bool AIActionMapWidget::isEditing() const
{
    return inspectorProperty(this, "isEditing").toBool();
}

bool AIActionMapWidget::hasSelectedText() const
{
    return !inspectorProperty(this, "selectedText").toString().isEmpty();
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    return inspectorProperty(this, "canUndo").toBool();
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    return inspectorProperty(this, "canRedo").toBool();
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPausedProjects, bool showCanceledProjects,
                                                 bool showCompletedProjects)
{
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectRunstatusFilter(showPausedProjects, showCanceledProjects, showCompletedProjects);
    }
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectSortOrder(order);
    }
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    if (_contextModel)
        _contextModel->setContextSortOrder(order);
}

void AIActionMapWidget::reloadProject(const QString &uid)
{
    if (!uid.isEmpty()) {
        if (_projectModel)
            _projectModel->reloadProjectFromDatabaseForUID(uid);
        return;
    }
    if (_projectModel)
        _projectModel->reloadProjects();
    if (_focusModel)
        _focusModel->reloadFocuses();
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    if (!_contextModel)
        return;
    if (uid.isEmpty())
        _contextModel->reloadContexts();
    else
        _contextModel->reloadContextFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadLibrary()
{
    reloadProject();
    reloadContext();
}
