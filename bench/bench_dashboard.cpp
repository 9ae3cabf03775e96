// The dashboard on the heavy user's database (bench/heavydb.h, 50,000
// tasks): a whole rebuild with the five default tiles (two completion
// charts and three review lists of six rows), and each completion chart
// kind alone, whose buckets are counted over the whole library (the
// quarter chart up to 92 buckets of two counts each), and the quarter's
// counts bucket by bucket against one statement per series; the
// Eisenhower matrix of a 2,000-task project; and the calendar preview of a
// day of 50 events, made and drawn. The panels, quadrants, rows and
// preview are the program's own documents, the completion chart the scene
// tests' stub. Budget: a rebuild under 500 ms, as for any scene build; the
// preview under 100 ms.

#include "bench/heavylists.h"
#include "data/library/projectlistmodel.h"
#include "platform/calendargateway.h"
#include "tests/views/scenestage.h"
#include "views/map/completionchartspan.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

const char *const kCharts[] = {
    "INTERNAL REVIEW COMPSTATS DAILY",        "INTERNAL REVIEW COMPSTATS WEEKLY",
    "INTERNAL REVIEW COMPSTATS CURRENT WEEK", "INTERNAL REVIEW COMPSTATS CURRENT MONTH",
    "INTERNAL REVIEW COMPSTATS CURRENT QUARTER", "INTERNAL REVIEW COMPSTATS CURRENT YEAR",
    "INTERNAL REVIEW COMPSTATS LAST YEAR",
};

ActionModel *dashboardList()
{
    static const std::unique_ptr<ActionModel> model([] {
        ListModelRequest request = BenchDatabase::openList(kDashboard);
        request.loadflag = ListKind::DashboardPanel;
        return request.build(HeavyLists::database());
    }());
    return model.get();
}

// The dashboard shown once with these tiles; an empty list keeps the
// default tiles.
std::unique_ptr<SceneStage> dashboardStage(const QStringList &tiles)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
    if (!tiles.isEmpty())
        storeDashboardTiles(tiles);
    auto stage = std::make_unique<SceneStage>();
    if (!stage->load().isEmpty())
        qFatal("documents not loaded");
    AIActionMapWidget &controller = *stage->controller;
    controller.setCurrentProjectUID(kDashboard, ListKind::DashboardPanel);
    controller.setReadOnly(false);
    controller.setModel(dashboardList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return stage;
}

int chartBuckets(const AIActionMapWidget &controller)
{
    int buckets = 0;
    for (const QQuickItem *panel : controller.panels()) {
        const QQuickItem *content = panel->findChild<QQuickItem *>(QStringLiteral("dashboardContent_"));
        if (content && !content->childItems().isEmpty())
            buckets += content->childItems().last()->property("xValueCount").toInt();
    }
    return buckets;
}

