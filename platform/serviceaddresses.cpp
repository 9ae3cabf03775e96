#include "platform/serviceaddresses.h"

#include <QHash>
#include <QSettings>

namespace {
const QHash<QString, QString> &defaults()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("update"), QStringLiteral("https://www.kandrovell.example")},
        {QStringLiteral("updateDownload"), QStringLiteral("https://www.kandrovell.example/tollibar/download/")},
        {QStringLiteral("updateReleaseNotes"), QStringLiteral("https://www.kandrovell.example/tollibar/releasenotes/")},
    };
    return table;
}
}

QUrl ServiceAddresses::address(const QString &name)
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    const QString stored = settings.value(settingsKey(name)).toString();
    return QUrl(stored.isEmpty() ? defaults().value(name) : stored);
}
