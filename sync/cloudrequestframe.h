#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <QVector>

struct CloudAccount;

// The frame of every request the cloud engine sends: a POST to
// "/nimba4/<script>" on the account's server, with TOKEN and ACCESSUID
// first in the query and the request's own items after them in order.
class CloudRequestFrame
{
public:
    CloudRequestFrame() = delete;

    struct Item
    {
        QString key;
        QString value;
        // TOKEN, VERSION and ACTION go as they are; every other value is
        // percent-encoded.
        bool raw = false;
    };

    // An invalid URL when the server names no host.
    static QUrl url(const CloudAccount &account, const QString &script, const QVector<Item> &items);
    // https, or http when the account asks for no SSL and the server is
    // this machine's loopback address: the token never travels in clear.
    static QString schemeFor(const CloudAccount &account);
    // Whether the cloud may send the token to url: over https, or over plain
    // http to loopback in a stand-in build (StandInBuild) alone.
    static bool isSafeToSend(const QUrl &url);
    static QNetworkRequest request(const QUrl &url, int transferTimeoutMs);
    // What a trace line may show of a request: never its query.
    static QString traced(const QUrl &url);
    // A failed reply as a trace line shows it: the error code, the HTTP
    // status and the traced URL. Qt's error text holds the whole URL with
    // its token, so it is never used.
    static QString tracedFailure(const QNetworkReply &reply);
    // The value as UTF-8, every byte outside RFC 3986's unreserved set
    // written as %XX, so a uid's blanks, colons, "+" and "/" arrive as sent.
    static QString percentEncoded(const QString &value);
};
