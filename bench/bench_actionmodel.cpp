// Task lists of a heavy user (bench/heavydb.h, 50,000 tasks) plus one
// project of 3,000 tasks: building each list's model, counting it, and a
// plain query that reads the same rows, for comparison; the Inbox as the
// program first shows it, on the heavy user's own file (seed 7) just opened
// (FirstBuild/StartupInbox, SQLite only); the dashboard
// panels also after a write of another table and after an edit of a task
// that is no series. The Everything model's memory is reported as counters.
//
// The filter bar's counters of both bars, grouped (one statement a bar, as
// every task-map build runs them; budget 25 ms on SQLite) and one count per
// button and field for comparison; the scope bar's project and context
// choices of the Everything list (budget 100 ms). A search of every task
// for a text found on half of them and for one found once.
//
// SQLite by default; with TOLLIBAR_BENCH_ENGINE=postgresql and the test
// server's TOLLIBAR_TEST_PG_* variables, on PostgreSQL. With
// TOLLIBAR_BENCH_DUMP=file it writes every list's rows and count instead,
// to compare what two versions of the model show.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/actionmodel.h"
#include "data/db/dbhandler.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "platform/localzonecache.h"
#include "views/map/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <unistd.h>

namespace {

const quint32 kSeed = 20240501;
const QString kBigProject = QStringLiteral("BENCH BIG PROJECT");
const QString kLive = QStringLiteral(" coalesce(deleted_flag, 0) = 0 ");
const QString kLiveOpen = kLive + QStringLiteral("and coalesce(completed_dt, '') = '' ");
const QString kListOrder = QStringLiteral(
    " order by coalesce(completed_dt, 'ZZZZZZ') desc, flagged desc, priority desc, review_dt asc nulls first");
const QString kColumns = QStringLiteral(
    "uid, name, type, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, category, task_type, "
    "task_owner, delegatedto, informonprogress, comment, review_dt, consulted, location, url, deleted_flag, repeat, "
    "duration, super_uid, protectionlevel, progresspercent, repeat_super_uid, repeat_dt, kanban_uid ");

QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString stored(const QDateTime &dateTime)
{
    return KDHelper::dateTimeToSQLString(dateTime);
}

QDateTime today(int days = 0, QTime time = QTime(0, 0))
{
    return QDateTime(QDate::currentDate().addDays(days), time);
}

QSqlDatabase heavyDatabase()
{
    static QTemporaryDir dir;
    static QSqlDatabase db = [] {
        QSqlDatabase opened = BenchDatabase::openEmpty(QStringLiteral("MASTER"), QStringLiteral("bench_actionmodel"),
                                                       dir.path());
        DBHandler handler;
        if (!handler.createSQLiteTablesOnConnection(opened) || !handler.preloadTablesOnConnection(opened)
            || !HeavyUserDatabase::generate(opened, kSeed) || !BenchDatabase::addBigProject(opened, kBigProject)
            || !BenchDatabase::readyForReads(opened))
            qFatal("cannot write the heavy-user database");
        return opened;
    }();
    return db;
}

struct BenchList
{
    QString name;
    QString uid;
    QDateTime from;
    QDateTime till;
    int completedflag;
    // Reads the rows the list shows in its order, without building anything.
    QString plainSql;
    QVariantList plainValues;
    ListKind loadflag = ListKind::Project;
    int limit = -1;

    std::unique_ptr<ActionModel> build() const
    {
        ListModelRequest request = BenchDatabase::openList(uid);
        request.loadflag = loadflag;
        request.from = from;
        request.till = till;
        request.completedflag = completedflag;
        request.limitRows = limit;
        return std::unique_ptr<ActionModel>(request.build(heavyDatabase()));
    }

