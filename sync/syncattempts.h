#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QVector>

// Failed names and proofs by address: each failure in the last minute
// slows that address's next try, and the fifth turns it away for a
// minute. A guessed name or secret costs minutes, not milliseconds.
class SyncAttempts
{
public:
    static constexpr int kFailuresToBlock = 5;
    static constexpr int kWindowMs = 60 * 1000;
    static constexpr int kDelayStepMs = 400;

    SyncAttempts();

    // True when this failure turned the address away.
    bool failed(const QHostAddress &address);
    bool isBlocked(const QHostAddress &address);
    int delayMs(const QHostAddress &address);

private:
    struct Record
    {
        QVector<qint64> failures;
        qint64 blockedUntil = -1;
    };

    Record &recordOf(const QHostAddress &address);

    QElapsedTimer m_clock;
    QHash<QString, Record> m_records;
};
