// The list statements: searches, protection levels, date windows in local
// time, perspectives, filters, orders, scopes and counts, on every engine.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/caselessfixture.h"
#include "tests/data/projectlistfixture.h"
#include "tests/data/sqlitehandle.h"
#include "data/db/sqldialect.h"

#include <algorithm>

#include <QRegularExpression>

using namespace SpecialLists;

namespace {

// Takes its list by value, so the caller's copy keeps its order. Used where a test asks which rows
// come and not in what order. Only the found list is sorted, so the expected lists beside it must
// already be in QString order, which puts capitals before small letters.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Reads only the rows without a parent and leaves out the model's internal ones, so the result
// holds tasks alone. A subtask under an open parent is never in it; tests that need subtasks use
// uidsOf or treeLines.
QStringList topLevelUIDs(const ActionModel &model)
{
    QStringList uids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString uid = model.index(row, ActionModel::UIDColumn).data().toString();
        if (!isInternal(uid))
            uids << uid;
    }
    return uids;
}

// Unlike topLevelUIDs this keeps internal rows too, so an unexpected extra row in a list shows up
// as a failed comparison.
QStringList topLevelNames(const ActionModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, ActionModel::NameColumn).data().toString();
    return names;
}

// Both bounds are local times, as a QDateTime made from a date and a time is local by default. The
// window ends at 23:59 today; a caller that wants more days moves till on with addDays and keeps
// the time of day.
ListModelRequest todayWindow(const QString &list)
{
    ListModelRequest options = listOf(list);
    options.from = QDateTime(QDate::currentDate(), QTime(0, 0));
    options.till = QDateTime(QDate::currentDate(), QTime(23, 59));
    return options;
}

// Tasks at every protection level, in the project list, the context, the
// search, Today and Next Actions; a level-3 subtask and completion.
void addProtectedTasks(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    // A null of a number type, so L0 stands for a task that has no protection level, as opposed to
    // one with level 0.
    const QVariant none(QVariant::Int);
    const QVector<QPair<QString, QVariant>> levels = {
        {QStringLiteral("L0"), none}, {QStringLiteral("L2"), 2}, {QStringLiteral("L3"), 3}};
    // These three tasks differ in their level alone. The word "secret" in the name brings them
    // into the search, the review date of today into Today, and the link into the context list, so
    // a row missing from one of those lists is missing because of its level.
    for (const auto &level : levels) {
        fx.addTask(level.first, QStringLiteral("P"),
                   {{QStringLiteral("name"), QStringLiteral("secret ") + level.first},
                    {QStringLiteral("protectionlevel"), level.second},
                    {QStringLiteral("review_dt"), localDay(0, 9)}});
        fx.linkContext(level.first, QStringLiteral("C"));
    }
    // Its parent L2 stays visible at level 2, so this subtask has to be hidden for its own level
    // and not because its parent went. It has no date, no context link and no "secret" in its
    // fields here, which is why the Today, context and search rows expect L3 alone to vanish.
    fx.addTask(QStringLiteral("L3-child"), QStringLiteral("P"),
               {{QStringLiteral("super_uid"), QStringLiteral("L2")}, {QStringLiteral("protectionlevel"), 3}});
    // Completed at 00:30 today, which lies inside the window todayWindow builds, so Next Actions
    // can show it to an unlocked list. L0-done below, completed yesterday, is the visible
    // counterpart in the completed list.
    fx.addTask(QStringLiteral("L3-done"), QStringLiteral("P"),
               {{QStringLiteral("protectionlevel"), 3}, {QStringLiteral("completed_dt"), localDay(0, 0, 30)}});
    fx.addTask(QStringLiteral("L0-done"), QStringLiteral("P"), {{QStringLiteral("completed_dt"), localDay(-1)}});
    // Only SQLite can hold the empty text in a number column.
    if (!fx.isPostgres())
        fx.addTask(QStringLiteral("L-empty"), QStringLiteral("P"), {{QStringLiteral("protectionlevel"), QString()}});
}

// The tree in order, a line a row: depth, uid, occurrence date and name.
QStringList treeLines(const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    // Walks depth first: a row's line comes before the lines of its children, which carry a depth
    // one higher. Two trees are therefore equal only when nesting and order agree as well as the
    // rows.
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const auto value = [&](int column) { return model.index(row, column, parent).data(Qt::EditRole).toString(); };
        // The three texts go into one arg call, which replaces its markers in a single pass.
        // Chained calls would take a "%1" inside a task name for a marker and garble the line.
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(depth)
                     .arg(value(ActionModel::UIDColumn), value(ActionModel::RepeatDateColumn),
                          value(ActionModel::NameColumn));
        lines += treeLines(model, index, depth + 1);
    }
    return lines;
}

// Tasks for every review list, stored out of uid order: the Inbox, dates
// from last month to next week, flags, priorities, durations, completions
// and subtasks; a daily and a weekly series (one occurrence stored as an
// instance) with repeat texts that sort apart, and one without a start.
void addReviewTasks(TaskFixture &fx)
{
    // The tasks below name the project P, but this function does not add it. The caller has to run
    // addTiedTasks first, which does.
    const auto task = [&fx](const QString &uid, const QString &project, const QVariantMap &fields) {
        fx.addTask(uid, project, fields);
    };
    const QString review = QStringLiteral("review_dt");
    // Stored b before a with the same date, as are the quick, done and child pairs below. An
    // engine that returned tied rows in stored order would show b first, so these pairs reveal a
    // list that lacks a final order by uid.
    task(QStringLiteral("r-inbox-b"), GlobalInbox, {{review, localDay(0, 10)}});
    task(QStringLiteral("r-inbox-a"), GlobalInbox, {{review, localDay(0, 10)}});
    task(QStringLiteral("r-late"), QStringLiteral("P"), {{review, localDay(-30, 8)}, {QStringLiteral("priority"), 2}});
    task(QStringLiteral("r-tomorrow"), QStringLiteral("P"),
         {{QStringLiteral("start_dt"), localDay(1, 9)}, {QStringLiteral("flagged"), 1}});
    task(QStringLiteral("r-in-two-days"), QStringLiteral("P"),
         {{QStringLiteral("end_dt"), localDay(2, 17)}, {QStringLiteral("flagged"), 2}});
    task(QStringLiteral("r-next-week"), QStringLiteral("P"),
         {{review, localDay(8, 9)}, {QStringLiteral("flagged"), 3}, {QStringLiteral("duration"), 30}});
    task(QStringLiteral("r-quick-b"), QStringLiteral("P"), {{QStringLiteral("duration"), 15}});
    task(QStringLiteral("r-quick-a"), QStringLiteral("P"), {{QStringLiteral("duration"), 15}});
    task(QStringLiteral("r-important"), QStringLiteral("P"), {{QStringLiteral("priority"), 3}});
    task(QStringLiteral("r-done-b"), QStringLiteral("P"), {{QStringLiteral("completed_dt"), localDay(0, 8)}});
    task(QStringLiteral("r-done-a"), QStringLiteral("P"), {{QStringLiteral("completed_dt"), localDay(0, 8)}});
    task(QStringLiteral("r-child-b"), QStringLiteral("P"),
         {{QStringLiteral("super_uid"), QStringLiteral("r-late")}, {review, localDay(-30, 8)}});
    task(QStringLiteral("r-child-a"), QStringLiteral("P"),
         {{QStringLiteral("super_uid"), QStringLiteral("r-late")}, {review, localDay(-30, 8)}});
    task(QStringLiteral("r-weekly"), QStringLiteral("P"),
         {{QStringLiteral("repeat"), QStringLiteral("w01:1111111")}, {QStringLiteral("start_dt"), localDay(-20, 7)}});
    task(QStringLiteral("r-daily"), QStringLiteral("P"),
         {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(-12, 6)}});
    // The stored instance of one occurrence: repeat_super_uid names the series and repeat_dt the
    // occurrence it stands for. The series starts 12 days ago at 6:00 and runs daily, so the one 5
    // days ago at 6:00 is its eighth. The hour has to match the start of the series, or the date
    // would name no occurrence.
    task(QStringLiteral("r-daily-5"), QStringLiteral("P"),
         {{QStringLiteral("repeat_super_uid"), QStringLiteral("r-daily")},
          {QStringLiteral("repeat_dt"), localDay(-5, 6)}, {review, localDay(-5, 6)}});
    task(QStringLiteral("r-monthly"), QStringLiteral("P"),
         {{QStringLiteral("repeat"), QStringLiteral("m01:0:00")}, {review, localDay(0, 12)}});
}

