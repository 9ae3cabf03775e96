// A database that goes away while the program runs: which failed
// statements mean the connection is lost (and which only that the
// statement was refused), writes refused whole while the server is
// stopped or the file unreadable, the loss told once, the retry timer's
// back-off, the connection opened again without a restart with its cache
// made afresh, the program's other connection to the same database closed
// and opened with it, and a refused statement that ends its transaction
// cleanly.
// The server that goes away is the test's own.

#include "data/db/changelog.h"
#include "data/db/connectioncache.h"
#include "data/db/connectionwatch.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/keptstatement.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "tests/support/shortretries.h"
#include "tests/support/privatepgserver.h"
#include "tests/support/testdatabase.h"

#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSignalSpy>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const QString kMaster = QStringLiteral("MASTER");
const QString kKeptRead = QStringLiteral("select name from aiprojects where uid=?");

// The warnings and other lines Qt and the program print meanwhile.
class PrintedLines
{
public:
    PrintedLines()
    {
        s_lines.clear();
        s_earlier = qInstallMessageHandler(&PrintedLines::record);
    }
    ~PrintedLines() { qInstallMessageHandler(s_earlier); }

    QStringList containing(const QString &text) const { return s_lines.filter(text); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_lines << message;
        s_earlier(type, context, message);
    }

    static QStringList s_lines;
    static QtMessageHandler s_earlier;
};

QStringList PrintedLines::s_lines;
QtMessageHandler PrintedLines::s_earlier = nullptr;

// The database of one engine as MASTER with its tables and a project,
// taken away and given back as the world does it: the server stopped and
// started again, the file overwritten and put back.
class Outage
{
public:
    explicit Outage(const QString &engine)
        : m_engine(engine)
    {
    }

    ~Outage() { TestDatabase::dropConnection(kMaster); }

    QSqlDatabase open()
    {
        QSqlDatabase db;
        if (TestDatabase::isPostgres(m_engine)) {
            m_server = std::make_unique<PrivatePgServer>();
            if (!m_server->start() || !m_server->createDatabase(QStringLiteral("watched")))
                return db;
            db = m_server->connect(kMaster, QStringLiteral("watched"));
            db.open();
        } else {
            db = TestDatabase::openEmpty(m_engine, kMaster);
        }
        DBHandler handler;
        if (db.isOpen() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db))
            TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                              {QStringLiteral("P1"), QStringLiteral("Garden")});
        return db;
    }

    bool takeAway()
    {
        if (m_server)
            return m_server->stop();
        QFile file(QSqlDatabase::database(kMaster, false).databaseName());
        if (!file.open(QIODevice::ReadWrite))
            return false;
        m_bytes = file.readAll();
        return file.seek(0) && file.write(QByteArray(m_bytes.size(), 'x')) == m_bytes.size();
    }

    bool giveBack()
    {
        if (m_server)
            return m_server->start();
        QFile file(QSqlDatabase::database(kMaster, false).databaseName());
        return file.open(QIODevice::WriteOnly) && file.write(m_bytes) == m_bytes.size();
    }

    // MASTER again, on the same database, as a user who may only read it:
    // a role with SELECT rights alone, or the file opened read-only.
    QSqlDatabase reopenForReadingOnly()
    {
        QSqlDatabase db = QSqlDatabase::database(kMaster, false);
        if (m_server) {
            TestDatabase::run(db, QStringLiteral("create role reader login password 'reader-test'"));
            TestDatabase::run(db, QStringLiteral("grant select on all tables in schema public to reader"));
        }
        QSqlDatabase reader = QSqlDatabase::cloneDatabase(db, QStringLiteral("READER"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kMaster);
        QSqlDatabase master = QSqlDatabase::cloneDatabase(reader, kMaster);
        reader = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("READER"));
        if (m_server) {
            master.setUserName(QStringLiteral("reader"));
            master.setPassword(QStringLiteral("reader-test"));
        } else {
            master.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        }
        master.open();
        return master;
    }

    // The server's own ways of ending a session while the program sits idle.
    bool restartServer() { return m_server && m_server->stop() && m_server->start(); }
    bool endSessions() { return m_server && m_server->endSessionsOf(QStringLiteral("watched")) > 0; }

