// Field writes of the task model and the change-log and push-queue rows
// they leave.

#include "tests/data/actionmodelfixture.h"

#include "data/db/sqltransaction.h"
#include "tests/data/recordingdispatcher.h"
#include "data/pickers/contextmodel.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

const QString P = QStringLiteral("P");

// Returns the first column of the first row. A failing statement and an empty result both give an
// invalid QVariant, so a test that expects no value cannot tell the two apart.
QVariant valueOf(const TaskFixture &fx, const QString &sql)
{
    QSqlQuery query(fx.db);
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}

// Project P with tasks A, B and C.
std::unique_ptr<ActionModel> threeTasks(TaskFixture &fx)
{
    // All three tasks start with priority 1 and the comment "note". Other tests write these same
    // values again to prove that nothing is logged, so changing them here changes what those tests
    // prove. Rows added through the fixture leave no log rows, and so the tests can compare the
    // whole log.
    fx.addProject(P, QStringLiteral("Garden"));
    for (const QString &uid : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        fx.addTask(uid, P, {{QStringLiteral("priority"), 1}, {QStringLiteral("comment"), QStringLiteral("note")}});
    return modelOf(listOf(P), fx.db);
}

// The row is looked up by uid on every call, because a plain QModelIndex is not meant to be kept
// across changes of the model. An invalid index has an invalid sibling, so a failed lookup stays
// invalid.
QModelIndex cell(const ActionModel &model, const QString &uid, int column)
{
    const QModelIndex row = model.indexForUID(uid);
    return row.sibling(row.row(), column);
}

} // namespace

// Most tests follow one path: threeTasks fills the database and opens the list, the model writes,
// and then the stored field, the change log aisynclog and the push queue aisyncdispatch are
// compared. The log is compared as a whole and in order, so a write added in the middle of a test
// also changes its later expectations.
class TstActionModelWrites : public QObject
{
    Q_OBJECT

private slots:
    // This runs after every data row, when the function's model and fixture have been destroyed.
    void cleanup() { TestDatabase::closeAll(); }

    void fieldNames();
    void setDataStoresNumberAndLogsOnce_data();
    void setDataStoresNumberAndLogsOnce();
    void setDataValueForms_data() { addEngineRows(); }
    void setDataValueForms();
    void unchangedWriteLogsNothing_data() { addEngineRows(); }
    void unchangedWriteLogsNothing();
    void failedWriteIsNotLogged_data() { addEngineRows(); }
    void failedWriteIsNotLogged();
    void callerColumnsAreChecked_data();
    void callerColumnsAreChecked();
    void datesAreStoredAsUTC_data() { addEngineRows(); }
    void datesAreStoredAsUTC();
    void listWritesLogEachUID_data() { addEngineRows(); }
    void listWritesLogEachUID();
    void projectMoveCopiesMarker_data() { addEngineRows(); }
    void projectMoveCopiesMarker();
    void completionAndDeletion_data() { addEngineRows(); }
    void completionAndDeletion();
    void anEditSignalsOnce_data();
    void anEditSignalsOnce();
    void changesReachSyncOnlyWhenCommitted_data();
    void changesReachSyncOnlyWhenCommitted();
};

void TstActionModelWrites::fieldNames()
{
    // The numbers are written out here instead of the enum names, so moving a column makes this
    // test fail.
    QCOMPARE(ActionModel::getColumnIndexForField(QStringLiteral("priority")), 4);
    // Field names are matched with their case, and an unknown name gives -1.
    QCOMPARE(ActionModel::getColumnIndexForField(QStringLiteral("Priority")), -1);
    QCOMPARE(ActionModel::getFieldNameForColumnIndex(27), QStringLiteral("kanban_uid"));
    // 27 is the last column with a field name. The next number gives an empty text.
    QCOMPARE(ActionModel::getFieldNameForColumnIndex(28), QString());
}

void TstActionModelWrites::setDataStoresNumberAndLogsOnce_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("withController");
    for (const QString &engine : TestDatabase::engines()) {
        // Without a controller a change is still logged, but nothing is queued for pushing.
        QTest::newRow(qPrintable(engine + QStringLiteral(" alone"))) << engine << false;
        QTest::newRow(qPrintable(engine + QStringLiteral(" with controller"))) << engine << true;
    }
}

