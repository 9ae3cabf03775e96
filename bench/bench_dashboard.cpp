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
// preview under 100 ms. The program's chart drawn: every statistics tile
// built and first painted, under 500 ms (also after a write, when no count
// is kept), and one animation frame of the quarter chart, under 16 ms.

#include "bench/eventwait.h"
#include "bench/heavylists.h"
#include "data/library/projectlistmodel.h"
#include "platform/fixturecalendargateway.h"
#include "tests/views/scenestage.h"
#include "views/map/panels/completionchartspan.h"
#include "views/map/panels/dashboardtilelist.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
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
// bucket (arg 0), with one statement per series (arg 1), and everything the
// chart shows as the chart counts it (arg 2).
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
        } else if (state.range(0) == 2) {
            const ProjectListModel::ChartCounts chart = counts->countChart(buckets, {span.targetFrom, span.targetTill});
            for (int due : chart.due)
                total += due;
            for (int completed : chart.completed)
                total += completed;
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
    state.counters["madeAtOnce"] = controller.rowsMadeSoFar();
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

// The stub charts here hold the chart's resource path: the program's chart
// comes from the source folder, in a tile's size, with the values the
// controller gave each stub chart. Returns the line canvases.
const char *const kChartValues[] = {"openTasks", "completedTasks", "deletedTasks", "targetTimespanOpenTasks",
                                    "targetTimespanCompletedTasks", "targetTimespanDeletedTasks", "label",
                                    "xValueCount", "xLabel", "xDueTasks", "xCompletedTasks"};

QList<QQuickItem *> programCharts(SceneStage &stage, QQmlComponent &chart)
{
    QList<QQuickItem *> canvases;
    for (const QQuickItem *panel : stage.controller->panels()) {
        auto *content = panel->findChild<QQuickItem *>(QStringLiteral("dashboardContent_"));
        if (!content || content->childItems().isEmpty())
            continue;
        // The frame's selection area comes first, the chart last.
        QQuickItem *stub = content->childItems().last();
        content->setSize(QSizeF(560, 260));
        auto *context = new QQmlContext(stage.engine.rootContext(), content);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        auto *shown = qobject_cast<QQuickItem *>(chart.create(context));
        if (!shown)
            qFatal("%s", qPrintable(chart.errorString()));
        shown->setParent(content);
        shown->setParentItem(content);
        QMetaObject::invokeMethod(shown, "reanchor");
        for (const char *name : kChartValues)
            shown->setProperty(name, stub->property(name));
        QMetaObject::invokeMethod(shown, "reloadBarChart");
        stub->setVisible(false);
        canvases << shown->findChild<QQuickItem *>(QStringLiteral("completionChartMonthBar_"));
    }
    return canvases;
}

// Until each canvas has painted once more; false after 5 s.
bool painted(QQuickWindow *window, const QList<QQuickItem *> &canvases,
             const std::function<void()> &change = {})
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QQuickItem *canvas : canvases)
        spies.push_back(std::make_unique<QSignalSpy>(canvas, SIGNAL(painted())));
    if (change)
        change();
    window->requestUpdate();
    return waitFor(
        [&] { return std::all_of(spies.begin(), spies.end(), [](const auto &spy) { return !spy->isEmpty(); }); },
        5000);
}

QUrl programChartDocument()
{
    return QUrl::fromLocalFile(QStringLiteral(TOLLIBAR_QMLUI_DIR "/Map/DashboardGraphCompletion.qml"));
}

QQuickWindow *shownWindow(SceneStage &stage)
{
    auto *window = qobject_cast<QQuickWindow *>(stage.window.get());
    window->show();
    return window;
}

