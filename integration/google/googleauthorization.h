#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One sign-in with Google: a random state and a PKCE verifier (S256) made
// for it, the sign-in address that carries the state and the challenge,
// the form bodies of the code exchange and the renewal, and the reading of
// the address the sign-in returns to. The registration and the addresses
// come from the settings (ServiceAddresses).
class GoogleAuthorization
{
public:
    GoogleAuthorization();

    // What the address the sign-in returned to holds.
    struct Return
    {
        enum Kind { Nothing, Code, AccessToken, Refused } kind = Nothing;
        QString value;
    };

    QString state() const { return m_state; }
    QString verifier() const { return m_verifier; }
    static QString challengeOf(const QString &verifier);

    QUrl signInAddress() const;
    QByteArray codeExchangeBody(const QString &code) const;
    static QByteArray renewalBody(const QString &refreshToken);
    // Only an address on the redirect whose state is this sign-in's gives
    // a code (the query form) or an access token (the fragment form).
    Return read(const QUrl &address) const;
    static bool isRedirect(const QUrl &address);
    // A page title of the form "Success code=…" gives its code.
    static QString codeOfTitle(const QString &title);

    static QUrl redirect();
    static QString clientId();
    static QString clientSecret();
    static const char *const kScope;

private:
    QString m_state;
    QString m_verifier;
};
