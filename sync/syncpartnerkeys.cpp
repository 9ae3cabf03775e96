/*
 * Creates the secret a device gets at pairing and checks the proofs it later sends. pair() turns
 * the secret into a 64-byte digest, stores only that and returns the secret once. proves() reads
 * the digest back and resumes the HMAC from its two halves, so the secret itself is not needed
 * again.
 */
#include "sync/syncpartnerkeys.h"

#include "platform/secretstore.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

// The SHA-256 state after one block is what HMAC's precomputation keeps;
// OpenSSL keeps its low-level hash calls for exactly that.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

namespace {

const int kBlock = 64;
const int kStateBytes = 32;

// Hex of the UTF-8 name keeps slashes, spaces and other special characters out of the store's key.
QString storeKey(const QString &partner)
{
    return QStringLiteral("syncPartnerKey/") + QString::fromLatin1(partner.toUtf8().toHex());
}

// Hashes one key block and returns the eight state words, high byte first. The secret must fit the
// block's 64 bytes: a 32-byte one fills the first half, and the other half keeps the bare pad, as
// HMAC's zero padding asks.
QByteArray stateAfterBlock(const QByteArray &secret, char pad)
{
    unsigned char block[kBlock];
    std::memset(block, pad, kBlock);
    for (int i = 0; i < secret.size() && i < kBlock; ++i)
        block[i] = static_cast<unsigned char>(secret.at(i) ^ pad);
    SHA256_CTX context;
    SHA256_Init(&context);
    SHA256_Update(&context, block, kBlock);
    OPENSSL_cleanse(block, kBlock);
    QByteArray state(kStateBytes, '\0');
    for (int i = 0; i < 8; ++i) {
        for (int b = 0; b < 4; ++b)
            state[i * 4 + b] = char((context.h[i] >> (24 - 8 * b)) & 0xff);
    }
    OPENSSL_cleanse(&context, sizeof context);
    return state;
}

QByteArray finish(const QByteArray &state, const QByteArray &message)
{
    SHA256_CTX context;
    SHA256_Init(&context);
    for (int i = 0; i < 8; ++i) {
        context.h[i] = 0;
        for (int b = 0; b < 4; ++b)
            context.h[i] = (context.h[i] << 8) | static_cast<unsigned char>(state.at(i * 4 + b));
    }
    // Counts the block already hashed, in bits. Without these 512 bits the final padding would
    // carry the wrong length: a 16-byte nonce has to end as 512 + 128 = 640.
    context.Nl = kBlock * 8;
    SHA256_Update(&context, message.constData(), size_t(message.size()));
    QByteArray hash(SHA256_DIGEST_LENGTH, '\0');
    SHA256_Final(reinterpret_cast<unsigned char *>(hash.data()), &context);
    return hash;
}

} // namespace

QByteArray SyncPartnerKeys::randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    // Fills whole 32-bit words, so count must be a multiple of four: 32 bytes take 8 words, 16
    // take 4.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data()) + count / 4);
    return bytes;
}

bool SyncPartnerKeys::sameBytes(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QByteArray SyncPartnerKeys::digestOf(const QByteArray &secret)
{
    // The inner state comes first and the outer second; proofFromDigest() splits them at byte 32.
    return stateAfterBlock(secret, 0x36) + stateAfterBlock(secret, 0x5c);
}

QByteArray SyncPartnerKeys::proofFromDigest(const QByteArray &digest, const QByteArray &nonce)
{
    return finish(digest.mid(kStateBytes), finish(digest.left(kStateBytes), nonce));
}

QByteArray SyncPartnerKeys::pair(const QString &partner)
{
    const QByteArray secret = randomBytes(kSecretBytes);
    const QByteArray digest = digestOf(secret);
    // Nothing is returned unless the digest was stored, so a device does not receive a secret that
    // could not be checked later.
    if (!SecretStore::instance()->write(storeKey(partner), QString::fromLatin1(digest.toHex())))
        return QByteArray();
    return secret;
}

bool SyncPartnerKeys::remove(const QString &partner)
{
    return SecretStore::instance()->remove(storeKey(partner));
}

bool SyncPartnerKeys::hasKey(const QString &partner)
{
    return QByteArray::fromHex(SecretStore::instance()->read(storeKey(partner)).toLatin1()).size() == 2 * kStateBytes;
}

bool SyncPartnerKeys::proves(const QString &partner, const QByteArray &nonce, const QByteArray &proof)
{
    QByteArray digest = QByteArray::fromHex(SecretStore::instance()->read(storeKey(partner)).toLatin1());
    const bool known = digest.size() == 2 * kStateBytes;
    // An unknown partner goes through the same hashing and comparison, and known alone then makes
    // the answer false.
    if (!known)
        digest = QByteArray(2 * kStateBytes, '\0');
    const bool same = sameBytes(proofFromDigest(digest, nonce), proof);
    return known && same;
}

QByteArray SyncPartnerKeys::proofOf(const QByteArray &secret, const QByteArray &nonce)
{
    return QMessageAuthenticationCode::hash(nonce, secret, QCryptographicHash::Sha256);
}