    int count(const ActionModel &model) const
    {
        return model.getCountForModel(QString(), uid, loadflag, 0, QString(), from, till, 7,
                                      completedflag, 0, QString(), QString(), -1, -1);
    }
};

QString windowSql(const QString &column)
{
    return QStringLiteral("(%1 >= ? and %1 <= ? and %1 <> '')").arg(column);
}

QVector<BenchList> benchLists()
{
    const QDateTime dayStart = today();
    const QDateTime dayEnd = today(0, QTime(23, 59));
    const QDateTime weekEnd = today(7, QTime(23, 59));
    const QString window = QStringLiteral(" and (%1 or %2 or %3)")
                               .arg(windowSql(QStringLiteral("review_dt")), windowSql(QStringLiteral("start_dt")),
                                    windowSql(QStringLiteral("end_dt")));
    const auto windowValues = [](const QDateTime &from, const QDateTime &till) {
        QVariantList values;
        for (int i = 0; i < 3; ++i)
            values << stored(from) << stored(till);
        return values;
    };
    const QString select = QStringLiteral("select ") + kColumns + QStringLiteral("from aiitems where");
    return {
        {QStringLiteral("Inbox"), SpecialLists::GlobalInbox, {}, {}, 1,
         select + kLiveOpen + QStringLiteral("and aiprojects_uid = ?") + kListOrder, {SpecialLists::GlobalInbox}},
        {QStringLiteral("NextActions"), SpecialLists::InternalReviewNextSteps, dayStart, weekEnd, 1,
         select + kLiveOpen + window + kListOrder, windowValues(dayStart, weekEnd)},
        {QStringLiteral("Today"), SpecialLists::InternalReviewToday, {}, {}, 1, select + kLiveOpen + window + kListOrder,
         windowValues(dayStart, dayEnd)},
        // Dashboard panels: the repeating tasks' occurrences of the day and the week.
        {QStringLiteral("PanelToday"), SpecialLists::InternalReviewToday, {}, {}, 1,
         select + kLiveOpen + window + kListOrder, windowValues(dayStart, dayEnd), ListKind::DashboardPanel},
        {QStringLiteral("PanelThisWeek"), SpecialLists::InternalReviewThisWeek, {}, {}, 1,
         select + kLiveOpen + window + kListOrder, windowValues(dayStart, weekEnd),
         ListKind::DashboardPanel},
        // The dashboard's Overdue panel of six rows: every missed occurrence
        // of the repeating tasks since their start is overdue.
        {QStringLiteral("PanelOverdue"), SpecialLists::InternalReviewOverdue, {}, {}, 1,
         select + kLiveOpen + window + kListOrder + QStringLiteral(" limit 6"),
         windowValues(QDateTime(QDate(1901, 1, 1), QTime(0, 0)), dayStart), ListKind::DashboardPanel, 6},
        {QStringLiteral("Project3000"), kBigProject, {}, {}, 1,
         select + kLiveOpen + QStringLiteral("and aiprojects_uid in (?, ?, ?, ?, ?, ?)") + kListOrder,
         {kBigProject, kBigProject + QLatin1Char('0'), kBigProject + QLatin1Char('1'), kBigProject + QLatin1Char('2'),
          kBigProject + QLatin1Char('3'), kBigProject + QLatin1Char('4')}},
        {QStringLiteral("Everything"), SpecialLists::InternalReviewEverything, {}, {}, 3,
         select + kLive + kListOrder, {}},
    };
}

int rowsBelow(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    int rows = model.rowCount(parent);
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += rowsBelow(model, model.index(row, 0, parent));
    return rows;
}

// Heap bytes of the nodes and their texts, as laid out: the node, its value
// block, its child list, and each text's block (malloc's 16-byte header and
// rounding included).
qint64 estimatedBytes(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    const auto block = [](qint64 bytes) { return (bytes + 16 + 15) / 16 * 16; };
    qint64 bytes = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        bytes += block(sizeof(TreeItem)) + block(24 + ActionModel::ColumnCount * sizeof(QVariant));
        if (model.rowCount(index) > 0)
            bytes += block(24 + model.rowCount(index) * sizeof(void *));
        for (int column = 0; column < ActionModel::ColumnCount; ++column) {
            const QString text = model.index(row, column, parent).data().toString();
            // Small numbers share one text each.
            bool number = false;
            const int value = text.toInt(&number);
            if (!text.isEmpty() && !(number && value >= 0 && value <= 100))
                bytes += block(24 + 2 * (text.size() + 1));
        }
        bytes += estimatedBytes(model, index);
    }
    return bytes;
}

