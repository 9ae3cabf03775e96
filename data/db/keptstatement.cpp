#include "data/db/keptstatement.h"

#include "data/db/connectionwatch.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/serverlibrary.h"
#include "data/db/sqldialect.h"
#include "data/db/writequeue.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVector>

namespace {

// More texts than the writes and lists of a day use; past it the one used
// longest ago goes.
const int kMostStatements = 32;

struct Kept
{
    std::shared_ptr<QSqlQuery> query;
    quint64 lastUse = 0;
};

// The statements of one driver, for the session they were prepared on.
struct DriverStatements
{
    // The server's handle and process; none on SQLite, where the driver
    // finalizes its statements when the connection closes.
    PGconn *server = nullptr;
    int process = 0;
    quint64 uses = 0;
    QHash<QString, Kept> statements;
    // Prepared on a server session that is gone: freeing one sends its
    // DEALLOCATE to the session after it, where it fails (and ends an open
    // transaction), or to no session with a complaint. They go with the
    // driver, which frees none of them then.
    QVector<std::shared_ptr<QSqlQuery>> retired;
};

// Never destroyed: connections still close while the program's statics go.
QMutex &registryLock()
{
    static auto *lock = new QMutex;
    return *lock;
}

QHash<const QSqlDriver *, DriverStatements *> &registry()
{
    static auto *drivers = new QHash<const QSqlDriver *, DriverStatements *>;
    return *drivers;
}

DriverStatements *statementsOf(const QSqlDriver *driver)
{
    QMutexLocker locker(&registryLock());
    DriverStatements *&statements = registry()[driver];
    if (!statements) {
        statements = new DriverStatements;
        QObject::connect(driver, &QObject::destroyed, [driver] {
            QMutexLocker gone(&registryLock());
            delete registry().take(driver);
        });
    }
    return statements;
}

// Only while its server session can still take the DEALLOCATE.
bool mayFree(const DriverStatements &statements)
{
    if (!statements.server)
        return true;
    const ServerLibrary &library = ServerLibrary::loaded();
    return library.isLoaded() && library.status(statements.server) == CONNECTION_OK
        && library.transactionStatus(statements.server) != PQTRANS_INERROR;
}

void drop(DriverStatements &statements, const QString &sql)
{
    std::shared_ptr<QSqlQuery> query = statements.statements.take(sql).query;
    if (!mayFree(statements))
        statements.retired.append(std::move(query));
}

// A server connection opened again is another session, even where libpq
// hands out the same handle.
void followSession(DriverStatements &statements, const QSqlDriver *driver)
{
    PGconn *server = ServerLibrary::handleOf(driver);
    // Asked only with a handle: before it the library is not loaded yet.
    const ServerLibrary *library = server ? &ServerLibrary::loaded() : nullptr;
    const int process = library && library->isLoaded() ? library->backendProcess(server) : 0;
    if (server == statements.server && process == statements.process)
        return;
    for (const Kept &kept : qAsConst(statements.statements)) {
        if (statements.server)
            statements.retired.append(kept.query);
    }
    statements.statements.clear();
    statements.server = server;
    statements.process = process;
}

// SQLite's driver finalizes its statements when the connection closes, and
// a file opened again under the driver comes with none.
bool stillPrepared(const QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return true;
    return *static_cast<void *const *>(handle.constData()) != nullptr;
}

void makeRoom(DriverStatements &statements)
{
    while (statements.statements.size() >= kMostStatements) {
        auto oldest = statements.statements.cbegin();
        for (auto it = statements.statements.cbegin(); it != statements.statements.cend(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        const QString key = oldest.key();
        drop(statements, key);
    }
}

// The kept statement of the text, prepared now when there is none (and
// kept only when that worked); null when it is in use already.
std::shared_ptr<QSqlQuery> keptQuery(const QSqlDatabase &db, const QString &sql, bool &prepared)
{
    DriverStatements &statements = *statementsOf(db.driver());
    followSession(statements, db.driver());
    const auto found = statements.statements.find(sql);
    if (found != statements.statements.end()) {
        if (found->query.use_count() > 1)
            return nullptr;
        if (stillPrepared(*found->query)) {
            found->lastUse = ++statements.uses;
            prepared = true;
            return found->query;
        }
        drop(statements, sql);
    }
    auto query = std::make_shared<QSqlQuery>(db);
    query->setForwardOnly(true);
    prepared = SqlDialect::prepare(*query, sql);
    if (!prepared)
        return query;
    makeRoom(statements);
    statements.statements.insert(sql, {query, ++statements.uses});
    return query;
}

bool keptOn(const QSqlDatabase &db, KeptStatement::Engines engines)
{
    return engines == KeptStatement::EveryEngine || SqlDialect::engineOf(db) == SqlDialect::SQLite;
}

} // namespace

KeptStatement::KeptStatement(const QSqlDatabase &db, const QString &sql, Engines engines)
    : m_sql(sql)
{
    // A connection that was lost is opened again here, before its session
    // is told.
    if (!sql.isEmpty() && keptOn(db, engines) && ConnectionWatch::isOpen(db.driver()))
        m_query = keptQuery(db, sql, m_prepared);
    if (m_query)
        return;
    m_query = std::make_shared<QSqlQuery>(db);
    m_query->setForwardOnly(true);
    m_prepared = !sql.isEmpty() && SqlDialect::prepare(*m_query, sql);
}

KeptStatement::~KeptStatement()
{
    m_query->finish();
}

bool KeptStatement::exec(const QVariantList &values)
{
    kdDebug() << "SQL: " << m_sql;
    // The server locks a written table when it prepares the statement: a
    // write that could not be prepared while another session held it runs
    // as one of its own, which waits with the rest of its edit.
    if (!m_prepared && SqlDialect::isRowWrite(m_sql) && WriteQueue::queues(m_query->driver())) {
        QSqlQuery own(KDDBHelper::masterDatabase());
        return SqlDialect::execBound(own, m_sql, values);
    }
    if (!m_prepared) {
        kdDebug() << "SQL failed: " << m_sql << " " << m_query->lastError();
        return false;
    }
    // A value left out would run with the one of the last use.
    if (m_query->boundValues().size() > values.size()) {
        kdDebug() << "SQL refused: fewer values than its last use for " << m_sql;
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    if (SqlDialect::exec(*m_query))
        return true;
    kdDebug() << "SQL failed: " << m_sql << " " << m_query->lastError();
    return false;
}

bool KeptStatement::run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    KeptStatement statement(db, sql);
    return statement.exec(values);
}
