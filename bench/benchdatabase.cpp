/*
 * Builds the databases the benchmarks read, a SQLite file or a PostgreSQL database as an
 * environment variable decides, and fills them with made-up rows. master() is the whole path:
 * openEmpty() makes the connection, DBHandler the tables, the caller's fill the rows, and indexes
 * and read tuning follow. Later calls in the process return the same MASTER connection, so its
 * rows are shared. Failures on that path end the program through qFatal, whereas the row helpers
 * return false or an invalid value.
 */
#include "bench/benchdatabase.h"

#include "data/db/dbhandler.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
QString stored(const QDateTime &dateTime)
{
    return KDHelper::dateTimeToSQLString(dateTime);
}

// Counts from the day of the run, negative days being past, so the rows keep their distance from
// today whenever the benchmark runs.
QDateTime today(int days, QTime time)
{
    return QDateTime(QDate::currentDate().addDays(days), time);
}
}

namespace {

QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

void pointAtTheServer(QSqlDatabase &db, const QString &database)
{
    db.setHostName(env("TOLLIBAR_TEST_PG_HOST"));
    db.setPort(env("TOLLIBAR_TEST_PG_PORT").toInt());
    db.setUserName(env("TOLLIBAR_TEST_PG_USER"));
    db.setPassword(env("TOLLIBAR_TEST_PG_PASSWORD"));
    db.setDatabaseName(database);
}

} // namespace

bool BenchDatabase::onPostgres()
{
    return env("TOLLIBAR_BENCH_ENGINE") == QLatin1String("postgresql");
}

QSqlDatabase BenchDatabase::openEmpty(const QString &connection, const QString &name, const QString &folder)
{
    QSqlDatabase db;
    if (onPostgres()) {
        // PostgreSQL cannot drop the database a session is connected to, so both statements go
        // through a second connection, to the server's postgres database.
        const QString admin = QStringLiteral("ADMIN");
        {
            QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), admin);
            pointAtTheServer(server, QStringLiteral("postgres"));
            if (!server.open())
                qFatal("no PostgreSQL server: %s", qPrintable(server.lastError().text()));
            // The names are the benchmarks' own.
            QSqlQuery query(server);
            query.exec(QStringLiteral("drop database if exists %1").arg(name));
            query.exec(QStringLiteral("create database %1").arg(name));
            server.close();
        }
        // The inner block has ended, so no QSqlDatabase or QSqlQuery of this connection is alive;
        // Qt warns that the connection is still in use when one is.
        QSqlDatabase::removeDatabase(admin);
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        pointAtTheServer(db, name);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(folder + QLatin1Char('/') + name + QStringLiteral(".tdb"));
    }
    if (!db.open())
        qFatal("cannot open the database: %s", qPrintable(db.lastError().text()));
    return db;
}

QSqlDatabase BenchDatabase::master(const QString &fileName, bool (*fill)(QSqlDatabase))
{
    const QString name = QStringLiteral("MASTER");
    // Qt's own list of connections records whether the database was built; fileName and fill are
    // ignored once MASTER exists.
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    // Static because the SQLite file must outlive this call: the folder is deleted when the object
    // is destroyed at exit.
    static QTemporaryDir dir;
    // The benchmark's own name, made a plain identifier for the server.
    QString base = QFileInfo(fileName).completeBaseName();
    // For example, big-list.tdb gives bench_big_list here, as a hyphen would need quoting in the
    // statements of openEmpty().
    if (onPostgres())
        base = QStringLiteral("bench_") + base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    QSqlDatabase db = openEmpty(name, base, dir.path());
    DBHandler handler;
    if (!handler.createSQLiteTablesOnConnection(db) || !handler.preloadTablesOnConnection(db) || !fill(db))
        qFatal("benchmark database not built");
    // As the program's opener leaves a database it opens: no benchmark's
    // first list read builds the indexes of a user's database.
    DBHandler::ensureHelpfulIndexes(db);
    SqlDialect::tuneForReads(db);
    return db;
}

bool BenchDatabase::readyForReads(QSqlDatabase db)
{
    // The page cache and file mapping the program's opener gives a file.
    SqlDialect::tuneForReads(db);
    // Run directly: PostgreSQL cannot prepare it.
    QSqlQuery analyze(db);
    if (onPostgres() && !analyze.exec(QStringLiteral("analyze"))) {
        qWarning("analyze: %s", qPrintable(analyze.lastError().text()));
        return false;
    }
    return true;
}