void TstActionModelWrites::setDataStoresNumberAndLogsOnce()
{
    QFETCH(QString, engine);
    QFETCH(bool, withController);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    KDPrivateCloudSyncController controller;
    if (withController)
        model->setPrivateCloudSyncController(&controller);
    // The spies are there to stay empty: a change of priority must announce neither a new repeat
    // pattern nor a new review date.
    QSignalSpy repeat(model.get(), &ActionModel::repeatPatternChanged);
    QSignalSpy review(model.get(), &ActionModel::reviewDateChanged);

    QVERIFY(model->setData(cell(*model, QStringLiteral("B"), ActionModel::PriorityColumn), 3));

    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("priority")).toInt(), 3);
    // SQLite can keep a text in a number column, and toInt would hide that, so the stored type is
    // asked for. typeof is a function of SQLite, which is why PostgreSQL skips the check.
    if (!fx.isPostgres())
        QCOMPARE(valueOf(fx, QStringLiteral("select typeof(priority) from aiitems where uid='B'")).toString(),
                 QStringLiteral("integer"));
    QCOMPARE(fx.logRows(), QStringList{QStringLiteral("UPDATE|aiitems|B")});
    const QString dts = valueOf(fx, QStringLiteral("select dts from aisynclog")).toString();
    // The time must be written with seconds and the offset +0000, in the form 2024-03-01 08:00:00
    // +0000.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000$")).match(dts).hasMatch(),
        qPrintable(dts));
    // The pattern alone would accept local clock time labelled as UTC. In a zone at +0200 such a
    // text would be two hours off and fail here, while a slow test run still passes.
    QVERIFY(qAbs(KDHelper::sqlStringToDateTime(dts).secsTo(QDateTime::currentDateTime())) < 3600);
    // One edit leaves one queue row at most, and only when a controller is set.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), withController ? 1 : 0);
    if (withController)
        QCOMPARE(valueOf(fx,
                         QStringLiteral("select action || '|' || tablename || "
                                        "'|' || uid from aisyncdispatch")),
                 QVariant(QStringLiteral("UPDATE|aiitems|B")));
    QCOMPARE(repeat.count(), 0);
    QCOMPARE(review.count(), 0);
}

void TstActionModelWrites::setDataValueForms()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    QSignalSpy repeat(model.get(), &ActionModel::repeatPatternChanged);
    QSignalSpy review(model.get(), &ActionModel::reviewDateChanged);
    const QDateTime start(QDate(2024, 3, 10), QTime(9, 15));
    const QString startText = KDHelper::dateTimeToSQLString(start);

    // A task must keep a name, so a null is refused. The refused write also leaves no log row,
    // which the count at the end relies on.
    QVERIFY(!model->setData(cell(*model, QStringLiteral("A"), ActionModel::NameColumn), QVariant()));
    QVERIFY(model->setData(cell(*model, QStringLiteral("A"), ActionModel::StartDateColumn), start));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("start_dt")).toString(), startText);
    // The cell shows the same text as the table, not the QDateTime that was passed in.
    QCOMPARE(cell(*model, QStringLiteral("A"), ActionModel::StartDateColumn).data().toString(), startText);
    // A new start date counts as a change of the repeat pattern. A new review date has its own
    // signal and must leave this count at 1.
    QCOMPARE(repeat.count(), 1);
    QVERIFY(model->setData(cell(*model, QStringLiteral("A"), ActionModel::ReviewDateColumn), start));
    QCOMPARE(review.count(), 1);
    QCOMPARE(repeat.count(), 1);
    // The variant is valid but holds a null string, and the column must then become null.
    QVERIFY(model->setData(cell(*model, QStringLiteral("A"), ActionModel::CommentColumn), QVariant(QString())));
    QVERIFY(fx.taskField(QStringLiteral("A"), QStringLiteral("comment")).isNull());
    // The apostrophe would end a text literal if the value were pasted into the statement, so the
    // name must come back unchanged.
    QVERIFY(model->setData(cell(*model, QStringLiteral("A"), ActionModel::NameColumn), QStringLiteral("it's")));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("name")).toString(), QStringLiteral("it's"));
    // The four rows are those of the start date, the review date, the comment and the name.
    QCOMPARE(fx.logRows().size(), 4);
}

