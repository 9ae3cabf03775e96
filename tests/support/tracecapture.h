#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the messages that reach the debug output while it lives, with
// the trace stream switched on or off for that time.
class TraceCapture
{
public:
    explicit TraceCapture(bool traceOn = true)
    {
        if (traceOn)
            qputenv("TOLLIBAR_TRACE", "1");
        else
            qunsetenv("TOLLIBAR_TRACE");
        lines().clear();
        m_previous = qInstallMessageHandler(record);
    }

    ~TraceCapture()
    {
        qInstallMessageHandler(m_previous);
        qunsetenv("TOLLIBAR_TRACE");
    }

    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    static QStringList messages() { return lines(); }

private:
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { lines() << message; }

    QtMessageHandler m_previous;
};