void rebuild(benchmark::State &state, SceneStage &stage)
{
    AIActionMapWidget &controller = *stage.controller;
    for (auto _ : state) {
        controller.reloadDashboard();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["panels"] = controller.panels().size();
    state.counters["nodes"] = controller.nodes().size();
    state.counters["buckets"] = chartBuckets(controller);
}

void BM_DashboardRebuildDefaultTiles(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = dashboardStage({});
    rebuild(state, *stage);
}

void BM_DashboardChartAlone(benchmark::State &state)
{
    const QString chart = QLatin1String(kCharts[state.range(0)]);
    std::unique_ptr<SceneStage> stage = dashboardStage({chart});
    state.SetLabel(chart.mid(26).toStdString());
    rebuild(state, *stage);
}

// The quarter chart's two series over its 92 buckets, counted bucket by
// bucket (arg 0) and with one statement per series (arg 1).
void BM_QuarterChartCounts(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = dashboardStage({QLatin1String(kCharts[4])});
    const ProjectListModel *counts = stage->controller->projectModel();
    const CompletionChartSpan span =
        CompletionChartSpan::forTile(QLatin1String(kCharts[4]), QDateTime::currentDateTime());
    QVector<ProjectListModel::Span> buckets;
    for (const CompletionChartSpan::Bucket &bucket : span.buckets)
        buckets.append({bucket.from, bucket.to});
    int total = 0;
    for (auto _ : state) {
        total = 0;
        if (state.range(0) == 0) {
            for (const ProjectListModel::Span &bucket : buckets) {
                total += counts->countDueTasks(bucket.first, bucket.second, false, true);
                total += counts->countCompletedTasks(bucket.first, bucket.second, true);
            }
        } else {
            for (int due : counts->countDueTasksPerSpan(buckets, false, true))
                total += due;
            for (int completed : counts->countCompletedTasksPerSpan(buckets, true))
                total += completed;
        }
    }
    state.counters["buckets"] = buckets.size();
    state.counters["counted"] = total;
}

// A project of 2,000 open tasks, a quarter of them in each quadrant.
const QString kMatrixProject = QStringLiteral("BENCH MATRIX PROJECT");
const int kMatrixTasks = 2000;

bool addMatrixProject(QSqlDatabase db)
{
    bool ok = db.transaction()
              && BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                     {kMatrixProject, QStringLiteral("Matrix project")});
    for (int i = 0; ok && i < kMatrixTasks; ++i) {
        ok = BenchDatabase::exec(
            db, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, flagged) values (?, ?, ?, ?)"),
            {QStringLiteral("matrix-%1").arg(i), QStringLiteral("Matrix task %1").arg(i), kMatrixProject, i % 4});
    }
    return db.commit() && ok;
}

void BM_MatrixOfTheProject(benchmark::State &state)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
    // The list outlives the stage that shows it.
    std::unique_ptr<ActionModel> model(BenchDatabase::openList(kMatrixProject).build(HeavyLists::database()));
    SceneStage stage;
    if (!stage.load().isEmpty())
        qFatal("documents not loaded");
    AIActionMapWidget &controller = *stage.controller;
    controller.setMapStyle(ViewStyle::Eisenhower, false);
    controller.setCurrentProjectUID(kMatrixProject, ListKind::Project);
    controller.setReadOnly(false);
    controller.setModel(model.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto _ : state) {
        controller.reloadEisenhowerMatrix(false);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["panels"] = controller.panels().size();
    state.counters["nodes"] = controller.nodes().size();
}

// The preview of a day of 50 events made in the task area and the window
// drawn with it.
void BM_CalendarPreviewOfFiftyEvents(benchmark::State &state)
{
    auto *gateway = new FixtureCalendarGateway;
    const QDateTime day(QDate::currentDate(), QTime(0, 0));
    for (int i = 0; i < 50; ++i) {
        CalendarEvent event;
        event.subject = QStringLiteral("Event %1 of the day").arg(i);
        event.entryId = QStringLiteral("EVENT-%1").arg(i);
        event.start = day.addSecs(i * 900);
        event.end = event.start.addSecs(1800);
        gateway->addEvent(event);
    }
    CalendarGateway::setInstance(gateway);
    SceneStage stage;
    if (!stage.load().isEmpty())
        qFatal("documents not loaded");
    auto *window = qobject_cast<QQuickWindow *>(stage.window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the stage did not show");
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    int rows = 0;
    for (auto _ : state) {
        frames.clear();
        QQuickItem *preview = stage.controller->createOSCalendarPreview(day, day.addDays(1));
        window->update();
        if (!preview || !frames.wait(5000)) {
            state.SkipWithError("the preview was not made or drawn");
            break;
        }
        state.PauseTiming();
        rows = int(preview->height());
        delete preview;
        state.ResumeTiming();
    }
    state.counters["height"] = rows;
    CalendarGateway::setInstance(nullptr);
}

BENCHMARK(BM_DashboardRebuildDefaultTiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DashboardChartAlone)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuarterChartCounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatrixOfTheProject)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CalendarPreviewOfFiftyEvents)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char **argv)
{
    // The tiles go to settings of the run's own.
    return HeavyLists::runGuiBenchmarks(argc, argv, [] {
        if (!addMatrixProject(HeavyLists::database()))
            qFatal("matrix project not added");
    });
}
