#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QVector>

#include <benchmark/benchmark.h>

// Notes the turns of the event loop from start() on: a wait is the time
// between two turns, how long a click or a key would have waited there.
struct TurnWatch
{
    struct Wait
    {
        qint64 endedAt;
        qint64 length;
    };

    QElapsedTimer clock;
    QTimer turn;
    qint64 firstTurn = -1;
    qint64 lastTurn = 0;
    qint64 longestWait = 0;
    // Waits of at least longWaitMs, in their order.
    qint64 longWaitMs = 200;
    QVector<Wait> longWaits;

    TurnWatch()
    {
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [this] { noteTurn(clock.elapsed()); });
    }
    void start()
    {
        clock.start();
        turn.start();
    }
    void noteTurn(qint64 now)
    {
        if (firstTurn < 0)
            firstTurn = now;
        if (now - lastTurn >= longWaitMs)
            longWaits << Wait{now, now - lastTurn};
        longestWait = qMax(longestWait, now - lastTurn);
        lastTurn = now;
    }
    void stop(benchmark::State &state, qint64 whole)
    {
        turn.stop();
        noteTurn(whole);
        state.counters["firstTurnMs"] = double(firstTurn < 0 ? whole : firstTurn);
        state.counters["longestWaitMs"] = double(longestWait);
        state.counters["wholeMs"] = double(whole);
    }
};
