/*
 * Connects the window's document with settings, calendar and main window. State reaches the
 * document as named properties on its root item, which is held weakly and may be absent; the
 * calendar model and the event-store flag are kept here as well, so that setRootObject() can hand
 * them to a document that arrives later. Settings go through short-lived QSettings objects, and
 * requests for the main window leave as an invoked method or as signals.
 */
#include "views/kdmydayhandler.h"

#include "data/pickers/kdcalendarmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "data/values/kdwinhelper.h"
#include "platform/calendargateway.h"
#include "platform/viewclock.h"

#include <QQuickItem>
#include <QSettings>
#include <QVariant>

// The window, its settings and the calendar sidebar. The task panel's
// model and its tasks: kdmydayhandler_tasks.cpp.

namespace {
// QSettings cannot be copied; returning the temporary itself works through the guaranteed copy
// elision of C++17, which a named local variable would not get.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

void storeSetting(const QString &key, const QVariant &value)
{
    QSettings settings = appSettings();
    settings.setValue(key, value);
    // Writes the change out at once, so other readers of the same settings can see it.
    settings.sync();
}

int rememberedSize(const char *key, int defaultSize, int minimumSize)
{
    const double s = KDHelper::pixelScaleFactor();
    // The default is multiplied by the scale factor, a stored size is taken as it is. For the
    // width at factor 1.5 the default is 960 and the minimum 480: a stored 700 comes back
    // unchanged, a stored 400 as 480. A stored value that is no number reads as 0 and ends at the
    // minimum.
    const int stored = appSettings().value(QLatin1String(key), int(defaultSize * s)).toInt();
    return qMax(stored, int(minimumSize * s));
}

// One set of hooks serves all handlers. As a local static it is built at first use, so it is ready
// however early start-up installs the hooks.
KDMyDayHandler::CalendarAccessHooks &calendarAccessHooks()
{
    static KDMyDayHandler::CalendarAccessHooks hooks;
    return hooks;
}
}

void KDMyDayHandler::setCalendarAccessHooks(const CalendarAccessHooks &hooks)
{
    calendarAccessHooks() = hooks;
}

// The handler starts with a calendar model of its own and keeps it until destruction, even when
// setKDCalendarModel() points m_calendarModel, a weak pointer, at another one.
KDMyDayHandler::KDMyDayHandler(QObject *parent)
    : QObject(parent)
    , m_ownCalendarModel(new KDCalendarModel(QDateTime(), QDateTime()))
    , m_calendarModel(m_ownCalendarModel.get())
{
}

KDMyDayHandler::~KDMyDayHandler() = default;

void KDMyDayHandler::setRootProperty(const char *name, const QVariant &value)
{
    // Without a root item, or after it was destroyed, the value is dropped.
    if (m_rootObject)
        m_rootObject->setProperty(name, value);
}

void KDMyDayHandler::setRootObject(QQuickItem *item)
{
    // Comes first, since both calls below write through this pointer. They pass on again what was
    // set while there was no document.
    m_rootObject = item;
    setKDCalendarModel(m_calendarModel);
    setGlobalEventStoreEnabled(m_eventStoreEnabled);
}

void KDMyDayHandler::setVibrancy(QPlatformWindow *window)
{
    // Translucent window backgrounds do not exist on this platform.
    Q_UNUSED(window)
}

// --- calendar sidebar ---

void KDMyDayHandler::setEventStore(void *eventStore)
{
    if (m_calendarModel)
        m_calendarModel->setEventStore(eventStore);
    if (!m_rootObject)
        return;
    // Wrapped as a plain QObject pointer, a type the document can use without KDCalendarModel
    // being registered.
    setRootProperty("_calendarSelectionModel", QVariant::fromValue<QObject *>(m_calendarModel.data()));
    setGlobalEventStoreEnabled(eventStore != nullptr);
}

void KDMyDayHandler::setGlobalEventStoreEnabled(bool enabled)
{
    m_eventStoreEnabled = enabled;
    setRootProperty("_globalEventStoreEnabled", enabled);
    // Asked afresh on each call and independent of the flag: the calendar can be available while
    // the event store is off.
    setRootProperty("_calendarConnected", CalendarGateway::instance()->isAvailable());
}

void KDMyDayHandler::setKDCalendarModel(KDCalendarModel *model)
{
    m_calendarModel = model;
    setRootProperty("_calendarSelectionModel", QVariant::fromValue<QObject *>(model));
}

void KDMyDayHandler::reloadCalendar()
{
    if (!m_calendarModel)
        return;
    // The store is read before the model reloads, so that the reload works on the new state.
    m_calendarModel->reloadFromEventStore();
    m_calendarModel->reload();
    setKDCalendarModel(m_calendarModel);
}

void KDMyDayHandler::eventStoreDidChangeInfo()
{
    reloadCalendar();
}