// Tasks stored out of uid order that no sort key tells apart: the same
// name, flags, priority and dates (reviewed today), all open, all linked
// to one context, three subtasks below the first by uid.
void addTiedTasks(TaskFixture &fx)
{
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addContext(QStringLiteral("K"), QStringLiteral("Kitchen"));
    const QVariantMap same{{QStringLiteral("name"), QStringLiteral("Same")},
                           {QStringLiteral("priority"), 1},
                           {QStringLiteral("flagged"), 0},
                           {QStringLiteral("review_dt"), localDay(0, 9)},
                           {QStringLiteral("created_dt"), localDay(-1)}};
    // The order of insertion, e b d a c, is neither the uid order nor its reverse, so neither a
    // forward nor a backward read of the table gives the expected a b c d e by chance.
    for (const char *uid : {"t-e", "t-b", "t-d", "t-a", "t-c"}) {
        fx.addTask(QLatin1String(uid), QStringLiteral("P"), same);
        fx.linkContext(QLatin1String(uid), QStringLiteral("K"));
    }
    // A copy, so the parent goes into the subtasks' fields only; the five tasks above keep no
    // parent. The subtasks get no context link of their own.
    QVariantMap below = same;
    below.insert(QStringLiteral("super_uid"), QStringLiteral("t-a"));
    for (const char *uid : {"s-3", "s-1", "s-2"})
        fx.addTask(QLatin1String(uid), QStringLiteral("P"), below);
}

}

// Qt Test runs each private slot as a test, once for every row its _data slot adds, or once if it
// has none. The engine is the first column of those rows, so a test body builds its TaskFixture
// from the fetched engine and is otherwise the same for each. A test shares no task with the next
// one: every body fills its own fixture.
class TstActionModelQueries : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void searchMatchesTextLiterally_data();
    void searchMatchesTextLiterally();
    void searchFindsWhatAnUpperCasedComparisonFinds_data() { addEngineRows(); }
    void searchFindsWhatAnUpperCasedComparisonFinds();
    void limitedSearchShowsTheFirstMatchesByUid_data();
    void limitedSearchShowsTheFirstMatchesByUid();
    void callerTextNeverEntersStatementText_data() { addEngineRows(); }
    void callerTextNeverEntersStatementText();
    void everyListStatementRuns_data() { addEngineRows(); }
    void everyListStatementRuns();
    void protectionHidesHigherLevels_data();
    void protectionHidesHigherLevels();
    void somedayListsTasksWithoutScopeDates_data();
    void somedayListsTasksWithoutScopeDates();
    void dayWindowsFollowLocalTime_data();
    void dayWindowsFollowLocalTime();
    void overdueListReadsNoCompletedTaskWithAPastDate_data() { addEngineRows(); }
    void overdueListReadsNoCompletedTaskWithAPastDate();
    void taskTypeFilter_data();
    void taskTypeFilter();
    void durationPerspective_data();
    void durationPerspective();
    void sortOrders_data();
    void sortOrders();
    void namesSortAlikeOnBothEngines_data();
    void namesSortAlikeOnBothEngines();
    void cappedPanelKeepsStoredOrderOfEqualRows();
    void rowsTiedOnEverySortKeyComeByUid_data() { addEngineRows(); }
    void rowsTiedOnEverySortKeyComeByUid();
    void reviewListsShowTheSameRowsOnBothEngines();
    void trashAndContextScopes_data();
    void trashAndContextScopes();
    void countsIncludeRepeatTemplatesAndMissingOccurrences_data() { addEngineRows(); }
    void countsIncludeRepeatTemplatesAndMissingOccurrences();
};

void TstActionModelQueries::cleanup()
{
    // Qt Test calls cleanup after every data row, also when a check has failed and left the test
    // early. The fixtures and models are locals of the test and are gone by then, so the
    // connections are closed after their last user.
    TestDatabase::closeAll();
}

void TstActionModelQueries::searchMatchesTextLiterally_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // engineRow names the row and fills the engine column, so what is streamed after it starts
    // with the second column. A new column has to be added above and streamed in the same place in
    // each row.
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "quote") << "O'Brien" << QStringList{"O'Brien call"};
        engineRow(engine, "any case") << "o'BRIEN" << QStringList{"O'Brien call"};
        // Pasted into a statement, this text would close the comparison and make the condition
        // true for every task. As a bound value it is just a text that no task contains, so the
        // list must be empty.
        engineRow(engine, "injection") << "') or 1=1 --" << QStringList();
        // An unescaped percent sign matches any text, so the search would list all eight tasks.
        // Read literally it is found in "Budget 100%" alone. The underscore in the next row is the
        // same case, as it matches any one character.
        engineRow(engine, "percent sign") << "%" << QStringList{"Budget 100%"};
        engineRow(engine, "underscore") << "_" << QStringList{"file_name check"};
        engineRow(engine, "underscore in a word") << "file_name" << QStringList{"file_name check"};
        // One backslash, written twice for C++. As it is the escape character of the comparison,
        // it has to be escaped itself before it can match the one in the stored path.
        engineRow(engine, "backslash") << "\\" << QStringList{"C:\\temp"};
        // This row and the two after it find a task through its location, comment and task
        // columns. The expected value is still the name, because the test compares names; the
        // searched word does not occur in it.
        engineRow(engine, "location") << "kitchen" << QStringList{"Fix tap"};
        engineRow(engine, "note") << "BRUSHES" << QStringList{"Paint fence"};
        engineRow(engine, "task text") << "ladder" << QStringList{"Clean gutter"};
    }
}

void TstActionModelQueries::searchMatchesTextLiterally()
{
    QFETCH(QString, engine);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("t1"), GlobalInbox, {{QStringLiteral("name"), QStringLiteral("O'Brien call")}});
    fx.addTask(QStringLiteral("t2"), GlobalInbox, {{QStringLiteral("name"), QStringLiteral("Budget 100%")}});
    fx.addTask(QStringLiteral("t3"), GlobalInbox, {{QStringLiteral("name"), QStringLiteral("file_name check")}});
    fx.addTask(QStringLiteral("t4"), GlobalInbox, {{QStringLiteral("name"), QStringLiteral("filename check")}});
    fx.addTask(QStringLiteral("t5"), GlobalInbox, {{QStringLiteral("name"), QStringLiteral("C:\\temp")}});
    fx.addTask(QStringLiteral("t6"), GlobalInbox,
               {{QStringLiteral("name"), QStringLiteral("Fix tap")}, {QStringLiteral("location"), QStringLiteral("Kitchen")}});
    fx.addTask(QStringLiteral("t7"), GlobalInbox,
               {{QStringLiteral("name"), QStringLiteral("Paint fence")}, {QStringLiteral("comment"), QStringLiteral("Buy brushes")}});
    fx.addTask(QStringLiteral("t8"), GlobalInbox,
               {{QStringLiteral("name"), QStringLiteral("Clean gutter")}, {QStringLiteral("task"), QStringLiteral("Use the ladder")}});
    // The fixture collects database errors instead of stopping at one. They are checked before a
    // model is built, so that a failed insert is reported as such and not as a wrong list.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // Counted before and after the search, so a searched text that got to run as a statement and
    // added or removed tasks would be noticed even if the list came out right.
    const int tasksBefore = fx.count(QStringLiteral("select count(*) from aiitems"));
    ListModelRequest options = listOf(GlobalInbox);
    options.search = text;

    const auto model = modelOf(options, fx.db);

    QCOMPARE(sorted(topLevelNames(*model)), expected);
    // The count is composed by a statement of its own, so it can disagree with the list. Both have
    // to apply the same search.
    QCOMPARE(countOf(*model, options), expected.size());
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems")), tasksBefore);
}

