#pragma once

#include "platform/desktopnotifications.h"

#include <QStringList>

// Test double: keeps every notification as "title|body|tag"; invoke acts as
// the user's click on one.
class RecordingDesktopNotifications : public DesktopNotifications
{
    Q_OBJECT

public:
    void notify(const QString &title, const QString &body, const QString &tag) override
    {
        shown << title + QLatin1Char('|') + body + QLatin1Char('|') + tag;
    }

    void invoke(const QString &tag) { emit activated(tag); }

    QStringList shown;
};
