/*
 * Reads the look settings and writes the results to the scene's items. For the bars, a stored
 * value and the automatic look held in m_barLooks go through InterfaceStyleTables, and the dark
 * flag and background kind are loaded by separate methods that read the same setting. Node styles
 * end up in members instead, together with the row spacing that depends on them. Backgrounds are
 * recorded in m_background before the scene is touched, which lets applyStoredBackground put the
 * last one up again.
 */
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
}

// An unset setting reads as 0. Only an automaticDark of exactly 1 is passed on as dark; any other
// number counts as not dark.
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
    // A null property name leaves that half of the look alone, so a caller can load the dark flag
    // without changing the background kind, or the other way round.
    if (darkProperty)
        setOnItem(_sceneRoot, darkProperty, look.dark);
    if (backgroundProperty)
        setOnItem(_sceneRoot, backgroundProperty, look.backgroundKind);
}

void AIActionMapWidget::loadActionBarUIStyle()
{
    m_barLooks.noteLoad("loadActionBarUIStyle");
    applyBarLook("actionBarUIStyle", m_barLooks.actionBar.dark, m_barLooks.actionBar.background,
                 MapExtContainer::kActionBarDarkUIStyle, nullptr);
}

void AIActionMapWidget::loadActionBarUIBackgroundStyle()
{
    m_barLooks.noteLoad("loadActionBarUIBackgroundStyle");
    applyBarLook("actionBarUIStyle", m_barLooks.actionBar.dark, m_barLooks.actionBar.background, nullptr,
                 MapExtContainer::kActionBarSolidBackgroundColor);
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    m_barLooks.noteLoad("loadFilterBarUIStyle");
    // The bar is looked up first: without it the container's flag keeps its value too. When it is
    // there, both get the same flag and cannot disagree.
    QQuickItem *filterBar = itemWithName(BarStack::kButtonFilterBar);
    if (!filterBar)
        return;
    const BarLooks::Automatic automatic = m_barLooks.filterBar;
    const bool dark = barLookFromSetting("dateTimeSelectorUIStyle", automatic.dark, automatic.background).dark;
    setOnItem(_sceneRoot, MapExtContainer::kFilterBarDarkUIStyle, dark);
    setOnItem(filterBar, MapExtButtonFilterBar::kFilterBarDarkUIStyle, dark);
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    m_barLooks.noteLoad("loadFilterBarUIBackgroundStyle");
    applyBarLook("dateTimeSelectorUIStyle", m_barLooks.filterBar.dark, m_barLooks.filterBar.background, nullptr,
                 MapExtContainer::kFilterBarSolidBackgroundColor);
}

// Dark glass turns light on a tiny screen; start-up leaves the inspector
// to the first load after it. The inspector is loaded on demand, and it
// redraws its rows only when its look changes: every scene reset loads
// the style, and a redraw would drop what is being typed there.
void AIActionMapWidget::loadInspectorUIStyle()
{
    m_barLooks.noteLoad("loadInspectorUIStyle");
    if (_startupPrepIsRunning)
        return;
    const int value = settingValue(QStringLiteral("itemInspectorUIStyle"), 0).toInt();
    const BarLooks::Automatic automatic = m_barLooks.inspector;
    bool dark = InterfaceStyleTables::barLook(value, automatic.dark == 1, automatic.background).dark;
    // Setting 2 overrides the flag from the table: false on a tiny screen, true on any other.
    if (value == 2)
        dark = !_runsOnTinyScreen;
    // The container gets its flag even when no inspector is loaded or the inspector already has
    // this look.
    setOnItem(_sceneRoot, MapExtContainer::kInspectorDarkUIStyle, dark);
    QQuickItem *inspector = namedItem(MapExtInspector::kObject);
    // The old flag has to be compared before the new one is written; after the write the two would
    // match and the rows would never be redrawn.
    if (!inspector || readOnItem(inspector, MapExtInspector::kInspectorDarkUIStyle) == QVariant(dark))
        return;
    setOnItem(inspector, MapExtInspector::kInspectorDarkUIStyle, dark);
    // Runs after the flag is set, so that the rows are rebuilt with the new look.
    invokeOnItem(inspector, MapExtInspector::kInitUIFromValues);
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    m_barLooks.noteLoad("loadInspectorUIBackgroundStyle");
    const BarLooks::Automatic automatic = m_barLooks.inspector;
    const Look look = barLookFromSetting("itemInspectorUIStyle", automatic.dark, automatic.background);
    // A tiny screen gets the solid background whatever the setting says.
    setOnItem(_sceneRoot, MapExtContainer::kInspectorSolidBackgroundColor,
              _runsOnTinyScreen ? int(InterfaceStyleTables::Solid) : look.backgroundKind);
}

