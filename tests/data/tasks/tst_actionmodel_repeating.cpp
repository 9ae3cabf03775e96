// Repeating tasks in review lists: occurrence rows per day of the window,
// suppressed by stored instances, and turned into instances on demand.

#include "tests/data/actionmodelfixture.h"

using namespace SpecialLists;

namespace {

// The SQL in several tests below spells this uid out as 'T', so a change here has to be made in
// those statements too.
const QString kTask = QStringLiteral("T");

// repeat_dt of every occurrence row (set, with no repeat_super_uid), after
// the row's uid when asked.
QStringList occurrenceTexts(const ActionModel &model, bool withUid = false)
{
    // Reads top-level rows only. A stored instance also has a repeat_dt but names its series in
    // repeat_super_uid, so it is left out, and a plain task is left out for want of a repeat_dt.
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString dt = model.index(row, ActionModel::RepeatDateColumn).data(Qt::EditRole).toString();
        const QString super = model.index(row, ActionModel::RepeatSuperUIDColumn).data(Qt::EditRole).toString();
        const QString uid = model.index(row, ActionModel::UIDColumn).data(Qt::EditRole).toString();
        if (!dt.isEmpty() && super.isEmpty())
            texts << (withUid ? uid + QLatin1Char(' ') + dt : dt);
    }
    // Sorted as text, so a caller must give its expected list in text order, and a test of the row
    // order has to read the rows itself instead.
    texts.sort();
    return texts;
}

// Next Actions from today 00:00 to the end of the day lastDay days on.
ListModelRequest nextActionsThrough(int lastDay)
{
    // The window counts today as day 0: a lastDay of 0 covers one day and 2 covers three.
    ListModelRequest options = listOf(InternalReviewNextSteps);
    options.from = QDateTime(QDate::currentDate(), QTime(0, 0));
    options.till = QDateTime(QDate::currentDate().addDays(lastDay), QTime(23, 59));
    return options;
}

// Pads to two decimal places as the repeat patterns need, so 7 becomes "07" and 11 stays "11".
QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// First top-level row whose column reads as the value, or -1. An empty value finds a row where the
// column is unset, which occurrencesPerDay uses to show that no row lacks a repeat date.
int rowOf(const ActionModel &model, int column, const QString &value)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, column).data(Qt::EditRole).toString() == value)
            return row;
    }
    return -1;
}

}

// Qt Test pairs a slot with the one named after it plus _data and runs the test once per row added
// there, so the two names must stay in step. The engine column lets the same checks run on each
// database engine the fixture offers.
class TstActionModelRepeating : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one. The fixture and models are
    // locals of the test and are gone by then, so nothing in the test still holds the connections
    // being closed.
    void cleanup() { TestDatabase::closeAll(); }
    void occurrencesPerDay_data();
    void occurrencesPerDay();
    void instanceReplacesOccurrence_data() { addEngineRows(); }
    void instanceReplacesOccurrence();
    void invalidIndexCreatesNothing_data() { addEngineRows(); }
    void invalidIndexCreatesNothing();
    void latestFirstAndInstancesSuppress_data() { addEngineRows(); }
    void latestFirstAndInstancesSuppress();
    void reviewDateInWindowMovesToTop_data() { addEngineRows(); }
    void reviewDateInWindowMovesToTop();
    void nextStepsGroupsRepeatTemplates_data() { addEngineRows(); }
    void nextStepsGroupsRepeatTemplates();
    void editsReachOccurrenceRows_data() { addEngineRows(); }
    void editsReachOccurrenceRows();
    void aRowLimitHoldsForOccurrencesToo_data() { addEngineRows(); }
    void aRowLimitHoldsForOccurrencesToo();
    void aLimitedPanelShowsTheTopOfTheWholeList_data();
    void aLimitedPanelShowsTheTopOfTheWholeList();
    void aSeriesMissedForYearsShowsItsLatestDays_data();
    void aSeriesMissedForYearsShowsItsLatestDays();
    void everyOccurrenceSurvivesTheSeriesQuery_data() { addEngineRows(); }
    void everyOccurrenceSurvivesTheSeriesQuery();
    void writesBetweenBuildsShow_data();
    void writesBetweenBuildsShow();
    void writesOfAnOpenTransactionShow_data() { addEngineRows(); }
    void writesOfAnOpenTransactionShow();
    // Has no engine column: the test runs on SQLite alone, as its edits use SQLite's "insert or
    // replace".
    void aListAfterAWriteShowsWhatAFreshReadShows_data();
    void aListAfterAWriteShowsWhatAFreshReadShows();
};

// The ways the list's data can change between two builds: through the fixture, through the model,
// from a second connection, and while the first one is closed. Declared as a metatype so that it
// can be a column of test data.
enum class Write { AddSeries, EditPattern, Complete, Delete, OtherConnection, Reopened };
Q_DECLARE_METATYPE(Write)

// Daily since eight days ago: today at nine, but not every third day.
QString eightDaysAgo()
{
    // With pattern d03 the days from this start are -8, -5, -2 and +1, so changing d01 to d03
    // takes today's occurrence away while the series itself remains.
    return localDay(-8, 9);
}

// Problems while adding go to fx.errors and do not stop the test, so a caller checks that list
// before it relies on the series.
void addDailySeries(TaskFixture &fx, const QString &uid)
{
    fx.addTask(uid, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), eightDaysAgo()}});
}

// The uid and occurrence text of a daily series' row of today.
QString todayAtNine(const QString &uid)
{
    // Must have the same form as occurrenceTexts gives with uids: the uid, one space, then the
    // stored date text.
    return uid + QLatin1Char(' ') + localDay(0, 9);
}

