// Another program that holds a database file for writing: it takes the
// file's write lock, writes a row, says "held" and keeps the lock until a
// line or the end of its input comes; then it rolls back and ends.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    int status = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && query.exec(QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) values "
                                         "('held', 'UPDATE', 'aiitems', '2026-01-01 00:00:00 +0000')"))) {
            std::fputs("held\n", stdout);
            std::fflush(stdout);
            QTextStream(stdin).readLine();
            query.exec(QStringLiteral("ROLLBACK"));
            status = 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return status;
}
