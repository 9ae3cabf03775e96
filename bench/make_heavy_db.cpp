// make_heavy_db OUT.tdb [seed]: writes the heavy-user SQLite database, by
// default the heavy user's own (HeavyUserDatabase::kHeavyUserSeed).

#include "bench/heavydb.h"
#include "data/db/dbhandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool seedOk = true;
    // toUInt() clears seedOk when the text is not an unsigned number; without the argument it
    // stays true and the default seed is used.
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt(&seedOk) : HeavyUserDatabase::kHeavyUserSeed;
    if (args.size() < 2 || args.size() > 3 || !seedOk) {
        std::fprintf(stderr, "usage: make_heavy_db OUT.tdb [seed]\n");
        return 2;
    }
    const QString path = args.at(1);
    // The tables are created from scratch below, so a file from an earlier run goes first.
    QFile::remove(path);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(path);
        if (db.open()) {
            // generate() expects the tables and the built-in rows, so both calls come before it.
            DBHandler handler;
            handler.createSQLiteTablesOnConnection(db);
            handler.preloadTablesOnConnection(db);
            ok = HeavyUserDatabase::generate(db, seed);
        }
        db.close();
    }
    // Called after the block has ended, because Qt wants no handle or query left on a connection
    // being removed.
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    if (!ok) {
        std::fprintf(stderr, "make_heavy_db: writing %s failed\n", qPrintable(path));
        return 1;
    }
    std::printf("%s written (seed %u)\n", qPrintable(path), seed);
    return 0;
}