// The series U, written on a second connection to the fixture's database.
void addSeriesOnOtherConnection(const QSqlDatabase &db, const QString &start)
{
    // The write has to come from a connection of its own, so that nothing the fixture's connection
    // notices about its own statements can reveal it.
    const QString name = QStringLiteral("OTHER");
    {
        // The block ends the life of this handle before removeDatabase below, since Qt wants no
        // handle on a connection left when its name is removed.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
        // QVERIFY2 returns from the function it stands in, which is why this helper returns void.
        QVERIFY2(other.open(), qPrintable(other.lastError().text()));
        TestDatabase::run(other, QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, repeat, start_dt) "
                                                "values ('U', 'P', 'U', 'd01', ?)"),
                          {start});
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TstActionModelRepeating::writesBetweenBuildsShow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Write>("write");
    QTest::addColumn<QStringList>("expected");
    const QString task = todayAtNine(kTask);
    const QString added = todayAtNine(QStringLiteral("U"));
    // Three of the writes leave nothing for today: a d03 pattern skips it, and a completed or
    // deleted series has no occurrences. The other three add U beside T, listed in the text order
    // that occurrenceTexts sorts to.
    const struct {
        const char *name;
        Write write;
        QStringList expected;
    } rows[] = {
        {"a series added", Write::AddSeries, {task, added}},
        {"pattern edited", Write::EditPattern, {}},
        {"series completed", Write::Complete, {}},
        {"series deleted", Write::Delete, {}},
        {"a series added on another connection", Write::OtherConnection, {task, added}},
        {"a series added while the connection was closed", Write::Reopened, {task, added}},
    };
    // Crosses the engines with the six writes. The engine leads the row name, which keeps the
    // names distinct between engines.
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &r : rows)
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(r.name)))
                << engine << r.write << r.expected;
    }
}

// Panels are built again and again without a write in between, and may keep
// what they worked out; any write between two builds must show in the second.
void TstActionModelRepeating::writesBetweenBuildsShow()
{
    QFETCH(QString, engine);
    QFETCH(Write, write);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    addDailySeries(fx, kTask);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const ListModelRequest options = listOf(InternalReviewToday, ListKind::DashboardPanel);
    const QStringList before{todayAtNine(kTask)};
    // Built twice before the write, so that the second build can already use what the first worked
    // out. With a single build the test would not show whether a kept result is dropped in time.
    auto model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model, true), before);
    model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model, true), before);
    // The count is asked for apart from the rows, so it is checked before and after the write as
    // well.
    QCOMPARE(countOf(*model, options), 1);

    // Edit, completion and deletion go through the open model, as a user's actions do. The other
    // cases write past it, so the next build cannot depend on the model having announced the
    // change.
    switch (write) {
    case Write::AddSeries:
        addDailySeries(fx, QStringLiteral("U"));
        break;
    case Write::EditPattern:
        QVERIFY(model->setValueForUID(kTask, QStringLiteral("repeat"), QStringLiteral("d03")));
        break;
    case Write::Complete:
        QVERIFY(model->completeItem(kTask, QString()));
        break;
    case Write::Delete:
        QVERIFY(model->checkAndMarkAsDeleted(kTask));
        break;
    case Write::OtherConnection:
        addSeriesOnOtherConnection(fx.db, eightDaysAgo());
        break;
    case Write::Reopened:
        // A new connection may well get the old one's address.
        model.reset();
        // The model is let go first so that nothing uses the connection when it closes. The series
        // is then written while the fixture is not connected, and the reopened connection must not
        // go on with what was kept before.
        fx.db.close();
        addSeriesOnOtherConnection(fx.db, eightDaysAgo());
        QVERIFY(fx.db.open());
        break;
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    // A new model on the same connection. The list may come back empty here, and the count must
    // then be 0 too.
    model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model, true), expected);
    QCOMPARE(countOf(*model, options), expected.size());
}

// One value for each data row of the test below; a new value needs a row there and a case in the
// switch. The values mix writes that touch a series, writes that do not, and a change of the
// window with no change to any series.
enum class Edit {
    SeriesStartMoved,
    SeriesCompleted,
    SeriesReplacedWhole,
    PlainTaskMadeSeries,
    TaskDueTodayAdded,
    TaskDueTodayCompleted,
    OtherTaskRenamed,
    InstanceAdded,
    InstanceDeletedForGood,
    EveryTaskDeleted,
    OtherTableWritten,
    TableRebuilt,
    WindowMovesADay,
};
Q_DECLARE_METATYPE(Edit)

void TstActionModelRepeating::aListAfterAWriteShowsWhatAFreshReadShows_data()
{
    QTest::addColumn<Edit>("edit");
    // Says whether the edit should alter the list at all. Without it, an edit that silently did
    // nothing would pass, because two unchanged lists are equal as well.
    QTest::addColumn<bool>("changesList");
    QTest::newRow("a series' start moved past today") << Edit::SeriesStartMoved << true;
    QTest::newRow("a series completed") << Edit::SeriesCompleted << true;
    QTest::newRow("a series' row replaced whole") << Edit::SeriesReplacedWhole << true;
    QTest::newRow("a plain task made a series") << Edit::PlainTaskMadeSeries << true;
    QTest::newRow("a task due today added") << Edit::TaskDueTodayAdded << true;
    QTest::newRow("a task due today completed") << Edit::TaskDueTodayCompleted << true;
    // The renamed task has no date and so is not in the Today panel: the write goes to the task
    // table, yet the list has to stay the same.
    QTest::newRow("a task of no date renamed") << Edit::OtherTaskRenamed << false;
    QTest::newRow("an instance of today added") << Edit::InstanceAdded << true;
    QTest::newRow("an instance of today deleted for good") << Edit::InstanceDeletedForGood << true;
    QTest::newRow("every task deleted in one statement") << Edit::EveryTaskDeleted << true;
    QTest::newRow("another table written") << Edit::OtherTableWritten << false;
    QTest::newRow("the task table rebuilt with a series more") << Edit::TableRebuilt << true;
    // The undated task is renamed here too, but the list changes in any case because the
    // occurrence row moves from today to tomorrow.
    QTest::newRow("the window moves to the next day") << Edit::WindowMovesADay << true;
}

