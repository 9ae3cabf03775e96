#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/chrome/interfacestyletables.h"
#include "views/map/mapmeasures.h"

#include <QQuickItem>

using namespace MapDocuments;

// The looks the settings choose: the bars around the task area, the node
// look of the view style and the task area's background.

namespace {
using Look = InterfaceStyleTables::BarLook;

// The last round of bar style loads is enough to tell their order.
void noteBarStyle(QStringList &loads, const char *name)
{
    loads << QLatin1String(name);
    while (loads.size() > 8)
        loads.removeFirst();
}
}

InterfaceStyleTables::BarLook AIActionMapWidget::barLookFromSetting(const char *key, int automaticDark,
                                                                   int automaticBackground) const
{
    const int value = settingValue(QLatin1String(key), 0).toInt();
    return InterfaceStyleTables::barLook(value, automaticDark == 1, automaticBackground);
}

// One bar's dark flag and background kind on the container.
void AIActionMapWidget::applyBarLook(const char *key, int automaticDark, int automaticBackground,
                                     const char *darkProperty, const char *backgroundProperty)
{
    const Look look = barLookFromSetting(key, automaticDark, automaticBackground);
    if (darkProperty)
        setOnItem(_sceneRoot, darkProperty, look.dark);
    if (backgroundProperty)
        setOnItem(_sceneRoot, backgroundProperty, look.backgroundKind);
}

void AIActionMapWidget::loadActionBarUIStyle()
{
    noteBarStyle(m_barStyleLoads, "loadActionBarUIStyle");
    applyBarLook("actionBarUIStyle", _actionBarStyle, _actionBarBackgroundStyle, MapExtContainer::kActionBarDarkUIStyle,
                 nullptr);
}

void AIActionMapWidget::loadActionBarUIBackgroundStyle()
{
    noteBarStyle(m_barStyleLoads, "loadActionBarUIBackgroundStyle");
    applyBarLook("actionBarUIStyle", _actionBarStyle, _actionBarBackgroundStyle, nullptr,
                 MapExtContainer::kActionBarSolidBackgroundColor);
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    noteBarStyle(m_barStyleLoads, "loadFilterBarUIStyle");
    QQuickItem *filterBar = itemWithName(BarStack::kButtonFilterBar);
    if (!filterBar)
        return;
    const bool dark = barLookFromSetting("dateTimeSelectorUIStyle", _filterBarStyle, _filterBarBackgroundStyle).dark;
    setOnItem(_sceneRoot, MapExtContainer::kFilterBarDarkUIStyle, dark);
    setOnItem(filterBar, MapExtButtonFilterBar::kFilterBarDarkUIStyle, dark);
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    noteBarStyle(m_barStyleLoads, "loadFilterBarUIBackgroundStyle");
    applyBarLook("dateTimeSelectorUIStyle", _filterBarStyle, _filterBarBackgroundStyle, nullptr,
                 MapExtContainer::kFilterBarSolidBackgroundColor);
}

// Dark glass turns light on a tiny screen; start-up leaves the inspector
// to the first load after it. The inspector is loaded on demand, and it
// redraws its rows only when its look changes: every scene reset loads
// the style, and a redraw would drop what is being typed there.
void AIActionMapWidget::loadInspectorUIStyle()
{
    noteBarStyle(m_barStyleLoads, "loadInspectorUIStyle");
    if (_startupPrepIsRunning)
        return;
    const int value = settingValue(QStringLiteral("itemInspectorUIStyle"), 0).toInt();
    bool dark = InterfaceStyleTables::barLook(value, _inspectorStyle == 1, _inspectorBackgroundStyle).dark;
    if (value == 2)
        dark = !_runsOnTinyScreen;
    setOnItem(_sceneRoot, MapExtContainer::kInspectorDarkUIStyle, dark);
    QQuickItem *inspector = namedItem(MapExtInspector::kObject);
    if (!inspector || readOnItem(inspector, MapExtInspector::kInspectorDarkUIStyle) == QVariant(dark))
        return;
    setOnItem(inspector, MapExtInspector::kInspectorDarkUIStyle, dark);
    invokeOnItem(inspector, MapExtInspector::kInitUIFromValues);
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    noteBarStyle(m_barStyleLoads, "loadInspectorUIBackgroundStyle");
    const Look look = barLookFromSetting("itemInspectorUIStyle", _inspectorStyle, _inspectorBackgroundStyle);
    setOnItem(_sceneRoot, MapExtContainer::kInspectorSolidBackgroundColor,
              _runsOnTinyScreen ? int(InterfaceStyleTables::Solid) : look.backgroundKind);
}