void KDMyDayHandler::showCalendarSidebar()
{
    // Changes the shown state only; writeCalendarSidebarSetting() is what stores it.
    setRootProperty("calendarDockExpanded", true);
}

void KDMyDayHandler::hideCalendarSidebar()
{
    setRootProperty("calendarDockExpanded", false);
}

void KDMyDayHandler::writeCalendarSidebarSetting(bool state)
{
    storeSetting(QStringLiteral("MainWindow/calendarDock"), state);
}

void KDMyDayHandler::showCalendarPreferences()
{
    emit requestShowCalendarPreferences();
}

void KDMyDayHandler::iosCalendarRequestAccessGranted()
{
    // The hooks are empty until start-up installs them, and calling an empty std::function throws.
    if (calendarAccessHooks().granted)
        calendarAccessHooks().granted();
}

void KDMyDayHandler::iosCalendarRequestAccessFailed()
{
    if (calendarAccessHooks().failed)
        calendarAccessHooks().failed();
}

// The calendar program opens at the current time; the event itself is not
// looked up.
void KDMyDayHandler::showEventInCalendar()
{
    KDWinHelper::eventShowInCalendar(ViewClock::currentDateTime());
}

void KDMyDayHandler::showEventInCalendar(const QString &itemIdentifier)
{
    Q_UNUSED(itemIdentifier)
    showEventInCalendar();
}

// --- the window and its settings ---

bool KDMyDayHandler::isVisible() const
{
    return m_rootObject && m_rootObject->property("visible").toBool();
}

int KDMyDayHandler::windowPrefsWidth() const
{
    return rememberedSize("KDMyDayHandlerWindowWidth", 640, 320);
}

int KDMyDayHandler::windowPrefsHeight() const
{
    return rememberedSize("KDMyDayHandlerWindowHeight", 460, 260);
}

void KDMyDayHandler::windowPrefsWidthChanged(int width)
{
    storeSetting(QStringLiteral("KDMyDayHandlerWindowWidth"), width);
}

void KDMyDayHandler::windowPrefsHeightChanged(int height)
{
    storeSetting(QStringLiteral("KDMyDayHandlerWindowHeight"), height);
}

void KDMyDayHandler::closing(QQuickCloseEvent *event)
{
    Q_UNUSED(event)
    storeSetting(QStringLiteral("restoreStateMyDayViewOnStartup"), QStringLiteral("0"));
}

int KDMyDayHandler::lastQOTDIndex() const
{
    // Gives 0 as long as no index was stored.
    return appSettings().value(QStringLiteral("lastQOTDIndex"), 0).toInt();
}

void KDMyDayHandler::setLastQOTDIndex(int index)
{
    storeSetting(QStringLiteral("lastQOTDIndex"), index);
}

void KDMyDayHandler::reenableFirstRun()
{
    QSettings settings = appSettings();
    // With the key absent there is nothing to undo, and the settings are not written.
    if (!settings.contains(QStringLiteral("firstRunDialog5Disabled")))
        return;
    settings.remove(QStringLiteral("firstRunDialog5Disabled"));
    settings.sync();
}

void KDMyDayHandler::disableFirstRun()
{
    // reenableFirstRun() looks for the presence of this key, not for its value.
    storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
}

// --- the main window ---

void KDMyDayHandler::bringMainWindowToFront()
{
    // Called by name because the controller is known only as a QObject; it needs a slot or
    // invokable method called bringToFront. With no controller nothing happens.
    if (m_mainWindowController)
        QMetaObject::invokeMethod(m_mainWindowController, "bringToFront");
}

void KDMyDayHandler::activateApp()
{
    bringMainWindowToFront();
}

void KDMyDayHandler::bringAppToFront()
{
    bringMainWindowToFront();
}

void KDMyDayHandler::activateList(const QString &uid)
{
    bringMainWindowToFront();
    // Sent even when there is no controller to raise the window. The special lists below take this
    // same path, with their fixed identifiers as uid.
    emit goToProject(uid);
}

void KDMyDayHandler::activateInbox()
{
    activateList(SpecialLists::GlobalInbox);
}

void KDMyDayHandler::activateReviewToday()
{
    activateList(SpecialLists::InternalReviewToday);
}

void KDMyDayHandler::activateReviewTomorrow()
{
    activateList(SpecialLists::InternalReviewTomorrow);
}

void KDMyDayHandler::activateReviewOverdue()
{
    activateList(SpecialLists::InternalReviewOverdue);
}

void KDMyDayHandler::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                  const QString &projectUID, const QString &modelTypeTag, const QString &comment)
{
    // Any tag other than "F" and "C" gives 1: the default "P", an empty tag and also a lower-case
    // "f".
    int modelType = 1;
    if (modelTypeTag == QLatin1String("F"))
        modelType = 0;
    else if (modelTypeTag == QLatin1String("C"))
        modelType = 2;
    emit processDropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}