// Every value of every row, subtasks indented.
QStringList everyValue(const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    // Lists a row, then its subtasks, then the next row. The first value is one space per level,
    // so a top-level row starts with "|" and its subtask with " |", and a task that changed level
    // cannot compare as equal.
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList values{QString(depth, QLatin1Char(' '))};
        for (int column = 0; column < ActionModel::ColumnCount; ++column)
            values << model.index(row, column, parent).data(Qt::EditRole).toString();
        // Children hang under column 0 of their parent, so the recursion passes the index of that
        // column.
        rows << values.join(QLatin1Char('|')) << everyValue(model, model.index(row, 0, parent), depth + 1);
    }
    return rows;
}

// The connection keeps what the lists worked out of the series across its
// own writes where none of them concerned a series, and the lists'
// statements prepared; after each write the list and its count are those a
// new connection reads, which keeps nothing.
void TstActionModelRepeating::aListAfterAWriteShowsWhatAFreshReadShows()
{
    QFETCH(Edit, edit);
    QFETCH(bool, changesList);
    TaskFixture fx(TestDatabase::sqlite());
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    addDailySeries(fx, kTask);
    // One task due today, which the panel shows, and one without dates, which it does not. Edits
    // to them test writes that concern no series, with and without a visible effect.
    fx.addTask(QStringLiteral("due"), QStringLiteral("P"), {{QStringLiteral("end_dt"), localDay(0, 17)}});
    fx.addTask(QStringLiteral("plain"), QStringLiteral("P"));
    // For this edit the instance must be there before the first build. Its repeat_dt is the
    // series' occurrence of today, so it stands in for that row, and deleting it has to bring the
    // occurrence back.
    if (edit == Edit::InstanceDeletedForGood)
        fx.addTask(QStringLiteral("instance"), QStringLiteral("P"),
                   {{QStringLiteral("repeat_super_uid"), kTask}, {QStringLiteral("repeat_dt"), localDay(0, 9)},
                    {QStringLiteral("review_dt"), localDay(0, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewToday, ListKind::DashboardPanel);
    // This edit moves from and till by a day, so it uses the list whose window is set explicitly.
    if (edit == Edit::WindowMovesADay)
        options = nextActionsThrough(0);
    // The first build is thrown away and only gives the connection something to keep. The list to
    // compare with comes from the second build, which may already use it.
    modelOf(options, fx.db);
    const QStringList before = everyValue(*modelOf(options, fx.db));

    // Read before the edits, so that the replacing insert can take the same id and hit the
    // existing row.
    const QString seriesID = fx.rows(QStringLiteral("select id from aiitems where uid='T'")).value(0);
    // Writes plain SQL on the fixture's own connection, past the model, so only the connection
    // itself can notice the change.
    const auto run = [&fx](const QString &sql, const QVariantList &values = {}) {
        TestDatabase::run(fx.db, sql, values);
    };
    switch (edit) {
    case Edit::SeriesStartMoved:
        // A series that starts tomorrow has no occurrence today, so its row must go.
        run(QStringLiteral("update aiitems set start_dt=? where uid='T'"), {localDay(1, 9)});
        break;
    case Edit::SeriesCompleted:
        run(QStringLiteral("update aiitems set completed_dt=? where uid='T'"), {localDay(0, 8)});
        break;
    case Edit::SeriesReplacedWhole:
        // SQLite removes the conflicting row and inserts a new one under the same id. The start
        // moves from nine to eleven o'clock, so a list still using the old row would show the
        // wrong hour.
        run(QStringLiteral("insert or replace into aiitems (id, uid, aiprojects_uid, name, repeat, start_dt) "
                           "values (?, 'T', 'P', 'T', 'd01', ?)"),
            {seriesID, localDay(-8, 11)});
        break;
    case Edit::PlainTaskMadeSeries:
        // The task was no series when the lists were first built, so a kept set of series does not
        // contain it. As a daily one since eight days ago it now falls on today.
        run(QStringLiteral("update aiitems set repeat='d01', start_dt=? where uid='plain'"), {eightDaysAgo()});
        break;
    case Edit::TaskDueTodayAdded:
        fx.addTask(QStringLiteral("new"), QStringLiteral("P"), {{QStringLiteral("end_dt"), localDay(0, 18)}});
        break;
    case Edit::TaskDueTodayCompleted:
        run(QStringLiteral("update aiitems set completed_dt=? where uid='due'"), {localDay(0, 8)});
        break;
    case Edit::OtherTaskRenamed:
        run(QStringLiteral("update aiitems set name='renamed' where uid='plain'"));
        break;
    case Edit::InstanceAdded:
        // Takes the place of today's occurrence: the same day and hour, now as a stored row with
        // its own uid.
        fx.addTask(QStringLiteral("instance"), QStringLiteral("P"),
                   {{QStringLiteral("repeat_super_uid"), kTask}, {QStringLiteral("repeat_dt"), localDay(0, 9)},
                    {QStringLiteral("review_dt"), localDay(0, 9)}});
        break;
    case Edit::InstanceDeletedForGood:
        run(QStringLiteral("delete from aiitems where uid='instance'"));
        break;
    case Edit::EveryTaskDeleted:
        // Names no uid, so the change cannot be tied to the series by looking at the statement's
        // condition.
        run(QStringLiteral("delete from aiitems"));
        break;
    case Edit::OtherTableWritten:
        run(QStringLiteral("update aiprojects set comment='moved' where uid='P'"));
        break;
    case Edit::TableRebuilt:
        // As an upgrade does: the statements kept for the old table must not read it.
        run(QStringLiteral("alter table aiitems rename to old_items"));
        // Copies columns and rows but no keys, indexes or triggers; those stay with the renamed
        // table and go when it is dropped.
        run(QStringLiteral("create table aiitems as select * from old_items"));
        run(QStringLiteral("drop table old_items"));
        // Without this write the new table would hold the same rows as the old one, and a
        // statement still reading old content would give the same list.
        run(QStringLiteral("update aiitems set repeat='d01', start_dt=? where uid='plain'"), {eightDaysAgo()});
        break;
    case Edit::WindowMovesADay:
        // A write that concerns no series comes first, so the series data may be kept across it.
        // The new window then has to be worked out afresh, not answered with the occurrences of
        // the old one.
        run(QStringLiteral("update aiitems set name='renamed' where uid='plain'"));
        options.from = options.from.addDays(1);
        options.till = options.till.addDays(1);
        break;
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    // Built on the fixture's connection, where results and prepared statements from the builds
    // above may still be in use.
    const auto afterWrite = modelOf(options, fx.db);
    const QString name = QStringLiteral("FRESH");
    {
        // A clone copies the connection settings but is not open yet. The block makes sure that
        // the handle and the model built on it are gone before the name is removed; the model is
        // declared later, so it is destroyed first.
        QSqlDatabase fresh = QSqlDatabase::cloneDatabase(fx.db, name);
        QVERIFY2(fresh.open(), qPrintable(fresh.lastError().text()));
        const auto freshRead = modelOf(options, fresh);
        QCOMPARE(everyValue(*afterWrite), everyValue(*freshRead));
        QCOMPARE(countOf(*afterWrite, options), countOf(*freshRead, options));
        // Checked last, once the list is known to match the fresh read, so a failure here means
        // that the edit itself did not have the expected effect.
        QCOMPARE(everyValue(*afterWrite) != before, changesList);
    }
    QSqlDatabase::removeDatabase(name);
}

// What a transaction wrote shows while it is open, and goes with its rollback.
void TstActionModelRepeating::writesOfAnOpenTransactionShow()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    addDailySeries(fx, kTask);
    const ListModelRequest options = listOf(InternalReviewToday, ListKind::DashboardPanel);
    const QStringList before{todayAtNine(kTask)};
    // Gives the connection something to keep from before the transaction, so the build inside it
    // has an older result it could wrongly reuse.
    QCOMPARE(occurrenceTexts(*modelOf(options, fx.db), true), before);

    QVERIFY(fx.db.transaction());
    addDailySeries(fx, QStringLiteral("U"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // Read on the connection that holds the transaction, which sees its own uncommitted rows.
    QCOMPARE(occurrenceTexts(*modelOf(options, fx.db), true),
             (QStringList{before.first(), todayAtNine(QStringLiteral("U"))}));
    QVERIFY(fx.db.rollback());

    // The build inside the transaction may have left U in what the connection keeps. After the
    // rollback neither the rows nor the count may still contain it.
    const auto model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model, true), before);
    QCOMPARE(countOf(*model, options), 1);
}

// The statement that reads the series leaves out those whose pattern has no
// date in the window; over days and weeks of windows, every occurrence the
// full search finds for each series must still be listed.
void TstActionModelRepeating::everyOccurrenceSurvivesTheSeriesQuery()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    const QDate today = QDate::currentDate();
    // Twelve and 26 days ahead both fall inside the windows tried below, which reach day 46, so
    // the yearly patterns really have an occurrence to find on whatever date the test runs.
    const QDate yearly = today.addDays(12);
    const QDate yearlyNth = today.addDays(26);
    // Month and day are counted from zero in the pattern: 5 March gives y01:0:02:04.
    const QString yearlyDay = QStringLiteral("y01:0:%1:%2").arg(twoDigits(yearly.month() - 1), twoDigits(yearly.day() - 1));
    // Here the first number is which one of that weekday in the month it is, the second the month
    // from zero, the third the weekday with Sunday as 0. Wednesday 17 March gives (17 - 1) / 7 + 1
    // = 3, so y01:3:02:03.
    const QString yearlyWeekday = QStringLiteral("y01:%1:%2:%3")
                                      .arg((yearlyNth.day() - 1) / 7 + 1)
                                      .arg(twoDigits(yearlyNth.month() - 1), twoDigits(yearlyNth.dayOfWeek() % 7));
    // Pattern, start day, start time; late and early hours put the stored
    // UTC date a day off the local one in some zones.
    const struct {
        // Also serves as the task's uid, so no pattern may appear twice in the table.
        QString pattern;
        int startDay;
        QTime time;
    } series[] = {
        {QStringLiteral("d01"), -40, QTime(21, 30)},   {QStringLiteral("d03"), -17, QTime(2, 0)},
        {QStringLiteral("d07"), -50, QTime(23, 45)},   {QStringLiteral("w01:0100010"), -30, QTime(9, 0)},
        {QStringLiteral("w02:1000001"), -45, QTime(20, 0)}, {QStringLiteral("w03:0011100"), -60, QTime(1, 0)},
        {QStringLiteral("m01:0:14"), -100, QTime(9, 0)}, {QStringLiteral("m01:2:03"), -100, QTime(22, 0)},
        {QStringLiteral("m02:0:00"), -120, QTime(18, 0)}, {QStringLiteral("m01:5:05"), -200, QTime(7, 0)},
        {yearlyDay, -400, QTime(9, 0)},                  {yearlyWeekday, -400, QTime(0, 30)},
        // Only its start, which lies in the windows.
        {QStringLiteral("w01:0000000"), 5, QTime(23, 50)},
    };
    // Keeps the start of each series under its uid, for the search that gives the expected
    // occurrences.
    QMap<QString, QDateTime> starts;
    for (const auto &s : series) {
        const QString uid = s.pattern;
        starts.insert(uid, QDateTime(today.addDays(s.startDay), s.time));
        fx.addTask(uid, QStringLiteral("P"),
                   {{QStringLiteral("repeat"), s.pattern}, {QStringLiteral("start_dt"), stored(starts.value(uid))}});
    }
    // No start date: the series starts now.
    fx.addTask(QStringLiteral("unstarted"), QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("m01:0:27")}, {QStringLiteral("start_dt"), QStringLiteral("")}});
    // An invalid start goes to the search, matching the empty start_dt stored for this task.
    starts.insert(QStringLiteral("unstarted"), QDateTime());
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    // 44 first days with windows of one and of seven days make 88 windows. Sliding by single days
    // puts each pattern's dates at the edges of a window as well as inside it, where a filter on
    // stored dates would go wrong first.
    for (int first = -3; first <= 40; ++first) {
        for (const int days : {0, 6}) {
            ListModelRequest options = listOf(InternalReviewNextSteps);
            options.from = QDateTime(today.addDays(first), QTime(0, 0));
            options.till = QDateTime(today.addDays(first + days), QTime(23, 59));
            QStringList expected;
            // Searches each series directly, without the statement's filter. A series wrongly left
            // out by the query shows up as a missing row, and a row too many fails the comparison
            // as well.
            for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
                // The uid is the pattern, except for the task without a start, whose pattern has
                // to be given again.
                const QString pattern = it.key() == QLatin1String("unstarted") ? QStringLiteral("m01:0:27") : it.key();
                for (const QDateTime &occurrence : KDHelper::repeatOccurrencesInTimespan(
                         it.value(), QDateTime(), pattern, options.from, options.till))
                    expected << it.key() + QLatin1Char(' ') + stored(occurrence);
            }
            // Brings the list into the order occurrenceTexts returns.
            expected.sort();
            const auto model = modelOf(options, fx.db);
            // Names the window in the message, since a difference in the lists alone would not
            // tell which of the many windows failed.
            QVERIFY2(occurrenceTexts(*model, true) == expected,
                     qPrintable(QStringLiteral("%1 days from day %2").arg(days + 1).arg(first)));
        }
    }
}