int statementsTraced = 0;

int traceStatement(unsigned, void *, void *, void *)
{
    ++statementsTraced;
    return 0;
}


// Statements one build runs (SQLite only; -1 elsewhere).
int statementsPerBuild(const BenchList &list)
{
    const QVariant handle = heavyDatabase().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
    statementsTraced = 0;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, nullptr);
    list.build();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return statementsTraced;
}

// What comes before each build: nothing, a write of another table (as a
// list is shown after any change), or an edit of a task that is no series.
enum class Before { Nothing, Write, TaskEdit };

// An open task without a date that neither repeats nor is an occurrence.
qint64 plainTaskID(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select min(id) from aiitems where coalesce(repeat, '') = '' "
                                   "and coalesce(repeat_super_uid, '') = '' and coalesce(review_dt, '') = '' "
                                   "and coalesce(start_dt, '') = '' and coalesce(end_dt, '') = ''"))
        || !query.next())
        qFatal("no plain task");
    return query.value(0).toLongLong();
}

void writeBefore(const QSqlDatabase &db, Before before, int round, qint64 taskID)
{
    if (before == Before::Write)
        BenchDatabase::exec(db, QStringLiteral("insert into bench_touch (x) values (1)"));
    if (before == Before::TaskEdit)
        BenchDatabase::exec(db, QStringLiteral("update aiitems set comment = ? where id = ?"),
                            {QStringLiteral("edit %1").arg(round), taskID});
}

