/*
 * Looks up service addresses by name and builds page addresses on the maker's site. address and
 * text share one lookup, a stored setting before the built-in table, and neither judges what it
 * finds; isSafeToSend is a separate test on a finished URL. webPage takes the "web" text through
 * webPageOn, which copies only host and port into a new https URL.
 */
#include "platform/serviceaddresses.h"

#include <QHash>
#include <QHostAddress>
#include <QSettings>

namespace {
const QHash<QString, QString> &defaults()
{
    // Built on the first call and then shared. The two registration macros must expand to string
    // literals, since QStringLiteral works at compile time.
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
        {QStringLiteral("cloud"), QStringLiteral("https://nimba.kandrovell.example")},
        {QStringLiteral("quotes"), QStringLiteral("https://quotes.kandrovell.example")},
        {QStringLiteral("googleAuthorize"), QStringLiteral("https://accounts.google.com/o/oauth2/auth")},
        {QStringLiteral("googleToken"), QStringLiteral("https://accounts.google.com/o/oauth2/token")},
        {QStringLiteral("googleTasks"), QStringLiteral("https://www.googleapis.com")},
        // Nothing listens there: the sign-in window takes the code from the
        // address before it is loaded.
        {QStringLiteral("googleRedirect"), QStringLiteral("http://127.0.0.1:47613")},
        // The program's registration comes with the build; a setting overrides it.
        {QStringLiteral("googleClientId"), QStringLiteral(TOLLIBAR_GOOGLE_CLIENT_ID)},
        {QStringLiteral("googleClientSecret"), QStringLiteral(TOLLIBAR_GOOGLE_CLIENT_SECRET)},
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
    // Opened anew for each lookup, so a changed setting counts from the next call on.
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    const QString stored = settings.value(settingsKey(name)).toString();
    // An empty setting counts as absent, so it cannot blank out a default. A name in neither place
    // gives an empty string.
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

QUrl ServiceAddresses::webPage(const QString &path)
{
    return webPageOn(text(QStringLiteral("web")), path);
}

// Takes the site text apart and assembles the page from checked pieces. A plain http site with
// port 8080 and the path "help" becomes https on port 8080 with the path "/help"; the site's own
// user, path and query are left behind. Every rejection returns an empty URL.
QUrl ServiceAddresses::webPageOn(const QString &site, const QString &path)
{
    // A host name has at most 253 characters; longer settings are not read.
    const int longestSetting = 2048;
    const int longestHost = 253;
    const QString trimmed = site.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > longestSetting)
        return {};
    // A bare host name ("www.example.org") is a site too.
    const QUrl given(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed,
                     QUrl::StrictMode);
    if (!given.isValid() || (given.scheme() != QLatin1String("https") && given.scheme() != QLatin1String("http")))
        return {};
    // The encoded form turns international names into their ASCII form, which is the one the
    // length limit applies to.
    const QString host = given.host(QUrl::FullyEncoded);
    if (host.isEmpty() || host.size() > longestHost)
        return {};
    QUrl page;
    page.setScheme(QStringLiteral("https"));
    page.setHost(host, QUrl::StrictMode);
    // port() is -1 when the site names none, and setting -1 leaves the page without an explicit
    // port.
    page.setPort(given.port());
    // A path after a host must begin with a slash, or the URL would be invalid; an empty path
    // becomes "/".
    page.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path, QUrl::StrictMode);
    // The strict setters signal bad input only through the URL's validity, so it is asked once at
    // the end.
    return page.isValid() ? page : QUrl();
}
