#pragma once

#include "platform/taskbarsurface.h"

#include <QDBusMessage>
#include <QString>

// The count on the program's button through the launcher API that docks and
// task managers read: the signal "Update" of the interface
// "com.canonical.Unity.LauncherEntry" with the program's address
// "application://<desktop file id>" and the properties "count" (64-bit) and
// "count-visible". Silent without a session bus.
// Not built yet: the program installs no desktop file and names none
// (QGuiApplication::desktopFileName), so no launcher can match the signal
// to its button and none is sent.
class LauncherEntrySurface : public TaskbarSurface
{
public:
    void setBadgeCount(int count) override;

    // The signal for that desktop file id ("tollibar.desktop"); an invalid
    // message without one.
    static QDBusMessage updateSignal(const QString &desktopFileId, int count);
};
