#pragma once

#include <QDebug>
#include <QString>

class QSqlError;

// Trace stream of the program's own code. Trace lines print nothing unless
// TOLLIBAR_TRACE is set in the environment; database errors always reach the
// debug output. Never write a secret into it.
class KDDebugStream
{
public:
    KDDebugStream();

    KDDebugStream &operator<<(const QString &text);
    KDDebugStream &operator<<(const char *text);
    KDDebugStream &operator<<(qint64 value);
    KDDebugStream &operator<<(int value);
    KDDebugStream &operator<<(const QSqlError &error);

    static bool isEnabled();

private:
    QDebug m_stream;
    bool m_enabled;
};

// One stream per trace line.
KDDebugStream kdDebug();