// A dashboard panel of Overdue capped at three rows: a daily task started
// ten days ago misses nine days, and one plain task is overdue too.
void TstActionModelRepeating::aRowLimitHoldsForOccurrencesToo()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(-10, 9)}});
    fx.addTask(QStringLiteral("late"), QStringLiteral("P"), {{QStringLiteral("review_dt"), localDay(-2, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewOverdue, ListKind::DashboardPanel);
    const auto unlimited = modelOf(options, fx.db);
    // Makes sure that the limit of three has something to cut off.
    QVERIFY(unlimited->rowCount() > 3);

    options.limitRows = 3;
    const auto capped = modelOf(options, fx.db);

    // Comes before the loop because a failed comparison ends the test, so the loop never reads
    // past the last row.
    QCOMPARE(capped->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(capped->index(row, ActionModel::UIDColumn).data().toString(),
                 unlimited->index(row, ActionModel::UIDColumn).data().toString());
}

void TstActionModelRepeating::aLimitedPanelShowsTheTopOfTheWholeList_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("limit");
    for (const QString &engine : TestDatabase::engines()) {
        // From a single row to 5000, which is more than the two daily series of 730 and 1200 days
        // and the few other tasks can fill, so the limit is also tried beyond the end of the list.
        for (int limit : {1, 3, 6, 40, 5000})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 rows").arg(engine).arg(limit))) << engine << limit;
    }
}

// The Overdue panel over series missed for years: a daily one for two years,
// one for more days than a search returns, a weekly one whose last two
// occurrences are stored instances, one that only moves up by its review
// date, and plain overdue tasks. However few rows the panel shows, they are
// the first rows of the whole list, value for value.
void TstActionModelRepeating::aLimitedPanelShowsTheTopOfTheWholeList()
{
    QFETCH(QString, engine);
    QFETCH(int, limit);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    const auto series = [&fx](const QString &uid, const QString &pattern, const QString &start,
                              const QVariantMap &more = {}) {
        // The extra fields go in first, so the pattern and start given as arguments win over
        // entries of the same name.
        QVariantMap fields = more;
        fields.insert(QStringLiteral("repeat"), pattern);
        fields.insert(QStringLiteral("start_dt"), start);
        fx.addTask(uid, QStringLiteral("P"), fields);
    };
    series(QStringLiteral("daily"), QStringLiteral("d01"), localDay(-730, 9));
    series(QStringLiteral("long"), QStringLiteral("d01"), localDay(-1200, 8));
    const QString weekly = QStringLiteral("w01:0100000");
    series(QStringLiteral("weekly"), weekly, localDay(-100, 7));
    // Starts tomorrow and therefore has no missed day. Only its review date three days ago brings
    // it into the list.
    series(QStringLiteral("review"), QStringLiteral("d01"), localDay(1, 9), {{QStringLiteral("review_dt"), localDay(-3)}});
    // Reaches from long before the start up to midnight today, so today's occurrence at seven, if
    // there is one, is not taken as missed.
    const QDateTime from(QDate(1901, 1, 1), QTime(0, 0));
    const QDateTime till(QDate::currentDate(), QTime(0, 0));
    const QList<QDateTime> mondays = KDHelper::repeatOccurrencesInTimespan(
        KDHelper::sqlStringToDateTime(localDay(-100, 7)), QDateTime(), weekly, from, till);
    // A hundred days hold at least fourteen weekly dates. The check keeps the index below in range
    // and leaves the series missed days of its own after two are replaced.
    QVERIFY(mondays.size() > 10);
    // Replaces the latest two, those nearest the top. If a limit were applied to the occurrences
    // before the replaced ones were dropped, the series would give too few rows.
    for (int i = mondays.size() - 2; i < mondays.size(); ++i)
        fx.addTask(QStringLiteral("weekly %1").arg(i), QStringLiteral("P"),
                   {{QStringLiteral("repeat_super_uid"), QStringLiteral("weekly")},
                    {QStringLiteral("repeat_dt"), stored(mondays.at(i))},
                    {QStringLiteral("review_dt"), stored(mondays.at(i))}});
    fx.addTask(QStringLiteral("late"), QStringLiteral("P"), {{QStringLiteral("review_dt"), localDay(-2, 9)}});
    fx.addTask(QStringLiteral("later"), QStringLiteral("P"), {{QStringLiteral("review_dt"), localDay(-40, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewOverdue, ListKind::DashboardPanel);
    options.recentlyCompleted = false;
    // Joins the values of the first count rows, or of all rows where there are fewer, so a limit
    // beyond the end is no special case. Subtasks are not read.
    const auto rowsOf = [](const ActionModel &model, int count) {
        QStringList rows;
        for (int row = 0; row < qMin(count, model.rowCount()); ++row) {
            QStringList values;
            for (int column = 0; column < ActionModel::ColumnCount; ++column)
                values << model.index(row, column).data(Qt::EditRole).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    };
    const auto whole = modelOf(options, fx.db);
    // Neither daily series could reach this number alone, so the list compared against holds many
    // days of both.
    QVERIFY(whole->rowCount() > 1700);

    options.limitRows = limit;
    const auto panel = modelOf(options, fx.db);

    // Checked apart from the values, because rowsOf reads no more than the limit and would not see
    // surplus rows.
    QCOMPARE(panel->rowCount(), qMin(limit, whole->rowCount()));
    QCOMPARE(rowsOf(*panel, limit), rowsOf(*whole, limit));
    // A second build, from what the connection kept, shows the same.
    QCOMPARE(rowsOf(*modelOf(options, fx.db), limit), rowsOf(*whole, limit));
}

void TstActionModelRepeating::aSeriesMissedForYearsShowsItsLatestDays_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("limit");
    for (const QString &engine : TestDatabase::engines()) {
        // 0 means no limit. 1100 stays just below the 1200 missed days, so a long list still has
        // to be cut at the right end.
        for (int limit : {0, 3, 1100})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 rows").arg(engine).arg(limit))) << engine << limit;
    }
}

// A daily series last done 1,200 days ago: Overdue lists its days latest
// first, as many as the list shows, and counts every one of them.
void TstActionModelRepeating::aSeriesMissedForYearsShowsItsLatestDays()
{
    QFETCH(QString, engine);
    QFETCH(int, limit);
    const int missed = 1200;
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(-missed, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewOverdue, ListKind::DashboardPanel);
    options.limitRows = limit;

    const auto model = modelOf(options, fx.db);

    // Without a limit all 1200 days are expected.
    const int shown = limit > 0 ? limit : missed;
    QStringList expected;
    // Starts with yesterday and goes back, so with a limit of 3 the list is the days -1, -2 and
    // -3. Today is not overdue.
    for (int day = 1; day <= shown; ++day)
        expected << localDay(-day, 9);
    // Read row by row and not through occurrenceTexts, whose sorting would hide a wrong order. A
    // row without a repeat date would also show here, as an empty text.
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, ActionModel::RepeatDateColumn).data(Qt::EditRole).toString();
    QCOMPARE(rows, expected);
    // The count is of the whole list: 1200 even where the panel shows three rows.
    QCOMPARE(countOf(*model, options), missed);
}

void TstActionModelRepeating::occurrencesPerDay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("list");
    QTest::addColumn<ListKind>("loadflag");
    QTest::addColumn<int>("startOffset");
    QTest::addColumn<QString>("scopeProject");
    QTest::addColumn<bool>("expanded");
    const QDate today = QDate::currentDate();
    // Days back to the Sunday before today: -3 on a Wednesday, -7 on a Sunday. A start before the
    // window does no harm, since the expected days begin at the later of the two.
    const int weekStart = -today.dayOfWeek();
    const struct {
        const char *name;
        QString list;
        ListKind loadflag;
        int startOffset;
        QString scope;
        // Whether the series is shown as one row per day. It is not when the scope is another
        // project, nor in the two lists that are not dashboard panels.
        bool expanded;
    } rows[] = {
        {"today", InternalReviewToday, ListKind::DashboardPanel, 0, QString(), true},
        {"tomorrow", InternalReviewTomorrow, ListKind::DashboardPanel, 0, QString(), true},
        {"+2 days, started before", InternalReviewPlus2Days, ListKind::DashboardPanel, -1, QString(), true},
        {"this week from its first day", InternalReviewThisWeek, ListKind::DashboardPanel, weekStart, QString(), true},
        {"this week, started before", InternalReviewThisWeek, ListKind::DashboardPanel, weekStart - 3, QString(), true},
        {"other project scoped out", InternalReviewThisWeek, ListKind::DashboardPanel, weekStart, QStringLiteral("Q"),
         false},
        {"own project scoped in", InternalReviewToday, ListKind::DashboardPanel, 0, QStringLiteral("P"), true},
        {"project list", QStringLiteral("P"), ListKind::Project, 0, QString(), false},
        {"today outside a panel", InternalReviewToday, ListKind::Project, 0, QString(), false},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &r : rows)
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(r.name)))
                << engine << r.list << r.loadflag << r.startOffset << r.scope << r.expanded;
    }
}

