#include "data/tasks/listreadbeside.h"

#include "data/db/connectioncache.h"
#include "data/db/sqldialect.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

// Each thread's own: a list built on another thread reads as before.
thread_local ListReadBeside *current = nullptr;

const QString kUnchangedKey = QStringLiteral("list read beside");

// A list and its sections: an imported list has few; past these each
// connection opened would cost more than the read it takes off.
const int kMostSideReads = 8;

// The side connection only reads.
QString sideOptions(const QSqlDatabase &db)
{
    if (SqlDialect::engineOf(db) != SqlDialect::SQLite)
        return db.connectOptions();
    QString options = db.connectOptions();
    if (!options.isEmpty())
        options += QLatin1Char(';');
    return options + QStringLiteral("QSQLITE_OPEN_READONLY");
}

QString sideConnectionName()
{
    static QAtomicInt serial;
    return QStringLiteral("list-read-beside-%1").arg(serial.fetchAndAddRelaxed(1));
}

// On the side thread: the connection is made, used and removed there.
bool readOnSide(const QString &connection, const QString &options, const QString &sql, const QVariantList &values,
                const ListReadBeside::RowOf &rowOf, QVector<ListReadBeside::Row> &rows)
{
    const QString name = sideConnectionName();
    bool ok = false;
    {
        QSqlDatabase side = QSqlDatabase::cloneDatabase(connection, name);
        side.setConnectOptions(options);
        if (side.open()) {
            // Bound as the main connection binds them; nothing here may
            // report to the main connection's watch.
            QSqlQuery query(side);
            query.setForwardOnly(true);
            ok = query.prepare(sql);
            for (int i = 0; ok && i < values.size(); ++i)
                query.bindValue(i, SqlDialect::storedValue(values.at(i)));
            ok = ok && query.exec();
            while (ok && query.next())
                rows.append(rowOf(query));
            ok = ok && !query.lastError().isValid();
        }
        side.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}

ListReadBeside::ListReadBeside(Runner runner)
    : m_runner(std::move(runner))
    , m_outer(current)
{
    current = this;
}

ListReadBeside::~ListReadBeside()
{
    current = m_outer;
}

bool ListReadBeside::read(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                          const RowOf &rowOf, QVector<Row> &rows)
{
    if (!current || !SqlDialect::seenByAnotherConnection(db))
        return false;
    return current->readNow(db, sql, values, rowOf, rows);
}

bool ListReadBeside::readNow(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                             const RowOf &rowOf, QVector<Row> &rows)
{
    // A list built while this read waits reads on its own connection.
    if (m_reading || m_sideReads >= kMostSideReads)
        return false;
    ++m_sideReads;
    ConnectionCache *before = ConnectionCache::ofDataAsTheyAre(db);
    if (!before)
        return false;
    before->insert(kUnchangedKey, true);
    // A commit of the main connection meanwhile waits for the side's read
    // lock on the file: Qt gives SQLite connections a busy timeout.
    QVector<Row> read;
    const QString connection = db.connectionName();
    const QString options = sideOptions(db);
    m_reading = true;
    const bool ran = m_runner([&] { return readOnSide(connection, options, sql, values, rowOf, read); });
    m_reading = false;
    ConnectionCache *after = ConnectionCache::ofDataAsTheyAre(db);
    if (!ran || !after || !after->value(kUnchangedKey).has_value())
        return false;
    rows = std::move(read);
    return true;
}
