#pragma once

#include <QSettings>
#include <QString>

// Fresh test settings point the maker's web services at a closed port on
// 127.0.0.1, so that nothing a test starts (the update check after start-up
// included) leaves the machine.
inline void pointServicesAtLoopback(QSettings &settings)
{
    for (const char *name : {"update", "updateDownload", "updateReleaseNotes", "cloud", "quotes", "googleAuthorize",
                             "googleToken", "googleTasks"})
        settings.setValue(QStringLiteral("services/") + QLatin1String(name), QStringLiteral("http://127.0.0.1:1/"));
    settings.sync();
}
