#include "views/map/aiactionmapwidget.h"

#include <QFile>
#include <QQuickItem>

// The keyboard-shortcut help overlay and the colour of the native status
// bar.

void AIActionMapWidget::showHelpOverlay()
{
    invokeOnItem(_sceneRoot, "loadHelpOverlay");
}

void AIActionMapWidget::hideHelpOverlay()
{
    invokeOnItem(_sceneRoot, "unloadHelpOverlay");
}

// The page of the current language: the translation names its file.
QString AIActionMapWidget::shortCutHelpText() const
{
    QFile page(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcScene) << "shortCutHelpText: no page" << page.fileName();
        return QString();
    }
    return QString::fromUtf8(page.readAll());
}

// Not built yet: the theme is not told which view is in front (the My Day
// window, the settings window or the main view); on this platform its
// status bar operations change nothing.
void AIActionMapWidget::updateNativeStatusBarColor()
{
}
