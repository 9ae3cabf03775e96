#pragma once

#include "data/pickers/kdcalendarmodel.h"
#include "data/tasks/actionmodel.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>

class QPlatformWindow;
class QQuickCloseEvent;

// The window's close event type is private to Qt Quick; its signal still
// reaches closing() below.
Q_DECLARE_OPAQUE_POINTER(QQuickCloseEvent *)
Q_DECLARE_METATYPE(QQuickCloseEvent *)

// The controller of the My Day window (QtMyDayHandler in its document): the
// task model of the panel's tab (today, inbox, overdue), tasks typed into
// My Day, completing and reopening, the dates of the list rows, the
// calendar sidebar, the remembered window size, first-run and quote
// settings, and navigation and drops handed to the main window.
class KDMyDayHandler : public QObject
{
    Q_OBJECT

public:
    enum Tab { TodayTab = 0, InboxTab = 1, OverdueTab = 2 };

    // The calendar access answers belong to the application layer; start-up
    // installs them.
    struct CalendarAccessHooks
    {
        std::function<void()> granted;
        std::function<void()> failed;
    };
    static void setCalendarAccessHooks(const CalendarAccessHooks &hooks);

    explicit KDMyDayHandler(QObject *parent = nullptr);
    ~KDMyDayHandler() override;

    ActionModel *taskModel() const { return m_taskModel; }
    // The list let go, so that nothing of My Day holds the database while
    // it is replaced; the next showing builds it anew.
    void releaseTaskModel();
    KDCalendarModel *calendarModel() const { return m_calendarModel; }
    QQuickItem *rootObject() const { return m_rootObject; }
    void setPrivateCloudSyncController(QObject *controller);
    void setEventStore(void *eventStore);
    void setGlobalEventStoreEnabled(bool enabled);
    bool globalEventStoreEnabled() const { return m_eventStoreEnabled; }
    void setKDCalendarModel(KDCalendarModel *model);
    void showCalendarSidebar();
    void hideCalendarSidebar();
    bool isVisible() const;
    // The remembered size, at least 320 x 260 times the scale factor.
    int windowPrefsWidth() const;
    int windowPrefsHeight() const;
    // A model of no list, for adding before any tab was built.
    void instantiateModel();
    // The protection level unlocked in the main window: My Day's lists
    // show what the main window's lists show, and the shown one follows.
    void setAuthenticationLevel(int level);
    int authenticationLevel() const { return m_authenticationLevel; }

    // The review time of a task added now on that tab: the next of 9, 12,
    // 17, 20 and 22 o'clock today (22 once past), yesterday 09:00 on the
    // overdue tab, none on the inbox tab. Local time.
    static QDateTime reviewTimeForNewTask(int tab, const QDateTime &now);

    Q_INVOKABLE void updateModelForMyDay();
    Q_INVOKABLE bool hasOpenSubtasks(const QString &uid) const;
    // Whether the task was stored.
    Q_INVOKABLE bool addTaskFromMyDay(const QString &task);
    // The task's completion state after the call: a refused change reports
    // the state the task kept.
    Q_INVOKABLE bool setCompletedStateForUID(bool completed, const QString &uid);
    Q_INVOKABLE QString dayMarkupFromDateTime(const QDateTime &dt) const;
    Q_INVOKABLE int lastQOTDIndex() const;
    Q_INVOKABLE void setLastQOTDIndex(int index);
    Q_INVOKABLE void writeCalendarSidebarSetting(bool state);
    Q_INVOKABLE void showCalendarPreferences();

public slots:
    void setRootObject(QQuickItem *item);
    void setMainWindowController(QObject *controller) { m_mainWindowController = controller; }
    void setVibrancy(QPlatformWindow *window);
    void setModel(ActionModel *model);
    void reloadModelRequested(const QString &modifiedTaskUID);
    void reloadModelRequested();
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);
    void activateApp();
    void bringAppToFront();
    void activateInbox();
    void activateReviewToday();
    void activateReviewTomorrow();
    void activateReviewOverdue();
    void closing(QQuickCloseEvent *event);
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname = QString(),
                      const QString &projectUID = QString(), const QString &modelTypeTag = QStringLiteral("P"),
                      const QString &comment = QString());
    void eventStoreDidChangeInfo();
    void reloadCalendar();
    void iosCalendarRequestAccessGranted();
    void iosCalendarRequestAccessFailed();
    void reenableFirstRun();
    void disableFirstRun();
    void showEventInCalendar();
    void showEventInCalendar(const QString &itemIdentifier);

signals:
    void invalidateProject(const QString &projectUID);
    void invalidateTask(const QString &taskUID, bool fullReloadIfNotFound);
    void processDropURLOnMap(int x, int y, const QString &uri, const QString &urlname = QString(),
                             const QString &projectUID = QString(), int modelType = 1,
                             const QString &comment = QString());
    void goToProject(const QString &uid);
    void requestShowCalendarPreferences();

private:
    void setRootProperty(const char *name, const QVariant &value);
    QQuickItem *taskPanel() const;
    bool windowIsHidden() const;
    // Takes the model for the panel; a model built here before goes once
    // the panel holds its successor.
    void takeTaskModel(ActionModel *model);
    void bringMainWindowToFront();
    void activateList(const QString &uid);

    QPointer<ActionModel> m_taskModel;
    QPointer<QQuickItem> m_rootObject;
    QPointer<QObject> m_mainWindowController;
    QPointer<QObject> m_cloudController;
    std::unique_ptr<KDCalendarModel> m_ownCalendarModel;
    QPointer<KDCalendarModel> m_calendarModel;
    bool m_eventStoreEnabled = false;
    int m_authenticationLevel = 0;
};
