#pragma once

#include "platform/taskbarsurface.h"

#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

// The count and progress on the program's button through the launcher API
// that docks and task managers read: the signal "Update" of the interface
// "com.canonical.Unity.LauncherEntry" with the program's address
// "application://<desktop file id>" and the properties "count" (64-bit),
// "count-visible", "progress" (0..1) and "progress-visible". The address
// comes from QGuiApplication::desktopFileName(). Silent without a session
// bus or without a desktop file name.
class LauncherEntrySurface : public TaskbarSurface
{
public:
    void setBadge(int count, const QImage &picture) override;
    void setProgress(int percent, bool visible) override;
    void alert(QWindow *window) override;

    // The signals for that desktop file id ("tollibar.desktop"); an invalid
    // message without one.
    static QDBusMessage updateSignal(const QString &desktopFileId, int count);
    static QDBusMessage progressSignal(const QString &desktopFileId, int percent, bool visible);

private:
    static QDBusMessage signalFor(const QString &desktopFileId, const QVariantMap &properties);
    static void send(const QDBusMessage &signal);
    static QString desktopFileId();
};
