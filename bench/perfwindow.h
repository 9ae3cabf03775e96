#pragma once

// Profiles only the timed part of a benchmark: run it under
//   perf record -D -1 --control fifo:CTL,ACK ...
// with TOLLIBAR_PERF_CONTROL=CTL and TOLLIBAR_PERF_ACK=ACK set, and wrap the
// timed steps in a PerfWindow. Without those variables it does nothing.

#include <QByteArray>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

class PerfWindow
{
public:
    PerfWindow() { send("enable\n"); }
    ~PerfWindow() { send("disable\n"); }
    PerfWindow(const PerfWindow &) = delete;
    PerfWindow &operator=(const PerfWindow &) = delete;

private:
    static void send(const char *command)
    {
        static const QByteArray control = qgetenv("TOLLIBAR_PERF_CONTROL");
        static const QByteArray ack = qgetenv("TOLLIBAR_PERF_ACK");
        if (control.isEmpty())
            return;
        const int out = ::open(control.constData(), O_WRONLY);
        if (out < 0)
            return;
        const ssize_t written = ::write(out, command, qstrlen(command));
        ::close(out);
        if (written <= 0 || ack.isEmpty())
            return;
        // perf answers "ack" once the counters are switched.
        const int in = ::open(ack.constData(), O_RDONLY);
        if (in < 0)
            return;
        char answer[8];
        (void)::read(in, answer, sizeof answer);
        ::close(in);
    }
};