void buildList(benchmark::State &state, const BenchList &list, Before before)
{
    const QSqlDatabase db = heavyDatabase();
    const bool afterWrite = before != Before::Nothing;
    if (before == Before::Write)
        BenchDatabase::exec(db, QStringLiteral("create table if not exists bench_touch (x integer)"));
    const qint64 taskID = before == Before::TaskEdit ? plainTaskID(db) : 0;
    int rows = 0;
    int round = 0;
    for (auto _ : state) {
        if (afterWrite) {
            state.PauseTiming();
            writeBefore(db, before, round++, taskID);
            state.ResumeTiming();
        }
        auto model = list.build();
        // Counting and freeing the rows is not part of the build.
        state.PauseTiming();
        rows = rowsBelow(*model);
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    if (!afterWrite)
        state.counters["statements"] = statementsPerBuild(list);
}

// After a write too: what any read pays then, the build aside.
void plainQuery(benchmark::State &state, const BenchList &list, Before before)
{
    const QSqlDatabase db = heavyDatabase();
    if (before == Before::Write)
        BenchDatabase::exec(db, QStringLiteral("create table if not exists bench_touch (x integer)"));
    int rows = 0;
    int round = 0;
    for (auto _ : state) {
        if (before != Before::Nothing) {
            state.PauseTiming();
            writeBefore(db, before, round++, 0);
            state.ResumeTiming();
        }
        QSqlQuery query(heavyDatabase());
        query.setForwardOnly(true);
        query.prepare(list.plainSql);
        for (const QVariant &value : list.plainValues)
            query.addBindValue(value);
        if (!query.exec())
            state.SkipWithError(qPrintable(query.lastError().text()));
        rows = 0;
        while (query.next()) {
            for (int column = 0; column < ActionModel::ColumnCount; ++column)
                benchmark::DoNotOptimize(query.value(column));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}

void countList(benchmark::State &state, const BenchList &list)
{
    const std::unique_ptr<ActionModel> model(BenchDatabase::openList(QString()).build(heavyDatabase()));
    int count = 0;
    for (auto _ : state) {
        count = list.count(*model);
        benchmark::DoNotOptimize(count);
    }
    state.counters["count"] = count;
}

// What a list shown in the window adds to its build: the count of the
// tasks its level hides, for the line at its foot.
void hiddenByProtection(benchmark::State &state, const BenchList &list)
{
    const auto model = list.build();
    int hidden = 0;
    for (auto _ : state) {
        hidden = model->countHiddenByProtection();
        benchmark::DoNotOptimize(hidden);
    }
    state.counters["hidden"] = hidden;
}

void everythingMemory(benchmark::State &state, const BenchList &list)
{
    for (auto _ : state) {
        const qint64 before = BenchDatabase::residentBytes();
        const auto model = list.build();
        const qint64 after = BenchDatabase::residentBytes();
        state.PauseTiming();
        const int rows = rowsBelow(*model);
        state.counters["rows"] = rows;
        state.counters["rss_delta_MB"] = double(after - before) / (1024 * 1024);
        state.counters["estimate_MB"] = double(estimatedBytes(*model)) / (1024 * 1024);
        state.counters["rss_bytes_per_row"] = double(after - before) / qMax(1, rows);
        state.ResumeTiming();
    }
}

// Every node of the tree, one line each: depth, then every column's type and value.
void dumpRows(QTextStream &out, const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const auto *node = static_cast<const TreeItem *>(index.internalPointer());
        out << depth;
        for (int column = 0; column < node->columnCount(); ++column)
            out << '\t' << node->data(column).typeName() << ':' << node->data(column).toString();
        out << '\n';
        dumpRows(out, model, index, depth + 1);
    }
}

QString listDump(const BenchList &list)
{
    QString text;
    QTextStream out(&text);
    const auto model = list.build();
    out << "== " << list.name << " count " << list.count(*model) << '\n';
    dumpRows(out, *model);
    out.flush();
    return text;
}

// Writes what every list shows and counts, to compare two versions of the
// model; a second build, which may take what the first left in the
// connection's cache, must show the same.
bool dumpLists(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    for (const BenchList &list : benchLists()) {
        const QString first = listDump(list);
        if (listDump(list) != first) {
            qWarning("%s: a second build shows other rows", qPrintable(list.name));
            return false;
        }
        out << first;
    }
    return true;
}

// Both bars' counters as the scene controller fills them on a build.
void groupedBarCounters(benchmark::State &state)
{
    const BenchList everything = benchLists().last();
    const auto model = everything.build();
    AIActionMapWidget scene;
    scene.setModel(model.get());
    for (auto _ : state) {
        scene.reloadCalendarBarCounters();
        scene.reloadDurationBarCounters();
    }
    state.counters["today_review"] = scene.calendarBarList()->entries().at(5)->counter();
    state.counters["open_duration"] = scene.durationBarList()->entries().at(0)->counter();
}

// The same numbers, three counts per date button and one per duration button.
void perButtonBarCounters(benchmark::State &state)
{
    const BenchList everything = benchLists().last();
    const auto model = everything.build();
    const CalendarBarList dates(CalendarBarList::DateEntries);
    const CalendarBarList durations(CalendarBarList::DurationEntries);
    int statements = 0;
    for (auto _ : state) {
        statements = 0;
        for (const CalendarBarObject *button : dates.entries()) {
            for (const char *field : {"review_dt", "start_dt", "end_dt"}) {
                benchmark::DoNotOptimize(
                    model->getItemCountForTimespan(QLatin1String(field), button->start(), button->end()));
                ++statements;
            }
        }
        for (const CalendarBarObject *button : durations.entries()) {
            benchmark::DoNotOptimize(model->getItemCountForDuration(button->duration(), button->durationEnd()));
            ++statements;
        }
    }
    state.counters["statements"] = statements;
}

void scopeNameLists(benchmark::State &state)
{
    const BenchList everything = benchLists().last();
    const auto model = everything.build();
    AIActionMapWidget scene;
    scene.setModel(model.get());
    int projects = 0;
    int contexts = 0;
    for (auto _ : state) {
        projects = scene.currentViewProjectNameList().size();
        contexts = scene.currentViewContextNameList().size();
    }
    state.counters["projects"] = projects;
    state.counters["contexts"] = contexts;
}

// A search as the search field runs it: 15 rows in the manual order of a
// project's list, every task read. A text on about half the tasks stops
// early; one found once reads every task to the end.
void searchBuild(benchmark::State &state, const QString &text)
{
    ListModelRequest request = BenchDatabase::openList(kBigProject);
    request.search = text;
    request.sortOrder = 5;
    request.limitRows = 15;
    int rows = 0;
    for (auto _ : state) {
        const std::unique_ptr<ActionModel> model(request.build(heavyDatabase()));
        rows = model->rowCount();
    }
    state.counters["rows"] = rows;
}

// The heavy user's own file (the one the program is started on), written
// once with the indexes the program's opener adds.
QString startupDatabaseFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("startup.tdb"));
        const QString name = QStringLiteral("STARTUP WRITER");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            DBHandler handler;
            ok = db.open() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db)
                && HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed);
            DBHandler::ensureHelpfulIndexes(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!ok)
            qFatal("cannot write the start-up database");
        return file;
    }();
    return path;
}