// The search once upper-cased both sides of every comparison; on SQLite it
// now compares the stored text as it stands. Every text, in every searched
// column, is found by exactly the tasks the upper-cased comparison finds.
void TstActionModelQueries::searchFindsWhatAnUpperCasedComparisonFinds()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    const QStringList &texts = Caseless::texts();
    const QStringList columns = {QStringLiteral("name"), QStringLiteral("location"), QStringLiteral("task"),
                                 QStringLiteral("comment")};
    for (int i = 0; i < texts.size(); ++i) {
        // One task per text and column, with a uid such as "location-3". Tasks of the other
        // columns are named "-", so a text stands in just the column under test. For the name
        // column the map gets the key "name" twice; the later entry replaces the first and both
        // hold the same text.
        for (const QString &column : columns)
            fx.addTask(QStringLiteral("%1-%2").arg(column).arg(i), GlobalInbox,
                       {{QStringLiteral("name"), column == QLatin1String("name") ? texts.at(i) : QStringLiteral("-")},
                        {column, texts.at(i)}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    QStringList matches;
    // Each column adds one placeholder, so the joined statement has four and needs the searched
    // text bound four times. The doubled backslash is a single one in the statement and names the
    // escape character.
    for (const QString &column : columns)
        matches << QStringLiteral("upper(%1) like upper(?) escape '\\'").arg(column);
    const QString former = QStringLiteral("select uid from aiitems where %1").arg(matches.join(QStringLiteral(" or ")));
    // The lambda is the new side of the comparison: it runs a searched text through a real list
    // and returns the uids. The statement text in former is the old side, run on the same
    // database, so both see identical rows.
    const int found = Caseless::compareWithUpperCasedComparison(fx.db, former, [&fx](const QString &search) {
        ListModelRequest options = listOf(GlobalInbox);
        options.search = search;
        return topLevelUIDs(*modelOf(options, fx.db));
    });
    // The table finds something, so it compares rows and not empty lists.
    QVERIFY(found > 40);
}

void TstActionModelQueries::limitedSearchShowsTheFirstMatchesByUid_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("withoutUid");
    for (const QString &engine : TestDatabase::engines()) {
        // The name matches for numbers divisible by three, so the 15 rows are t0000, t0003 and so
        // on up to t0042, all found near the start of the uid order.
        engineRow(engine, "on every third task") << "Often" << 15 << false;
        // Only t0010 matches early. The other 14 rows, t2300 to t2313, lie far beyond it, so a
        // search that stopped after its first reach would come back with a single row.
        engineRow(engine, "early once, then only late") << "SELDOM" << 15 << false;
        // "late" is in the comments of odd numbers from 2300 on, a hundred of them, and not in
        // that of t0010. With a limit of 3 the result is t2301, t2303 and t2305.
        engineRow(engine, "only late, more than the limit") << "late" << 3 << false;
        engineRow(engine, "nowhere") << "absent" << 15 << false;
        // SQLite sorts a NULL first and PostgreSQL sorts it last. On SQLite the row without a uid
        // takes the first of the 15 places and the last is t0039; on PostgreSQL it falls outside
        // the limit. Reading such rows by steps through the uid could easily lose them.
        engineRow(engine, "a task without a uid") << "Often" << 15 << true;
    }
}

// Far more tasks than a search first tries in uid order: matches early, late
// and on both sides of that reach come as a plain ordered read finds them.
void TstActionModelQueries::limitedSearchShowsTheFirstMatchesByUid()
{
    QFETCH(QString, engine);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, withoutUid);
    TaskFixture fx(engine);
    // All inserts share one transaction. Without it each of the 2500 tasks would be committed on
    // its own, which is far slower.
    QVERIFY(fx.db.transaction());
    if (withoutUid)
        fx.insert(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QVariant(QVariant::String)},
                                              {QStringLiteral("aiprojects_uid"), GlobalInbox},
                                              {QStringLiteral("name"), QStringLiteral("often, no uid")}});
    // Inserted against uid order, so that the table's own order is not it.
    for (int i = 2499; i >= 0; --i) {
        QVariantMap fields{{QStringLiteral("name"), i % 3 == 0 ? QStringLiteral("often %1").arg(i) : QString()}};
        if (i == 10 || i >= 2300)
            fields.insert(QStringLiteral("comment"), i % 2 ? QStringLiteral("Seldom late") : QStringLiteral("seldom"));
        // Padded to four digits so that text order is number order: t0010 comes after t0009.
        // Unpadded, t10 would sort before t2 and the early and late matches would no longer be
        // where the rows expect them.
        fx.addTask(QStringLiteral("t%1").arg(i, 4, 10, QLatin1Char('0')), GlobalInbox, fields);
    }
    QVERIFY(fx.db.commit());
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QString pattern = QLatin1Char('%') + text.toLower() + QLatin1Char('%');
    // The expected uids come from the engine under test by a plain ordered read, so its own place
    // for a NULL uid is part of the expectation. The limit is cut off here in the list, not in the
    // statement.
    const QStringList expected =
        fx.rows(QStringLiteral("select uid from aiitems where lower(name) like ? or lower(comment) like ? order by uid"),
                {pattern, pattern})
            .mid(0, limit);
    ListModelRequest options = listOf(GlobalInbox);
    options.search = text;
    // Order 5 goes by stored manual positions. This test stores none, so all tasks tie and the uid
    // alone decides.
    options.sortOrder = 5;
    options.limitRows = limit;

    const auto model = modelOf(options, fx.db);

    QCOMPARE(topLevelUIDs(*model), expected);
    // Keeps the comparison above from passing on two empty lists: only the text "absent" may find
    // nothing.
    QCOMPARE(expected.isEmpty(), text == QLatin1String("absent"));
}

void TstActionModelQueries::callerTextNeverEntersStatementText()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // The quotes are placed so that pasting the text between quotes would still give a valid
    // condition, and one that is true for all rows. It would change the result without causing an
    // error, so the test looks at the statement text itself.
    const QString hostile = QStringLiteral("x' or 'a'='a");
    QMap<QString, int> filters{{QStringLiteral("searchFilterForEisenhower"), 2}};
    ListModelRequest request = listOf(QString(), ListKind::SwimLane);
    request.sortOrder = 5;
    request.inPlaceSubfolders = 3;
    request.swimLane = hostile;
    request.limitRows = 10;
    request.searchFilters = filters;
    request.grouping = 1;
    // The lane, filters, grouping and row limit reach composeModelSQL through the model's own
    // request, while the other texts come as arguments below. Giving the hostile text to both
    // covers both ways into a statement.
    const ActionModel lane(fx.db, request);
    struct Case
    {
        const char *name;
        QString list;
        ListKind loadflag;
        QString search;
        QString scopeProject;
        QString scopeContext;
        QString superUID;
    };
    // Each case takes a different branch of the composition and puts the text wherever that branch
    // accepts one: list uid, parent, project scope, context scope or search.
    const QVector<Case> cases
        = {{"project", hostile, ListKind::Project, QString(), hostile, hostile, hostile},
           {"trash", GlobalDeleted, ListKind::Project, QString(), hostile, hostile, hostile},
           {"today", InternalReviewToday, ListKind::Project, QString(), hostile, hostile, QString()},
           {"context", hostile, ListKind::Context, QString(), hostile, hostile, QString()},
           {"lane", hostile, ListKind::SwimLane, QString(), hostile, hostile, QString()},
           {"quadrant", hostile, ListKind::MatrixUrgent, QString(), hostile, hostile, QString()},
           {"search", hostile, ListKind::SwimLane, hostile, hostile, hostile, QString()}};
    for (const Case &c : cases) {
        for (bool justCount : {false, true}) {
            const ActionModel::SqlStatement statement = lane.composeModelSQL(
                justCount, c.superUID, c.list, c.loadflag, 0, c.search, QDateTime(), QDateTime(), 7, 1, 0,
                c.scopeProject, c.scopeContext, 2, -1, -1);
            // Catches quoting as well as plain pasting. Doubling the quotes turns the text into
            // ''a''=''a, which still contains 'a' with its quotes, so only a bound value passes.
            QVERIFY2(!statement.sql.contains(QStringLiteral("'a'")), c.name);
            // Values are bound by position, so a missing or surplus one would shift all that
            // follow. The count takes every question mark in the text, so a composed statement
            // must not have one inside a literal.
            QVERIFY2(statement.sql.count(QLatin1Char('?')) == statement.values.size(), c.name);
            // Shows that the text arrived as a value and was not simply dropped. Cases with a
            // search are let off here; the two checks above still hold for them.
            QVERIFY2(statement.values.contains(hostile) || !c.search.isEmpty(), c.name);
            QSqlQuery query(fx.db);
            QVERIFY2(query.prepare(statement.sql), c.name);
            for (const QVariant &value : statement.values)
                query.addBindValue(value);
            // Running the statement on the engine finds what comparing texts cannot: a wrong
            // column, a type the engine refuses or a syntax only the other one knows.
            QVERIFY2(query.exec(), qPrintable(QLatin1String(c.name) + QLatin1Char(' ') + query.lastError().text()));
        }
    }
}