void TstActionModelRepeating::occurrencesPerDay()
{
    QFETCH(QString, engine);
    QFETCH(QString, list);
    QFETCH(ListKind, loadflag);
    QFETCH(int, startOffset);
    QFETCH(QString, scopeProject);
    QFETCH(bool, expanded);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("Q"), QStringLiteral("House"));
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(startOffset, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    ListModelRequest options = listOf(list, loadflag);
    options.scopeProject = scopeProject;
    // The expected days below come from the same two functions, so the test holds on any weekday
    // without spelling out the windows.
    options.from = ActionModel::getStartDateForReviewPerspective(list);
    options.till = ActionModel::getEndDateForReviewPerspective(list);
    const auto model = modelOf(options, fx.db);

    QStringList expected;
    if (expanded) {
        const QDate from = ActionModel::getStartDateForReviewPerspective(list).date();
        const QDate till = ActionModel::getEndDateForReviewPerspective(list).date();
        // No occurrence comes before the window or before the series itself. With a window of days
        // 0 to 2 and a start at -1, the rows are days 0, 1 and 2.
        const QDate first = qMax(from, QDate::currentDate().addDays(startOffset));
        for (QDate day = first; day <= till; day = day.addDays(1))
            expected << stored(QDateTime(day, QTime(9, 0)));
    }
    // Where the series is not expanded this expects no occurrence rows at all, but says nothing
    // about the task's own row.
    QCOMPARE(occurrenceTexts(*model), expected);
    if (expanded) {
        // The occurrences stand in for the task's own row.
        QCOMPARE(rowOf(*model, ActionModel::RepeatDateColumn, QString()), -1);
        // Equal to the number of occurrences, so the series itself is not counted on top of them.
        QCOMPARE(countOf(*model, options), expected.size());
    }
}

