#include "data/tasks/listreadbeside.h"

#include "data/db/connectioncache.h"
#include "data/db/sqldialect.h"

#include <QAtomicInt>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <utility>

namespace {

// Each thread's own: a list built on another thread reads as before.
thread_local ListReadBeside *current = nullptr;

const QString kUnchangedKey = QStringLiteral("list read beside");

// A list and its sections, or a list and its sections read ahead: past
// these each connection opened would cost more than the read it takes off.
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

// On the side thread: the connection is made, used for every statement and
// removed there.
bool readOnSide(const QString &connection, const QString &options, const QVector<ListReadBeside::Statement> &statements,
                const ListReadBeside::RowOf &rowOf, QVector<QVector<ListReadBeside::Row>> &rows)
{
    const QString name = sideConnectionName();
    bool ok = false;
    {
        QSqlDatabase side = QSqlDatabase::cloneDatabase(connection, name);
        side.setConnectOptions(options);
        ok = side.open();
        for (const ListReadBeside::Statement &statement : statements) {
            if (!ok)
                break;
            // Bound as the main connection binds them; nothing here may
            // report to the main connection's watch.
            QSqlQuery query(side);
            query.setForwardOnly(true);
            ok = query.prepare(statement.sql);
            for (int i = 0; ok && i < statement.values.size(); ++i)
                query.bindValue(i, SqlDialect::storedValue(statement.values.at(i)));
            ok = ok && query.exec();
            QVector<ListReadBeside::Row> read;
            while (ok && query.next())
                read.append(rowOf(query));
            ok = ok && !query.lastError().isValid();
            rows.append(std::move(read));
        }
        side.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

const QString kReadAheadKey = QStringLiteral("list read ahead");

// The rows read ahead by statement, one entry of the connection's cache:
// the cache keeps few entries.
using ReadAhead = QHash<QString, QVector<ListReadBeside::Row>>;

QString statementKey(const QString &sql, const QVariantList &values)
{
    QString key = sql;
    for (const QVariant &value : values)
        key += QLatin1Char('\n') + QString::number(value.userType()) + QLatin1Char(':') + value.toString();
    return key;
}

std::shared_ptr<ReadAhead> readAheadIn(const ConnectionCache *cache)
{
    const std::any kept = cache->value(kReadAheadKey);
    return kept.has_value() ? std::any_cast<std::shared_ptr<ReadAhead>>(kept) : nullptr;
}

}

ListReadBeside::ListReadBeside(Runner runner)
    : m_runner(std::move(runner))
    , m_outer(current)
{
    current = this;
}

// What was read ahead and not taken goes with the scope that read it.
ListReadBeside::~ListReadBeside()
{
    current = m_outer;
    if (!m_readAheadConnection.isEmpty()) {
        if (ConnectionCache *cache = ConnectionCache::of(QSqlDatabase::database(m_readAheadConnection, false)))
            cache->insert(kReadAheadKey, std::any());
    }
}

bool ListReadBeside::read(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                          const RowOf &rowOf, QVector<Row> &rows)
{
    if (!current || !SqlDialect::seenByAnotherConnection(db))
        return false;
    QVector<QVector<Row>> read;
    if (!current->readNow(db, {{sql, values}}, rowOf, read))
        return false;
    rows = std::move(read.first());
    return true;
}

bool ListReadBeside::mayReadAhead()
{
    return current && !current->m_reading;
}

// Where no cache can keep them (a server), the sections are read as before.
void ListReadBeside::readAhead(const QSqlDatabase &db, const QVector<Statement> &statements, const RowOf &rowOf)
{
    QVector<QVector<Row>> read;
    if (!current || !ConnectionCache::of(db) || !SqlDialect::seenByAnotherConnection(db)
        || !current->readNow(db, statements, rowOf, read))
        return;
    ConnectionCache *cache = ConnectionCache::of(db);
    if (!cache)
        return;
    current->m_readAheadConnection = db.connectionName();
    std::shared_ptr<ReadAhead> ahead = readAheadIn(cache);
    if (!ahead) {
        ahead = std::make_shared<ReadAhead>();
        cache->insert(kReadAheadKey, ahead);
    }
    for (int i = 0; i < statements.size(); ++i)
        ahead->insert(statementKey(statements.at(i).sql, statements.at(i).values), std::move(read[i]));
}

bool ListReadBeside::takeReadAhead(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                                   QVector<Row> &rows)
{
    ConnectionCache *cache = current ? ConnectionCache::of(db) : nullptr;
    const std::shared_ptr<ReadAhead> ahead = cache ? readAheadIn(cache) : nullptr;
    if (!ahead)
        return false;
    // Taken once: the rows are no longer kept.
    const auto found = ahead->find(statementKey(sql, values));
    if (found == ahead->end())
        return false;
    rows = std::move(found.value());
    ahead->erase(found);
    return true;
}

bool ListReadBeside::readNow(const QSqlDatabase &db, const QVector<Statement> &statements, const RowOf &rowOf,
                             QVector<QVector<Row>> &rows)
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
    QVector<QVector<Row>> read;
    const QString connection = db.connectionName();
    const QString options = sideOptions(db);
    m_reading = true;
    const bool ran = m_runner([&] { return readOnSide(connection, options, statements, rowOf, read); });
    m_reading = false;
    ConnectionCache *after = ConnectionCache::ofDataAsTheyAre(db);
    if (!ran || !after || !after->value(kUnchangedKey).has_value())
        return false;
    rows = std::move(read);
    return true;
}