void TstActionModelQueries::everyListStatementRuns()
{
    // Every list kind, list uid and order composes a statement that both
    // engines accept.
    QFETCH(QString, engine);
    // No tasks are added, since only the acceptance of the statements matters here. An empty
    // result is as good as a full one.
    TaskFixture fx(engine);
    const QStringList lists = {
        QStringLiteral("P"), GlobalInbox, GlobalDeleted, GlobalCompleted, InternalProjectDashboard,
        InternalReviewNextSteps, InternalReviewToday, InternalReviewTomorrow, InternalReviewPlus2Days,
        InternalReviewThisWeek, InternalReviewOverdue, InternalReviewSomeday, InternalReviewNextWeek,
        InternalReviewDuration, InternalReviewFlagged, InternalReviewImportant, InternalReviewUrgent,
        InternalReviewUrgentAndImportant, InternalReviewPriority, InternalReviewRepeating,
        InternalReviewEverything};
    const QDateTime from(QDate::currentDate(), QTime(0, 0));
    for (int sort = 0; sort <= 7; ++sort) {
        for (int grouping : {0, 1}) {
            // The parity of the order drives two things: odd orders use the backlog lane and
            // compose the count, even ones use no lane and compose the list. The pairs list with
            // lane and count without lane are therefore not covered by this loop.
            const QString lane = sort % 2 ? InternalSwimlaneBacklog : QString();
            ListModelRequest request = listOf(QString());
            request.from = from;
            request.till = from.addDays(1);
            request.sortOrder = sort;
            request.authenticationLevel = 2;
            request.inPlaceSubfolders = 3;
            request.durationMin = 0;
            request.durationMax = 60;
            request.swimLane = lane;
            request.limitRows = 25;
            request.searchFilters = {{QStringLiteral("searchFilterForReviewDate"), 0}};
            request.grouping = grouping;
            const ActionModel model(fx.db, request);
            // Goes through the list kinds by number and relies on them running from 0 to
            // MatrixNeither without gaps. A kind added after MatrixNeither would be left out until
            // this bound is moved.
            for (int kind = 0; kind <= int(ListKind::MatrixNeither); ++kind) {
                const ListKind loadflag = ListKind(kind);
                const bool projectFamily = loadflag == ListKind::Project || loadflag == ListKind::DashboardPanel
                    || loadflag == ListKind::SharedProject;
                // The special list uids are tried with the three project kinds; each other kind
                // runs once with P. A project kind thus composes 42 statements per order and
                // grouping: 21 lists, each with and without a search.
                for (const QString &list : projectFamily ? lists : QStringList{QStringLiteral("P")}) {
                    for (const QString &search : {QString(), QStringLiteral("x")}) {
                        const ActionModel::SqlStatement statement = model.composeModelSQL(
                            sort % 2, QString(), list, loadflag, 0, search, from, from.addDays(3), 15, 1 + sort % 3,
                            0, QString(), InternalDisplayNone, 2, 0, 60);
                        QSqlQuery query(fx.db);
                        // The lambda is called only after prepare succeeded, so values are never
                        // bound to a refused statement. Either failure makes ran false, and the
                        // message below shows the statement together with the engine's error.
                        const bool ran = query.prepare(statement.sql) && [&] {
                            for (const QVariant &value : statement.values)
                                query.addBindValue(value);
                            return query.exec();
                        }();
                        QVERIFY2(ran, qPrintable(statement.sql + QLatin1Char('\n') + query.lastError().text()));
                    }
                }
            }
        }
    }
}

void TstActionModelQueries::protectionHidesHigherLevels_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("hiddenInCount");
    QTest::addColumn<int>("told");
    // The three tasks at level 3, for the lists that show open tasks, subtasks and completions
    // alike.
    const QStringList all{"L3", "L3-child", "L3-done"};
    for (const QString &engine : TestDatabase::engines()) {
        ListModelRequest search = listOf(GlobalInbox);
        search.search = QStringLiteral("secret");
        // The last two numbers answer different questions. From the project list three uids
        // vanish, yet the count falls by 1 and the list tells of 2 hidden rows: L3 and its fellow
        // L3-child, but not the completion.
        engineRow(engine, "project, its subtasks and completions") << listOf(QStringLiteral("P")) << all << "L2" << 1
                                                                   << 2;
        engineRow(engine, "context") << listOf(QStringLiteral("C"), ListKind::Context) << QStringList{"L3"} << "L2"
                                     << 1 << 1;
        engineRow(engine, "search") << search << QStringList{"L3"} << "L2" << 1 << 1;
        engineRow(engine, "today") << listOf(InternalReviewToday) << QStringList{"L3"} << "L2" << 1 << 1;
        // Needs the window of today, as the list is built over a span. Three uids vanish again,
        // but here both the count and the told number are 1.
        engineRow(engine, "next actions") << todayWindow(InternalReviewNextSteps) << all << "L2" << 1 << 1;
        engineRow(engine, "everything") << listOf(InternalReviewEverything) << QStringList{"L3", "L3-child"}
                                        << "L2" << 2 << 2;
        engineRow(engine, "completed") << listOf(GlobalCompleted) << QStringList{"L3-done"} << "L0-done" << 1 << 1;
    }
}

void TstActionModelQueries::protectionHidesHigherLevels()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(QStringList, hidden);
    QFETCH(QString, shown);
    QFETCH(int, hiddenInCount);
    QFETCH(int, told);
    TaskFixture fx(engine);
    addProtectedTasks(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    // The same request builds two models that differ in the level alone, so any difference between
    // their rows comes from protection.
    options.authenticationLevel = 3;
    const auto open = modelOf(options, fx.db);
    options.authenticationLevel = 2;
    const auto restricted = modelOf(options, fx.db);

    const QStringList openUIDs = uidsOf(*open);
    const QStringList restrictedUIDs = uidsOf(*restricted);
    for (const QString &uid : hidden) {
        // A uid has to be in the open list first. If the list never showed it, its absence from
        // the restricted one would prove nothing.
        QVERIFY2(openUIDs.contains(uid), qPrintable(uid));
        QVERIFY2(!restrictedUIDs.contains(uid), qPrintable(uid));
    }
    QVERIFY(restrictedUIDs.contains(shown));
    // A blank level has to read as no protection and keep the task visible. Asked of SQLite only,
    // since addProtectedTasks stores this task on no other engine.
    if (!fx.isPostgres() && options.list == QLatin1String("P"))
        QVERIFY(restrictedUIDs.contains(QStringLiteral("L-empty")));
    // Both calls get the same options, which hold level 2 by now. The difference has to come from
    // the level each model was built with.
    QCOMPARE(countOf(*restricted, options), countOf(*open, options) - hiddenInCount);
    // What the list tells it hides: its own rows an unlock to 3 brings
    // in, at any depth (a project's hidden subtask too); none once open.
    QCOMPARE(restricted->countHiddenByProtection(), told);
    QCOMPARE(open->countHiddenByProtection(), 0);
}

void TstActionModelQueries::somedayListsTasksWithoutScopeDates_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("reviewScope");
    QTest::addColumn<QStringList>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // The scope is a set of bits: 1 is the review date, and 6 covers start and due together. A
        // task is listed when none of the dates in the scope is set, whatever the others say.
        engineRow(engine, "all three dates") << 7 << QStringList{"blank-review", "undated"};
        engineRow(engine, "scope 0 reads as all three") << 0 << QStringList{"blank-review", "undated"};
        // Only the review date counts here, so due-only and start-only are listed in spite of
        // their dates, and review-only is left out. Scope 6 is the mirror image: review-only comes
        // in and the other two go.
        engineRow(engine, "review date only") << 1
                                              << QStringList{"blank-review", "due-only", "start-only", "undated"};
        engineRow(engine, "start and due") << 6 << QStringList{"blank-review", "review-only", "undated"};
    }
}

