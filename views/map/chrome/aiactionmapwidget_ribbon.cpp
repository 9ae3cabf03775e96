/*
 * Links the QML ribbon, backstage and action bar with the rest of the program. Presses arrive
 * through the qml methods and leave as signals, while state travels the other way as properties
 * set on named items. The add, delete and show-completed commands close the pickers first and emit
 * through a second, deferred method; quick add, print and exit emit in the same call. Ribbon
 * visibility and expansion live both in the scene root's properties and in the settings, and their
 * setters write both. Cloud pickers open at a point translated from the action bar to the scene
 * root.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/chrome/topbarflags.h"

#include <QQuickItem>

using namespace MapDocuments;

// The ribbon bar: its perspective buttons follow the library dock.

int AIActionMapWidget::qmlPerspectiveButtonState() const
{
    // An invalid value converts to 0, which is also the number for a visible project dock.
    return readOnItem(itemWithName(BarStack::kRibbonBar), RibbonBar::kCurrentPerspective).toInt();
}

void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    // 0 shows the project dock and 1 hides it; any other perspective leaves the dock as it is.
    if (perspective == 0 || perspective == 1)
        setProjectDockVisible(perspective == 0);
}

void AIActionMapWidget::updateQMLPerspectiveButtonState(int perspective)
{
    // -1 asks for the state to be taken from the dock: visible gives 0, hidden gives 1. Any other
    // value goes to the ribbon unchanged.
    if (perspective == -1)
        perspective = projectDockIsVisible() ? 0 : 1;
    setOnItem(BarStack::kRibbonBar, RibbonBar::kCurrentPerspective, perspective);
}

namespace {
// Written by setQMLRibbonUIVisible and read back by startup mode 2, so both must use this one key.
const QString kRibbonVisibleKey = QStringLiteral("ribbonBarVisible");
const QString kRibbonExpandedKey = QStringLiteral("ribbonBarShowExpanded");
const int kButtonDelayMs = 100;
const int kPreferencesDelayMs = 1;
// A device is wide when both sides exceed this, in unscaled pixels.
const int kWideDeviceSide = 700;
}

// Carries the section from showPreferences to the deferred _showPreferences, which takes no
// argument. It is static, so all widgets share it and the last request wins.
QString AIActionMapWidget::_showPreferencesSection;

// 0 hides the ribbon, 1 shows it, 2 restores it as it was last time.
void AIActionMapWidget::initRibbonUIFromSettings()
{
    QObject *layout = _rootObject ? _rootObject->findChild<QObject *>(MapExtContainer::kObject) : nullptr;
    if (!layout)
        return;
    // A missing setting counts as 1, so the ribbon shows. A text that is no number converts to 0
    // and hides it.
    switch (settingValue(QStringLiteral("displayRibbonUIShowOnStartup"), 1).toInt()) {
    case 0:
        // The property is set directly rather than through setQMLRibbonUIVisible, which would also
        // write the setting. That way modes 0 and 1 leave the visibility remembered for mode 2
        // untouched.
        setOnItem(layout, MapExtContainer::kRibbonBarVisible, false);
        break;
    case 1:
        setOnItem(layout, MapExtContainer::kRibbonBarVisible, true);
        break;
    case 2:
        setOnItem(layout, MapExtContainer::kRibbonBarVisible, settingValue(kRibbonVisibleKey, true).toBool());
        break;
    // Unknown modes leave the ribbon in whatever state the QML gave it.
    default:
        break;
    }
}

bool AIActionMapWidget::qmlRibbonUIVisible() const
{
    return readOnItem(_sceneRoot, MapExtContainer::kRibbonBarVisible).toBool();
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    // Without a scene the setting is not written either, so the remembered state changes only
    // together with a ribbon that could take it.
    if (!_sceneRoot)
        return;
    setOnItem(_sceneRoot, MapExtContainer::kRibbonBarVisible, visible);
    setSettingValue(kRibbonVisibleKey, visible);
}

bool AIActionMapWidget::qmlRibbonUIExpanded() const
{
    return readOnItem(_sceneRoot, MapExtContainer::kRibbonBarShowExpanded).toBool();
}

void AIActionMapWidget::setQMLRibbonUIShowExpanded(bool visible)
{
    if (!_sceneRoot)
        return;
    setOnItem(_sceneRoot, MapExtContainer::kRibbonBarShowExpanded, visible);
    setSettingValue(kRibbonExpandedKey, visible);
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    setOnItem(RibbonButtonAIDFilter::kObject, RibbonButtonAIDFilter::kCurrentSelectionIconId,
              TopBarFlags::aidFilterIconId(m_aidFilter));
}

void AIActionMapWidget::updateRibbonTaskStyleIcon()
{
    // Negative line counts give icon 0, exactly zero gives 1, and any positive count gives 2;
    // three preview lines, for example, select icon 2.
    const int icon = _numberOfPreviewLines < 0 ? 0 : _numberOfPreviewLines == 0 ? 1 : 2;
    setOnItem(BarStack::kRibbonBar, RibbonBar::kTaskStyleSelectionIconId, icon);
}

bool AIActionMapWidget::isWideDevice() const
{
    if (!_sceneRoot)
        return false;
    // The limit grows with the pixel scale: at a factor of 2 both sides must exceed 1400. The
    // comparison is strict, so a scene of 1400 by 2000 is not wide.
    const double side = kWideDeviceSide * KDHelper::pixelScaleFactor();
    return _sceneRoot->width() > side && _sceneRoot->height() > side;
}

// --- backstage and preferences ---

// The preselection stays with the caller: the document picks the page.
void AIActionMapWidget::showBackstage(const QString &preselect)
{
    Q_UNUSED(preselect)
    invokeOnItem(_sceneRoot, MapExtContainer::kShowRibbonBackstage);
}

void AIActionMapWidget::showBackstageSettingsPanel(const QString &preselect)
{
    invokeOnItem(_sceneRoot, MapExtContainer::kShowRibbonBackstageSettings, {preselect});
}

void AIActionMapWidget::hideBackstage()
{
    invokeOnItem(_sceneRoot, MapExtContainer::kHideRibbonBackstage);
}

void AIActionMapWidget::showPreferences(const QString &section)
{
    // Stored before the call is deferred, because _showPreferences reads it only when it runs. A
    // second request made before then replaces the section.
    _showPreferencesSection = section;
    deferToTwin(kPreferencesDelayMs, &AIActionMapWidget::_showPreferences);
}

void AIActionMapWidget::_showPreferences()
{
    // The text given here goes no further, as showBackstage ignores its argument. The section
    // reaches the QML through the second call.
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(_showPreferencesSection);
}

void AIActionMapWidget::hidePreferences()
{
    hideBackstage();
}

void AIActionMapWidget::showCalendarPreferences()
{
    // Opens in the same call and passes its own section, so a section stored by showPreferences
    // stays as it was.
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(QStringLiteral("INTEGRATION"));
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    QQuickItem *backstage = itemWithName(Overlays::kRibbonBackstage);
    // A backstage that is missing or hidden is not told to reload.
    if (backstage && backstage->isVisible())
        invokeOnItem(backstage, RibbonBackstage::kReloadSettingsForCalendar);
}

// --- command buttons: the pickers close before the controllers react ---

void AIActionMapWidget::qmlAddButtonPressed(bool autoEdit)
{
    // An edit in progress is ended before the pickers close and before the add signal goes out, so
    // the order of these three steps matters.
    endEdit(true);
    closeAllPickers();
    // The deferred call carries no argument, so autoEdit is settled now by choosing one of two
    // methods, each with its own signal.
    deferToTwin(kButtonDelayMs, autoEdit ? &AIActionMapWidget::_qmlAddAndEditButtonPressed
                                         : &AIActionMapWidget::_qmlAddPlainButtonPressed);
}

void AIActionMapWidget::_qmlAddAndEditButtonPressed() { emit addAndEditButtonPressed(); }
void AIActionMapWidget::_qmlAddPlainButtonPressed() { emit addPlainButtonPressed(); }

void AIActionMapWidget::qmlAddTopLevelButtonPressed()
{
    endEdit(true);
    closeAllPickers();
    deferToTwin(kButtonDelayMs, &AIActionMapWidget::_qmlAddTopLevelButtonPressed);
}

void AIActionMapWidget::_qmlAddTopLevelButtonPressed() { emit addTopLevelButtonPressed(); }

void AIActionMapWidget::qmlDeleteButtonPressed()
{
    closeAllPickers();
    // The signal waits for the delay, so code after a call to this method must not expect the
    // deletion to have happened.
    deferToTwin(kButtonDelayMs, &AIActionMapWidget::_qmlDeleteButtonPressed);
}

void AIActionMapWidget::_qmlDeleteButtonPressed() { emit deleteButtonPressed(); }

void AIActionMapWidget::qmlShowCompletedToggleButtonPressed()
{
    closeAllPickers();
    deferToTwin(kButtonDelayMs, &AIActionMapWidget::_qmlShowCompletedToggleButtonPressed);
}

void AIActionMapWidget::_qmlShowCompletedToggleButtonPressed() { emit showCompletedToggleButtonPressed(); }

void AIActionMapWidget::qmlQuickAddButtonPressed()
{
    closeAllPickers();
    // Emitted inside this call, without the delay that the add and delete buttons use.
    emit quickAddButtonPressed();
}

void AIActionMapWidget::qmlPrintButtonPressed()
{
    closeAllPickers();
    emit printButtonPressed();
}

void AIActionMapWidget::qmlExitButtonPressed()
{
    closeAllPickers();
    emit exitButtonPressed();
}

// From here on the presses are passed straight on as signals; they neither close the pickers nor
// wait.
void AIActionMapWidget::qmlShareButtonPressed() { emit shareButtonPressed(); }
void AIActionMapWidget::qmlSendListByMailButtonPressed() { emit sendListByMailButtonPressed(); }
void AIActionMapWidget::qmlExportAsReportButtonPressed() { emit exportAsReportButtonPressed(); }
void AIActionMapWidget::qmlExportAsImageButtonPressed() { emit exportAsImageButtonPressed(); }
void AIActionMapWidget::qmlExportAsCSVButtonPressed() { emit exportAsCSVButtonPressed(); }
void AIActionMapWidget::qmlExportAsXMLButtonPressed() { emit exportAsXMLButtonPressed(); }
void AIActionMapWidget::qmlExportAsJSONButtonPressed() { emit exportAsJSONButtonPressed(); }
void AIActionMapWidget::qmlShowOnlineManualButtonPressed() { emit showOnlineManualButtonPressed(); }
void AIActionMapWidget::qmlShowOnlineSupportButtonPressed() { emit showOnlineSupportButtonPressed(); }
void AIActionMapWidget::qmlCheckForUpdatesButtonPressed() { emit checkForUpdatesButtonPressed(); }

void AIActionMapWidget::qmlCloudLoginButtonPressed(double x, double y)
{
    showCloudPickerAtActionBarPoint(MapExtContainer::kShowCloudLoginPickerAt, MapExtContainer::kShowCloudLoginPicker,
                                    QPointF(x, y));
}

void AIActionMapWidget::qmlCloudShareButtonPressed(double x, double y)
{
    showCloudPickerAtActionBarPoint(MapExtContainer::kShowShareOnCloudPickerAt,
                                    MapExtContainer::kShowShareOnCloudPicker, QPointF(x, y));
}

// The action bar names the point in its own coordinates; without the bar
// in the container the picker opens in its own place.
void AIActionMapWidget::showCloudPickerAtActionBarPoint(const char *showAt, const char *show, const QPointF &point)
{
    if (!_sceneRoot)
        return;
    // Comes after the scene check, so a call that cannot open a cloud picker leaves the open ones
    // alone.
    closeAllPickers();
    QQuickItem *bar = namedItem(ActionBar::kBarBackground);
    if (!bar) {
        invokeOnItem(_sceneRoot, show);
        return;
    }
    // If the bar sits unscaled at (0, 40) in the scene root, a press at (10, 5) becomes (10, 45).
    // Without this step the picker would be off by the bar's position.
    const QPointF at = bar->mapToItem(_sceneRoot, point);
    invokeOnItem(_sceneRoot, showAt, {at.x(), at.y()});
}

// --- action-bar buttons ---

QString AIActionMapWidget::objectNameForActionBarButton(AIActionBarButton button)
{
    switch (button) {
    case addButton:
        return UnplacedActionBarButtons::kAddButton;
    case quickAddButton:
        return UnplacedActionBarButtons::kQuickAddButton;
    case deleteButton:
        return UnplacedActionBarButtons::kDeleteButton;
    case showCompletedToggleButton:
        return UnplacedActionBarButtons::kShowCompletedToggleButton;
    case authorizeButton:
        return ActionBar::kAuthorizeButton;
    case uiStylePickerButton:
        return ActionBar::kUiStylePickerButton;
    }
    // A value outside the cases gives an empty name, which actionBarButton treats as no button.
    return QString();
}

// The action bar is not shown by every window; without its button nothing
// happens.
void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    setOnItem(actionBarButton(button), ActionBarButton::kChecked, checked);
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    setOnItem(actionBarButton(button), ActionBarButton::kEnabled, enabled);
}

// The unplaced buttons are in no document of the program: one the loaded
// documents lack stays missing until the next document load. A bar's own
// button may come with a late part, so a miss of it is looked for again.
QObject *AIActionMapWidget::actionBarButton(AIActionBarButton button)
{
    const QString name = objectNameForActionBarButton(button);
    // Names already known to be missing skip the search through the scene, which would otherwise
    // be repeated on every state update.
    if (name.isEmpty() || !_sceneRoot || m_missingActionBarButtons.contains(name))
        return nullptr;
    QQuickItem *found = namedItem(name);
    // Relies on the order of the enum: the unplaced buttons must come up to and including
    // showCompletedToggleButton, and the bar's own after it. A bar button declared earlier would
    // be remembered as missing and not be found when its part loads late.
    if (!found && button <= showCompletedToggleButton)
        m_missingActionBarButtons.insert(name);
    return found;
}
