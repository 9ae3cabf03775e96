#include "data/db/kddebugstream.h"

#include "data/db/sqldialect.h"

#include <QSqlError>

KDDebugStream::KDDebugStream()
    // Switched off, the stream writes to no device: a QDebug of the debug
    // kind would print an empty line for every trace line.
    : m_stream(isEnabled() ? QDebug(QtDebugMsg) : QDebug(static_cast<QIODevice *>(nullptr)))
    , m_enabled(isEnabled())
{
    m_stream.noquote();
}

KDDebugStream &KDDebugStream::operator<<(const QString &text)
{
    if (m_enabled)
        m_stream << text;
    return *this;
}

KDDebugStream &KDDebugStream::operator<<(const char *text)
{
    if (m_enabled)
        m_stream << text;
    return *this;
}

KDDebugStream &KDDebugStream::operator<<(qint64 value)
{
    if (m_enabled)
        m_stream << value;
    return *this;
}

KDDebugStream &KDDebugStream::operator<<(int value)
{
    if (m_enabled)
        m_stream << value;
    return *this;
}

KDDebugStream &KDDebugStream::operator<<(const QSqlError &error)
{
    // Database errors are always reported, traced or not; a statement that
    // was not run has none.
    if (error.type() == QSqlError::NoError)
        return *this;
    // Another writer holding the database is waited for, not a fault.
    if (!m_enabled && (SqlDialect::isBusy(SqlDialect::SQLite, error) || SqlDialect::isBusy(SqlDialect::PostgreSQL, error)))
        return *this;
    if (m_enabled)
        m_stream << error;
    else
        qWarning() << error;
    return *this;
}

bool KDDebugStream::isEnabled()
{
    return !qEnvironmentVariableIsEmpty("TOLLIBAR_TRACE");
}

KDDebugStream kdDebug()
{
    return KDDebugStream();
}