void TstActionModelQueries::somedayListsTasksWithoutScopeDates()
{
    QFETCH(QString, engine);
    QFETCH(int, reviewScope);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("undated"), GlobalInbox);
    // Listed under every scope, so a blank date has to be treated like a missing one.
    fx.addTask(QStringLiteral("blank-review"), GlobalInbox, {{QStringLiteral("review_dt"), QString(QLatin1String(""))}});
    fx.addTask(QStringLiteral("review-only"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(3)}});
    fx.addTask(QStringLiteral("start-only"), GlobalInbox, {{QStringLiteral("start_dt"), localDay(-3)}});
    fx.addTask(QStringLiteral("due-only"), GlobalInbox, {{QStringLiteral("end_dt"), localDay(30)}});
    // Has no scope date either, yet no row expects it: a completed task does not belong in the
    // list.
    fx.addTask(QStringLiteral("undated-done"), GlobalInbox, {{QStringLiteral("completed_dt"), localDay(-1)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewSomeday);
    options.reviewScope = reviewScope;

    QCOMPARE(sorted(topLevelUIDs(*modelOf(options, fx.db))), expected);
}

void TstActionModelQueries::dayWindowsFollowLocalTime_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "today") << InternalReviewToday << QStringList{"today-early", "today-late"};
        engineRow(engine, "overdue") << InternalReviewOverdue << QStringList{"yesterday-late"};
        engineRow(engine, "tomorrow") << InternalReviewTomorrow << QStringList{"tomorrow-first"};
    }
}

void TstActionModelQueries::dayWindowsFollowLocalTime()
{
    // Stored dates are UTC; the days are the user's. The program runs in
    // several zones, one with a half-hour offset.
    QFETCH(QString, engine);
    QFETCH(QString, list);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    // The tasks sit within two minutes of local midnight, so taking days in UTC would move some.
    // At UTC+5:30, 0:01 today is stored as 18:31 of the day before and would count as overdue.
    // They also use the review, start and due dates in turn, so the windows have to look at all
    // three.
    fx.addTask(QStringLiteral("yesterday-late"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(-1, 23, 58)}});
    fx.addTask(QStringLiteral("today-early"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(0, 0, 1)}});
    fx.addTask(QStringLiteral("today-late"), GlobalInbox, {{QStringLiteral("start_dt"), localDay(0, 23, 58)}});
    // Exactly midnight belongs to the day that begins: the task is expected under tomorrow and
    // must not appear in today.
    fx.addTask(QStringLiteral("tomorrow-first"), GlobalInbox, {{QStringLiteral("end_dt"), localDay(1, 0, 0)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    QCOMPARE(sorted(topLevelUIDs(*modelOf(listOf(list), fx.db))), expected);
}

// The Overdue list of My Day (sorted by date, latest first) over a
// database with few or many completed tasks dated in the past: the same
// rows, and on SQLite the same steps of its machine, so the list looks up
// only the open tasks in its span.
void TstActionModelQueries::overdueListReadsNoCompletedTaskWithAPastDate()
{
    QFETCH(QString, engine);
    // Builds a fresh database with the given number of completed tasks, hands the listed uids back
    // through its argument and returns the measured steps. Nothing but that number differs between
    // two calls.
    const auto overdueWith = [&engine](int completed, QStringList &uids) {
        TaskFixture fx(engine);
        fx.addTask(QStringLiteral("review"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(-2)}});
        fx.addTask(QStringLiteral("start"), GlobalInbox, {{QStringLiteral("start_dt"), localDay(-3)}});
        fx.addTask(QStringLiteral("due"), GlobalInbox,
                   {{QStringLiteral("end_dt"), localDay(-4)}, {QStringLiteral("completed_dt"), QString(QLatin1String(""))}});
        fx.addTask(QStringLiteral("later"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(2)}});
        for (int i = 0; i < completed; ++i)
            fx.addTask(QStringLiteral("done %1").arg(i), GlobalInbox,
                       {{QStringLiteral("review_dt"), localDay(-5)}, {QStringLiteral("start_dt"), localDay(-6)},
                        {QStringLiteral("end_dt"), localDay(-5)}, {QStringLiteral("completed_dt"), localDay(-1)}});
        // QVERIFY2 leaves with a plain return and cannot be used in a lambda that returns a
        // number, so a failed fixture is reported as -2 and checked by the caller.
        if (!fx.errors.isEmpty())
            return qint64(-2);
        ListModelRequest overdue = listOf(InternalReviewOverdue);
        overdue.sortOrder = 6;
        overdue.recentlyCompleted = false;
        // Built once first: the helpful indexes are made then.
        modelOf(overdue, fx.db);
        std::unique_ptr<ActionModel> model;
        // The model is kept outside the measured call, so its uids can be read afterwards without
        // adding to the steps.
        const qint64 steps = stepsRunBy(fx.db, [&] { model = modelOf(overdue, fx.db); });
        uids = topLevelUIDs(*model);
        return steps;
    };
    QStringList few;
    QStringList many;
    const qint64 stepsWithFew = overdueWith(5, few);
    const qint64 stepsWithMany = overdueWith(200, many);
    // In this order the task with neither a review nor a due date comes first, then the review
    // date of 2 days ago, then the due date of 4 days ago. The task "later" is not overdue and
    // stays out.
    QCOMPARE(few, (QStringList{"start", "review", "due"}));
    QCOMPARE(many, few);
    QVERIFY(stepsWithFew != -2);
    // The step counts must be equal, not merely close. Reading even one index entry for each
    // completed task would add work for 195 more of them.
    QCOMPARE(stepsWithMany, stepsWithFew);
}

void TstActionModelQueries::taskTypeFilter_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("aidflag");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"action", "decision", "information", "untyped"};
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "0 is every type") << 0 << all;
        engineRow(engine, "7 is every type") << 7 << all;
        // The filter is a set of bits, one for each type: 1 for type 0 (action), 2 for type 1
        // (information) and 4 for type 2 (decision). So 3 is actions with information. A task
        // without a type counts as an action and is listed here, but not under 4.
        engineRow(engine, "actions and information") << 3 << QStringList{"action", "information", "untyped"};
        engineRow(engine, "decisions") << 4 << QStringList{"decision"};
        // The untyped task is an action too, but it starts in two days, so it is not current. The
        // decision has a date in the past and is still left out, because of its type.
        engineRow(engine, "current actions") << 8 << QStringList{"action"};
    }
}

void TstActionModelQueries::taskTypeFilter()
{
    QFETCH(QString, engine);
    QFETCH(int, aidflag);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("action"), GlobalInbox,
               {{QStringLiteral("task_type"), 0}, {QStringLiteral("start_dt"), localDay(0, 8)}});
    fx.addTask(QStringLiteral("untyped"), GlobalInbox, {{QStringLiteral("start_dt"), localDay(2, 8)}});
    fx.addTask(QStringLiteral("information"), GlobalInbox, {{QStringLiteral("task_type"), 1}});
    fx.addTask(QStringLiteral("decision"), GlobalInbox,
               {{QStringLiteral("task_type"), 2}, {QStringLiteral("review_dt"), localDay(-1)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(GlobalInbox);
    options.aidflag = aidflag;

    QCOMPARE(sorted(topLevelUIDs(*modelOf(options, fx.db))), expected);
}

void TstActionModelQueries::durationPerspective_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("durationMin");
    QTest::addColumn<int>("durationMax");
    QTest::addColumn<QStringList>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // A bound of -1 means none. With neither bound the list turns to tasks that have no
        // duration, rather than showing all.
        engineRow(engine, "no bounds: tasks without duration") << -1 << -1 << QStringList{"none"};
        // A lower bound of 0 is a real bound: the task without a duration does not count as one of
        // 0 minutes and stays out.
        engineRow(engine, "up to an hour") << 0 << 60 << QStringList{"d30", "d60"};
        engineRow(engine, "from 31 minutes") << 31 << 90 << QStringList{"d60", "d90"};
        // With only the lower bound set the range is open at the top. The 60-minute task is one
        // minute short, so d90 is left alone.
        engineRow(engine, "from 61 minutes") << 61 << -1 << QStringList{"d90"};
        engineRow(engine, "both bounds count") << 30 << 60 << QStringList{"d30", "d60"};
    }
}

