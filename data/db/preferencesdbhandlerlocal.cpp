/*
 * Opens the SQLite file at a path on a named connection and, unless the aiitems table is there
 * already, creates the tables and built-in rows in one transaction. A failed step returns false;
 * once added, the connection stays registered until the next call removes it.
 */
#include "data/db/preferencesdbhandlerlocal.h"

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqltransaction.h"
#include "platform/privatefiles.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kSetupConnection = QStringLiteral("SETUP");
}

PreferencesDBHandlerLocal::PreferencesDBHandlerLocal(QObject *parent)
    : QObject(parent)
{
}

bool PreferencesDBHandlerLocal::createDatabaseWithPath(const QString &path)
{
    // A connection left by an earlier call may point to another file. It is fetched without being
    // opened, and the temporary handle is gone before the removal.
    if (QSqlDatabase::contains(kSetupConnection)) {
        QSqlDatabase::database(kSetupConnection, false).close();
        QSqlDatabase::removeDatabase(kSetupConnection);
    }
    if (!KDDBHelper::isDatabaseFileOrEmpty(path)) {
        kdDebug() << "DB open error: not a database file";
        return false;
    }
    // The driver would make a new file readable by everyone.
    PrivateFiles::makeFile(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetupConnection);
    db.setDatabaseName(path);
    if (!db.open()) {
        kdDebug() << "DB open error:" << db.lastError();
        return false;
    }

    // SQLite can open a file without reading it, so this first query is what shows whether it
    // holds a database.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE name='aiitems'"))) {
        // Not a database file: leave it exactly as it is.
        kdDebug() << "DB probe error:" << probe.lastError();
        return false;
    }
    const bool hasTables = probe.next();
    probe.finish();
    if (hasTables)
        return true;

    // One transaction: a file never holds the tables without the built-in rows.
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    DBHandler handler;
    return transaction.isActive() && handler.createSQLiteTablesOnConnection(db)
           && handler.preloadTablesOnConnection(db) && transaction.commit();
}