void TstActionModelWrites::unchangedWriteLogsNothing()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    KDPrivateCloudSyncController controller;
    model->setPrivateCloudSyncController(&controller);

    // A setter returns true when the value is already there: true means that the field holds the
    // value, not that something was written.
    QVERIFY(model->setCommentForUID(QStringLiteral("A"), QStringLiteral("note")));
    QVERIFY(model->setPriorityForUID(QStringLiteral("A"), 1));
    // The text "1" counts as equal to the stored number 1, so it is no change either.
    QVERIFY(model->setData(cell(*model, QStringLiteral("A"), ActionModel::PriorityColumn), QStringLiteral("1")));
    // The duration setter takes the value first and the uid second, the other way round from the
    // priority setter. Both are texts here, so swapping them would still compile.
    QVERIFY(model->setDurationForUID(QString(), QStringLiteral("A")));
    // An unknown uid is no error: the call succeeds, and nothing may be logged for a task that
    // does not exist.
    QVERIFY(model->setPriorityForUID(QStringLiteral("no such task"), 2));
    QVERIFY(model->undeleteItem(QStringLiteral("A")));
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 0);

    // The first call changes the comment and is logged. The second finds the new text in place, so
    // a single row remains.
    QVERIFY(model->setCommentForUID(QStringLiteral("A"), QStringLiteral("new")));
    QVERIFY(model->setCommentForUID(QStringLiteral("A"), QStringLiteral("new")));
    QCOMPARE(fx.logRows(), QStringList{QStringLiteral("UPDATE|aiitems|A")});
}

void TstActionModelWrites::failedWriteIsNotLogged()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    KDPrivateCloudSyncController controller;
    model->setPrivateCloudSyncController(&controller);
    // Without its log row a change would never reach a partner: the write
    // is undone.
    QVERIFY(QSqlQuery(fx.db).exec(QStringLiteral("drop table aisynclog")));

    // Both ways of writing must report the failure, the setter by uid and setData.
    QVERIFY(!model->setPriorityForUID(QStringLiteral("A"), 3));
    QVERIFY(!model->setData(cell(*model, QStringLiteral("B"), ActionModel::NameColumn), QStringLiteral("x")));
    // These reads also show that no failed transaction is left open: PostgreSQL refuses further
    // statements in one until it is rolled back.
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("priority")).toInt(), 1);
    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("name")).toString(), QStringLiteral("B"));
    // The model must not show the new name either, or the list and the table would disagree after
    // the failure.
    QCOMPARE(cell(*model, QStringLiteral("B"), ActionModel::NameColumn).data().toString(), QStringLiteral("B"));
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 0);
}

void TstActionModelWrites::callerColumnsAreChecked_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("field");
    for (const QString &engine : TestDatabase::engines()) {
        // The names cover fragments of SQL, a wrong case, an unknown name, and uid, which is a
        // real column that callers may not write. They also become part of the row names, so each
        // has to be different.
        for (const QString &field :
             {QStringLiteral("name='x' --"), QStringLiteral("Name"), QStringLiteral("uid"), QStringLiteral("id"),
              QStringLiteral("nosuch"), QStringLiteral("name=name; drop table aiitems")})
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + field)) << engine << field;
    }
}

void TstActionModelWrites::callerColumnsAreChecked()
{
    QFETCH(QString, engine);
    QFETCH(QString, field);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);

    QVERIFY(!model->setValueForUID(QStringLiteral("A"), field, QStringLiteral("y")));
    // If the first name reached a statement as it is, its comment mark would cut off the condition
    // and every task would be called x. Three tasks with their old names show that the table is
    // there and unchanged.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where name in ('A', 'B', 'C')")), 3);
    QCOMPARE(fx.logRows(), QStringList());
    // The same call with an accepted column has to work, or a setter that refused everything would
    // pass this test.
    QVERIFY(model->setValueForUID(QStringLiteral("A"), QStringLiteral("location"), QStringLiteral("y")));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("location")).toString(), QStringLiteral("y"));
}