void TstActionModelQueries::durationPerspective()
{
    QFETCH(QString, engine);
    QFETCH(int, durationMin);
    QFETCH(int, durationMax);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("none"), GlobalInbox);
    for (int minutes : {30, 60, 90})
        fx.addTask(QStringLiteral("d%1").arg(minutes), GlobalInbox, {{QStringLiteral("duration"), minutes}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewDuration);
    options.durationMin = durationMin;
    options.durationMax = durationMax;

    const auto model = modelOf(options, fx.db);

    QCOMPARE(sorted(topLevelUIDs(*model)), expected);
    // Minutes read the same on both engines.
    const QModelIndex d60 = model->indexForUID(QStringLiteral("d60"));
    // In two of the five rows the range leaves d60 out and the index is not valid, so there is no
    // text to check. The list comparison above has already settled whether it belongs.
    if (d60.isValid())
        QCOMPARE(model->index(d60.row(), ActionModel::DurationColumn).data().toString(), QStringLiteral("60"));
}

void TstActionModelQueries::sortOrders_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        // apple and Banana carry the flag and come first. Date and cherry have none but a priority
        // of 3. In all orders but the manual one the two completed tasks end the list, the latest
        // completion first.
        engineRow(engine, "flagged") << 0 << QStringList{"apple", "Banana", "Date", "cherry", "done-1", "done-2"};
        engineRow(engine, "prioritized") << 1 << QStringList{"Date", "cherry", "apple", "Banana", "done-1", "done-2"};
        // By creation: yesterday, two days ago, three days ago. Date has no creation date and
        // comes last of the open tasks on both engines, although their own places for NULL differ.
        engineRow(engine, "most recent") << 2 << QStringList{"apple", "Banana", "cherry", "Date", "done-1", "done-2"};
        // Banana is reviewed today, cherry tomorrow and Date is due in two days, so review and due
        // dates are compared with each other. apple has neither and goes to the end.
        engineRow(engine, "due next") << 3 << QStringList{"Banana", "cherry", "Date", "apple", "done-1", "done-2"};
        // Case is ignored. By plain character codes Banana and Date would come before apple and
        // cherry.
        engineRow(engine, "alphabetically") << 4
                                            << QStringList{"apple", "Banana", "cherry", "Date", "done-1", "done-2"};
        // Manual positions also rule among completed tasks: done-2 comes before done-1 here,
        // against the order of completion.
        engineRow(engine, "manually") << 5 << QStringList{"Banana", "Date", "apple", "cherry", "done-2", "done-1"};
        // Much like "due next" turned round: apple without a date first, then Date in two days,
        // cherry tomorrow and Banana today.
        engineRow(engine, "overdue first") << 6
                                           << QStringList{"apple", "Date", "cherry", "Banana", "done-1", "done-2"};
    }
}