void AIActionMapWidget::loadTopBarUIStyle()
{
    m_barLooks.noteLoad("loadTopBarUIStyle");
    const BarLooks::Automatic automatic = m_barLooks.topBar;
    // The flag is also kept in m_barLooks, so it can be read there without asking the container.
    m_barLooks.topBarDark = barLookFromSetting("topBarUIStyle", automatic.dark, automatic.background).dark;
    setOnItem(_sceneRoot, MapExtContainer::kTopBarDarkUIStyle, m_barLooks.topBarDark);
}

void AIActionMapWidget::loadTopBarUIBackgroundStyle()
{
    m_barLooks.noteLoad("loadTopBarUIBackgroundStyle");
    applyBarLook("topBarUIStyle", m_barLooks.topBar.dark, m_barLooks.topBar.background, nullptr,
                 MapExtContainer::kTopBarSolidBackgroundColor);
}

bool AIActionMapWidget::featureCheckInPlacePickerEnabled() const
{
    // Only a stored 1 switches this on; an unset value reads as 0 and leaves it off.
    return settingValue(QStringLiteral("itemValueSelectionUIStyle"), 0).toInt() == 1;
}

// The row spacing comes from the same measures as the scale setter's, so
// a style reload cannot undo the interface scale.
void AIActionMapWidget::loadNodeUIStyle(ViewStyle mapStyle)
{
    const InterfaceStyleTables::NodeStyleKeys keys = InterfaceStyleTables::nodeStyleKeys(mapStyle);
    // Read first, because both the text colour and the row spacing below depend on it.
    _nodeUIStyle = settingValue(keys.border, 0).toInt();
    // The text colour setting counts only while the border style is 1. With border style 0 the
    // result is 1, even if another text colour is stored.
    _textColorStyle = _nodeUIStyle == 1 ? settingValue(keys.textColor, 1).toInt() : 1;
    _colorMarkerStyle = settingValue(keys.colorMarker, 1).toInt();
    _listRowSpacing =
        MapMeasures::compute(KDHelper::pixelScaleFactor(), _scaleFactor, _runsOnTinyScreen, _nodeUIStyle)
            .listRowSpacing;
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    // Recorded before the scene is written, so the colour is kept for applyStoredBackground.
    m_background.setColour(color);
    setOnItem(TaskArea::kObject, TaskArea::kBackgroundStyle, 0);
    setOnItem(ContentAreaBackgroundColor::kObject, ContentAreaBackgroundColor::kColor, color);
}

void AIActionMapWidget::setBackgroundGradient(const QColor &top, const QColor &bottom)
{
    m_background.setGradient(top, bottom);
    setOnItem(TaskArea::kObject, TaskArea::kBackgroundStyle, 1);
    // This item takes a single colour, so it gets the gradient's top one.
    setOnItem(ContentAreaBackgroundColor::kObject, ContentAreaBackgroundColor::kColor, top);
}

void AIActionMapWidget::setBackgroundImage(const QString &imagePath, bool repeats)
{
    // The image is recorded even if the task area is not found below; applyStoredBackground can
    // then show it later.
    m_background.setImage(imagePath, repeats);
    QQuickItem *background = itemWithName(TaskArea::kObject);
    if (!background)
        return;
    // The style number is the kind m_background reports, so setImage has to run before this line.
    setOnItem(background, TaskArea::kBackgroundStyle, int(m_background.kind()));
    setOnItem(background, TaskArea::kBackgroundImage, imagePath);
    setOnItem(background, TaskArea::kBackgroundRepeat, repeats);
}

void AIActionMapWidget::setBackgroundFromIntegratedImage(const QString &name)
{
    // The name is only remembered here. What is shown comes from the address and repeat flag
    // looked up next, and applyStoredBackground also replays those rather than the name.
    m_background.setWallpaperName(name);
    const InterfaceStyleTables::Wallpaper wallpaper = InterfaceStyleTables::wallpaper(name);
    setBackgroundImage(wallpaper.address, wallpaper.repeats);
}

void AIActionMapWidget::holdBackGlassForFirstFrame(bool holdBack)
{
    // The glass is held back only over a plain colour. With a gradient or an image false is
    // written even when holdBack is true, which also releases an earlier hold.
    setOnItem(_sceneRoot, MapExtContainer::kFrozenGlassHeldBack,
              holdBack && m_background.kind() == TaskAreaBackground::Colour);
}

void AIActionMapWidget::applyStoredBackground()
{
    // The setters store the same values again and write them to the scene, so calling this
    // repeatedly changes nothing in the record.
    switch (m_background.kind()) {
    case TaskAreaBackground::Gradient:
        setBackgroundGradient(m_background.gradientTop(), m_background.gradientBottom());
        break;
    case TaskAreaBackground::Image:
        setBackgroundImage(m_background.imagePath(), m_background.imageRepeats());
        break;
    case TaskAreaBackground::Colour:
        setBackgroundColor(m_background.colour());
        break;
    }
}
