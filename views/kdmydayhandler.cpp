#include "views/kdmydayhandler.h"

#include "data/values/kdhelper.h"

#include <QQuickItem>
#include <QSettings>
#include <QVariant>

namespace {
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

int rememberedSize(const char *key, int defaultSize, int minimumSize)
{
    const double s = KDHelper::pixelScaleFactor();
    const int stored = appSettings().value(QLatin1String(key), int(defaultSize * s)).toInt();
    return qMax(stored, int(minimumSize * s));
}

void storeSize(const char *key, int size)
{
    QSettings settings = appSettings();
    settings.setValue(QLatin1String(key), size);
    settings.sync();
}
}

KDMyDayHandler::KDMyDayHandler(QObject *parent)
    : QObject(parent)
{
}

void KDMyDayHandler::setRootProperty(const char *name, const QVariant &value)
{
    if (m_rootObject)
        m_rootObject->setProperty(name, value);
}

void KDMyDayHandler::setRootObject(QQuickItem *item)
{
    m_rootObject = item;
    setGlobalEventStoreEnabled(m_eventStoreEnabled);
}

void KDMyDayHandler::setEventStore(void *eventStore)
{
    m_eventStore = eventStore;
    if (m_rootObject)
        setGlobalEventStoreEnabled(eventStore != nullptr);
}

void KDMyDayHandler::setGlobalEventStoreEnabled(bool enabled)
{
    m_eventStoreEnabled = enabled;
    setRootProperty("_globalEventStoreEnabled", enabled);
}

void KDMyDayHandler::showCalendarSidebar()
{
    setRootProperty("calendarDockExpanded", true);
}

void KDMyDayHandler::hideCalendarSidebar()
{
    setRootProperty("calendarDockExpanded", false);
}

bool KDMyDayHandler::isVisible() const
{
    return m_rootObject && m_rootObject->isVisible();
}

int KDMyDayHandler::windowPrefsWidth() const
{
    return rememberedSize("KDMyDayHandlerWindowWidth", 640, 320);
}

int KDMyDayHandler::windowPrefsHeight() const
{
    return rememberedSize("KDMyDayHandlerWindowHeight", 460, 260);
}

void KDMyDayHandler::updateModelForMyDay()
{
}

void KDMyDayHandler::showCalendarPreferences()
{
    emit requestShowCalendarPreferences();
}

void KDMyDayHandler::setVibrancy(QPlatformWindow *window)
{
    // Translucent window backgrounds do not exist on this platform.
    Q_UNUSED(window)
}

void KDMyDayHandler::reloadModelRequested(const QString &modifiedTaskUID)
{
    Q_UNUSED(modifiedTaskUID)
    updateModelForMyDay();
}

void KDMyDayHandler::reloadModelRequested()
{
    updateModelForMyDay();
}

void KDMyDayHandler::windowPrefsWidthChanged(int width)
{
    storeSize("KDMyDayHandlerWindowWidth", width);
}

void KDMyDayHandler::windowPrefsHeightChanged(int height)
{
    storeSize("KDMyDayHandlerWindowHeight", height);
}

void KDMyDayHandler::closing(QQuickCloseEvent *event)
{
    Q_UNUSED(event)
    appSettings().setValue(QStringLiteral("restoreStateMyDayViewOnStartup"), QStringLiteral("0"));
}

void KDMyDayHandler::eventStoreDidChangeInfo()
{
}

void KDMyDayHandler::activateApp()
{
    if (m_mainWindowController)
        QMetaObject::invokeMethod(m_mainWindowController, "bringToFront");
}