void TstActionModelRepeating::instanceReplacesOccurrence()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    // Priority, the null comment and the context link are there to see what an instance takes over
    // from its series.
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(0, 9)},
                {QStringLiteral("priority"), 3}, {QStringLiteral("comment"), QString()}});
    fx.linkContext(kTask, QStringLiteral("C"));
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QString occurrence = localDay(0, 9);
    const ListModelRequest options = listOf(InternalReviewToday, ListKind::DashboardPanel);

    auto model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model), QStringList{occurrence});
    // The row number is kept, because the instance has to appear in the same place in the open
    // model, without a new build.
    const int row = rowOf(*model, ActionModel::RepeatDateColumn, occurrence);
    QVERIFY(model->createRepeatPatternInstance(model->index(row, 0)));

    const QString instance = model->index(row, ActionModel::UIDColumn).data(Qt::EditRole).toString();
    // The row now has an identity of its own. If it still had the series' uid, later edits to this
    // one day would go to the whole series.
    QVERIFY(instance != kTask && !instance.isEmpty());
    // The instance points to its series in both columns and is due for review at the time of its
    // occurrence. It takes over the priority but not the pattern, as it must not repeat itself.
    QCOMPARE(model->index(row, ActionModel::RepeatSuperUIDColumn).data(Qt::EditRole).toString(), kTask);
    QCOMPARE(model->index(row, ActionModel::SuperUIDColumn).data(Qt::EditRole).toString(), kTask);
    QCOMPARE(model->index(row, ActionModel::ReviewDateColumn).data(Qt::EditRole).toString(), occurrence);
    QCOMPARE(model->index(row, ActionModel::PriorityColumn).data(Qt::EditRole).toString(), QStringLiteral("3"));
    QCOMPARE(model->index(row, ActionModel::RepeatColumn).data(Qt::EditRole).toString(), QString());
    // Looks at the stored row: the null comment has to stay null and not become an empty text, and
    // the series' start is not copied.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where repeat_super_uid='T' and comment is null "
                                     "and start_dt is null")),
             1);
    // Contexts live in a table of their own, so the link has to be written again under the new
    // uid.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitemcontext where itemuid='%1' and contextuid='C'")
                          .arg(instance)),
             1);

    // Exactly one insert is logged for synchronisation, under the uid of the instance.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisynclog where uid='%1' and changetype='INSERT' "
                                     "and tablename='aiitems'").arg(instance)),
             1);

    // Built anew from the database, where the stored instance now suppresses the occurrence it
    // came from.
    model = modelOf(options, fx.db);
    QCOMPARE(occurrenceTexts(*model), QStringList());
    // Counts the rows for this time, whichever kind they are. The list may show the instance or
    // not, but must not show the day twice.
    int shown = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        shown += model->index(r, ActionModel::RepeatDateColumn).data(Qt::EditRole).toString() == occurrence;
    QVERIFY(shown <= 1);
}

