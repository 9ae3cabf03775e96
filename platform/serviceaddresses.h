#pragma once

#include <QString>
#include <QUrl>

// The one place that answers where the maker's web services and pages are:
// the setting "services/<name>" when present, else the https default.
// Tests point the settings at stand-in servers on 127.0.0.1.
class ServiceAddresses
{
public:
    ServiceAddresses() = delete;

    // "update": the base of the version check; "updateDownload" and
    // "updateReleaseNotes": the pages a newer release links to; "web" the
    // maker's site, "support" its support page, "store" the program's store
    // listing, "infoWindows", "infoMac", "infoIOS" and "infoWeb" the
    // information pages.
    static QUrl address(const QString &name);
    // "account" the base of the cloud account pages, "rating" the base of
    // the rating service, "cloud" the cloud sync service when the account
    // names no server, "quotes" the quote of the day; "googleAuthorize",
    // "googleToken" and "googleTasks" the Google sign-in, token and Tasks
    // services, "googleRedirect" the loopback address the sign-in returns
    // to, "googleClientId" and "googleClientSecret" the registration.
    // The same as text; also "supportMail", the support mail address.
    static QString text(const QString &name);
    // Whether something may be sent there: https, or plain http to this
    // machine's own loopback address (the stand-ins of the tests).
    static bool isSafeToSend(const QUrl &url);
    // A page of the maker's site at path: always https, on the host and
    // port of the "web" setting, never with its user, scheme or path;
    // empty when that setting names no valid host.
    static QUrl webPage(const QString &path);
    static QUrl webPageOn(const QString &site, const QString &path);
    static QString settingsKey(const QString &name) { return QStringLiteral("services/") + name; }
};