QVariant BenchDatabase::value(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

bool BenchDatabase::exec(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool BenchDatabase::addTask(QSqlDatabase db, const QString &uid, const QString &project, const QString &parent)
{
    // The uid is bound twice, as uid and as name. A null QVariant is what binds as SQL NULL; an
    // empty string would be stored as a value.
    return exec(db, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                {uid, uid, project, parent.isEmpty() ? QVariant(QVariant::String) : parent});
}

// Subtasks hang on earlier rows; every seventh task has a review date
// around today.
bool BenchDatabase::addBigProject(QSqlDatabase db, const QString &projectUID)
{
    // One transaction covers all 3,006 rows; without it SQLite would commit after each insert.
    if (!db.transaction())
        return false;
    bool ok = exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                   {projectUID, QStringLiteral("Big project")});
    for (int i = 0; ok && i < 5; ++i) {
        ok = exec(db, QStringLiteral("insert into aiprojects (uid, name, super_uid, colorder) values (?, ?, ?, ?)"),
                  {projectUID + QString::number(i), QStringLiteral("Part %1").arg(i), projectUID, i});
    }
    // Prepared once and run for each task: after exec() the next addBindValue() starts again at
    // the first placeholder, so the values below must keep the order of the column list.
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, super_uid, review_dt, "
                                  "completed_dt, comment, created_dt) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; ok && i < 3000; ++i) {
        // Parents have lower numbers, so they are already stored. Tasks 1200 to 2099 hang on 0 to
        // 899, and 2100 to 2499 on 1200 to 1599, which makes a third level: task 1250 goes under
        // big-50 and task 2150 under big-1250. The others have no parent.
        QVariant super(QVariant::String);
        if (i >= 1200 && i < 2100)
            super = QStringLiteral("big-%1").arg(i - 1200);
        else if (i >= 2100 && i < 2500)
            super = QStringLiteral("big-%1").arg(i - 900);
        const QString project = i % 30 == 29 && super.isNull() ? projectUID + QString::number(i % 5) : projectUID;
        // For multiples of 7, i % 21 is 0, 7 or 14, so reviews fall 10 or 3 days ago or 4 days
        // ahead.
        const QVariant review = i % 7 == 0 ? QVariant(stored(today(i % 21 - 10, QTime(9, 0)))) : QVariant(QVariant::String);
        const QVariant completed = i >= 2500 ? QVariant(stored(today(-(i % 400), QTime(17, 0)))) : QVariant(QVariant::String);
        // The minus applies before the remainder, which C++ then keeps at 0 or below: task 1234
        // was created 234 days ago, and none in the future.
        for (const QVariant &value : {QVariant(QStringLiteral("big-%1").arg(i)), QVariant(project),
                                      QVariant(QStringLiteral("Big task %1").arg(i)), QVariant(i % 4), super, review,
                                      completed, QVariant(QStringLiteral("Note of big task %1.").arg(i)),
                                      QVariant(stored(today(-i % 500, QTime(0, 0))))})
            insert.addBindValue(value);
        ok = insert.exec();
    }
    return ok && db.commit();
}

QString BenchDatabase::richNotesUpTo(QSqlDatabase db, int bytes)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("select comment from aiitems where comment like '<%' order by uid"));
    QStringList notes;
    QString body;
    while (body.size() < bytes && query.next()) {
        notes << query.value(0).toString();
        body += notes.last();
    }
    if (notes.isEmpty())
        notes << QStringLiteral("<p>no rich notes</p>");
    // Still short here means that every note has been read. Whole notes are added, so the text can
    // pass the limit: notes of 300 and 500 characters with a limit of 1000 give 800, then 1100.
    // The loop ends because the query's pattern matches no empty note.
    for (int i = 0; body.size() < bytes; ++i)
        body += notes.at(i % notes.size());
    return body;
}

qint64 BenchDatabase::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident size in pages, hence the factor. A missing field
    // reads as an empty array and converts to 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

ListModelRequest BenchDatabase::openList(const QString &list)
{
    ListModelRequest request;
    request.list = list;
    request.authenticationLevel = 99;
    request.inPlaceSubfolders = 3;
    return request;
}
