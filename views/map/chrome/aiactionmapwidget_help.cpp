/*
 * Passes help overlay requests to the scene root and places tool tips over the map. The tool tip
 * methods turn positions local to the inspector, header or project settings into container
 * coordinates, and showToolTipAt converts those to screen coordinates. Font and text go to the one
 * shared ToolTipPresenter, so a font set there stays in force for later tips.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/values/kdhelper.h"
#include "platform/tooltippresenter.h"
#include "views/map/documentnames.h"

#include <QFile>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

using namespace MapDocuments;

// The keyboard-shortcut help overlay and the tool tips of the task area.

void AIActionMapWidget::showHelpOverlay()
{
    invokeOnItem(_sceneRoot, MapExtContainer::kLoadHelpOverlay);
}

void AIActionMapWidget::hideHelpOverlay()
{
    invokeOnItem(_sceneRoot, MapExtContainer::kUnloadHelpOverlay);
}

// The page of the current language: the translation names its file.
QString AIActionMapWidget::shortCutHelpText() const
{
    // Without a translation tr returns its argument, so shortcutswin.html itself is opened.
    QFile page(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    // A page that cannot be opened gives an empty text and a log entry.
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcScene) << "shortCutHelpText: no page" << page.fileName();
        return QString();
    }
    return QString::fromUtf8(page.readAll());
}

// Tool tips: positions in the container window's coordinates, shown at
// the screen position they map to.
void AIActionMapWidget::showToolTip(const QString &text, int x, int y)
{
    QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    // The position is relative to the inspector, so without one no tip is shown.
    if (!inspector)
        return;
    const int mx = invokeOnItem(inspector, MapExtInspector::kMapItemX, {0}).toInt();
    const int my = invokeOnItem(inspector, MapExtInspector::kMapItemY, {0}).toInt();
    setToolTipFont();
    const double p = KDHelper::pixelScaleFactor();
    // The inspector's offset counts by its size, whatever its sign: with mx -200, an inset of 50,
    // x 20 and a scale of 1.5, the tip stands at 200 + 50 + 20 + 15 = 285.
    showToolTipAt(int(std::abs(mx) + leftMapInset() + x + 10 * p), std::abs(my) + y, text);
}

void AIActionMapWidget::showHeaderToolTip(int x, int y, const QString &text)
{
    showToolTipAt(leftMapInset() + x, y + _topBarBottom(), text);
}

void AIActionMapWidget::showProjectInspectorToolTip(int x, int y, const QString &text)
{
    setToolTipFont();
    const double p = KDHelper::pixelScaleFactor();
    showToolTipAt(int(leftMapInset() + x + 10 * p), y + projectSettingsInspectorY(), text);
}

void AIActionMapWidget::hideToolTip()
{
    ToolTipPresenter::instance()->hideText();
}

void AIActionMapWidget::setToolTipFont()
{
    const int pixels = int(12 * KDHelper::pixelScaleFactor());
    QFont font;
    // When there is no theme, or its regularFont call fails, the default font is used at the same
    // pixel size, for instance 15 at a scale of 1.25.
    QObject *theme = themeObject();
    if (!theme || !QMetaObject::invokeMethod(theme, "regularFont", Q_RETURN_ARG(QFont, font), Q_ARG(int, pixels)))
        font.setPixelSize(pixels);
    ToolTipPresenter::instance()->setFont(font);
}

void AIActionMapWidget::showToolTipAt(int x, int y, const QString &text)
{
    ToolTipPresenter::instance()->showText(containerToScreen(QPoint(x, y)), text);
}
