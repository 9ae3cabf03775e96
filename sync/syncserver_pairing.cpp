/*
 * Takes a device from first contact to proven partner. firstSync gives one connection a code,
 * pairDevice checks it, asks the user and returns a new secret; later sendNonce and proveSecret
 * let the device show that it holds the secret before serveDocument runs. The first half shares
 * the pairing fields, which endPairing clears together; the second relies on the connection's
 * nonce, m_attempts and m_active. pairDevice and proveSecret return false when the connection was
 * dropped or is gone, so callers must not go on with it.
 */
#include "sync/syncserver.h"

#include "data/db/kddebugstream.h"
#include "data/db/syncpartners.h"
#include "data/values/kdhelper.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "sync/syncattempts.h"
#include "sync/syncconnection.h"
#include "sync/syncpartnerkeys.h"
#include "sync/syncpeercheck.h"

#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>

namespace {

// sendNonce looks up the delay and failedAttempt records the failure under this same form of the
// address; if the two differed, a failure would not slow the next try.
QHostAddress peerOf(SyncConnection *connection)
{
    return SyncPeerCheck::plain(connection->socket()->peerAddress());
}

} // namespace

bool SyncServer::pairingPending() const
{
    return m_pairing && !m_pairingDeadline.hasExpired();
}

// One pairing at a time: while a code waits for its device, nobody else
// gets one.
void SyncServer::firstSync(SyncConnection *connection)
{
    // An expired pairing does not count as pending, so its fields are simply overwritten below.
    if (pairingPending()) {
        dropConnection(connection);
        return;
    }
    const int code = int(QRandomGenerator::system()->bounded(10000));
    m_pairing = connection;
    // Leading zeros keep the code at four characters: 7 becomes "0007", the text that pairDevice
    // compares.
    m_pairingCode = QString::asprintf("%04d", code);
    m_pairingDeadline = QDeadlineTimer(m_pairingWindowMs);
    m_pairingMisses = 0;
    // The user reads the code off the desktop and types it on the device.
    connection->setSilenceLimit(qMax(m_pairingWindowMs, m_unprovedSilenceLimitMs));
    alert().showAlertWithMessage(
        tr("New Sync Partner"),
        QStringLiteral("To authorize the new sync partner enter the confirmation code: %1").arg(m_pairingCode));
    connection->send(QStringLiteral("\n-FIRST SYNC %1\n").arg(m_pairingCode).toUtf8());
}

void SyncServer::endPairing()
{
    // A leftover code is enough to go on even when m_pairing is already null, so that its alert
    // still gets hidden.
    if (m_pairingCode.isEmpty() && !m_pairing)
        return;
    m_pairing = nullptr;
    m_pairingCode.clear();
    m_pairingMisses = 0;
    alert().hideAlert();
}

// "+PAIR <name> <code>": only from the connection that was given the
// code, in time; three wrong codes end the pairing.
bool SyncServer::pairDevice(SyncConnection *connection, const QString &line)
{
    const QString rest = line.mid(6);
    // The last space splits the line, so names may contain spaces: "My Phone 0421" splits at 8
    // into "My Phone" and "0421". Without a space the name stays empty and the connection is
    // dropped.
    const int space = rest.lastIndexOf(QLatin1Char(' '));
    const QString partner = space > 0 ? rest.left(space) : QString();
    const QString code = rest.mid(space + 1);
    if (connection != m_pairing || !pairingPending() || partner.isEmpty()) {
        dropConnection(connection);
        return false;
    }
    if (!SyncPartnerKeys::sameBytes(code.toUtf8(), m_pairingCode.toUtf8())) {
        if (++m_pairingMisses >= kPairingTries) {
            endPairing();
            dropConnection(connection);
            return false;
        }
        connection->send(QByteArrayLiteral("-PAIR WRONG\n"));
        return true;
    }
    // The question runs a nested event loop in which the connection can be deleted, so the pointer
    // is checked before it is used again.
    const QPointer<SyncConnection> alive = connection;
    const bool allowed = allowPairing(connection, partner);
    if (!alive)
        return false;
    // Comes after the question, whose text still shows m_pairingCode.
    endPairing();
    // A refusal leaves the secret empty, which also skips the database entry below.
    const QByteArray secret = allowed ? SyncPartnerKeys::pair(partner) : QByteArray();
    if (secret.isEmpty() || !SyncPartners::pair(m_db, partner)) {
        dropConnection(connection);
        return false;
    }
    // Typing is over, but the device has yet to prove the secret, so the limit for unproved
    // connections applies again.
    connection->setSilenceLimit(m_unprovedSilenceLimitMs);
    connection->send(QByteArrayLiteral("-PAIR ") + secret.toHex() + '\n');
    return true;
}

