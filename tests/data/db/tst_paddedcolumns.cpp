// The fixed-width text columns (char(n)) read back as they were written on
// both engines, although the server pads them with blanks to their width:
// a task's, a context's and a context link's type and a project's publish
// flag, empty or shorter than the width, in what the lists show and in the
// rows that go out (the cloud push, a template); and padding that arrives
// from a sender on the server is not stored.

#include "data/db/arrivingrows.h"
#include "data/db/paddedcolumns.h"
#include "data/db/pushqueue.h"
#include "data/db/templaterows.h"
#include "tests/data/projectlistfixture.h"
#include "tests/support/testdatabase.h"

#include <QSqlRecord>
#include <QtTest>

namespace {

// The uid of the fixture's record of the table.
QString uidIn(const QString &table)
{
    static const QHash<QString, QString> uids{{"aiitems", "T"}, {"aicontexts", "C"}, {"aiitemcontext", "L"},
                                              {"aiprojects", "P"}};
    return uids.value(table);
}

// A project, a context, a task of the project linked to the context; the
// column under test holds value, the others a letter.
QSqlDatabase fixture(const QString &engine, const QString &table, const QString &value)
{
    QSqlDatabase db = TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns);
    const auto of = [&](const QString &name) { return table == name ? value : QStringLiteral("1"); };
    TestDatabase::run(db, "insert into aiprojects (uid, name, type, publish_flag) values ('P', 'Garden', 'P', ?)",
                      {of("aiprojects")});
    TestDatabase::run(db, "insert into aicontexts (uid, subject, type) values ('C', 'Home', ?)", {of("aicontexts")});
    TestDatabase::run(db, "insert into aiitems (uid, name, aiprojects_uid, type) values ('T', 'Task', 'P', ?)",
                      {of("aiitems")});
    TestDatabase::run(db, "insert into aiitemcontext (uid, itemuid, contextuid, type) values ('L', 'T', 'C', ?)",
                      {of("aiitemcontext")});
    return db;
}

// The value as the program shows it: the task list, the library's
// contexts and projects, the task's context chips.
QString shown(QSqlDatabase db, const QString &table)
{
    if (table == QLatin1String("aiitems")) {
        const auto tasks = modelOf(listOf(QStringLiteral("P")), db);
        const QModelIndex task = tasks->indexForUID(QStringLiteral("T"));
        return tasks->index(task.row(), ActionModel::TypeColumn, task.parent()).data().toString();
    }
    if (table == QLatin1String("aicontexts"))
        return libraryValue(*libraryModel(db, ProjectListModel::ContextTree), "C", ProjectListModel::CategoryColumn);
    if (table == QLatin1String("aiprojects"))
        return libraryValue(*libraryModel(db, ProjectListModel::ProjectTree), "P", ProjectListModel::PublishFlagColumn);
    const auto tasks = modelOf(listOf(QStringLiteral("P")), db);
    return tasks->getContextRACIUIDListForItemUID(QStringLiteral("T"), QStringLiteral("ALL")).value(0).value(1);
}

}

class TstPaddedColumns : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void fixedWidthColumnsAreKnown()
    {
        QVERIFY(PaddedColumns::isPadded("aiitems", "type"));
        QVERIFY(PaddedColumns::isPadded("aiprojects", "PUBLISH_FLAG"));
        QVERIFY(PaddedColumns::isPadded("aiitemsorting", "aitype"));
        QVERIFY(!PaddedColumns::isPadded("aiitems", "name"));
        QVERIFY(!PaddedColumns::isPadded("aiitems", "task_type"));
        QVERIFY(!PaddedColumns::isPadded("aiconfig", "value"));
        QCOMPARE(PaddedColumns::asWritten("aiitems", "type", QStringLiteral("  ")), QVariant(QString()));
        QCOMPARE(PaddedColumns::asWritten("aiitems", "name", QStringLiteral("a ")), QVariant(QStringLiteral("a ")));
        QVERIFY(PaddedColumns::asWritten("aiitems", "type", QVariant(QVariant::String)).isNull());
    }

    // A sender that read the server's padding passes it on; it is not kept.
    void arrivingPaddingIsNotKept_data() { addEngineRows(); }

    void arrivingPaddingIsNotKept()
    {
        QFETCH(QString, engine);
        QSqlDatabase db = TestDatabase::openWithTables(engine, TestDatabase::Rows::None);
        const QVariantMap task{{"uid", "T"}, {"name", "Task"}, {"priority", 1}, {"type", " "}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write("aiitems", {task}), ArrivingRows::Result::Written);
        const QVariantMap project{{"uid", "P"}, {"name", "Garden"}, {"publish_flag", "1   "}};
        QCOMPARE(ArrivingRows(db, ArrivingRows::cloudRules()).write("aiprojects", {project}),
                 ArrivingRows::Result::Written);
        QCOMPARE(TestDatabase::scalar(db, "select length(type) from aiitems").toInt(), 0);
        QCOMPARE(TestDatabase::scalar(db, "select length(publish_flag) from aiprojects").toInt(), 1);
    }

    void writtenValueReadsBack_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        // Each with a value it may hold that is not empty.
        const QList<QStringList> columns{{"aiitems", "type", "x"},
                                         {"aicontexts", "type", "P"},
                                         {"aiitemcontext", "type", "R"},
                                         {"aiprojects", "publish_flag", "1"}};
        for (const QString &engine : TestDatabase::engines()) {
            for (const QStringList &column : columns) {
                for (const QString &value : {QString(""), column.at(2)}) {
                    const QByteArray name = (column.at(0) + '.' + column.at(1) + " '" + value + "'").toUtf8();
                    engineRow(engine, name.constData()) << column.at(0) << column.at(1) << value;
                }
            }
        }
    }

    void writtenValueReadsBack()
    {
        QFETCH(QString, engine);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QSqlDatabase db = fixture(engine, table, value);
        QCOMPARE(shown(db, table), value);
        const QVector<QSqlRecord> pushed = PushQueue::recordRows(db, table, uidIn(table));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().value(column).toString(), value);
        for (const TemplateRows::Table *carried : {&TemplateRows::projects(), &TemplateRows::tasks()}) {
            if (carried->name != table)
                continue;
            TemplateRows::RowReader reader(db);
            QCOMPARE(reader.selectByUid(*carried, {column}, uidIn(table)).value(column).toString(), value);
        }
    }
};

QTEST_MAIN(TstPaddedColumns)
#include "tst_paddedcolumns.moc"