void TstActionModelWrites::datesAreStoredAsUTC()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    // Half past midnight local time: the UTC text may lie on another day.
    const QDateTime earlyToday(QDate::currentDate(), QTime(0, 30));
    // The local midnight is the border between the two days counted below.
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));

    QVERIFY(model->setStartDateForUID(earlyToday, QStringLiteral("A")));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("start_dt")).toString(), stored(earlyToday));
    // In a zone at +0200, half past midnight is stored as 22:30 of the day before. The borders
    // must be converted like the value, or the task would be counted for yesterday.
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("start_dt"), midnight, midnight.addDays(1)), 1);
    QCOMPARE(model->getItemCountForTimespan(QStringLiteral("start_dt"), midnight.addDays(-1), midnight), 0);

    // An offset in the text is honoured: 00:30 at +0530 is 19:00 UTC on the day before, which is
    // 29 February because 2024 is a leap year.
    QVERIFY(model->setEndDateForUID(QStringLiteral("2024-03-01 00:30:00 +0530"), QStringLiteral("A")));
    QCOMPARE(model->getDueDateForUID(QStringLiteral("A")), QStringLiteral("2024-02-29 19:00:00 +0000"));
    // A text that is no date is refused, while the invalid QDateTime in the next call clears the
    // field to null.
    QVERIFY(!model->setEndDateForUID(QStringLiteral("tomorrow"), QStringLiteral("A")));
    QVERIFY(model->setEndDateForUID(QDateTime(), QStringLiteral("A")));
    QVERIFY(fx.taskField(QStringLiteral("A"), QStringLiteral("end_dt")).isNull());
}

void TstActionModelWrites::listWritesLogEachUID()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    KDPrivateCloudSyncController controller;
    model->setPrivateCloudSyncController(&controller);
    // The order differs both from the alphabet and from the order of insertion, so the log shows
    // whether the caller's order was kept.
    const QStringList order = {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")};
    const QStringList changes = {QStringLiteral("UPDATE|aiitems|C"), QStringLiteral("UPDATE|aiitems|A"),
                                 QStringLiteral("UPDATE|aiitems|B")};

    // An empty list succeeds and leaves nothing behind. The log compared below must hold only the
    // three rows of the second call.
    QVERIFY(model->setReviewDateForUIDList(QStringLiteral("2024-01-01 10:00:00 +0000"), QStringList()));
    QVERIFY(model->setReviewDateForUIDList(QStringLiteral("2024-01-01 10:00:00 +0000"), order));
    QCOMPARE(fx.logRows(), changes);
    // The push queue gets the whole write's rows, in order.
    QCOMPARE(fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id")),
             changes);
    QVERIFY(model->setDurationForUIDList(QStringLiteral("45"), order));
    // The duration was passed as a text and is read back as a number.
    QCOMPARE(model->getDurationForUID(QStringLiteral("B")).toDouble(), 45.0);
}

void TstActionModelWrites::projectMoveCopiesMarker()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    // The project is inserted column by column, because it needs a marker in informonprogress that
    // the move below is to copy.
    fx.insert(QStringLiteral("aiprojects"),
              {{QStringLiteral("uid"), QStringLiteral("J")},
               {QStringLiteral("name"), QStringLiteral("Joined")},
               {QStringLiteral("informonprogress"), QStringLiteral("owner@x")}});

    QVERIFY(model->setProjectUIDForUID(QStringLiteral("A"), QStringLiteral("J"), false));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("informonprogress")).toString(),
             QStringLiteral("owner@x"));
    // Leaving the project stores an empty text as its uid and clears the copied marker, so the
    // task keeps nothing of the project it left.
    QVERIFY(model->setProjectUIDForUID(QStringLiteral("A"), QString(), false));
    QCOMPARE(fx.taskField(QStringLiteral("A"), QStringLiteral("aiprojects_uid")), QVariant(QStringLiteral("")));
    QVERIFY(fx.taskField(QStringLiteral("A"), QStringLiteral("informonprogress")).isNull());
    // Inform on progress reaches sync partners too.
    QVERIFY(model->setInformOnProgressForUID(QStringLiteral("m"), QStringLiteral("B")));
    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("informonprogress")).toString(), QStringLiteral("m"));
    // Two moves and one direct write make three rows: the marker belongs to the move and is not
    // logged as a change of its own.
    QCOMPARE(fx.logRows().size(), 3);
    QCOMPARE(fx.logRows().last(), QStringLiteral("UPDATE|aiitems|B"));
}