bool SyncServer::allowPairing(SyncConnection *connection, const QString &partner)
{
    MessageDialogRequest request;
    request.windowTitle = tr("New Sync Partner");
    request.text = request.windowTitle;
    // The name comes from the device, so it is escaped before it goes into the dialog text.
    request.informativeText = tr("Allow the device %1 at %2 to synchronise with this database? Code: %3")
                                  .arg(KDHelper::htmlEscaped(partner), peerOf(connection).toString(), m_pairingCode);
    request.confirmButton = tr("Allow");
    request.cancelButton = tr("Cancel");
    const QPointer<SyncConnection> alive = connection;
    connection->asking = true;
    const int answer = DialogService::instance()->execMessageDialog(request);
    if (!alive)
        return false;
    connection->asking = false;
    return answer == DialogService::Confirm;
}

// Unknown names get a nonce too, so a name cannot be probed; an address
// that failed before waits for it.
void SyncServer::sendNonce(SyncConnection *connection)
{
    connection->nonce = SyncPartnerKeys::randomBytes(SyncPartnerKeys::kNonceBytes);
    const QByteArray line = QByteArrayLiteral("+NONCE ") + connection->nonce.toHex() + '\n';
    const int delay = m_attempts->delayMs(peerOf(connection));
    if (delay == 0) {
        connection->send(line);
        return;
    }
    // The connection may close during the delay; the timer must not keep a bare pointer to it.
    const QPointer<SyncConnection> alive = connection;
    QTimer::singleShot(delay, this, [alive, line] {
        if (alive)
            alive->send(line);
    });
}

// "+PROOF <hex>": HMAC-SHA-256 of the nonce under the partner's secret.
// A wrong one ends the connection with nothing sent.
bool SyncServer::proveSecret(SyncConnection *connection, const QString &line)
{
    const QByteArray nonce = connection->nonce;
    // Cleared before the check, so each nonce serves one proof, right or wrong; a second +PROOF
    // without a new nonce fails.
    connection->nonce.clear();
    const QByteArray proof = QByteArray::fromHex(line.mid(7).toLatin1());
    const bool proved = !nonce.isEmpty() && SyncPartners::isPaired(m_db, connection->claimed)
        && SyncPartnerKeys::proves(connection->claimed, nonce, proof);
    if (!proved) {
        failedAttempt(connection);
        return false;
    }
    // Another device's exchange runs: this one tries again later.
    if (m_active && m_active != connection) {
        // The proof was right, so this is not counted as a failed attempt.
        dropConnection(connection);
        return false;
    }
    m_active = connection;
    connection->paired = true;
    connection->partner = connection->claimed;
    connection->setSilenceLimit(m_silenceLimitMs);
    serveDocument(connection);
    return true;
}

void SyncServer::failedAttempt(SyncConnection *connection)
{
    // Read first, while the connection still has its socket.
    const QHostAddress peer = peerOf(connection);
    dropConnection(connection);
    if (m_attempts->failed(peer)) {
        kdDebug() << "SyncServer: an address was turned away after failed proofs";
        emit strangerRefused(peer.toString());
    }
}
