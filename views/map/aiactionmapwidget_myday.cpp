#include "views/map/aiactionmapwidget.h"

#include "data/values/kdwinhelper.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"
#include "platform/viewclock.h"

#include <QQmlEngine>

using namespace MapDocuments;

// The My Day window, the colour of the native status bar and the input
// method requests of text fields.

namespace {
// The My Day requests wait for the pressed button and closing pickers.
const int kMyDayDelayMs = 50;
}

void AIActionMapWidget::toggleMyDayPanel()
{
    deferToTwin(kMyDayDelayMs, &AIActionMapWidget::_toggleMyDayPanel);
}

void AIActionMapWidget::viewMyDayPanel()
{
    deferToTwin(kMyDayDelayMs, &AIActionMapWidget::_viewMyDayPanel);
}

void AIActionMapWidget::hideMyDayPanel()
{
    deferToTwin(kMyDayDelayMs, &AIActionMapWidget::_hideMyDayPanel);
}

void AIActionMapWidget::_toggleMyDayPanel()
{
    KDQMLHelper::toggleMyDayView();
    updateNativeStatusBarColor();
}

void AIActionMapWidget::_viewMyDayPanel()
{
    KDQMLHelper::showMyDayView();
    updateNativeStatusBarColor();
}

void AIActionMapWidget::_hideMyDayPanel()
{
    KDQMLHelper::hideMyDayView();
    updateNativeStatusBarColor();
}

void AIActionMapWidget::showEventInCalendar(const QString &itemIdentifier)
{
    Q_UNUSED(itemIdentifier)
    KDWinHelper::eventShowInCalendar(ViewClock::currentDateTime());
}

// The theme is told which view is in front; where no native status bar
// exists, as here, its operations change nothing.
void AIActionMapWidget::updateNativeStatusBarColor()
{
    if (KDQMLHelper::isMyDayViewVisible())
        _nativeStatusBarView = QStringLiteral("MyDay");
    else if (KDQMLHelper::settingsViewIsVisible())
        _nativeStatusBarView = QStringLiteral("Settings");
    else
        _nativeStatusBarView = QStringLiteral("Content");
    QObject *theme = themeObject();
    if (!theme)
        return;
    const QByteArray function = "loadNativeStatusBarColorFor" + _nativeStatusBarView.toLatin1() + "View";
    if (_nativeStatusBarView == QLatin1String("Content"))
        invokeOnItem(theme, function.constData(), {m_barLooks.topBarDark});
    else
        invokeOnItem(theme, function.constData());
}

QObject *AIActionMapWidget::themeObject() const
{
    if (!_engine)
        return nullptr;
    const int type = qmlTypeId("com.kandrovell.KDTheme", 1, 0, "KDTheme");
    return type < 0 ? nullptr : _engine->singletonInstance<QObject *>(type);
}

void AIActionMapWidget::showInputMethod()
{
    invokeOnItem(_rootObject, TouchMainWindow::kShowInputMethod);
}

void AIActionMapWidget::hideInputMethod()
{
    invokeOnItem(_rootObject, TouchMainWindow::kHideInputMethod);
}
