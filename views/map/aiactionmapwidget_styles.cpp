/*
 * Switches the map between view styles and keeps the scale, layout measures, node document and
 * preview lines in step with the style shown. The viewAs slots all go through switchViewStyle,
 * which stores the choice, restores filtered rows, sets the style and its scale, and then
 * schedules one reload. The current style must be set before the scale, since setScaleFactor files
 * the factor under whatever style is current. Node styles, remembered view styles and some
 * grouping choices live in the application settings; the scales are kept in members here.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"

#include <QSettings>

using namespace MapDocuments;

// View styles, the scene scale with the layout measures it gives, node
// styles and grouping.

namespace {
const int kStyleSwitchReloadDelay = 50;
// A stored value with this number counts as no choice: loading then leaves the preview lines as
// they are, and the default lookup answers 0.
const int kNoNodeStyleStored = -2;

// QSettings cannot be copied, so returning it by value relies on C++17 building it directly in the
// caller. Each temporary saves its pending changes when it is destroyed.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

QString nodeDocumentForStyle(ViewStyle style)
{
    if (style == ViewStyle::MindMap || style == ViewStyle::WBS)
        return QLatin1String(ItemViewBasic::kDocument);
    if (style == ViewStyle::Kanban)
        return QLatin1String(ItemViewKanban::kDocument);
    // Every style not handled above gets the tree document, including those that show panels.
    return QLatin1String(ItemViewTree::kDocument);
}

// The node style setting of a style; none for the panel and Gantt styles.
const char *nodeStyleKey(ViewStyle style, int *defaultValue)
{
    // The default is written only together with a key, so callers initialise their variable first
    // and test the pointer before using it.
    switch (style) {
    case ViewStyle::MindMap:
        *defaultValue = 0;
        return "lrDiagramViewNodeStyle";
    case ViewStyle::WBS:
        *defaultValue = 1;
        return "wbsViewNodeStyle";
    case ViewStyle::Tree:
        *defaultValue = 0;
        return "taskViewNodeStyle";
    case ViewStyle::Kanban:
        *defaultValue = 1;
        return "kanbanViewNodeStyle";
    default:
        return nullptr;
    }
}
}

void AIActionMapWidget::setDocumentLocations()
{
    // Only the node document depends on the style, so this has to run after _mapStyle has changed.
    _nodeQML = nodeDocumentForStyle(_mapStyle);
    _connectionQML = QLatin1String(ConnectionViewBasic::kDocument);
    _calendarPreviewQML = QLatin1String(ItemCalendarPreview::kDocument);
    _contextPillQML = QLatin1String(ItemContextPill::kDocument);
    _dashboardFrameQML = QLatin1String(DashboardFrame::kDocument);
    _dashboardGraphQML = QLatin1String(DashboardGraphCompletion::kDocument);
    _matrixFrameQML = QLatin1String(MatrixFrame::kDocument);
    _swimLaneFrameQML = QLatin1String(KanbanSwimLaneFrame::kDocument);
}

double AIActionMapWidget::rememberedScaleForMapStyle(ViewStyle style) const
{
    switch (style) {
    case ViewStyle::MindMap:
        return _mindMapScale;
    case ViewStyle::WBS:
        return _wbsScale;
    case ViewStyle::Kanban:
        return _kanbanScale;
    case ViewStyle::Dashboard:
        // The dashboard has no stored scale; it follows from the column style each time.
        return scaleForDashboardColumnStyle(_dashboardColumnStyle);
    case ViewStyle::Eisenhower:
        return _eisenhowerScale;
    default:
        return _listScale;
    }
}

void AIActionMapWidget::setMapStyle(ViewStyle style, bool autoLoadPreviewSettings)
{
    // Assigned first because both calls below read it: with the old style still set, the new scale
    // would overwrite the old style's remembered one.
    _mapStyle = style;
    setScaleFactor(rememberedScaleForMapStyle(style), false);
    setDocumentLocations();
    if (autoLoadPreviewSettings)
        loadNodeStyleOptionsForMapStyle(style);
}

double AIActionMapWidget::scaleForDashboardColumnStyle(int columnStyle)
{
    // Column style 5 gives 0.5 and 6 gives 0.8; 1, 4 or an unlisted number gives 1.0.
    if (columnStyle == 2 || columnStyle == 5)
        return 0.5;
    if (columnStyle == 3 || columnStyle == 6)
        return 0.8;
    return 1.0;
}

void AIActionMapWidget::applyMeasures()
{
    // The members below are copies, so a change to the scale, the screen flag or the node style
    // reaches the layout only after another call.
    const MapMeasures m =
        MapMeasures::compute(KDHelper::pixelScaleFactor(), _scaleFactor, _runsOnTinyScreen, _nodeUIStyle);
    _itemWidth = m.itemWidth;
    _itemHeight = m.itemHeight;
    _itemSpacingX = m.itemSpacingX;
    _itemSpacingY = m.itemSpacingY;
    _listIndent = m.listIndent;
    _listRowSpacing = m.listRowSpacing;
    _wbsIndent = m.wbsIndent;
    _wbsRowSpacing = m.wbsRowSpacing;
    _laneWidth = m.laneWidth;
    _laneSpacing = m.laneSpacing;
    _laneInnerSpacing = m.laneInnerSpacing;
    _laneCardInset = m.laneCardInset;
}

void AIActionMapWidget::setScaleFactor(double factor, bool setNeedsReload)
{
    // Set before applyMeasures, which computes from the member and not from the argument.
    _scaleFactor = factor;
    applyMeasures();
    switch (_mapStyle) {
    case ViewStyle::Tree:
        _listScale = factor;
        break;
    case ViewStyle::MindMap:
        _mindMapScale = factor;
        break;
    case ViewStyle::WBS:
        _wbsScale = factor;
        break;
    case ViewStyle::Kanban:
        _kanbanScale = factor;
        break;
    case ViewStyle::Eisenhower:
        _eisenhowerScale = factor;
        break;
    case ViewStyle::Gantt:
        _ganttScale = factor;
        break;
    case ViewStyle::Dashboard:
        // Nothing is stored for the dashboard, so a factor set there leaves the list scale
        // untouched.
        break;
    }
    // Callers that pass false arrange their own reload or need none, as switchViewStyle does with
    // its delayed one.
    if (setNeedsReload) {
        hideContextMenu();
        reloadFromModel(_model, true);
    }
    emit scaleFactorChanged(factor);
}

int AIActionMapWidget::readNodeStyleSetting(const char *key, int defaultValue) const
{
    // The default covers only a missing key; a stored value that is not a number reads as 0.
    return appSettings().value(QLatin1String(key), defaultValue).toInt();
}

void AIActionMapWidget::loadNodeStyleOptionsForMapStyle(ViewStyle style)
{
    int defaultValue = 0;
    const char *key = nodeStyleKey(style, &defaultValue);
    if (!key) {
        // Styles without a setting must clear the lines, or those of the previous style would
        // stay.
        setNumberOfPreviewLines(0);
        return;
    }
    const int stored = readNodeStyleSetting(key, defaultValue);
    if (stored != kNoNodeStyleStored)
        setNumberOfPreviewLines(stored);
}

int AIActionMapWidget::defaultNodeStyleForMapStyle(ViewStyle style) const
{
    int unused = 0;
    const char *key = nodeStyleKey(style, &unused);
    if (!key)
        return 0;
    // Falls back to 0 instead of the style's own default, which is why that value is ignored here.
    const int stored = readNodeStyleSetting(key, 0);
    return stored == kNoNodeStyleStored ? 0 : stored;
}

int AIActionMapWidget::rememberedValueForMapStyle(ViewStyle style)
{
    // These numbers end up in the settings, so changing one, or renumbering the enum behind the
    // default case, changes what stored values mean.
    switch (style) {
    case ViewStyle::MindMap:
        return 2;
    case ViewStyle::WBS:
        return 3;
    case ViewStyle::Tree:
        return 1;
    default:
        return int(style);
    }
}

void AIActionMapWidget::rememberStyle(int rememberedValue)
{
    // The inbox has a key of its own, while all own and shared projects use one key together, so
    // the last choice in any project counts for all. Other lists store nothing.
    if (_currentProjectUID == SpecialLists::GlobalInbox)
        appSettings().setValue(QStringLiteral("taskViewDefaultStyleForInboxRemember"), rememberedValue);
    else if (_currentProjectType == ListKind::Project || _currentProjectType == ListKind::SharedProject)
        appSettings().setValue(QStringLiteral("taskViewDefaultStyleForProjectsRemember"), rememberedValue);
}

// The sequence every view-style slot shares; the dashboard is not
// remembered and comes back at the list scale.
void AIActionMapWidget::switchViewStyle(ViewStyle style, double scale, bool rebuildFilteredRows)
{
    if (style != ViewStyle::Dashboard)
        rememberStyle(rememberedValueForMapStyle(style));
    // The board and the matrix filter the model's rows: the outline styles
    // need them all back.
    const bool filteredStyle
        = _mapStyle == ViewStyle::Kanban || _mapStyle == ViewStyle::Eisenhower || _mapStyle == ViewStyle::Gantt;
    // The test uses the style being left, so it must come before setMapStyle replaces it.
    if (rebuildFilteredRows && filteredStyle && _model)
        _model->reloadItems();
    setMapStyle(style, false);
    switch (style) {
    case ViewStyle::Dashboard:
    case ViewStyle::Eisenhower:
    case ViewStyle::Gantt:
        setNumberOfPreviewLines(0);
        break;
    default:
        loadNodeStyleOptionsForMapStyle(style);
        break;
    }
    // Read after setMapStyle, which for the dashboard has just applied the column scale; the list
    // scale replaces it here.
    const double remembered = style == ViewStyle::Dashboard ? _listScale : rememberedScaleForMapStyle(style);
    // A scale below the minimum asks for the remembered one: if the minimum were 0.5, 0 would
    // restore the last scale and 0.8 would be used as given.
    setScaleFactor(scale < _minimumScaleFactor ? remembered : scale, false);
    scheduleReload(kStyleSwitchReloadDelay);
    emit actionListDisplayTypeChanged();
}

void AIActionMapWidget::viewAsList(double scale)
{
    // The dashboard list's list style is the dashboard.
    const bool dashboard = _currentProjectUID == SpecialLists::InternalProjectDashboard;
    switchViewStyle(dashboard ? ViewStyle::Dashboard : ViewStyle::Tree, scale, true);
}

void AIActionMapWidget::viewAsMindMap(double scale)
{
    switchViewStyle(ViewStyle::MindMap, scale, true);
}

void AIActionMapWidget::viewAsWBS(double scale)
{
    switchViewStyle(ViewStyle::WBS, scale, true);
}

void AIActionMapWidget::viewAsKanban(double scale)
{
    // No row reload is asked for, since this style filters the rows itself; the same goes for the
    // matrix and Gantt slots.
    switchViewStyle(ViewStyle::Kanban, scale, false);
}

void AIActionMapWidget::viewAsEisenhower(double scale)
{
    switchViewStyle(ViewStyle::Eisenhower, scale, false);
}

void AIActionMapWidget::viewAsGantt(double scale)
{
    switchViewStyle(ViewStyle::Gantt, scale, false);
}

void AIActionMapWidget::applyGroupingStyle(int style)
{
    const QString listUID = _model ? _model->currentProjectUID() : QString();
    // The uid is part of the key, so each review list keeps its own grouping. Without a model the
    // uid is empty, and the style is applied but not stored.
    if (listUID.startsWith(QLatin1String("INTERNAL REVIEW")))
        appSettings().setValue(QStringLiteral("defaultGroupingStyleFor") + listUID, style);
    _groupingStyle = KD_GroupingStyles(style);
    emit taskListSettingsChanged();
}