void TstActionModelWrites::completionAndDeletion()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    fx.addTask(QStringLiteral("done"), P,
               {{QStringLiteral("completed_dt"), QStringLiteral("2024-01-01 10:00:00 +0000")}});
    // The flag 2 stands beside the 1 that an ordinary deletion writes, and it too has to count as
    // deleted.
    fx.addTask(QStringLiteral("purged"), P, {{QStringLiteral("deleted_flag"), 2}});

    // The task is already completed, so the call succeeds without writing or logging anything.
    QVERIFY(model->checkAndMarkAsCompleted(QStringLiteral("done")));
    QVERIFY(model->checkAndMarkAsDeleted(QStringLiteral("purged")));
    // Reopening a task that is not completed returns false, whereas undeleteItem returns true for
    // a task that is not deleted.
    QVERIFY(!model->uncompleteItem(QStringLiteral("A")));
    QCOMPARE(fx.logRows(), QStringList());
    // Marking the task as deleted again must not lower the flag from 2 to 1.
    QCOMPARE(fx.taskField(QStringLiteral("purged"), QStringLiteral("deleted_flag")).toInt(), 2);

    QVERIFY(model->uncompleteItem(QStringLiteral("done")));
    QVERIFY(fx.taskField(QStringLiteral("done"), QStringLiteral("completed_dt")).isNull());
    QVERIFY(model->checkAndMarkAsCompleted(QStringLiteral("A")));
    QVERIFY(!fx.taskField(QStringLiteral("A"), QStringLiteral("completed_dt")).isNull());
    // The caller's time is kept but converted to UTC: 08:00 at +0200 becomes 06:00.
    QVERIFY(model->completeItem(QStringLiteral("B"), QStringLiteral("2024-05-01 08:00:00 +0200")));
    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("completed_dt")).toString(),
             QStringLiteral("2024-05-01 06:00:00 +0000"));
    // Deleting only sets the flag. The row stays in the table, so undeleteItem can bring it back,
    // and it resets the flag to null, not to 0.
    QVERIFY(model->checkAndMarkAsDeleted(QStringLiteral("C")));
    QCOMPARE(fx.taskField(QStringLiteral("C"), QStringLiteral("deleted_flag")).toInt(), 1);
    QVERIFY(model->undeleteItem(QStringLiteral("C")));
    QVERIFY(fx.taskField(QStringLiteral("C"), QStringLiteral("deleted_flag")).isNull());
    // C appears twice, since deleting and undeleting are two changes. The three calls that changed
    // nothing are missing.
    QCOMPARE(fx.logRows(),
             (QStringList{QStringLiteral("UPDATE|aiitems|done"), QStringLiteral("UPDATE|aiitems|A"),
                          QStringLiteral("UPDATE|aiitems|B"), QStringLiteral("UPDATE|aiitems|C"),
                          QStringLiteral("UPDATE|aiitems|C")}));
}

void TstActionModelWrites::changesReachSyncOnlyWhenCommitted_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("contextLink");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<bool>("queueRefused");
    for (const QString &engine : TestDatabase::engines()) {
        // The three switches give eight rows for each engine, and the name spells out each choice,
        // so a failing combination can be read from the report.
        for (bool contextLink : {false, true}) {
            for (bool committed : {true, false}) {
                for (bool queueRefused : {false, true}) {
                    const QString name = engine
                        + (contextLink ? QStringLiteral(" context link") : QStringLiteral(" field"))
                        + (committed ? QStringLiteral(", committed") : QStringLiteral(", rolled back"))
                        + (queueRefused ? QStringLiteral(", queue refused") : QString());
                    QTest::newRow(qPrintable(name)) << engine << contextLink << committed << queueRefused;
                }
            }
        }
    }
}

void TstActionModelWrites::anEditSignalsOnce_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toLatin1();
        // The variants have a fixed type, because the column was declared as QVariant and QTest
        // checks the type of what is streamed in.
        QTest::addRow("%s name", name.constData()) << engine << int(ActionModel::NameColumn) << QVariant("new");
        QTest::addRow("%s priority", name.constData()) << engine << int(ActionModel::PriorityColumn) << QVariant(3);
        QTest::addRow("%s progress", name.constData())
            << engine << int(ActionModel::ProgressPercentColumn) << QVariant(50);
    }
}

