// Makes new databases one after another until it is killed, or checks the
// file such a kill left: no tables at all, or tables with the three
// built-in projects (a file with tables alone would only be upgraded by
// the next open, and stay without them).
//
//   tst_newdbcrash_helper FILE             makes databases until killed
//   tst_newdbcrash_helper --rounds N FILE  makes N, then ends
//   tst_newdbcrash_helper --check FILE     exit 0 when the file is sound
//   tst_newdbcrash_helper --breaks         what the checker must refuse

#include "data/db/kddbhelper.h"
#include "tests/data/crash/crashdatabase.h"

#include <QFile>
#include <QSqlQuery>

namespace {

using namespace CrashDatabase;

const QStringList kBuiltIn = {QStringLiteral("GLOBAL INBOX"), QStringLiteral("GLOBAL COMPLETED"),
                              QStringLiteral("GLOBAL DELETED")};

void removeFile(const QString &path)
{
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

void closeMaster()
{
    QSqlDatabase::database(KDDBHelper::masterConnectionName(), false).close();
    QSqlDatabase::removeDatabase(KDDBHelper::masterConnectionName());
}

int write(const QString &path, int rounds)
{
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        removeFile(path);
        if (!openAsTheProgramDoes(path))
            return NotOpened;
        closeMaster();
    }
    return Sound;
}

QStringList problems(QSqlDatabase db, QString *summary)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table'")) || !query.next())
        return {QStringLiteral("the tables cannot be listed")};
    if (query.value(0).toInt() == 0) {
        *summary = QStringLiteral("no tables");
        return {};
    }
    QStringList missing;
    for (const QString &uid : kBuiltIn) {
        query.prepare(QStringLiteral("select count(*) from aiprojects where uid = ?"));
        query.addBindValue(uid);
        if (!query.exec() || !query.next() || query.value(0).toInt() != 1)
            missing << QStringLiteral("the built-in project %1 is missing").arg(uid);
    }
    *summary = QStringLiteral("tables with the built-in projects");
    return missing;
}

}

int main(int argc, char **argv)
{
    Writer writer;
    writer.write = write;
    writer.problems = problems;
    writer.breaks = QStringList{QStringLiteral("delete from aiprojects where uid = 'GLOBAL INBOX'")};
    return run(argc, argv, writer);
}
