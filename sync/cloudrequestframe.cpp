/*
 * Builds the URL and header of an engine request and the text a trace may show of it. url() picks
 * the scheme through schemeFor() and adds the query; isSafeToSend() is a separate check that url()
 * does not make, so the caller has to ask it before posting.
 */
#include "sync/cloudrequestframe.h"

#include "platform/serviceaddresses.h"
#include "platform/standinbuild.h"
#include "sync/cloudaccount.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace {
const QString kServicePath = QStringLiteral("/nimba4/");
}

QString CloudRequestFrame::schemeFor(const CloudAccount &account)
{
    if (account.useSSL != 0)
        return QStringLiteral("https");
    QUrl probe;
    probe.setAuthority(account.server);
    return QHostAddress(probe.host()).isLoopback() ? QStringLiteral("http") : QStringLiteral("https");
}

bool CloudRequestFrame::isSafeToSend(const QUrl &url)
{
    if (!ServiceAddresses::isSafeToSend(url))
        return false;
    return url.scheme() == QLatin1String("https") || StandInBuild::isOn();
}

QUrl CloudRequestFrame::url(const CloudAccount &account, const QString &script, const QVector<Item> &items)
{
    QUrl url;
    url.setScheme(schemeFor(account));
    url.setAuthority(account.server, QUrl::StrictMode);
    url.setPath(kServicePath + script);
    // Refused before the token joins the query; a server text such as "user@host" fails too, as it
    // carries user info.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("TOKEN"), account.token);
    query.addQueryItem(QStringLiteral("ACCESSUID"), percentEncoded(account.accessUID));
    for (const Item &item : items)
        query.addQueryItem(item.key, item.raw ? item.value : percentEncoded(item.value));
    url.setQuery(query);
    return url;
}

QNetworkRequest CloudRequestFrame::request(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

QString CloudRequestFrame::traced(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

QString CloudRequestFrame::tracedFailure(const QNetworkReply &reply)
{
    // Zero when no HTTP answer came, as for a refused connection: "error 1 HTTP 0" and the URL.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return QStringLiteral("error %1 HTTP %2 %3").arg(int(reply.error())).arg(status).arg(traced(reply.url()));
}

QString CloudRequestFrame::percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
