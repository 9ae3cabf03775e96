#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// What a host hands the Google sign-in view as its settingsManager: the
// registration and addresses of the settings with a fresh state and PKCE
// verifier for each sign-in, and the refresh token, which lives in the
// secret store under one key, never in the settings file or a trace line.
class GoogleSignInSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString refreshToken READ refreshToken WRITE setRefreshToken NOTIFY refreshTokenChanged)

public:
    using QObject::QObject;

    QString refreshToken() const;
    void setRefreshToken(const QString &token);

    // clientId, clientSecret, authorize, token, redirect, state, verifier
    // and challenge; an endpoint nothing may be sent to is empty.
    Q_INVOKABLE QVariantMap signIn() const;

    static const QString kRefreshTokenKey;

signals:
    void refreshTokenChanged();
};