private:
    QString m_engine;
    std::unique_ptr<PrivatePgServer> m_server;
    QByteArray m_bytes;
};

bool rename(const QString &name)
{
    return KDDBHelper::runSQLWithSyncLog(QStringLiteral("update aiprojects set name=? where uid=?"),
                                         QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), QStringLiteral("P1"),
                                         {name, QStringLiteral("P1")});
}

QSqlError error(const QString &code, QSqlError::ErrorType type = QSqlError::StatementError)
{
    return QSqlError(QStringLiteral("driver text"), QStringLiteral("database text"), type, code);
}

}

Q_DECLARE_METATYPE(QSqlError)

class TestConnectionWatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TestDatabase::closeAll();
        TestDatabase::dropConnection(kMaster);
    }

    void errorsThatMeanTheConnectionIsLost_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QSqlError>("error");
        QTest::addColumn<bool>("lost");
        const QString server = TestDatabase::postgresql();
        const QString file = TestDatabase::sqlite();
        for (const char *state : {"08000", "08003", "08006", "08001", "57P01", "57P02", "57P03"})
            QTest::newRow(state) << server << error(QLatin1String(state)) << true;
        QTest::newRow("server refused the connection") << server << error(QString(), QSqlError::ConnectionError)
                                                       << true;
        QTest::newRow("unique constraint 23505") << server << error(QStringLiteral("23505")) << false;
        QTest::newRow("value too long 22001") << server << error(QStringLiteral("22001")) << false;
        QTest::newRow("raised by a trigger P0001") << server << error(QStringLiteral("P0001")) << false;
        QTest::newRow("query cancelled 57014") << server << error(QStringLiteral("57014")) << false;
        QTest::newRow("server, database not open") << server << SqlDialect::notOpenError() << true;
        QTest::newRow("file, database not open") << file << SqlDialect::notOpenError() << true;
        // Qt's SQLite driver names every failed step a connection error.
        QTest::newRow("unique constraint 19") << file << error(QStringLiteral("19"), QSqlError::ConnectionError)
                                              << false;
        QTest::newRow("unique constraint, extended 2067")
            << file << error(QStringLiteral("2067"), QSqlError::ConnectionError) << false;
        QTest::newRow("value too big 18") << file << error(QStringLiteral("18"), QSqlError::ConnectionError) << false;
        QTest::newRow("input/output 10") << file << error(QStringLiteral("10"), QSqlError::ConnectionError) << true;
        QTest::newRow("short read 522") << file << error(QStringLiteral("522"), QSqlError::ConnectionError) << true;
        QTest::newRow("cannot open 14") << file << error(QStringLiteral("14"), QSqlError::ConnectionError) << true;
        QTest::newRow("not a database 26") << file << error(QStringLiteral("26"), QSqlError::ConnectionError) << true;
        QTest::newRow("no code") << file << error(QString(), QSqlError::ConnectionError) << false;
    }
    void errorsThatMeanTheConnectionIsLost()
    {
        QFETCH(QString, engine);
        QFETCH(QSqlError, error);
        QFETCH(bool, lost);
        const SqlDialect::Engine kind = TestDatabase::isPostgres(engine) ? SqlDialect::PostgreSQL : SqlDialect::SQLite;
        QCOMPARE(SqlDialect::isConnectionLost(kind, error), lost);
    }

    // The errors the engines really give for a broken constraint and a
    // value too long leave the connection as it is.
    void refusedValuesKeepTheConnection_data() { addEngineRows(); }
    void refusedValuesKeepTheConnection()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = TestDatabase::openEmpty(engine, kMaster);
        const QString limit = TestDatabase::isPostgres(engine) ? QStringLiteral("varchar(3)")
                                                               : QStringLiteral("text check (length(n) <= 3)");
        TestDatabase::run(db, QStringLiteral("create table words (n %1 unique)").arg(limit));
        TestDatabase::run(db, QStringLiteral("insert into words (n) values (?)"), {QStringLiteral("ab")});
        QSignalSpy told(ConnectionWatch::instance(), &ConnectionWatch::reachableChanged);

        for (const QString &word : {QStringLiteral("ab"), QStringLiteral("abcd")}) {
            QSqlQuery query(db);
            QVERIFY(!SqlDialect::execBound(query, QStringLiteral("insert into words (n) values (?)"), {word}));
            QVERIFY2(!SqlDialect::isConnectionLost(SqlDialect::engineOf(db), query.lastError()),
                     qPrintable(query.lastError().text()));
        }

        QVERIFY(ConnectionWatch::instance()->isReachable());
        QCOMPARE(told.count(), 0);
        QVERIFY(db.isOpen());
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from words")).toInt(), 1);
    }

    // The server's refusal inside a transaction ends that transaction
    // there and then, so the statement is freed without a complaint and
    // nothing of the scope is kept.
    void aRefusedStatementEndsItsTransactionCleanly_data() { addEngineRows(); }
    void aRefusedStatementEndsItsTransactionCleanly()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = TestDatabase::openEmpty(engine, kMaster);
        QVERIFY(DBHandler().createSQLiteTablesOnConnection(db));
        TestDatabase::run(db, QStringLiteral("create table words (n varchar(3) unique)"));
        TestDatabase::run(db, QStringLiteral("insert into words (n) values (?)"), {QStringLiteral("ab")});
        PrintedLines printed;
        {
            SqlTransaction transaction(db);
            QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into words (n) values (?)"), db,
                                                 {QStringLiteral("cd")}));
            QVERIFY(!KDDBHelper::runSQLOnDatabase(QStringLiteral("insert into words (n) values (?)"), db,
                                                  {QStringLiteral("ab")}));
            QVERIFY(!ChangeLog::writeQueued(db, QStringLiteral("INSERT"), QStringLiteral("words"),
                                            {QStringLiteral("ab")})
                    || !TestDatabase::isPostgres(engine));
        }
        QVERIFY2(printed.containing(QStringLiteral("Unable to free statement")).isEmpty(),
                 qPrintable(printed.containing(QStringLiteral("Unable to free statement")).join('\n')));
        QVERIFY(ConnectionWatch::instance()->isReachable());
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from words")).toInt(), 1);
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), 0);
    }

    // While the database is away every write is refused whole and nothing
    // reaches the driver; the loss is told once, the timer waits twice as
    // long after each failed try up to its longest wait, and once the
    // database is back the connection opens again by itself, told once,
    // with the connection's cache made afresh.
    void aDatabaseThatGoesAwayComesBackWithoutARestart_data() { addEngineRows(); }
    void aDatabaseThatGoesAwayComesBackWithoutARestart()
    {
        QFETCH(QString, engine);
        Outage outage(engine);
        QSqlDatabase db = outage.open();
        QVERIFY(db.isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(50, 200);
        ConnectionCache *cache = ConnectionCache::ofDataAsTheyAre(db);
        if (cache)
            cache->insert(QStringLiteral("counts"), 7);
        QVERIFY(KeptStatement::run(db, kKeptRead, {QStringLiteral("P1")}));
        // Another connection the program keeps to the same database.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, QStringLiteral("OTHER"));
        QVERIFY(other.open());
        const auto dropOther = qScopeGuard([&other] {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
        });
        QSignalSpy told(watch, &ConnectionWatch::reachableChanged);
        QSignalSpy back(watch, &ConnectionWatch::reconnected);

        QVERIFY(outage.takeAway());
        {
            PrintedLines printed;
            QVERIFY(!rename(QStringLiteral("Orchard")));
            QVERIFY(!watch->isReachable());
            QCOMPARE(told.count(), 1);
            QVERIFY(!ChangeLog::writeQueued(db, QStringLiteral("UPDATE"), QStringLiteral("aiprojects"),
                                            {QStringLiteral("P1")}));
            QVERIFY(KDDBHelper::getSQLListNoLog(QStringLiteral("select uid from aiprojects")).isEmpty());
            QTRY_VERIFY(!db.isOpen() && !other.isOpen());
            QTRY_COMPARE(watch->retryDelay(), 100);
            QTRY_COMPARE(watch->retryDelay(), 200);
            QVERIFY(!rename(QStringLiteral("Meadow")));
            QCOMPARE(told.count(), 1);
            QCOMPARE(back.count(), 0);
            // Qt's own complaints about statements on a closed connection.
            for (const QString &complaint : {QStringLiteral("QSqlQuery::"), QStringLiteral("Database not open"),
                                             QStringLiteral("unable to open database")})
                QVERIFY2(printed.containing(complaint).isEmpty(), qPrintable(printed.containing(complaint).join('\n')));
        }

        QVERIFY(outage.giveBack());
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        QCOMPARE(told.count(), 2);
        QTRY_COMPARE(back.count(), 1);
        QCOMPARE(watch->retryDelay(), 0);
        QVERIFY(db.isOpen());
        QVERIFY(other.isOpen());
        QVERIFY(rename(QStringLiteral("Hedge")));
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select name from aiprojects where uid=?"),
                                      {QStringLiteral("P1")})
                     .toString(),
                 QStringLiteral("Hedge"));
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), 1);
        if (cache) {
            ConnectionCache *fresh = ConnectionCache::ofDataAsTheyAre(db);
            QVERIFY(fresh);
            QVERIFY(!fresh->value(QStringLiteral("counts")).has_value());
        }
        // Kept before the loss, prepared again on the connection opened since.
        KeptStatement kept(db, kKeptRead);
        QVERIFY(kept.exec({QStringLiteral("P1")}) && kept.query().next());
        QCOMPARE(kept.query().value(0).toString(), QStringLiteral("Hedge"));
        QCOMPARE(back.count(), 1);
    }

    // A transaction open when the connection went stays failed: its scope
    // commits nothing, and the connection opens again only after it ended.
    void aTransactionOpenAtTheLossCommitsNothing()
    {
        // A file keeps the pages of its open transaction: only a server
        // can be lost in the middle of one.
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        Outage outage(TestDatabase::postgresql());
        QSqlDatabase db = outage.open();
        QVERIFY(db.isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(50, 200);
        {
            SqlTransaction transaction(db);
            QVERIFY(transaction.isActive());
            QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("update aiprojects set name=? where uid=?"), db,
                                                 {QStringLiteral("Orchard"), QStringLiteral("P1")}));
            QVERIFY(outage.takeAway());
            QVERIFY(!ChangeLog::writeQueued(db, QStringLiteral("UPDATE"), QStringLiteral("aiprojects"),
                                            {QStringLiteral("P1")}));
            QVERIFY(!watch->isReachable());
            QVERIFY(outage.giveBack());
            QTest::qWait(300);
            QVERIFY(!watch->isReachable());
            QVERIFY(!transaction.commit());
        }
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select name from aiprojects where uid=?"),
                                      {QStringLiteral("P1")})
                     .toString(),
                 QStringLiteral("Garden"));
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), 0);
    }

    // Every edit of a user who may only read is refused the same way: the
    // refusal is told once, the connection stays, and a database opened in
    // its place starts writable.
    void aWriteRefusedForRightsIsToldOnce_data() { addEngineRows(); }
    void aWriteRefusedForRightsIsToldOnce()
    {
        QFETCH(QString, engine);
        Outage outage(engine);
        QVERIFY(outage.open().isOpen());
        QSqlDatabase db = outage.reopenForReadingOnly();
        QVERIFY(db.isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const auto restore = qScopeGuard([watch] { watch->databaseReplaced(); });
        QSignalSpy told(watch, &ConnectionWatch::writableChanged);

        QVERIFY(!rename(QStringLiteral("Orchard")));
        QVERIFY(!rename(QStringLiteral("Meadow")));
        QVERIFY(!watch->isWritable());
        QCOMPARE(told.count(), 1);
        QVERIFY(watch->isReachable());
        QCOMPARE(KDDBHelper::getSQLListNoLog(QStringLiteral("select name from aiprojects where uid = 'P1'")),
                 QStringList{QStringLiteral("Garden")});

        watch->databaseReplaced();
        QVERIFY(watch->isWritable());
        QCOMPARE(told.count(), 2);
    }

    // The server restarts overnight, or an administrator ends idle
    // sessions, while the program sits idle: the next read and the next
    // edit find the session gone before their statements and run on a new
    // one, and no loss is told.
    void anIdleSessionThatEndedCostsNoEdit_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("server restarted") << true;
        QTest::newRow("session ended") << false;
    }
    void anIdleSessionThatEndedCostsNoEdit()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        QFETCH(bool, restart);
        Outage outage(TestDatabase::postgresql());
        QSqlDatabase db = outage.open();
        QVERIFY(db.isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        QSignalSpy told(watch, &ConnectionWatch::reachableChanged);
        const auto end = [&] { return restart ? outage.restartServer() : outage.endSessions(); };

        QVERIFY(end());
        QCOMPARE(KDDBHelper::getSQLListNoLog(QStringLiteral("select name from aiprojects where uid = 'P1'")),
                 QStringList{QStringLiteral("Garden")});
        QVERIFY(end());
        QVERIFY(rename(QStringLiteral("Orchard")));
        QCOMPARE(told.count(), 0);
        QVERIFY(watch->isReachable());
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select name from aiprojects where uid=?"),
                                      {QStringLiteral("P1")})
                     .toString(),
                 QStringLiteral("Orchard"));
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), 1);
    }

    // Where the session ends decides what is kept: before the work began,
    // the work runs on a new session; once the server had any of it, none
    // of it is kept, and it is never applied twice.
    void anEndedSessionNeverAppliesWorkTwice_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("logged");
        QTest::newRow("before BEGIN") << 0 << QStringLiteral("Orchard") << 1;
        QTest::newRow("in the body") << 1 << QStringLiteral("Garden") << 0;
        QTest::newRow("at COMMIT") << 2 << QStringLiteral("Garden") << 0;
    }
    void anEndedSessionNeverAppliesWorkTwice()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL server");
        QFETCH(int, point);
        QFETCH(QString, stored);
        QFETCH(int, logged);
        Outage outage(TestDatabase::postgresql());
        QSqlDatabase db = outage.open();
        QVERIFY(db.isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        const ShortRetries retries(50, 200);
        const auto endAt = [&](int here) { return point != here || outage.endSessions(); };
        bool committed = false;
        {
            QVERIFY(endAt(0));
            SqlTransaction transaction(db);
            QVERIFY(transaction.isActive());
            QVERIFY(endAt(1));
            const bool written = KDDBHelper::runSQLOnDatabase(QStringLiteral("update aiprojects set name=? where uid=?"),
                                                              db, {QStringLiteral("Orchard"), QStringLiteral("P1")})
                && ChangeLog::writeQueued(db, QStringLiteral("UPDATE"), QStringLiteral("aiprojects"),
                                          {QStringLiteral("P1")});
            QCOMPARE(written, point != 1);
            QVERIFY(endAt(2));
            committed = transaction.commit();
        }
        QCOMPARE(committed, point == 0);
        QTRY_VERIFY_WITH_TIMEOUT(watch->isReachable(), 10000);
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select name from aiprojects where uid=?"),
                                      {QStringLiteral("P1")})
                     .toString(),
                 stored);
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisynclog")).toInt(), logged);
        QCOMPARE(TestDatabase::scalar(db, QStringLiteral("select count(*) from aisyncdispatch")).toInt(), logged);
    }
    // A worker thread's own connection to the database is lost under its
    // statement: the failure is kept for the worker, the loss and its end
    // are told on the GUI thread, the retry timer is never touched from
    // the worker, no connection of the GUI thread is looked up from it, and
    // the program's own connection is left as it was.
    void aWorkersLostConnectionIsToldOnTheGuiThread_data() { addEngineRows(); }
    void aWorkersLostConnectionIsToldOnTheGuiThread()
    {
        QFETCH(QString, engine);
        Outage outage(engine);
        QVERIFY(outage.open().isOpen());
        ConnectionWatch *watch = ConnectionWatch::instance();
        PrintedLines printed;
        QList<QThread *> tellers;
        const QMetaObject::Connection telling = connect(
            watch, &ConnectionWatch::reachableChanged, this, [&tellers] { tellers << QThread::currentThread(); },
            Qt::DirectConnection);
        const auto disconnectTelling = qScopeGuard([telling] { QObject::disconnect(telling); });

        QSemaphore opened;
        QSemaphore goOn;
        QString failure;
        bool firstFailed = false;
        bool failedAtOnce = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            const QString name = QStringLiteral("WORKER");
            {
                QSqlDatabase own = QSqlDatabase::cloneDatabase(kMaster, name);
                ConnectionWatch::watchOnThisThread(own);
                own.open();
                opened.release();
                if (goOn.tryAcquire(1, 60000)) {
                    QSqlQuery query(own);
                    firstFailed = !SqlDialect::execBound(
                        query, QStringLiteral("update aiprojects set name = ? where uid = ?"),
                        {QStringLiteral("Orchard"), QStringLiteral("P1")});
                    failure = ConnectionWatch::takeLastFailureText(name);
                    QSqlQuery again(own);
                    failedAtOnce = !SqlDialect::execBound(again, QStringLiteral("select count(*) from aiprojects"))
                        && ConnectionWatch::isLost(name);
                }
                own.close();
                ConnectionWatch::forgetThreadConnection(name);
            }
            QSqlDatabase::removeDatabase(name);
        }));
        worker->start();
        QVERIFY(opened.tryAcquire(1, 60000));
        QVERIFY(outage.takeAway());
        goOn.release();
        QVERIFY(worker->wait(60000));
        // What the worker told was queued to this thread.
        QCoreApplication::processEvents();

        QVERIFY(firstFailed);
        // The server's loss is found before the statement, the file's by it.
        QVERIFY(TestDatabase::isPostgres(engine) || !failure.isEmpty());
        QVERIFY(failedAtOnce);
        QCOMPARE(tellers.size(), 2);
        QCOMPARE(tellers.count(QThread::currentThread()), 2);
        QVERIFY(watch->isReachable());
        QCOMPARE(watch->retryDelay(), 0);
        QVERIFY(!ConnectionWatch::isLost(kMaster));
        QVERIFY2(printed.containing(QStringLiteral("another thread")).isEmpty(),
                 qPrintable(printed.containing(QStringLiteral("another thread")).join('\n')));
        QVERIFY2(printed.containing(QStringLiteral("does not belong to the calling thread")).isEmpty(),
                 qPrintable(printed.containing(QStringLiteral("calling thread")).join('\n')));
        QVERIFY(outage.giveBack());
    }

    // A worker's session opened again on a server address that takes the
    // connection and never answers: while its open waits out the time-out,
    // the window's statements on its own connection go on.
    void anOpenThatHangsHoldsNoOtherConnection()
    {
        if (!TestDatabase::postgresConfigured())
            QSKIP("no PostgreSQL test server");
        Outage outage(TestDatabase::sqlite());
        QSqlDatabase master = outage.open();
        QVERIFY(master.isOpen());
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held << socket;
        });

        const quint16 port = silent.serverPort();
        QSemaphore opened;
        std::atomic<bool> returned{false};
        std::unique_ptr<QThread> worker(QThread::create([&] {
            const QString name = QStringLiteral("WORKER-SERVER");
            {
                QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                own.setHostName(qEnvironmentVariable("TOLLIBAR_TEST_PG_HOST"));
                own.setPort(qEnvironmentVariableIntValue("TOLLIBAR_TEST_PG_PORT"));
                own.setUserName(qEnvironmentVariable("TOLLIBAR_TEST_PG_USER"));
                own.setPassword(qEnvironmentVariable("TOLLIBAR_TEST_PG_PASSWORD"));
                own.setDatabaseName(QStringLiteral("postgres"));
                if (!own.open())
                    qWarning() << "the worker's session did not open" << own.lastError().text();
                ConnectionWatch::watchOnThisThread(own);
                own.setPort(port);
                own.setConnectOptions(QStringLiteral("connect_timeout=10"));
                opened.release();
                ConnectionWatch::renewAfterLoss(own.driver(),
                                                QSqlError(QString(), QString(), QSqlError::ConnectionError));
                returned = true;
                own.close();
                ConnectionWatch::forgetThreadConnection(name);
            }
            QSqlDatabase::removeDatabase(name);
        }));
        worker->start();
        QVERIFY(opened.tryAcquire(1, 30000));
        // The worker's open has reached the address and waits for an answer.
        QTRY_VERIFY_WITH_TIMEOUT(!held.isEmpty(), 10000);
        QVERIFY(ConnectionWatch::isOpen(master.driver()));
        QSqlQuery query(master);
        QVERIFY(SqlDialect::execBound(query, QStringLiteral("select count(*) from aiprojects")));
        QVERIFY(ConnectionWatch::instance()->isReachable());
        QVERIFY(!returned);
        qDeleteAll(held);
        silent.close();
        QVERIFY(worker->wait(30000));
        QVERIFY(returned);
    }
};

QTEST_MAIN(TestConnectionWatch)
#include "tst_connectionwatch.moc"
