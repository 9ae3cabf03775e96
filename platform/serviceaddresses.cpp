#include "platform/serviceaddresses.h"

#include <QHash>
#include <QHostAddress>
#include <QSettings>

namespace {
const QHash<QString, QString> &defaults()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("update"), QStringLiteral("https://www.kandrovell.example")},
        {QStringLiteral("updateDownload"), QStringLiteral("https://www.kandrovell.example/tollibar/download/")},
        {QStringLiteral("updateReleaseNotes"), QStringLiteral("https://www.kandrovell.example/tollibar/releasenotes/")},
        {QStringLiteral("web"), QStringLiteral("https://www.kandrovell.example/")},
        {QStringLiteral("support"), QStringLiteral("https://www.kandrovell.example/tollibar/support/")},
        {QStringLiteral("store"), QStringLiteral("https://store.kandrovell.example/tollibar/")},
        {QStringLiteral("infoWindows"), QStringLiteral("https://www.kandrovell.example/tollibar/windows/")},
        {QStringLiteral("infoMac"), QStringLiteral("https://www.kandrovell.example/tollibar/mac/")},
        {QStringLiteral("infoIOS"), QStringLiteral("https://www.kandrovell.example/tollibar/ios/")},
        {QStringLiteral("infoWeb"), QStringLiteral("https://www.kandrovell.example/tollibar/web/")},
        {QStringLiteral("supportMail"), QStringLiteral("support@kandrovell.example")},
        {QStringLiteral("account"), QStringLiteral("https://cloud.kandrovell.example")},
        {QStringLiteral("rating"), QStringLiteral("https://ratings.kandrovell.example")},
    };
    return table;
}
}

QUrl ServiceAddresses::address(const QString &name)
{
    return QUrl(text(name));
}

QString ServiceAddresses::text(const QString &name)
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    const QString stored = settings.value(settingsKey(name)).toString();
    return stored.isEmpty() ? defaults().value(name) : stored;
}

bool ServiceAddresses::isSafeToSend(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}