void TstActionModelQueries::sortOrders()
{
    // NULL dates sort alike on both engines.
    QFETCH(QString, engine);
    QFETCH(int, sort);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    const auto task = [&fx](const QString &name, int flagged, int priority, const QVariant &review,
                            const QVariant &created, const QVariantMap &more = {}) {
        // The extra fields are copied first and the five fixed ones written over them, so more can
        // only add fields such as a due or completion date.
        QVariantMap fields = more;
        fields.insert(QStringLiteral("flagged"), flagged);
        fields.insert(QStringLiteral("priority"), priority);
        fields.insert(QStringLiteral("review_dt"), review);
        fields.insert(QStringLiteral("created_dt"), created);
        fx.addTask(name, GlobalInbox, fields);
    };
    const QVariant none(QVariant::String);
    task(QStringLiteral("apple"), 1, 1, none, localDay(-1));
    task(QStringLiteral("Banana"), 1, 1, localDay(0), localDay(-2));
    task(QStringLiteral("cherry"), 0, 3, localDay(1), localDay(-3));
    task(QStringLiteral("Date"), 0, 3, none, none, {{QStringLiteral("end_dt"), localDay(2)}});
    task(QStringLiteral("done-1"), 0, 0, none, none, {{QStringLiteral("completed_dt"), localDay(-1)}});
    task(QStringLiteral("done-2"), 0, 0, none, none, {{QStringLiteral("completed_dt"), localDay(-2)}});
    const QStringList manual{"Banana", "Date", "apple", "cherry", "done-2", "done-1"};
    for (int position = 0; position < manual.size(); ++position) {
        // A position belongs to one list: aiprojects_uid holds the uid of the list shown below and
        // itemuid the task, whose uid here is its name. Positions saved under another list would
        // not order this one.
        fx.insert(QStringLiteral("aiitemsorting"),
                  {{QStringLiteral("uid"), QStringLiteral("pos-%1").arg(position)},
                   {QStringLiteral("aitype"), QStringLiteral("I")},
                   {QStringLiteral("aiprojects_uid"), InternalReviewEverything},
                   {QStringLiteral("itemuid"), manual.at(position)},
                   {QStringLiteral("sorting"), position}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewEverything);
    // Each expected list names all six tasks, so open and completed ones have to be shown
    // together; the flag sees to that.
    options.completedflag = 3;
    options.sortOrder = sort;

    QCOMPARE(topLevelUIDs(*modelOf(options, fx.db)), expected);
}

// Where the named rows are stored and which list shows them.
enum class NamedRows { Tasks, Projects, JoinedProjects, Contexts, Subprojects, Subcontexts };
// Lets the enum be stored in a QVariant, which a test data column and QFETCH need. The macro has
// to stand outside any namespace, which is why the enum sits between two unnamed namespaces and
// not in one.
Q_DECLARE_METATYPE(NamedRows)

namespace {

// The rows of the list that shows kind in the order, top-level names only.
QStringList namedRowsInOrder(TaskFixture &fx, NamedRows kind, int order, const QStringList &stored)
{
    QStringList names;
    if (kind == NamedRows::Tasks) {
        ListModelRequest options = listOf(GlobalInbox);
        options.sortOrder = order;
        return topLevelNames(*modelOf(options, fx.db));
    }
    if (kind == NamedRows::Subprojects || kind == NamedRows::Subcontexts) {
        // The list itself does not matter here; the model is only the object that answers the two
        // uid queries. These take no order from the caller, so the order argument has no effect
        // for subprojects and subcontexts.
        const auto model = modelOf(listOf(GlobalInbox), fx.db);
        const QStringList uids = kind == NamedRows::Subprojects
                                     ? model->getSubprojectUIDListForProjectUID(QStringLiteral("top"), true)
                                     : model->getSubcontextUIDListForContextUID(QStringLiteral("top"), true);
        // The queries return uids, so the name is looked up by number: "n07" becomes 7 and so the
        // eighth stored name. A uid of another form, such as "top", would read as 0 and add the
        // first name again, which the comparison would catch.
        for (const QString &uid : uids)
            names << stored.value(uid.mid(1).toInt());
        return names;
    }
    const int tree = kind == NamedRows::Contexts        ? ProjectListModel::ContextTree
                     : kind == NamedRows::JoinedProjects ? ProjectListModel::FocusTree
                                                         : ProjectListModel::ProjectTree;
    const auto model = libraryModel(fx.db, tree, QString(), 99, QString(), order);
    for (int row = 0; row < model->rowCount(); ++row) {
        // The tree also has rows that are not test data. The stored ones have uids that begin with
        // "n", and only their names are collected.
        if (model->index(row, ProjectListModel::IDColumn).data().toString().startsWith(QLatin1Char('n')))
            names << model->index(row, ProjectListModel::NameColumn).data().toString();
    }
    return names;
}

}

void TstActionModelQueries::namesSortAlikeOnBothEngines_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<NamedRows>("rows");
    QTest::addColumn<int>("order");
    const auto add = [](const QString &engine, const char *name, NamedRows rows, int order) {
        // The order is part of the row name because one engine and kind appear with several
        // orders. Without it their results could not be told apart.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(engine, QLatin1String(name)).arg(order)))
            << engine << rows << order;
    };
    for (const QString &engine : TestDatabase::engines()) {
        add(engine, "tasks", NamedRows::Tasks, 4);
        // By name, run status, start, end and flag with the category.
        for (int order : {1, 2, 3, 4, 5})
            add(engine, "projects", NamedRows::Projects, order);
        for (int order : {0, 1, 2, 3, 4})
            add(engine, "joined projects", NamedRows::JoinedProjects, order);
        // By name, acronym and location.
        for (int order : {1, 7, 8})
            add(engine, "contexts", NamedRows::Contexts, order);
        add(engine, "subprojects", NamedRows::Subprojects, 0);
        add(engine, "subcontexts", NamedRows::Subcontexts, 0);
    }
}

// Sorted by name, or with every key before the name alike, tasks, projects
// and contexts come in one order on both engines, whatever collation the
// server was made with: A-Z without their case, then by the bytes of the
// text; equal names in the order they were stored.
void TstActionModelQueries::namesSortAlikeOnBothEngines()
{
    QFETCH(QString, engine);
    QFETCH(NamedRows, rows);
    QFETCH(int, order);
    TaskFixture fx(engine);
    // The list mixes case pairs, accented letters, digits and signs, where server collations
    // disagree most. "Plan" is stored twice, and the order matches neither the expected one nor
    // its reverse.
    const QStringList stored = {"éclair", "Éclair", "eclair",   "Zebra", "apple", "Apple", "äpfel",
                                "Äpfel",  "10 tasks", "9 tasks", "_under", "-dash", "(paren)", "~tilde",
                                "Plan",   "Plan",   "zebra",    "Ωmega", "a-b",   "ab"};
    const bool projects = rows == NamedRows::Projects || rows == NamedRows::JoinedProjects
                          || rows == NamedRows::Subprojects;
    const QString parent = rows == NamedRows::Subprojects || rows == NamedRows::Subcontexts ? QStringLiteral("top")
                                                                                            : QString();
    if (!parent.isEmpty() && projects)
        fx.addProject(parent, QStringLiteral("Top"));
    else if (!parent.isEmpty())
        fx.addContext(parent, QStringLiteral("Top"));
    // The uids run from n00 to n19 in the order of storage, so stored order and uid order are the
    // same for these rows. namedRowsInOrder relies on the form of the uid, a letter and the
    // position.
    for (int i = 0; i < stored.size(); ++i) {
        const QString uid = QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'));
        if (rows == NamedRows::Tasks) {
            fx.addTask(uid, GlobalInbox, {{QStringLiteral("name"), stored.at(i)}});
        } else if (projects) {
            // One run status, start, end, flag, category and status for all.
            QVariantMap fields{{QStringLiteral("uid"), uid},        {QStringLiteral("name"), stored.at(i)},
                               {QStringLiteral("runstatus"), 0},    {QStringLiteral("flagged"), 0},
                               {QStringLiteral("category"), 1},     {QStringLiteral("status"), 0},
                               {QStringLiteral("colorder"), 3},     {QStringLiteral("start_dt"), localDay(-2)},
                               {QStringLiteral("end_dt"), localDay(2)}};
            // Only the rows read through the focus tree get this field; plain projects and
            // subprojects are stored without it.
            if (rows == NamedRows::JoinedProjects)
                fields.insert(QStringLiteral("informonprogress"), QStringLiteral("owner"));
            if (!parent.isEmpty())
                fields.insert(QStringLiteral("super_uid"), parent);
            fx.insert(QStringLiteral("aiprojects"), fields);
        } else {
            // One acronym and one location for all contexts, so orders 7 and 8 tie on their own
            // key and fall back to the name, just as the projects do with their shared fields.
            QVariantMap fields{{QStringLiteral("uid"), uid},
                               {QStringLiteral("subject"), stored.at(i)},
                               {QStringLiteral("adr_acronym"), QStringLiteral("HQ")},
                               {QStringLiteral("location_name"), QStringLiteral("Office")}};
            if (!parent.isEmpty())
                fields.insert(QStringLiteral("super_uid"), parent);
            fx.insert(QStringLiteral("aicontexts"), fields);
        }
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    // Letters compare as capitals: "_" has a code after "Z" but before "z", and is expected after
    // both zebras. Apple follows apple because they are equal that way and apple was stored first.
    // "10 tasks" precedes "9 tasks" as text. Accented letters keep their case and come after all
    // ASCII, so both capitals Ä and É stand before ä and é.
    const QStringList expected = {"(paren)", "-dash", "10 tasks", "9 tasks", "a-b",    "ab",     "apple",
                                  "Apple",   "eclair", "Plan",    "Plan",    "Zebra",  "zebra",  "_under",
                                  "~tilde",  "Äpfel", "Éclair",  "äpfel",   "éclair", "Ωmega"};
    QCOMPARE(namedRowsInOrder(fx, rows, order, stored), expected);
}

// A dashboard panel capped at its row limit reads its rows in its order
// from an index: rows equal in that order still come in the order they
// were stored, whatever their other dates (on SQLite, where stored order
// is the row id).
void TstActionModelQueries::cappedPanelKeepsStoredOrderOfEqualRows()
{
    TaskFixture fx(QStringLiteral("sqlite"));
    const QVariant none(QVariant::String);
    // Stored first and expected last, so stored order cannot be what sorts the whole panel. It
    // only settles rows that are equal in the panel's order.
    fx.addTask(QStringLiteral("due"), GlobalInbox, {{QStringLiteral("end_dt"), localDay(1)}});
    for (int i = 0; i < 5; ++i) {
        // The five differ in every field given: review dates go back a day each time, start dates
        // alternate between today and tomorrow, durations fall from 50 to 46. An index that
        // carried one of these as a further key would break the stored order, for instance putting
        // equal-4 first by review date.
        fx.addTask(QStringLiteral("equal-%1").arg(i), GlobalInbox,
                   {{QStringLiteral("review_dt"), localDay(-i)}, {QStringLiteral("start_dt"), localDay(i % 2)},
                    {QStringLiteral("duration"), 50 - i}});
    }
    fx.addTask(QStringLiteral("urgent"), GlobalInbox, {{QStringLiteral("priority"), 3}});
    fx.addTask(QStringLiteral("flagged"), GlobalInbox, {{QStringLiteral("flagged"), 1}});
    fx.addTask(QStringLiteral("done"), GlobalInbox, {{QStringLiteral("completed_dt"), localDay(-1)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    ListModelRequest options = listOf(InternalReviewEverything, ListKind::DashboardPanel);
    const QStringList all{"flagged", "urgent", "equal-0", "equal-1", "equal-2", "equal-3", "equal-4", "due"};

    QCOMPARE(topLevelUIDs(*modelOf(options, fx.db)), all);
    // The cut falls inside the group of equal rows, leaving flagged, urgent, equal-0 and equal-1.
    // A wrong order among equals would change which tasks are shown, not just their places.
    options.limitRows = 4;
    QCOMPARE(topLevelUIDs(*modelOf(options, fx.db)), all.mid(0, 4));
}

// Rows no sort key tells apart come in the order of their uids, on both
// engines and whatever order they were stored in: in a project and a
// context list in every order, a panel, Next Actions and a search.
void TstActionModelQueries::rowsTiedOnEverySortKeyComeByUid()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addTiedTasks(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    QVector<QPair<QString, ListModelRequest>> lists;
    // Covers the orders 0 to 6 for both kinds of list. Each name in the table goes into the
    // failure message, as all lists share one test row.
    for (int sort = 0; sort <= 6; ++sort) {
        ListModelRequest project = listOf(QStringLiteral("P"));
        project.sortOrder = sort;
        lists.append({QStringLiteral("project, order %1").arg(sort), project});
        ListModelRequest context = listOf(QStringLiteral("K"), ListKind::Context);
        context.sortOrder = sort;
        lists.append({QStringLiteral("context, order %1").arg(sort), context});
    }
    lists.append({QStringLiteral("Today panel"), listOf(InternalReviewToday, ListKind::DashboardPanel)});
    lists.append({QStringLiteral("Next Actions"), todayWindow(InternalReviewNextSteps)});
    ListModelRequest search = listOf(QStringLiteral("P"));
    search.search = QStringLiteral("same");
    lists.append({QStringLiteral("search"), search});

    for (const auto &list : qAsConst(lists)) {
        const QStringList uids = uidsOf(*modelOf(list.second, fx.db));
        const QString shown = list.first + QStringLiteral(": ") + uids.join(QLatin1Char(' '));
        // The filter keeps the order of the uids, so the tasks can be checked apart from any
        // subtasks and internal rows between them. The comparison also fails if a task is missing
        // or comes twice.
        QVERIFY2(uids.filter(QRegularExpression(QStringLiteral("^t-"))) == QStringList({"t-a", "t-b", "t-c", "t-d", "t-e"}),
                 qPrintable(shown));
        const QStringList subtasks = uids.filter(QRegularExpression(QStringLiteral("^s-")));
        // Not every list shows subtasks, so none at all is accepted. Where they appear they have
        // to begin in uid order; more may follow the first three.
        QVERIFY2(subtasks.isEmpty() || subtasks.join(QLatin1Char(' ')).startsWith(QStringLiteral("s-1 s-2 s-3")),
                 qPrintable(shown));
    }
}

// The same tasks give every review list, and the date lists as dashboard
// panels, the same rows in the same order on SQLite and PostgreSQL: tied
// rows, repeating tasks with their occurrence rows and an instance,
// subtasks, flags, durations and completions.
void TstActionModelQueries::reviewListsShowTheSameRowsOnBothEngines()
{
    // Without a server there is nothing to compare, and the test is skipped rather than passed. It
    // has no row for each engine because one run needs both.
    if (!TestDatabase::engines().contains(TestDatabase::postgresql()))
        QSKIP("no PostgreSQL server to compare with");
    QVector<QPair<QString, ListModelRequest>> lists;
    for (const QString &list : {GlobalInbox, InternalProjectDashboard, InternalReviewNextSteps, InternalReviewToday,
                                InternalReviewTomorrow, InternalReviewPlus2Days, InternalReviewThisWeek,
                                InternalReviewOverdue, InternalReviewSomeday, InternalReviewNextWeek,
                                InternalReviewDuration, InternalReviewFlagged, InternalReviewImportant,
                                InternalReviewUrgent, InternalReviewUrgentAndImportant, InternalReviewPriority,
                                InternalReviewRepeating, InternalReviewEverything}) {
        // Next Actions is the one list here that gets a window. Its end is moved on by a week, so
        // that coming occurrences of the repeating tasks are part of the comparison.
        ListModelRequest options = list == InternalReviewNextSteps ? todayWindow(list) : listOf(list);
        if (list == InternalReviewNextSteps)
            options.till = options.till.addDays(7);
        lists.append({list, options});
    }
    for (const QString &panel : {InternalReviewToday, InternalReviewTomorrow, InternalReviewPlus2Days,
                                 InternalReviewThisWeek, InternalReviewOverdue})
        lists.append({panel + QStringLiteral(" panel"), listOf(panel, ListKind::DashboardPanel)});

    // Holds for each engine one tree per list, in the order of lists. The comparison below pairs
    // them by position, so each engine has to append exactly one tree for every list.
    QMap<QString, QVector<QStringList>> shown;
    for (const QString &engine : {TestDatabase::sqlite(), TestDatabase::postgresql()}) {
        TaskFixture fx(engine);
        // Has to come before addReviewTasks, whose tasks lie in the project P that is added here.
        addTiedTasks(fx);
        addReviewTasks(fx);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
        for (const auto &list : qAsConst(lists))
            shown[engine].append(treeLines(*modelOf(list.second, fx.db)));
        TestDatabase::closeAll();
    }
    for (int i = 0; i < lists.size(); ++i) {
        const QStringList onSQLite = shown.value(TestDatabase::sqlite()).at(i);
        const QStringList onPostgres = shown.value(TestDatabase::postgresql()).at(i);
        // The message prints both trees in full under the name of the list, since a bare "not
        // equal" would not tell which row moved.
        QVERIFY2(onPostgres == onSQLite,
                 qPrintable(lists.at(i).first + QStringLiteral("\nSQLite:\n  ") + onSQLite.join(QStringLiteral("\n  "))
                            + QStringLiteral("\nPostgreSQL:\n  ") + onPostgres.join(QStringLiteral("\n  "))));
    }
}

void TstActionModelQueries::trashAndContextScopes_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("options");
    QTest::addColumn<QStringList>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        ListModelRequest trash = listOf(GlobalDeleted);
        // Two marks make a task trash: its deleted_flag, or the trash as its parent. Both are
        // expected. The task "elsewhere" is deleted too but lies in Q, so the scope leaves it out.
        trash.scopeProject = QStringLiteral("P");
        engineRow(engine, "trash of one project, trashed either way") << trash << QStringList{"deleted", "moved"};
        ListModelRequest none = listOf(QStringLiteral("P"));
        none.scopeContext = InternalDisplayNone;
        // The task "unlinked" has a link row, but one marked with 1, and so counts as having no
        // context, like the one never linked. "moved" is listed as well: only the flag takes a
        // task out of its project here.
        engineRow(engine, "tasks without a live context") << none << QStringList{"moved", "no-context", "unlinked"};
        ListModelRequest context = listOf(QStringLiteral("C"), ListKind::Context);
        engineRow(engine, "context list") << context << QStringList{"linked"};
        // The row above already holds its own copy of the request, so changing it now affects only
        // the next row. That one asks for tasks in a context that have none, which no task can
        // satisfy.
        context.scopeContext = InternalDisplayNone;
        engineRow(engine, "context list scoped to none") << context << QStringList();
    }
}

void TstActionModelQueries::trashAndContextScopes()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, options);
    QFETCH(QStringList, expected);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    fx.addTask(QStringLiteral("deleted"), QStringLiteral("P"), {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("moved"), QStringLiteral("P"), {{QStringLiteral("super_uid"), GlobalDeleted}});
    fx.addTask(QStringLiteral("elsewhere"), QStringLiteral("Q"), {{QStringLiteral("deleted_flag"), 1}});
    fx.addTask(QStringLiteral("linked"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("unlinked"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("no-context"), QStringLiteral("P"));
    fx.linkContext(QStringLiteral("linked"), QStringLiteral("C"));
    // The last argument marks the link as removed while its row stays in the table. A statement
    // that only asked whether a link exists would treat this task as linked.
    fx.linkContext(QStringLiteral("unlinked"), QStringLiteral("C"), 1);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    QCOMPARE(sorted(topLevelUIDs(*modelOf(options, fx.db))), expected);
}

void TstActionModelQueries::countsIncludeRepeatTemplatesAndMissingOccurrences()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    // A daily task with two stored instances: the instances and their
    // template count.
    fx.addTask(QStringLiteral("water"), QStringLiteral("P"),
               {{QStringLiteral("repeat"), QStringLiteral("d01")}, {QStringLiteral("start_dt"), localDay(-1, 9)}});
    // Each instance names its occurrence by the series uid and a repeat_dt at 9:00, the hour at
    // which the series starts. That is how a count can tell which occurrences already have a
    // stored task.
    for (int day : {1, 2}) {
        fx.addTask(QStringLiteral("water-%1").arg(day), QStringLiteral("P"),
                   {{QStringLiteral("repeat_super_uid"), QStringLiteral("water")},
                    {QStringLiteral("repeat_dt"), localDay(day, 9)}, {QStringLiteral("review_dt"), localDay(day, 9)}});
    }
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const ListModelRequest project = listOf(QStringLiteral("P"));
    const auto model = modelOf(project, fx.db);
    QCOMPARE(countOf(*model, project), 3);

    // Next Actions over three days: the two stored instances, and the one
    // occurrence (today) that has none.
    ListModelRequest nextActions = todayWindow(InternalReviewNextSteps);
    // The window now runs from 0:00 today to 23:59 in two days and holds three occurrences at
    // 9:00. The first occurrence was yesterday and lies outside. The result is 3 as before, but
    // made up differently: the template is not counted, and today's missing occurrence is.
    nextActions.till = nextActions.till.addDays(2);
    QCOMPARE(countOf(*model, nextActions), 3);
}

// Provides a main with a QCoreApplication and no user interface, so the tests run without a
// display. The moc output is included below because the class with Q_OBJECT is declared in a
// source file.
QTEST_GUILESS_MAIN(TstActionModelQueries)
#include "tst_actionmodel_queries.moc"