// Every statistics tile: the dashboard rebuilt until each chart's line has
// painted its first frame; with writeFirst a task is written before each
// rebuild, so that nothing counted before is kept.
void statisticsTiles(benchmark::State &state, bool writeFirst)
{
    QStringList tiles;
    for (const char *chart : kCharts)
        tiles << QLatin1String(chart);
    std::unique_ptr<SceneStage> stage = dashboardStage(tiles);
    QQmlComponent chart(&stage->engine, programChartDocument());
    QQuickWindow *window = shownWindow(*stage);
    AIActionMapWidget &controller = *stage->controller;
    int charts = 0;
    int writes = 0;
    for (auto _ : state) {
        if (writeFirst) {
            state.PauseTiming();
            BenchDatabase::exec(HeavyLists::database(), QStringLiteral("update aiitems set modified_dt=? where id=1"),
                                {QStringLiteral("2001-01-01 00:00:%1 +0000").arg(++writes % 60, 2, 10, QLatin1Char('0'))});
            state.ResumeTiming();
        }
        controller.reloadDashboard();
        const QList<QQuickItem *> canvases = programCharts(*stage, chart);
        charts = canvases.size();
        if (!painted(window, canvases))
            state.SkipWithError("a chart did not paint");
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["charts"] = charts;
    state.counters["buckets"] = chartBuckets(controller);
}

void BM_StatisticsTilesBuiltAndPainted(benchmark::State &state)
{
    statisticsTiles(state, false);
}

void BM_StatisticsTilesAfterAWrite(benchmark::State &state)
{
    statisticsTiles(state, true);
}

// One frame of the quarter chart's entry animation, its animator held.
void BM_QuarterChartAnimationFrame(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = dashboardStage({QLatin1String(kCharts[4])});
    QQmlComponent chart(&stage->engine, programChartDocument());
    QQuickWindow *window = shownWindow(*stage);
    stage->controller->reloadDashboard();
    const QList<QQuickItem *> canvases = programCharts(*stage, chart);
    if (canvases.isEmpty() || !painted(window, canvases)) {
        state.SkipWithError("the quarter chart did not paint");
        return;
    }
    QMetaObject::invokeMethod(canvases.first()->findChild<QObject *>(QStringLiteral("chartAnimator")), "stop");
    int progress = 0;
    for (auto _ : state) {
        progress = progress == 40 ? 60 : 40;
        if (!painted(window, canvases, [&] { canvases.first()->setProperty("chartAnimationProgress", progress); }))
            state.SkipWithError("no frame");
    }
    state.counters["buckets"] = chartBuckets(*stage->controller);
}

BENCHMARK(BM_DashboardRebuildDefaultTiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DashboardChartAlone)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuarterChartCounts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatrixOfTheProject)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CalendarPreviewOfFiftyEvents)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StatisticsTilesBuiltAndPainted)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StatisticsTilesAfterAWrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuarterChartAnimationFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

// The rebuild a Someday switch of the dashboard settings inspector asks
// for: the default tiles plus Someday rebuilt until the window has drawn
// its first frame, under 500 ms with BM_DashboardRebuildDefaultTiles beside
// it. The whole click through the real controllers is timed by
// bench_container's BM_DashboardSwitchUntilDrawn.
void BM_DashboardRebuildWithSomedayUntilDrawn(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage =
        dashboardStage(DashboardTileList::defaultTiles() << QStringLiteral("INTERNAL REVIEW SOMEDAY"));
    QQuickWindow *window = shownWindow(*stage);
    AIActionMapWidget &controller = *stage->controller;
    for (auto _ : state) {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        controller.reloadDashboard();
        window->update();
        if (!frames.wait(5000))
            state.SkipWithError("the rebuilt dashboard was not drawn");
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["panels"] = controller.panels().size();
    state.counters["nodes"] = controller.nodes().size();
}

BENCHMARK(BM_DashboardRebuildWithSomedayUntilDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char **argv)
{
    // The tiles go to settings of the run's own.
    return HeavyLists::runGuiBenchmarks(argc, argv, [] {
        if (!addMatrixProject(HeavyLists::database()))
            qFatal("matrix project not added");
    });
}
