/*
 * Keeps the ordered list of tile uids in _dashboardTiles in step with QSettings and with what the
 * dashboard shows. An edit goes through DashboardTileList, and if that answers true,
 * commitTileChange stores the whole list, schedules the reload and emits the change signal. The
 * inspector's check boxes are filled from the settings, not from the member, so a list must be
 * saved before they can show it. The options picker is opened in a deferred step, and its chosen
 * action comes back as a string that leads to a jump or a removal.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/pickers/pickeractionobject.h"
#include "views/map/panels/dashboardtilelist.h"
#include "views/map/documentnames.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>

using namespace MapDocuments;

// The dashboard's tile list in the settings, its changes, the check boxes
// of the dashboard inspector and the options picker of a panel.

namespace {
const int kTileChangeReloadDelay = 50;
const int kOptionsPickerDelay = 1;
const QString kTileArray = QStringLiteral("projectDashboardTiles");
const QString kTileKey = QStringLiteral("dashboardTile");
const QString kTileCount = QStringLiteral("projectDashboardTileCount");

// QSettings can be neither copied nor moved, so the return by value rests on C++17's guaranteed
// elision: a named local returned here would not compile.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

QStringList storedTiles(QSettings &settings)
{
    QStringList tiles;
    const int size = settings.beginReadArray(kTileArray);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        tiles << settings.value(kTileKey).toString();
    }
    // Without this the object stays inside the array's group, and later keys read through it would
    // be looked up there.
    settings.endArray();
    return tiles;
}
}

void AIActionMapWidget::loadDashboardTilesFromSettings()
{
    QSettings settings = appSettings();
    // The separate count key tells an emptied dashboard from one never stored: with a count of 0
    // the list stays empty, without the key the defaults are taken and saved.
    if (settings.contains(kTileCount)) {
        _dashboardTiles = storedTiles(settings);
        return;
    }
    _dashboardTiles = DashboardTileList::defaultTiles();
    saveDashboardTilesToSettings();
}

void AIActionMapWidget::saveDashboardTilesToSettings()
{
    QSettings settings = appSettings();
    // Cleared first, or entries four and five of a former five-tile list would stay in the store
    // after three are written.
    settings.remove(kTileArray);
    settings.beginWriteArray(kTileArray, _dashboardTiles.size());
    for (int i = 0; i < _dashboardTiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTileKey, _dashboardTiles.at(i));
    }
    settings.endArray();
    settings.setValue(kTileCount, _dashboardTiles.size());
}

// A change is stored at once and shown by a rebuild a moment later.
static void commitTileChange(AIActionMapWidget *controller)
{
    controller->saveDashboardTilesToSettings();
    // The controller is the timer's context, so nothing fires once it is destroyed. Two changes
    // within the delay cause two reloads.
    QTimer::singleShot(kTileChangeReloadDelay, controller, &AIActionMapWidget::reloadDashboard);
    emit controller->projectDashboardSettingsChanged();
}

void AIActionMapWidget::setProjectDashboard(const QString &uid, bool show)
{
    // Reads the stored list first, because the commit writes the whole member back over it.
    loadDashboardTilesFromSettings();
    if (show)
        addProjectToDashboard(uid, 0);
    else
        removeProjectFromDashboard(uid);
}

void AIActionMapWidget::toggleProjectDashboard(int order)
{
    emit toggleProjectDashboardRequested(order);
}

// Works on the list in memory, which must be loaded by then. A uid already there keeps its place
// and nothing is stored.
void AIActionMapWidget::addProjectToDashboard(const QString &uid, int index)
{
    if (!DashboardTileList::add(_dashboardTiles, uid, index))
        return;
    commitTileChange(this);
}

void AIActionMapWidget::removeProjectFromDashboard(const QString &uid)
{
    if (!DashboardTileList::remove(_dashboardTiles, uid))
        return;
    commitTileChange(this);
}

// A uid that is not on the dashboard moves nothing and stores nothing.
void AIActionMapWidget::moveDashboardProjectUp(const QString &uid)
{
    if (!DashboardTileList::moveUp(_dashboardTiles, uid))
        return;
    commitTileChange(this);
}

void AIActionMapWidget::moveDashboardProjectDown(const QString &uid)
{
    if (!DashboardTileList::moveDown(_dashboardTiles, uid))
        return;
    commitTileChange(this);
}

bool AIActionMapWidget::dashboardContainsProject(const QString &uid) const
{
    return _dashboardTiles.contains(uid);
}

// A miss by name is not remembered, and the fill runs at every list reset:
// until the host's loader has made the inspector, its loader answers
// without a walk over the scene. A document without that host is searched.
QQuickItem *AIActionMapWidget::dashboardInspector() const
{
    QQuickItem *host = namedItem(DashboardInspectorHost::kObject);
    if (!host)
        return namedItem(SettingsHosts::kDashboardDetails);
    // The loader's item is null until its component is loaded, and may be some other component,
    // hence the name check below.
    const auto *loader = qvariant_cast<QObject *>(host->property(DashboardInspectorHost::kLoader));
    auto *inspector = loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
    return inspector && inspector->objectName() == SettingsHosts::kDashboardDetails.name ? inspector : nullptr;
}

void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
    QQuickItem *inspector = dashboardInspector();
    if (!inspector)
        return;
    QSettings settings = appSettings();
    // Written before every list: an unchanged value is not written again,
    // which would rebuild the inspector's rows each time.
    loadOnItem(inspector, MapExtDashboardSettingsInspector::kDisplayPreviewItems,
               settings.value(QStringLiteral("dashboardPreviewItems"), 6).toInt());
    const bool stored = settings.contains(kTileCount);
    // While nothing is stored, the inspector has its own set of ticks. Boxes missing from the set
    // are written as false, which clears the tick of a removed tile.
    const QStringList ticked = stored ? storedTiles(settings) : DashboardTileList::unstoredInspectorTicks();
    for (const DashboardTileList::InspectorBox &box : DashboardTileList::inspectorBoxes())
        loadOnItem(inspector, box.property, ticked.contains(box.uid));
}

// --- the panel options picker ---

void AIActionMapWidget::dashboardShowOptionsForPanel(const QString &uid)
{
    // Held in a member because the deferred method takes no argument; a second call before it runs
    // replaces the uid.
    _dashboardOptionsPanelUID = uid;
    deferToTwin(kOptionsPickerDelay, &AIActionMapWidget::_dashboardShowOptionsForPanel);
}

void AIActionMapWidget::_dashboardShowOptionsForPanel()
{
    if (!_sceneRoot || _dashboardOptionsPanelUID.isEmpty())
        return;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int mapX = invokeOnItem(scrollView, MapScrollView::kMapX).toInt();
    const int mapY = invokeOnItem(scrollView, MapScrollView::kMapY).toInt();
    for (QQuickItem *frame : qAsConst(_dashboardframemap)) {
        if (!frame || readOnItem(frame, ListPanel::kUid).toString() != _dashboardOptionsPanelUID)
            continue;
        const double x = frame->x() + readOnItem(frame, DashboardFrame::kSandwichButtonPointToX).toDouble()
            + leftMapInset() - mapX;
        // From map to scene coordinates: frame at 500, button at 10, scrolled by 300, bars of 50
        // and 30, no inset, 20 collapsed gives 500 + 10 - 300 + 50 + 30 - 20 = 270.
        const double y = frame->y() + readOnItem(frame, DashboardFrame::kSandwichButtonPointToY).toDouble() - mapY
            + _topBarBottom() + _scopeBarBottom() + topMapInset() - _topBarCollapsibleOffset();
        invokeOnItem(_sceneRoot, MapExtContainer::kShowDashboardPickerForPanelUIDAt, {_dashboardOptionsPanelUID, x, y});
    }
}

// The action strings must match those compared in
// dashboardShowOptionsForPanelPickerSelectionChanged; the titles are translated, the actions are
// not. Each call makes new objects and keeps no pointer to them.
QList<QObject *> AIActionMapWidget::dashboardShowOptionsForPanelPickerList(const QString &uid)
{
    Q_UNUSED(uid)
    return {new PickerActionObject(tr("Go To"), QStringLiteral("GOTO_LIST"), QString()),
            new PickerActionObject(QString(), QStringLiteral("-"), QString()),
            new PickerActionObject(tr("Hide Panel"), QStringLiteral("REMOVE_PANEL"), QString())};
}

void AIActionMapWidget::dashboardShowOptionsForPanelPickerSelectionChanged(const QString &action,
                                                                           const QString &panelUID)
{
    // Other actions, such as the "-" entry, do nothing.
    if (action == QLatin1String("GOTO_LIST"))
        goToProject(panelUID);
    else if (action == QLatin1String("REMOVE_PANEL"))
        removeProjectFromDashboard(panelUID);
}
