#include "tests/sync/scriptedpeer.h"

#include "data/db/arrivingrows.h"
#include "sync/syncdocumenttables.h"
#include "sync/syncserver.h"
#include "tests/sync/syncfixture.h"

#include <QDeadlineTimer>
#include <QTest>

bool ScriptedPeer::connectTo(quint16 port, const QHostAddress &from)
{
    if (!m_socket.bind(from))
        return false;
    m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    QDeadlineTimer deadline(kLimitMs);
    while (m_socket.state() != QAbstractSocket::ConnectedState && !deadline.hasExpired()
           && m_socket.state() != QAbstractSocket::UnconnectedState)
        QTest::qWait(1);
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void ScriptedPeer::take()
{
    const QByteArray arrived = m_socket.readAll();
    m_total += arrived.size();
    m_received += arrived;
}

void ScriptedPeer::send(const QByteArray &bytes, int pieces)
{
    const int step = pieces > 0 ? pieces : qMax(1, bytes.size());
    for (int at = 0; at < bytes.size(); at += step) {
        m_socket.write(bytes.mid(at, step));
        m_socket.flush();
        if (pieces > 0)
            QTest::qWait(1);
    }
    QTest::qWait(1);
    take();
}

QByteArray ScriptedPeer::readUntil(const QByteArray &marker)
{
    QDeadlineTimer deadline(kLimitMs);
    while (!deadline.hasExpired()) {
        take();
        const int at = m_received.indexOf(marker);
        const int end = at < 0 ? -1 : m_received.indexOf('\n', at);
        if (end >= 0) {
            const QByteArray part = m_received.left(end + 1);
            m_received.remove(0, end + 1);
            return part;
        }
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return QByteArray();
        QTest::qWait(1);
    }
    return QByteArray();
}

bool ScriptedPeer::waitClosed()
{
    QDeadlineTimer deadline(kLimitMs);
    while (m_socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired()) {
        take();
        QTest::qWait(1);
    }
    take();
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

bool ScriptedPeer::mirror(const QByteArray &document, QSqlDatabase db)
{
    const SyncFixture::Sections sections = SyncFixture::sectionsOf(QString::fromUtf8(document));
    if (sections.isEmpty())
        return false;
    ArrivingRows rows(db, {SyncDocumentTables::writableTables(), SyncDocumentTables::nullableColumns()});
    for (const QString &table : SyncDocumentTables::writableTables()) {
        for (const SyncFixture::Attributes &record : sections.value(QStringLiteral("INSERT_UPDATE/") + table)) {
            ArrivingRows::Values values;
            for (auto it = record.begin(); it != record.end(); ++it)
                values.append({it.key(), SyncServer::decodeBase64(it.value())});
            rows.addRecord(table, values);
        }
    }
    for (const QString &table : SyncDocumentTables::writableTables()) {
        for (const SyncFixture::Attributes &record : sections.value(QStringLiteral("DELETE/") + table))
            rows.addDelete(table, record.value(QStringLiteral("uid")));
    }
    return rows.write() != ArrivingRows::Result::Failed;
}
