// Rows that arrive from elsewhere, on both engines: what an update and an
// insert write, the tables and columns nothing may reach, the share end,
// the local edit that waits to be pushed, a record refused half-way, and
// links stored as they come that the lists must still build over.

#include "data/db/arrivingrows.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "tests/data/projectlistfixture.h"
#include "tests/support/testdatabase.h"

#include <QSqlRecord>
#include <QtTest>

namespace {

QSqlDatabase openSchema(const QString &engine)
{
    QSqlDatabase db = TestDatabase::openEmpty(engine);
    DBHandler().createSQLiteTablesOnConnection(db);
    return db;
}

// Every row of the table as text, in id order, null shown as "<null>".
QStringList rowsOf(QSqlDatabase db, const QString &table, const QString &columns)
{
    QStringList rows;
    QSqlQuery query = TestDatabase::run(db, QStringLiteral("select %1 from %2 order by id").arg(columns, table));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

int countOf(QSqlDatabase db, const QString &table)
{
    return TestDatabase::scalar(db, QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

}

class TstArrivingRows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void rowIsWrittenByTheColumnRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QStringList>("rows");
        const QString task = QStringLiteral("id|uid|name|start_dt|repeat|priority|comment");
        const QStringList engines = TestDatabase::engines();
        for (const QString &engine : engines) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(engine + ": " + name)) << engine;
            };
            row("update overwrites named columns only, never id")
                << QVariantMap{{"uid", "T1"}, {"id", 99}, {"userdbname", "other"}, {"name", "renamed"}, {"priority", 3}}
                << task << QStringList{"1|T1|renamed|2026-01-02|weekly|3|kept"};
            row("new uid is inserted") << QVariantMap{{"uid", "T2"}, {"id", 99}, {"name", "new"}, {"priority", 2}}
                                       << task
                                       << QStringList{"1|T1|local|2026-01-02|weekly|1|kept",
                                                      "2|T2|new|<null>|<null>|2|<null>"};
            row("empty date is null, empty name is empty text")
                << QVariantMap{{"uid", "T1"}, {"name", ""}, {"start_dt", ""}, {"comment", QVariant()}} << task
                << QStringList{"1|T1||<null>|weekly|1|"};
            row("repeat pattern fills repeat") << QVariantMap{{"uid", "T1"}, {"name", "x"}, {"repeatpattern", "daily"}}
                                               << task << QStringList{"1|T1|x|2026-01-02|daily|1|kept"};
            row("quotes and statements are stored as text")
                << QVariantMap{{"uid", "T1"}, {"name", "'); drop table aiitems; --"}, {"comment", "it's"}} << task
                << QStringList{"1|T1|'); drop table aiitems; --|2026-01-02|weekly|1|it's"};
            row("unknown column writes nothing") << QVariantMap{{"uid", "T1"}, {"name", "x"}, {"nosuchcolumn", "1"}}
                                                 << task << QStringList{"1|T1|local|2026-01-02|weekly|1|kept"};
            row("two members are no row") << QVariantMap{{"uid", "T1"}, {"name", "x"}} << task
                                          << QStringList{"1|T1|local|2026-01-02|weekly|1|kept"};
            row("empty number") << QVariantMap{{"uid", "T1"}, {"name", "n"}, {"progresspercent", ""}}
                                << QStringLiteral("uid|name") << QStringList{"T1|n"};
        }
    }

    void rowIsWrittenByTheColumnRules()
    {
        QFETCH(QString, engine);
        QFETCH(QVariantMap, row);
        QFETCH(QString, columns);
        QFETCH(QStringList, rows);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name, start_dt, repeat, priority, comment) "
                                             "values ('T1', 'local', '2026-01-02', 'weekly', 1, 'kept')"));
        bool committed = false;
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiitems"), {row}, [&] { committed = true; }),
                 ArrivingRows::Result::Written);
        QVERIFY(committed);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QString(columns).replace('|', ',')), rows);
        QCOMPARE(countOf(db, QStringLiteral("aisynclog")), 0);
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 0);
    }

    void attachmentArrivesPercentEncoded_data() { addEngineRows(); }

    void attachmentArrivesPercentEncoded()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        const QVariantMap row{{"uid", "A1"}, {"itemuid", "T1"}, {"attachment", "aGk%2Beg%3D%3D"}, {"link", "/tmp/fifo"}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiattachments"), {row}), ArrivingRows::Result::Written);
        QCOMPARE(rowsOf(db, QStringLiteral("aiattachments"), QStringLiteral("uid, attachment, link")),
                 QStringList{"A1|aGk+eg==|/tmp/fifo"});
    }

    // Nothing outside the synchronised tables is written, whatever the name.
    void otherTablesAreNotWritten_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        for (const QString &engine : TestDatabase::engines()) {
            for (const char *table : {"aiconfig", "aisync", "aisyncdispatch", "aisynclog", "sqlite_master", "AIITEMS",
                                      "aiitems; delete from aiprojects"})
                QTest::newRow(qPrintable(engine + ": " + table)) << engine << QString::fromLatin1(table);
        }
    }

    void otherTablesAreNotWritten()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QSqlDatabase db = openSchema(engine);
        const QStringList tables{"aiconfig", "aisync", "aisyncdispatch", "aisynclog", "aiitems", "aiprojects"};
        const auto snapshot = [&] {
            QStringList rows;
            for (const QString &other : tables)
                rows += rowsOf(db, other, QStringLiteral("*"));
            return rows;
        };
        const QStringList before = snapshot();
        const QVariantMap row{{"uid", "X"}, {"id", 1}, {"name", "x"}, {"success", "x"}, {"action", "x"}, {"tablename", "x"}};
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        QCOMPARE(rows.write(table, {row}), ArrivingRows::Result::Written);
        QCOMPARE(rows.remove(table, QStringLiteral("X")), ArrivingRows::Result::Written);
        QCOMPARE(snapshot(), before);
    }

    // A removal: sorting rows go without a test, another record by its uid.
    void removalDeletesTheRecord_data() { addEngineRows(); }

    void removalDeletesTheRecord()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitemsorting (uid, itemuid) values ('S', 'a'), ('S', 'b'), ('s', 'c')"));
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values ('T', 't'), ('t', 'u')"));
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        QCOMPARE(rows.remove(QStringLiteral("aiitemsorting"), QStringLiteral("S")), ArrivingRows::Result::Written);
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("T")), ArrivingRows::Result::Written);
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("missing")), ArrivingRows::Result::Written);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitemsorting"), QStringLiteral("uid, itemuid")), QStringList{"s|c"});
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QStringLiteral("uid")), QStringList{"t"});
        QVERIFY(rows.uidExists(QStringLiteral("aiitems"), QStringLiteral("t")));
        QVERIFY(!rows.uidExists(QStringLiteral("aiitems"), QStringLiteral("T")));
        QVERIFY(!rows.uidExists(QStringLiteral("aiconfig"), QStringLiteral("t")));
    }

    // A member row marked removed ends the share of a project another user
    // shared: it leaves with its tasks and their links; an own project stays.
    void shareEndRemovesSharedProject_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("informonprogress");
        QTest::addColumn<int>("left");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::newRow(qPrintable(engine + ": shared")) << engine << "owner@example.org" << 0;
            QTest::newRow(qPrintable(engine + ": own")) << engine << "" << 1;
        }
    }

    void shareEndRemovesSharedProject()
    {
        QFETCH(QString, engine);
        QFETCH(QString, informonprogress);
        QFETCH(int, left);
        QSqlDatabase db = openSchema(engine);
        const int projects = countOf(db, QStringLiteral("aiprojects"));
        TestDatabase::run(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress) values ('P', 'p', ?)"),
                          {informonprogress});
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, aiprojects_uid) values ('T1', 'P'), ('T2', 'P'), ('U', 'Q')"));
        TestDatabase::run(db, QStringLiteral("insert into aiattachments (uid, itemuid) values ('A1', 'T1'), ('A2', 'U')"));
        TestDatabase::run(db, QStringLiteral("insert into aiitemcontext (uid, itemuid) values ('C1', 'T2'), ('C2', 'U')"));
        TestDatabase::run(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid) values ('PC', 'P')"));
        const QVariantMap member{{"uid", "M"}, {"accessuid", "P"}, {"deleted_flag", 1}, {"ownerdbname", "db"},
                                 {"informonprogress", "x"}, {"email", "me@example.org"}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aisyncmembers"), {member}), ArrivingRows::Result::Written);
        QCOMPARE(countOf(db, QStringLiteral("aiprojects")), projects + left);
        QCOMPARE(countOf(db, QStringLiteral("aiitems")), 1 + 2 * left);
        QCOMPARE(countOf(db, QStringLiteral("aiattachments")), 1 + left);
        QCOMPARE(countOf(db, QStringLiteral("aiitemcontext")), 1 + left);
        QCOMPARE(countOf(db, QStringLiteral("aiprojectcontext")), left);
        QCOMPARE(rowsOf(db, QStringLiteral("aisyncmembers"), QStringLiteral("uid, accessuid, deleted_flag, email")),
                 QStringList{"M|P|1|me@example.org"});
        QCOMPARE(countOf(db, QStringLiteral("aisynclog")), 0);
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 0);
    }

    // What waits to be pushed is newer than what arrives for it.
    void queuedLocalEditIsKept_data() { addEngineRows(); }

    void queuedLocalEditIsKept()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values ('T1', 'local'), ('T2', 'other')"));
        QVERIFY(KDDBHelper::appendDispatchRow(db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T1")));
        ArrivingRows rows(db, ArrivingRows::cloudRules());
        bool committed = false;
        const QVariantList arriving{QVariantMap{{"uid", "T1"}, {"name", "cloud"}, {"priority", 1}},
                                    QVariantMap{{"uid", "T2"}, {"name", "cloud"}, {"priority", 1}}};
        QCOMPARE(rows.write(QStringLiteral("aiitems"), arriving, [&] { committed = true; }),
                 ArrivingRows::Result::HeldBack);
        QVERIFY(committed);
        QCOMPARE(rows.remove(QStringLiteral("aiitems"), QStringLiteral("T1")), ArrivingRows::Result::HeldBack);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitems"), QStringLiteral("uid, name")), (QStringList{"T1|local", "T2|cloud"}));
        QCOMPARE(countOf(db, QStringLiteral("aisyncdispatch")), 1);
    }

    // A record is one transaction: a row refused after another was written
    // takes that one back, and nothing hears of a commit.
    void refusedRowTakesTheRecordBack_data() { addEngineRows(); }

    void refusedRowTakesTheRecordBack()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = openSchema(engine);
        TestDatabase::run(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, results) values ('P', 'T', 'old')"));
        if (TestDatabase::isPostgres(engine)) {
            TestDatabase::run(db, QStringLiteral("create function refuse() returns trigger as $$ begin "
                                                 "raise exception 'refused'; end $$ language plpgsql"));
            TestDatabase::run(db, QStringLiteral("create trigger refuse before insert on aiitemprogress for each row "
                                                 "when (new.results = 'bad') execute function refuse()"));
        } else {
            TestDatabase::run(db, QStringLiteral("create trigger refuse before insert on aiitemprogress "
                                                 "when new.results = 'bad' begin select raise(abort, 'refused'); end"));
        }
        const QVariantList arriving{QVariantMap{{"uid", "P"}, {"itemuid", "T"}, {"results", "new"}},
                                    QVariantMap{{"uid", "Q"}, {"itemuid", "T"}, {"results", "bad"}}};
        bool committed = false;
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write(QStringLiteral("aiitemprogress"), arriving, [&] { committed = true; }),
                 ArrivingRows::Result::Failed);
        QVERIFY(!committed);
        QCOMPARE(rowsOf(db, QStringLiteral("aiitemprogress"), QStringLiteral("uid, results")), QStringList{"P|old"});
    }

    // Parents that loop are stored as they come (refusing them would make
    // the two sides differ); the list, the library and its counts still build.
    void loopingLinksStillBuild_data() { addEngineRows(); }

    void loopingLinksStillBuild()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(", ")));
        ArrivingRows rows(fx.db, ArrivingRows::cloudRules());
        const auto project = [](const char *uid, const char *parent) {
            return QVariantMap{{"uid", uid}, {"name", uid}, {"super_uid", parent}, {"type", "P"}};
        };
        const auto task = [](const char *uid, const char *parent) {
            return QVariantMap{{"uid", uid}, {"name", uid}, {"super_uid", parent}, {"aiprojects_uid", "X"},
                               {"priority", 1}};
        };
        for (const QVariantMap &row : {project("X", "Y"), project("Y", "X"), project("Z", "Z")})
            QCOMPARE(rows.write(QStringLiteral("aiprojects"), {row}), ArrivingRows::Result::Written);
        for (const QVariantMap &row : {task("A", "B"), task("B", "A"), task("C", "C"), task("D", "")})
            QCOMPARE(rows.write(QStringLiteral("aiitems"), {row}), ArrivingRows::Result::Written);
        QCOMPARE(fx.rows("select uid, super_uid from aiitems order by uid"),
                 (QStringList{"A|B", "B|A", "C|C", "D|"}));

        const auto list = modelOf(listOf(QStringLiteral("X")), fx.db);
        QVERIFY(list);
        QVERIFY(outline(*list).join(' ').contains(QLatin1String("D")));
        for (const auto type : {ProjectListModel::ProjectTree, ProjectListModel::FocusTree}) {
            const auto library = libraryModel(fx.db, type);
            QVERIFY(library->rowCount() > 0);
            for (int row = 0; row < library->rowCount(); ++row)
                library->index(row, ProjectListModel::CountColumn).data();
        }
    }
};

QTEST_MAIN(TstArrivingRows)
#include "tst_arrivingrows.moc"
