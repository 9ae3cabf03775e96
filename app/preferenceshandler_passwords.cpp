#include "app/preferenceshandler.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

// Passwords by protection level, stored as salted PBKDF2 digests in the form
// "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>". The iteration
// count travels with each value so it can be raised without breaking older
// values.

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
const int kIterations = 100000;
const int kSaltBytes = 16;
const int kDigestBytes = 32;
// A hand-edited value must not make a check run for minutes.
const int kMaxIterations = 10000000;

QString levelKey(int level)
{
    return QStringLiteral("PWLevel") + QString::number(level);
}

// OpenSSL's derivation gives the same digest as Qt's in a fifth of the time:
// a check of the universal password makes two of them.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray digest(kDigestBytes, Qt::Uninitialized);
    const bool derived = PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(),
                                           reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                                           iterations, EVP_sha256(), kDigestBytes,
                                           reinterpret_cast<unsigned char *>(digest.data()))
                         == 1;
    return derived ? digest : QByteArray();
}

QByteArray randomSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    return salt;
}

// Time depends on the length only, never on where the first difference is.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QString encode(const QString &password)
{
    const QByteArray salt = randomSalt();
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kIterations).toBase64())}
            .join(QLatin1Char('$'));
}

// Anything not in the stored form never matches.
bool matches(const QString &stored, const QString &password)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray digest = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (salt.isEmpty() || digest.size() != kDigestBytes)
        return false;
    return equalInConstantTime(derive(password, salt, iterations), digest);
}

}

void PreferencesHandler::setPasswordForLevel(const QString &password, int level)
{
    if (password.isEmpty())
        removeSetting(levelKey(level));
    else
        storeSetting(levelKey(level), encode(password));
}

bool PreferencesHandler::authenticatePasswordForLevel(const QString &password, int level) const
{
    const QString key = levelKey(level);
    if (!containsSetting(key))
        return false;
    return matches(settingValue(key).toString(), password);
}

bool PreferencesHandler::levelCanBeUnlocked(int level) const
{
    if (level <= 0)
        return true;
    if (containsSetting(levelKey(99)))
        return true;
    for (int above = level; above <= 5; ++above) {
        if (containsSetting(levelKey(above)))
            return true;
    }
    return false;
}
