#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "platform/urlopener.h"

#include <QQuickItem>
#include <QSettings>
#include <QUrl>

// What the main window controller reaches of the scene controller for its
// badge, settings and menus.

QString AIActionMapWidget::currentListUID() const
{
    ActionModel *current = model();
    return current ? current->currentProjectUID() : QString();
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPausedProjects, bool showCanceledProjects,
                                                 bool showCompletedProjects)
{
    _showPausedProjects = showPausedProjects;
    _showCanceledProjects = showCanceledProjects;
    _showCompletedProjects = showCompletedProjects;
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectRunstatusFilter(showPausedProjects, showCanceledProjects, showCompletedProjects);
    }
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    _projectSortOrder = order;
    for (ProjectListModel *library : {_projectModel, _focusModel}) {
        if (library)
            library->setProjectSortOrder(order);
    }
    if (QQuickItem *deck = itemWithName(QStringLiteral("menu_content_")))
        setOnItem(deck, "projectSortOrder", order);
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    _contextSortOrder = order;
    if (_contextModel)
        _contextModel->setContextSortOrder(order);
    if (QQuickItem *deck = itemWithName(QStringLiteral("menu_content_")))
        setOnItem(deck, "contextSortOrder", order);
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void AIActionMapWidget::setBackgroundFromIntegratedImage(const QString &name)
{
    m_backgroundImageName = name;
}

namespace {
// The last round of bar style loads is enough to tell their order.
void noteBarStyle(QStringList &loads, const char *name)
{
    loads << QLatin1String(name);
    while (loads.size() > 8)
        loads.removeFirst();
}
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadInspectorUIBackgroundStyle"); }
void AIActionMapWidget::loadInspectorUIStyle() { noteBarStyle(m_barStyleLoads, "loadInspectorUIStyle"); }
void AIActionMapWidget::loadFilterBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadFilterBarUIBackgroundStyle"); }
void AIActionMapWidget::loadFilterBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadFilterBarUIStyle"); }
void AIActionMapWidget::loadTopBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadTopBarUIBackgroundStyle"); }
void AIActionMapWidget::loadTopBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadTopBarUIStyle"); }
void AIActionMapWidget::loadActionBarUIBackgroundStyle() { noteBarStyle(m_barStyleLoads, "loadActionBarUIBackgroundStyle"); }
void AIActionMapWidget::loadActionBarUIStyle() { noteBarStyle(m_barStyleLoads, "loadActionBarUIStyle"); }

void AIActionMapWidget::hideProjectFromTemplatePicker()
{
    if (_rootObject)
        invokeOnItem(_rootObject->findChild<QObject *>(QStringLiteral("applicationTemplatePicker_")), "hide");
}

void AIActionMapWidget::revealFolder(const QString &path)
{
    if (!path.isEmpty())
        UrlOpener::open(QUrl::fromLocalFile(path));
}