void AIActionMapWidget::loadTopBarUIStyle()
{
    noteBarStyle(m_barStyleLoads, "loadTopBarUIStyle");
    _topBarDarkStyle = barLookFromSetting("topBarUIStyle", _topBarStyle, _topBarBackgroundStyle).dark;
    setOnItem(_sceneRoot, MapExtContainer::kTopBarDarkUIStyle, _topBarDarkStyle);
}

void AIActionMapWidget::loadTopBarUIBackgroundStyle()
{
    noteBarStyle(m_barStyleLoads, "loadTopBarUIBackgroundStyle");
    applyBarLook("topBarUIStyle", _topBarStyle, _topBarBackgroundStyle, nullptr,
                 MapExtContainer::kTopBarSolidBackgroundColor);
}

bool AIActionMapWidget::featureCheckInPlacePickerEnabled() const
{
    return settingValue(QStringLiteral("itemValueSelectionUIStyle"), 0).toInt() == 1;
}

// The row spacing comes from the same measures as the scale setter's, so
// a style reload cannot undo the interface scale.
void AIActionMapWidget::loadNodeUIStyle(ViewStyle mapStyle)
{
    const InterfaceStyleTables::NodeStyleKeys keys = InterfaceStyleTables::nodeStyleKeys(mapStyle);
    _nodeUIStyle = settingValue(keys.border, 0).toInt();
    _textColorStyle = _nodeUIStyle == 1 ? settingValue(keys.textColor, 1).toInt() : 1;
    _colorMarkerStyle = settingValue(keys.colorMarker, 1).toInt();
    _listRowSpacing =
        MapMeasures::compute(KDHelper::pixelScaleFactor(), _scaleFactor, _runsOnTinyScreen, _nodeUIStyle)
            .listRowSpacing;
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    _backgroundStyle = 0;
    _backgroundColor = color;
    setOnItem(TaskArea::kObject, TaskArea::kBackgroundStyle, 0);
    setOnItem(ContentAreaBackgroundColor::kObject, ContentAreaBackgroundColor::kColor, color);
}

void AIActionMapWidget::setBackgroundGradient(const QColor &top, const QColor &bottom)
{
    _backgroundStyle = 1;
    _backgroundGradientTop = top;
    _backgroundGradientBottom = bottom;
    setOnItem(TaskArea::kObject, TaskArea::kBackgroundStyle, 1);
    setOnItem(ContentAreaBackgroundColor::kObject, ContentAreaBackgroundColor::kColor, top);
}

void AIActionMapWidget::setBackgroundImage(const QString &imagePath, bool repeats)
{
    _backgroundStyle = imagePath.isEmpty() ? 0 : 2;
    _backgroundImagePath = imagePath;
    _backgroundImageRepeats = repeats;
    QQuickItem *background = itemWithName(TaskArea::kObject);
    if (!background)
        return;
    setOnItem(background, TaskArea::kBackgroundStyle, _backgroundStyle);
    setOnItem(background, TaskArea::kBackgroundImage, imagePath);
    setOnItem(background, TaskArea::kBackgroundRepeat, repeats);
}

void AIActionMapWidget::setBackgroundFromIntegratedImage(const QString &name)
{
    m_backgroundImageName = name;
    const InterfaceStyleTables::Wallpaper wallpaper = InterfaceStyleTables::wallpaper(name);
    setBackgroundImage(wallpaper.address, wallpaper.repeats);
}

void AIActionMapWidget::holdBackGlassForFirstFrame(bool holdBack)
{
    setOnItem(_sceneRoot, MapExtContainer::kFrozenGlassHeldBack, holdBack && _backgroundStyle == 0);
}

void AIActionMapWidget::applyStoredBackground()
{
    switch (_backgroundStyle) {
    case 1:
        setBackgroundGradient(_backgroundGradientTop, _backgroundGradientBottom);
        break;
    case 2:
        setBackgroundImage(_backgroundImagePath, _backgroundImageRepeats);
        break;
    default:
        setBackgroundColor(_backgroundColor);
        break;
    }
}
