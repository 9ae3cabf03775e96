#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class QPlatformWindow;
class QQuickCloseEvent;
class QQuickItem;

// The window's close event type is private to Qt Quick; its signal still
// reaches closing() below.
Q_DECLARE_OPAQUE_POINTER(QQuickCloseEvent *)
Q_DECLARE_METATYPE(QQuickCloseEvent *)

// The controller of the My Day window (QtMyDayHandler in its document).
// Not built yet beyond what the window host needs: the remembered window
// size, the calendar sidebar and event-store switches written to the root
// item, visibility and the closing state. It builds no task list.
class KDMyDayHandler : public QObject
{
    Q_OBJECT

public:
    explicit KDMyDayHandler(QObject *parent = nullptr);

    void setPrivateCloudSyncController(QObject *controller) { m_cloudController = controller; }
    void setEventStore(void *eventStore);
    void setGlobalEventStoreEnabled(bool enabled);
    bool globalEventStoreEnabled() const { return m_eventStoreEnabled; }
    void showCalendarSidebar();
    void hideCalendarSidebar();
    bool isVisible() const;
    // The remembered size, at least 320 x 260 times the scale factor.
    int windowPrefsWidth() const;
    int windowPrefsHeight() const;

    Q_INVOKABLE void updateModelForMyDay();
    Q_INVOKABLE void showCalendarPreferences();

public slots:
    void setRootObject(QQuickItem *item);
    void setMainWindowController(QObject *controller) { m_mainWindowController = controller; }
    void setVibrancy(QPlatformWindow *window);
    void reloadModelRequested(const QString &modifiedTaskUID);
    void reloadModelRequested();
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);
    void closing(QQuickCloseEvent *event);
    void eventStoreDidChangeInfo();
    void activateApp();

signals:
    void invalidateProject(const QString &projectUID);
    void invalidateTask(const QString &taskUID, bool fullReloadIfNotFound);
    void processDropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                             int modelType, const QString &comment);
    void goToProject(const QString &uid);
    void requestShowCalendarPreferences();

private:
    void setRootProperty(const char *name, const QVariant &value);

    QQuickItem *m_rootObject = nullptr;
    QObject *m_mainWindowController = nullptr;
    QObject *m_cloudController = nullptr;
    void *m_eventStore = nullptr;
    bool m_eventStoreEnabled = false;
};
