/*
 * Chooses how the map widget displays a list and switches between its view styles. The defaults
 * come from stored settings by uid, and loadDefaultViewStyle and loadDefaultGroupingStyle apply
 * them only where they differ from what is shown. The viewAs methods for lists and maps go through
 * viewInStyle, which always sets style and preview lines, installs the model again and emits
 * actionListDisplayTypeChanged. The displaysAs queries read the state back from the map widget,
 * and reload uses them to repeat the current view.
 */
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
    // A missing setting counts as 1, which maps to Tree. With 0 stored and 4 remembered the result
    // is 4, Kanban; with 0 stored and nothing remembered it is 1 again.
    const int chosen = storedInt(QLatin1String(key), 1);
    return chosen == 0 ? storedInt(QLatin1String(rememberKey), 1) : chosen;
}
}

ViewStyle AIActionDockWidget::taskViewDefaultStyleSettingsToMapStyle(int settingsValue)
{
    switch (settingsValue) {
    case 2:
        return ViewStyle::MindMap;
    case 3:
        return ViewStyle::WBS;
    case 4:
        return ViewStyle::Kanban;
    case 5:
        return ViewStyle::Eisenhower;
    case 6:
        return ViewStyle::Gantt;
    // Covers 1 as well as 0 and any unknown number, so a bad setting still gives a usable view.
    default:
        return ViewStyle::Tree;
    }
}

ViewStyle AIActionDockWidget::defaultViewStyleForProject(const QString &projectUID) const
{
    // The inbox and the dashboard are tested ahead of the prefixes below, which answer Tree for
    // every uid they match.
    if (projectUID == SpecialLists::GlobalInbox)
        return taskViewDefaultStyleSettingsToMapStyle(
            chosenOrRemembered("taskViewDefaultStyleForInbox", "taskViewDefaultStyleForInboxRemember"));
    if (projectUID == SpecialLists::InternalProjectDashboard)
        return ViewStyle::Dashboard;
    if (projectUID.startsWith(QLatin1String("GLOBAL")) || projectUID.startsWith(QLatin1String("INTERNAL")))
        return ViewStyle::Tree;
    // A project's own style counts only while its enabled key is 1. Here 0 or a missing style
    // means Tree, not the style last used as in chosenOrRemembered.
    if (storedInt(QStringLiteral("DefaultViewStyleEnabledForProject-") + projectUID, 0) == 1)
        return taskViewDefaultStyleSettingsToMapStyle(
            storedInt(QStringLiteral("DefaultViewStyleForProject-") + projectUID, 0));
    return taskViewDefaultStyleSettingsToMapStyle(
        chosenOrRemembered("taskViewDefaultStyleForProjects", "taskViewDefaultStyleForProjectsRemember"));
}

int AIActionDockWidget::defaultPreviewLinesForProject(const QString &projectUID, ViewStyle style) const
{
    // The dashboard has no preview lines whatever the style; for other lists the map widget
    // supplies the number for the style.
    if (projectUID == SpecialLists::InternalProjectDashboard)
        return 0;
    return m_mapWidget->defaultNodeStyleForMapStyle(style);
}

int AIActionDockWidget::defaultPreviewLinesForProject(const QString &projectUID) const
{
    return defaultPreviewLinesForProject(projectUID, ViewStyle::Tree);
}

// Only the review lists remember a grouping.
AIActionDockWidget::KD_GroupingStyles AIActionDockWidget::defaultGroupingStyleForProject(const QString &projectUID)
{
    if (!projectUID.startsWith(QLatin1String("INTERNAL REVIEW")))
        return Scene::KD_GroupingStyle_Ungrouped;
    // The uid is part of the key, so each review list keeps its own grouping; 0 is used when none
    // is stored.
    return KD_GroupingStyles(storedInt(QStringLiteral("defaultGroupingStyleFor") + projectUID, 0));
}

void AIActionDockWidget::loadDefaultViewStyle(const QString &selectionUID)
{
    // An empty uid means a list without a style of its own and gets Tree, without a look at the
    // project settings.
    const ViewStyle style = selectionUID.isEmpty() ? ViewStyle::Tree : defaultViewStyleForProject(selectionUID);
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

void AIActionDockWidget::viewAsViewStyle(ViewStyle viewStyle, int previewLines)
{
    // Each setter runs only on a real change. Unlike viewInStyle, this neither installs the model
    // again nor emits a signal.
    if (viewStyle != m_mapWidget->mapStyle())
        m_mapWidget->setMapStyle(viewStyle, false);
    if (previewLines != m_mapWidget->numberOfPreviewLines())
        m_mapWidget->setNumberOfPreviewLines(previewLines);
}

void AIActionDockWidget::viewInStyle(ViewStyle style, int previewLines)
{
    // Nothing is compared with the current state: reload passes the style already shown and relies
    // on the whole sequence running again. Style and preview lines are set before the model, so
    // they are in place when it arrives.
    m_mapWidget->setNumberOfPreviewLines(previewLines);
    m_mapWidget->setMapStyle(style, false);
    m_mapWidget->setModel(m_model, false);
    emit actionListDisplayTypeChanged();
}

void AIActionDockWidget::viewAsMap(ViewStyle style)
{
    // Zero preview lines is what displaysIn reads as a view without preview.
    viewInStyle(style, 0);
}

void AIActionDockWidget::viewAsMap()
{
    viewAsMap(ViewStyle::MindMap);
}

void AIActionDockWidget::viewAsMapWithPreview(ViewStyle style)
{
    viewInStyle(style, m_mapWidget->defaultNodeStyleForMapStyle(style));
}

void AIActionDockWidget::viewAsMapWithPreview()
{
    viewAsMapWithPreview(ViewStyle::MindMap);
}

void AIActionDockWidget::viewAsList()
{
    viewAsMap(ViewStyle::Tree);
}

void AIActionDockWidget::viewAsListWithPreview()
{
    viewAsMapWithPreview(ViewStyle::Tree);
}

bool AIActionDockWidget::displaysIn(ViewStyle style, bool withPreview) const
{
    // Any count other than 0 is a preview, so for the style shown exactly one of the two variants
    // is true. A Tree with 3 lines is a list with preview and not a plain list.
    return m_mapWidget->mapStyle() == style && (m_mapWidget->numberOfPreviewLines() != 0) == withPreview;
}

bool AIActionDockWidget::displaysAsList() const
{
    return displaysIn(ViewStyle::Tree, false);
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    return displaysIn(ViewStyle::Tree, true);
}

bool AIActionDockWidget::displaysAsMap() const
{
    return displaysIn(ViewStyle::MindMap, false);
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return displaysIn(ViewStyle::MindMap, true);
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return displaysIn(ViewStyle::WBS, false);
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return displaysIn(ViewStyle::WBS, true);
}

// The kanban board, dashboard, matrix, Gantt style and WBS stay as they are.
void AIActionDockWidget::reload()
{
    // At most one branch fits. The preview branches go back to the default number of lines for the
    // style, so a different count set earlier is not kept.
    if (displaysAsList())
        viewAsMap(ViewStyle::Tree);
    else if (displaysAsListWithPreview())
        viewAsListWithPreview();
    else if (displaysAsMap())
        viewAsMap(ViewStyle::MindMap);
    else if (displaysAsMapWithPreview())
        viewAsMapWithPreview(ViewStyle::MindMap);
}
