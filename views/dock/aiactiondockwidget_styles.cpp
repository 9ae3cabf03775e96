#include "views/dock/aiactiondockwidget.h"

#include "data/tasks/speciallists.h"

#include <QSettings>

// View styles and the per-list defaults of style, preview lines and grouping.

namespace {
using Scene = AIActionMapWidget;

int storedInt(const QString &key, int defaultValue)
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).value(key, defaultValue).toInt();
}

// A style setting whose 0 stands for the style last used.
int chosenOrRemembered(const char *key, const char *rememberKey)
{
    const int chosen = storedInt(QLatin1String(key), 1);
    return chosen == 0 ? storedInt(QLatin1String(rememberKey), 1) : chosen;
}
}

AIActionDockWidget::KD_MapStyles AIActionDockWidget::taskViewDefaultStyleSettingsToMapStyle(int settingsValue)
{
    switch (settingsValue) {
    case 2:
        return Scene::KD_MapStyle_MindMap;
    case 3:
        return Scene::KD_MapStyle_WBS;
    case 4:
        return Scene::KD_MapStyle_KANBAN;
    case 5:
        return Scene::KD_MapStyle_Eisenhower;
    case 6:
        return Scene::KD_MapStyle_Gantt;
    default:
        return Scene::KD_MapStyle_Tree;
    }
}

AIActionDockWidget::KD_MapStyles AIActionDockWidget::defaultViewStyleForProject(const QString &projectUID) const
{
    if (projectUID == SpecialLists::GlobalInbox)
        return taskViewDefaultStyleSettingsToMapStyle(
            chosenOrRemembered("taskViewDefaultStyleForInbox", "taskViewDefaultStyleForInboxRemember"));
    if (projectUID == SpecialLists::InternalProjectDashboard)
        return Scene::KD_MapStyle_Dashboard;
    if (projectUID.startsWith(QLatin1String("GLOBAL")) || projectUID.startsWith(QLatin1String("INTERNAL")))
        return Scene::KD_MapStyle_Tree;
    if (storedInt(QStringLiteral("DefaultViewStyleEnabledForProject-") + projectUID, 0) == 1)
        return taskViewDefaultStyleSettingsToMapStyle(
            storedInt(QStringLiteral("DefaultViewStyleForProject-") + projectUID, 0));
    return taskViewDefaultStyleSettingsToMapStyle(
        chosenOrRemembered("taskViewDefaultStyleForProjects", "taskViewDefaultStyleForProjectsRemember"));
}

int AIActionDockWidget::defaultPreviewLinesForProject(const QString &projectUID, KD_MapStyles style) const
{
    if (projectUID == SpecialLists::InternalProjectDashboard)
        return 0;
    return m_mapWidget->defaultNodeStyleForMapStyle(style);
}

int AIActionDockWidget::defaultPreviewLinesForProject(const QString &projectUID) const
{
    return defaultPreviewLinesForProject(projectUID, Scene::KD_MapStyle_Tree);
}

// Only the review lists remember a grouping.
AIActionDockWidget::KD_GroupingStyles AIActionDockWidget::defaultGroupingStyleForProject(const QString &projectUID)
{
    if (!projectUID.startsWith(QLatin1String("INTERNAL REVIEW")))
        return Scene::KD_GroupingStyle_Ungrouped;
    return KD_GroupingStyles(storedInt(QStringLiteral("defaultGroupingStyleFor") + projectUID, 0));
}

void AIActionDockWidget::loadDefaultViewStyle(const QString &selectionUID)
{
    const KD_MapStyles style =
        selectionUID.isEmpty() ? Scene::KD_MapStyle_Tree : defaultViewStyleForProject(selectionUID);
    const int previewLines = defaultPreviewLinesForProject(selectionUID, style);
    if (style != m_mapWidget->mapStyle() || previewLines != m_mapWidget->numberOfPreviewLines())
        viewAsViewStyle(style, previewLines);
}

void AIActionDockWidget::loadDefaultGroupingStyle(const QString &selectionUID)
{
    const KD_GroupingStyles grouping =
        selectionUID.isEmpty() ? Scene::KD_GroupingStyle_Ungrouped : defaultGroupingStyleForProject(selectionUID);
    if (grouping != m_mapWidget->groupingStyle())
        m_mapWidget->setGroupingStyle(grouping);
}

void AIActionDockWidget::viewAsViewStyle(KD_MapStyles viewStyle, int previewLines)
{
    if (viewStyle != m_mapWidget->mapStyle())
        m_mapWidget->setMapStyle(viewStyle, false);
    if (previewLines != m_mapWidget->numberOfPreviewLines())
        m_mapWidget->setNumberOfPreviewLines(previewLines);
}

void AIActionDockWidget::viewInStyle(KD_MapStyles style, int previewLines)
{
    m_mapWidget->setNumberOfPreviewLines(previewLines);
    m_mapWidget->setMapStyle(style, false);
    m_mapWidget->setModel(m_model, false);
    emit actionListDisplayTypeChanged();
}

void AIActionDockWidget::viewAsMap(KD_MapStyles style)
{
    viewInStyle(style, 0);
}

void AIActionDockWidget::viewAsMap()
{
    viewAsMap(Scene::KD_MapStyle_MindMap);
}

void AIActionDockWidget::viewAsMapWithPreview(KD_MapStyles style)
{
    viewInStyle(style, m_mapWidget->defaultNodeStyleForMapStyle(style));
}

void AIActionDockWidget::viewAsMapWithPreview()
{
    viewAsMapWithPreview(Scene::KD_MapStyle_MindMap);
}

void AIActionDockWidget::viewAsList()
{
    viewAsMap(Scene::KD_MapStyle_Tree);
}

void AIActionDockWidget::viewAsListWithPreview()
{
    viewAsMapWithPreview(Scene::KD_MapStyle_Tree);
}

bool AIActionDockWidget::displaysIn(KD_MapStyles style, bool withPreview) const
{
    return m_mapWidget->mapStyle() == style && (m_mapWidget->numberOfPreviewLines() != 0) == withPreview;
}

bool AIActionDockWidget::displaysAsList() const
{
    return displaysIn(Scene::KD_MapStyle_Tree, false);
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    return displaysIn(Scene::KD_MapStyle_Tree, true);
}

bool AIActionDockWidget::displaysAsMap() const
{
    return displaysIn(Scene::KD_MapStyle_MindMap, false);
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return displaysIn(Scene::KD_MapStyle_MindMap, true);
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return displaysIn(Scene::KD_MapStyle_WBS, false);
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return displaysIn(Scene::KD_MapStyle_WBS, true);
}

// The kanban board, dashboard, matrix, Gantt style and WBS stay as they are.
void AIActionDockWidget::reload()
{
    if (displaysAsList())
        viewAsMap(Scene::KD_MapStyle_Tree);
    else if (displaysAsListWithPreview())
        viewAsListWithPreview();
    else if (displaysAsMap())
        viewAsMap(Scene::KD_MapStyle_MindMap);
    else if (displaysAsMapWithPreview())
        viewAsMapWithPreview(Scene::KD_MapStyle_MindMap);
}
