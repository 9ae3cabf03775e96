// Makes a new database file in a loop until it is killed, or checks the
// file such a kill left behind: either it holds no tables yet, so the
// next create makes it whole, or it holds the tables with every built-in
// project.
//
//   tst_createcrash_helper FILE             creates until killed
//   tst_createcrash_helper --rounds N FILE  creates N times, then ends
//   tst_createcrash_helper --check FILE     exit 0 when the file is sound
//   tst_createcrash_helper --breaks         what the checker must refuse

#include "data/db/preferencesdbhandlerlocal.h"
#include "tests/data/crash/crashdatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QVariant>

namespace {

using namespace CrashDatabase;

const char *const kBreaks[] = {
    "delete from aiprojects where uid = 'GLOBAL DELETED'",
    "drop table aiprojects",
};

// Each round makes the file anew; a file a kill left is made whole first.
int write(const QString &path, int rounds)
{
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        if (!PreferencesDBHandlerLocal().createDatabaseWithPath(path)) {
            say(QStringLiteral("the database was not made"));
            return NotWritten;
        }
        if (rounds < 0 || round + 1 < rounds)
            QFile::remove(path);
    }
    return Sound;
}

QStringList problems(QSqlDatabase db, QString *summary)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma integrity_check")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok"))
        return {QStringLiteral("the file fails its integrity check")};
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master where name = 'aiitems'")) || !query.next())
        return {QStringLiteral("the file's tables cannot be read")};
    if (query.value(0).toInt() == 0) {
        *summary = QStringLiteral("no tables yet");
        return {};
    }
    if (!query.exec(QStringLiteral("select count(*) from aiprojects where uid in ('GLOBAL INBOX', "
                                   "'GLOBAL COMPLETED', 'GLOBAL DELETED')"))
        || !query.next() || query.value(0).toInt() != 3)
        return {QStringLiteral("the tables are there without every built-in project")};
    *summary = QStringLiteral("tables and built-in projects");
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    return CrashDatabase::run(argc, argv, {write, problems, CrashDatabase::statements(kBreaks)});
}