// The Inbox as the list controller asks for it when the program starts.
ListModelRequest startupInboxRequest()
{
    ListModelRequest request;
    request.list = SpecialLists::GlobalInbox;
    request.aidflag = 0;
    request.inPlaceSubfolders = 3;
    return request;
}

// The program's first list read: the Inbox on a connection just opened, so
// that no statement is prepared and the engine's page cache is empty
// (SQLite only).
void firstInboxBuild(benchmark::State &state)
{
    if (BenchDatabase::onPostgres()) {
        state.SkipWithError("a SQLite file only");
        return;
    }
    const QString file = startupDatabaseFile();
    int rows = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = QStringLiteral("STARTUP %1").arg(round++);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            if (!db.open())
                qFatal("cannot open the start-up database");
            SqlDialect::tuneForReads(db);
            DBHandler::ensureHelpfulIndexes(db);
            state.ResumeTiming();
            std::unique_ptr<ActionModel> model(startupInboxRequest().build(db));
            state.PauseTiming();
            rows = rowsBelow(*model);
            model.reset();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void registerBenchmarks()
{
    // First, while the heap has not grown for other models.
    const BenchList everything = benchLists().last();
    benchmark::RegisterBenchmark("Memory/Everything",
                                 [everything](benchmark::State &state) { everythingMemory(state, everything); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("FirstBuild/StartupInbox", firstInboxBuild)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FilterBarCounters/Grouped", groupedBarCounters)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FilterBarCounters/PerButton", perButtonBarCounters)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScopeNameLists/Everything", scopeNameLists)->Unit(benchmark::kMillisecond);
    for (const BenchList &list : benchLists()) {
        const auto add = [&list](const QString &kind, void (*run)(benchmark::State &, const BenchList &, Before),
                                 Before before) {
            benchmark::RegisterBenchmark(qPrintable(kind + QLatin1Char('/') + list.name),
                                         [list, run, before](benchmark::State &state) { run(state, list, before); })
                ->Unit(benchmark::kMillisecond);
        };
        if (list.loadflag == ListKind::DashboardPanel) {
            add(QStringLiteral("BuildAfterWrite"), buildList, Before::Write);
            add(QStringLiteral("BuildAfterTaskEdit"), buildList, Before::TaskEdit);
            add(QStringLiteral("PlainQueryAfterWrite"), plainQuery, Before::Write);
        }
        add(QStringLiteral("Build"), buildList, Before::Nothing);
        add(QStringLiteral("PlainQuery"), plainQuery, Before::Nothing);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Count/") + list.name),
                                     [list](benchmark::State &state) { countList(state, list); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("HiddenByProtection/") + list.name),
                                     [list](benchmark::State &state) { hiddenByProtection(state, list); })
            ->Unit(benchmark::kMillisecond);
    }
    for (const QString &text : {QStringLiteral("7"), QStringLiteral("Big task 2999")})
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("SearchBuild/") + text),
                                     [text](benchmark::State &state) { searchBuild(state, text); })
            ->Unit(benchmark::kMillisecond);
}

}

int main(int argc, char **argv)
{
    BenchRun::isolate();
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Written, indexed and warmed up before any timing.
    heavyDatabase();
    // TOLLIBAR_BENCH_DUMP=file: the lists' rows instead of the timings.
    if (!env("TOLLIBAR_BENCH_DUMP").isEmpty())
        return dumpLists(env("TOLLIBAR_BENCH_DUMP")) ? 0 : 1;
    benchLists().first().build();
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
