#pragma once

#include <QByteArray>
#include <QString>

// The secret a paired device proves on every exchange. The device gets
// 256 random bits once, at pairing; it answers a nonce with
// HMAC-SHA-256(secret, nonce). What is kept is not the secret but the two
// SHA-256 states after the HMAC's padded key blocks: enough to check a
// proof, and the secret cannot be read back from them.
class SyncPartnerKeys
{
public:
    SyncPartnerKeys() = delete;

    static constexpr int kSecretBytes = 32;
    static constexpr int kNonceBytes = 16;

    // A new secret for partner, its digest stored; empty when it could not be stored.
    static QByteArray pair(const QString &partner);
    static bool remove(const QString &partner);
    static bool hasKey(const QString &partner);
    // Whether proof is HMAC-SHA-256 of nonce under partner's secret; in
    // constant time, and as long for an unknown partner.
    static bool proves(const QString &partner, const QByteArray &nonce, const QByteArray &proof);

    // The device's side.
    static QByteArray proofOf(const QByteArray &secret, const QByteArray &nonce);

    static QByteArray randomBytes(int count);
    static bool sameBytes(const QByteArray &a, const QByteArray &b);

private:
    static QByteArray digestOf(const QByteArray &secret);
    static QByteArray proofFromDigest(const QByteArray &digest, const QByteArray &nonce);
};
