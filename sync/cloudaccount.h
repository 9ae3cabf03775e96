#pragma once

#include <QString>

// The cloud account as the settings and the secret store hold it. The
// token is a secret: it is read from the secret store alone, and a token
// that an older version left in the settings file moves there once.
struct CloudAccount
{
    QString token;
    // Host, optionally with ":port", of the cloud service.
    QString server;
    QString accessUID;
    int useSSL = 0;

    // The whole account; the server is "prefPrivateCloudServer", else the
    // host of the "cloud" service address.
    static CloudAccount read();
    // The stored token; none when it is not well formed.
    static QString readToken();
    // A token other than "deactivated" (a signed-out account keeps it),
    // with a server and an access uid.
    bool isValid() const;
    static bool isActiveToken(const QString &token);
    // The frame sends the token as it is, so one that could split or change
    // the query (a byte outside RFC 3986's unreserved set) or one over
    // kMaxTokenLength is no token.
    static bool isWellFormedToken(const QString &token);
    static const int kMaxTokenLength = 4096;
};