// One dataChanged per edit, over the row's columns the nodes show and the
// edited one, so every node refreshes once.
void TstActionModelWrites::anEditSignalsOnce()
{
    QFETCH(QString, engine);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    // The spy starts after the list is loaded, so signals from the loading are not counted.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // The index is taken before the write and compared afterwards, so the edit must leave the row
    // in its place and must not rebuild the list.
    const QModelIndex edited = cell(*model, QStringLiteral("B"), column);

    QVERIFY(model->setData(edited, value));

    QCOMPARE(changes.count(), 1);
    const QModelIndex from = changes.first().at(0).toModelIndex();
    const QModelIndex to = changes.first().at(1).toModelIndex();
    QCOMPARE(from, edited.sibling(edited.row(), 0));
    QCOMPARE(to.row(), edited.row());
    // An edit to the left of the duration column still refreshes up to that column. An edit to its
    // right extends the range to the edited column.
    QCOMPARE(to.column(), qMax(int(ActionModel::DurationColumn), column));
}

// A write inside a caller's transaction queues its push rows in that
// transaction; sync hears of it after the caller commits, once, and a
// rollback takes the change, its log rows and its queue rows back before
// anyone heard of it. A change that cannot be queued is not made: it would
// never reach the cloud.
void TstActionModelWrites::changesReachSyncOnlyWhenCommitted()
{
    QFETCH(QString, engine);
    QFETCH(bool, contextLink);
    QFETCH(bool, committed);
    QFETCH(bool, queueRefused);
    TaskFixture fx(engine);
    auto model = threeTasks(fx);
    fx.addContext(QStringLiteral("K"), QStringLiteral("Kitchen"));
    // The condition 1 = 1 holds for every row, so the queue takes no insert at all.
    if (queueRefused)
        QVERIFY(fx.refuseInserts(QStringLiteral("aisyncdispatch"), QStringLiteral("1 = 1")));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The dispatcher notes in requests what it is asked to push, which makes the moment of the
    // hand-over visible. Both models get the same one, so either kind of change ends up in the
    // same list.
    RecordingDispatcher sync;
    model->setPrivateCloudSyncController(&sync);
    ContextModel contexts(fx.db, QStringLiteral("A"), QString());
    contexts.setSyncController(&sync);

    {
        // The block bounds the caller's transaction, so the checks after it see the final state of
        // the database.
        SqlTransaction outer(fx.db);
        QVERIFY(outer.isActive());
        // The context call gives no result to check here, so its outcome is read from the tables
        // further down. The priority setter must report a refused queue row at once.
        if (contextLink)
            contexts.assignContextToSelectedTask(QStringLiteral("K"));
        else
            QCOMPARE(model->setPriorityForUID(QStringLiteral("B"), 3), !queueRefused);
        QCOMPARE(sync.requests, QStringList());
        // The count runs on the connection that holds the transaction, so it sees the queue row
        // before the commit.
        if (!queueRefused)
            QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 1);
        // After a refused queue row the caller's commit must fail as well, or it would keep a
        // change that was never queued.
        if (committed)
            QCOMPARE(outer.commit(), !queueRefused);
        else
            outer.rollback();
    }

    // Only a commit with a working queue leaves traces. In the other three combinations every list
    // below must be empty.
    const bool written = committed && !queueRefused;
    // The uid of a new context link is not known beforehand, so it is read from the table. When
    // nothing was written the lookup gives an empty text, but the expected value is then not used.
    const QString expected = contextLink ? QStringLiteral("INSERT|aiitemcontext|")
                                               + fx.rows(QStringLiteral("select uid from aiitemcontext")).value(0)
                                         : QStringLiteral("UPDATE|aiitems|B");
    QCOMPARE(sync.requests, written ? QStringList{expected} : QStringList());
    QCOMPARE(fx.logRows(), written ? QStringList{expected} : QStringList());
    QCOMPARE(fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch")),
             written ? QStringList{expected} : QStringList());
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemcontext")), written && contextLink ? 1 : 0);
    // The 1 is the starting priority from threeTasks. It remains after a rollback, after a refused
    // queue row, and when only a context link was written.
    QCOMPARE(fx.taskField(QStringLiteral("B"), QStringLiteral("priority")).toInt(), written && !contextLink ? 3 : 1);
    // The queue would still refuse its row, so the plain write below could not succeed.
    if (queueRefused)
        return;
    // Outside any transaction a write is handed over at once, as before.
    QVERIFY(model->setData(cell(*model, QStringLiteral("C"), ActionModel::PriorityColumn), 2));
    // Only the last request is compared, because the committed cases already have one from the
    // transaction.
    QCOMPARE(sync.requests.last(), QStringLiteral("UPDATE|aiitems|C"));
}

QTEST_GUILESS_MAIN(TstActionModelWrites)
#include "tst_actionmodel_writes.moc"
