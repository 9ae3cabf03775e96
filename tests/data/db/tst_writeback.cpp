// The write-back of a long transaction's pages while it runs: it works on
// the descriptor SQLite holds for the file, so the transaction keeps its
// lock against other processes however long the write-back lives, and the
// commit stores everything; a database without a file of its own (in
// memory, or on a server) is left alone.

#include "data/db/writeback.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// Whether another process may begin writing to the file now.
bool anotherProcessMayWrite(const QString &file)
{
    QProcess sqlite3;
    sqlite3.start(QStringLiteral("sqlite3"), {file, QStringLiteral("begin immediate; rollback;")});
    return sqlite3.waitForFinished() && sqlite3.exitStatus() == QProcess::NormalExit && sqlite3.exitCode() == 0;
}

bool exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql);
}

} // namespace

class TestWriteBack : public QObject
{
    Q_OBJECT

private slots:
    void transactionKeepsItsLockAndCommitsWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tasks.tdb"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("WRITING"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(exec(db, QStringLiteral("create table rows (text)")));
        QVERIFY(anotherProcessMayWrite(file));

        QVERIFY(db.transaction());
        QVERIFY(exec(db, QStringLiteral("insert into rows values ('first')")));
        // The file and its journal.
        const int descriptors = openDescriptors();
        {
            WriteBack writeBack(db);
            QCOMPARE(openDescriptors(), descriptors);
            // Bigger than the page cache, so pages reach the file meanwhile.
            QSqlQuery insert(db);
            QVERIFY(insert.prepare(QStringLiteral("insert into rows values (?)")));
            for (int i = 0; i < 20000; ++i) {
                insert.addBindValue(QString(500, QLatin1Char('a' + i % 26)));
                QVERIFY(insert.exec());
            }
            QTRY_VERIFY(writeBack.writeOuts() > 0);
            QVERIFY(!anotherProcessMayWrite(file));
        }
        QCOMPARE(openDescriptors(), descriptors);
        QVERIFY(!anotherProcessMayWrite(file));
        QVERIFY(db.commit());
        QVERIFY(anotherProcessMayWrite(file));

        QProcess sqlite3;
        sqlite3.start(QStringLiteral("sqlite3"), {file, QStringLiteral("select count(*) from rows")});
        QVERIFY(sqlite3.waitForFinished());
        QCOMPARE(QString::fromUtf8(sqlite3.readAllStandardOutput()).trimmed(), QStringLiteral("20001"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("WRITING"));
    }

    void databaseWithoutAFileIsLeftAlone()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MEMORY"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        const int descriptors = openDescriptors();
        QVERIFY(db.transaction());
        {
            WriteBack writeBack(db);
            QVERIFY(exec(db, QStringLiteral("create table rows (text)")));
        }
        QVERIFY(db.commit());
        QCOMPARE(openDescriptors(), descriptors);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("MEMORY"));
    }
};

QTEST_MAIN(TestWriteBack)
#include "tst_writeback.moc"