void TstActionModelRepeating::invalidIndexCreatesNothing()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    const auto model = modelOf(listOf(InternalReviewToday, ListKind::DashboardPanel), fx.db);
    // An invalid index stands for no row: the call has to report failure, and the count below
    // shows that nothing was stored on the way.
    QVERIFY(!model->createRepeatPatternInstance(QModelIndex()));
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where repeat_super_uid is not null")), 0);
}

// Three days of a daily series in the window, one of them with a deleted
// instance: two occurrence rows at the top, the later one first.
void TstActionModelRepeating::latestFirstAndInstancesSuppress()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // Its review date lies in the window and earlier than the last occurrence, so it could take
    // one of the first two rows if occurrences were not placed on top.
    fx.addTask(QStringLiteral("plain"), QStringLiteral("P"), {{QStringLiteral("review_dt"), localDay(1, 8)}});
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(0, 9)},
                {QStringLiteral("end_dt"), localDay(2, 9)}});
    // Deleted, but still a record that this day was dealt with. If deleted instances were ignored,
    // the occurrence would come back on the next build.
    fx.addTask(QStringLiteral("gone"), QStringLiteral("P"),
               {{QStringLiteral("repeat_super_uid"), kTask}, {QStringLiteral("repeat_dt"), localDay(1, 9)},
                {QStringLiteral("deleted_flag"), 1}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = nextActionsThrough(2);

    const auto model = modelOf(options, fx.db);

    // Read by row number because the order is what matters: day 2 before day 0, with day 1
    // suppressed.
    QCOMPARE(model->index(0, ActionModel::RepeatDateColumn).data(Qt::EditRole).toString(), localDay(2, 9));
    QCOMPARE(model->index(1, ActionModel::RepeatDateColumn).data(Qt::EditRole).toString(), localDay(0, 9));
    QCOMPARE(occurrenceTexts(*model).size(), 2);
    // The group of recently completed tasks takes a row of the list when it is present but is not
    // a task, so the count leaves it out.
    QCOMPARE(countOf(*model, options), model->rowCount() - (rowOf(*model, ActionModel::UIDColumn,
                                                               InternalRecentlyCompleted) >= 0 ? 1 : 0));
}

// A series with no occurrence in the window whose review date is in it.
void TstActionModelRepeating::reviewDateInWindowMovesToTop()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // Has an earlier review time and a priority, and still has to come second, which shows that
    // the series was moved up and did not get there by sorting.
    fx.addTask(QStringLiteral("first"), QStringLiteral("P"),
               {{QStringLiteral("review_dt"), localDay(0, 7)}, {QStringLiteral("priority"), 3}});
    // The first occurrence is three days away, outside the window of today, so only the review
    // date can bring the series to the top.
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d07")}, {QStringLiteral("start_dt"), localDay(3, 9)},
                {QStringLiteral("review_dt"), localDay(0, 10)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = nextActionsThrough(0);

    const auto model = modelOf(options, fx.db);

    QCOMPARE(model->index(0, ActionModel::UIDColumn).data(Qt::EditRole).toString(), kTask);
    QCOMPARE(rowOf(*model, ActionModel::UIDColumn, QStringLiteral("first")), 1);
    // The row at the top is the series itself, without a repeat_dt, and not an occurrence made up
    // for the review date.
    QCOMPARE(occurrenceTexts(*model), QStringList());
    QCOMPARE(countOf(*model, options), 2);
}

void TstActionModelRepeating::nextStepsGroupsRepeatTemplates()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(0, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = nextActionsThrough(1);
    // Asks for the group that holds the series themselves, beside their occurrence rows.
    options.repeatTemplates = 1;

    const auto model = modelOf(options, fx.db);

    QCOMPARE(occurrenceTexts(*model), (QStringList{localDay(0, 9), localDay(1, 9)}));
    const int group = rowOf(*model, ActionModel::UIDColumn, InternalRepeatingTasks);
    // Follows the two occurrence rows, today's and tomorrow's, which take rows 0 and 1.
    QCOMPARE(group, 2);
    const QModelIndex groupIndex = model->index(group, 0);
    // The series is listed once in the group, however many of its days are in the window.
    QCOMPARE(model->rowCount(groupIndex), 1);
    QCOMPARE(model->index(0, ActionModel::UIDColumn, groupIndex).data(Qt::EditRole).toString(), kTask);
}

// Renaming the series renames its occurrence rows in the open list.
void TstActionModelRepeating::editsReachOccurrenceRows()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addTask(kTask, QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(0, 9)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = nextActionsThrough(1);
    const auto model = modelOf(options, fx.db);
    // Two rows are needed to see that an edit to one reaches the other.
    QCOMPARE(occurrenceTexts(*model).size(), 2);

    // An occurrence row has the uid of its series, so this renames the series. Both rows are then
    // read from the same model with no new build, which shows that the open list was brought up to
    // date.
    QVERIFY(model->setData(model->index(0, ActionModel::NameColumn), QStringLiteral("Water plants"), Qt::EditRole));

    QCOMPARE(model->index(0, ActionModel::NameColumn).data(Qt::EditRole).toString(), QStringLiteral("Water plants"));
    QCOMPARE(model->index(1, ActionModel::NameColumn).data(Qt::EditRole).toString(), QStringLiteral("Water plants"));
}

// Supplies main and runs the slots. The moc output is included after it because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TstActionModelRepeating)
#include "tst_actionmodel_repeating.moc"
