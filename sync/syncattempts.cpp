/*
 * Keeps failure times for each address on one running clock; each query goes through recordOf,
 * which first drops failures a minute old or older.
 */
#include "sync/syncattempts.h"

#include "sync/syncpeercheck.h"

SyncAttempts::SyncAttempts()
{
    m_clock.start();
}

SyncAttempts::Record &SyncAttempts::recordOf(const QHostAddress &address)
{
    Record &record = m_records[SyncPeerCheck::plain(address).toString()];
    const qint64 now = m_clock.elapsed();
    while (!record.failures.isEmpty() && now - record.failures.first() >= kWindowMs)
        record.failures.removeFirst();
    return record;
}

bool SyncAttempts::failed(const QHostAddress &address)
{
    Record &record = recordOf(address);
    record.failures.append(m_clock.elapsed());
    if (record.failures.size() < kFailuresToBlock || record.blockedUntil > m_clock.elapsed())
        return false;
    record.blockedUntil = m_clock.elapsed() + kWindowMs;
    // The fifth failure starts a block of 60000 ms and empties the list, so counting begins anew.
    record.failures.clear();
    return true;
}

bool SyncAttempts::isBlocked(const QHostAddress &address)
{
    return recordOf(address).blockedUntil > m_clock.elapsed();
}

int SyncAttempts::delayMs(const QHostAddress &address)
{
    // Three failures still in the window give 1200 ms.
    return int(recordOf(address).failures.size()) * kDelayStepMs;
}
