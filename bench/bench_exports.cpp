// Exports of the list controller on the heavy-user database (bench/heavydb.h,
// 50,000 tasks) plus one project of 3,000 tasks: the CSV file and the HTML
// report of that project, from the loaded model to the file on disk, the
// CSV of the Everything list with its cost per row and its report, and the
// picture of a full-screen window of a thousand coloured labels, from the
// grab to the PNG file (a window is pictured under Xvfb only:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//   QT_QUICK_BACKEND=software build/bench/bench_exports). The report's
// template holds every placeholder; opening a file in the browser or the
// viewer is caught and not timed. firstProgressMs: the median time until the
// CSV's long work first told progress. The list's mail of those lists until
// its text is refused as too long or handed to a stand-in mail program:
// bounded, under 200 ms whatever the list's length.

#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "bench/progresswatch.h"
#include "bench/reporttemplate.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/scripteddialogservice.h"
#include "platform/localzonecache.h"
#include "views/dock/aiactiondockwidget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Swallows the report's hand-over to the browser.
class Browser : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) { ++opened; }

public:
    int opened = 0;
};

// The longest the event loop went without a turn (the window without a
// frame) while it lives.
struct LongestTurn
{
    LongestTurn()
    {
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [this] { longest = qMax(longest, since.restart()); });
        since.start();
        tick.start();
    }
    double milliseconds() { return double(qMax(longest, since.elapsed())); }

    QTimer tick;
    QElapsedTimer since;
    qint64 longest = 0;
};

// The longest turn of an export: its median and its worst over the
// iterations (a loaded machine stalls a turn now and then).
void countTurns(benchmark::State &state, QVector<double> longestTurns)
{
    if (longestTurns.isEmpty())
        return;
    std::sort(longestTurns.begin(), longestTurns.end());
    state.counters["turnMedianMs"] = longestTurns.at(longestTurns.size() / 2);
    state.counters["turnWorstMs"] = longestTurns.last();
}

int countRows(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    int rows = model->rowCount(parent);
    for (int row = 0; row < model->rowCount(parent); ++row)
        rows += countRows(model, model->index(row, 0, parent));
    return rows;
}

void BM_CSV(benchmark::State &state, const QString &uid)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, uid);
    LongWork work;
    list->setLongWork(&work);
    ProgressWatch progress(work);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    for (auto _ : state) {
        progress.start();
        if (!list->grabCSVToFile(path))
            state.SkipWithError("CSV not written");
        progress.stop();
    }
    state.counters["firstProgressMs"] = progress.median();
    const int rows = countRows(list->model());
    state.counters["rows"] = rows;
    state.counters["usPerRow"] =
        benchmark::Counter(double(rows) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The mail program is a stand-in; a refusal's message is answered at once.
void BM_ListMail(benchmark::State &state, const QString &uid)
{
    auto *dialogs = new ScriptedDialogService;
    DialogService::setInstance(dialogs);
    Browser mailer;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mailer, "open");
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, uid);
    for (auto _ : state)
        list->sendCurrentListByEmail();
    state.counters["launched"] = mailer.opened;
    state.counters["refused"] = dialogs->shownMessages.size();
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    DialogService::setInstance(nullptr);
}

void report(benchmark::State &state, const QString &uid)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, uid);
    QTemporaryDir dir;
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    QVector<double> longestTurns;
    for (auto _ : state) {
        LongestTurn turns;
        list->exportWithTemplateRequested(BenchReport::kEveryPlaceholder, dir.path());
        longestTurns << turns.milliseconds();
    }
    countTurns(state, longestTurns);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (browser.opened != int(state.iterations()))
        state.SkipWithError("report not written");
    state.counters["rows"] = countRows(list->model());
}


void BM_ReportProject3000(benchmark::State &state)
{
    report(state, HeavyLists::kBigProject);
}

void BM_ReportEverything(benchmark::State &state)
{
    report(state, SpecialLists::InternalReviewEverything);
}

// Labels in many colours on a gradient: a picture PNG cannot squeeze to
// nothing.
const QByteArray kPictureWindow = R"(
import QtQuick 2.10
import QtQuick.Window 2.10
Window {
    width: 1920; height: 1080; visible: true
    Rectangle {
        objectName: "mapLayoutItem"
        anchors.fill: parent
        gradient: Gradient { GradientStop { position: 0; color: "#f8f0e0" } GradientStop { position: 1; color: "#203050" } }
        Grid {
            columns: 25
            Repeater {
                model: 1000
                Text { width: 76; height: 27; text: "Task " + index; color: Qt.hsla((index % 37) / 37, 0.8, 0.4, 1) }
            }
        }
    }
})";

void BM_PictureWindow(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kPictureWindow, QUrl());
    std::unique_ptr<QObject> window(component.create());
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    if (!quickWindow || !QTest::qWaitForWindowExposed(quickWindow)) {
        state.SkipWithError("no window");
        return;
    }
    list->mapWidget()->initSceneView(nullptr, window.get());
    if (quickWindow->grabWindow().isNull()) {
        state.SkipWithError("the platform gives no picture of a window: run under Xvfb on xcb");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.png"));
    Browser viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    // The first picture draws the labels' glyphs once; not timed.
    list->mapWidget()->grabWindowToFile(path);
    viewer.opened = 0;
    QVector<double> longestTurns;
    for (auto _ : state) {
        LongestTurn turns;
        list->mapWidget()->grabWindowToFile(path);
        longestTurns << turns.milliseconds();
    }
    countTurns(state, longestTurns);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (viewer.opened != int(state.iterations()))
        state.SkipWithError("picture not written");
    state.counters["bytes"] = QFileInfo(path).size();
}

}

BENCHMARK_CAPTURE(BM_CSV, Project3000, HeavyLists::kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CSV, Everything, SpecialLists::InternalReviewEverything)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMail, Project3000, HeavyLists::kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMail, Everything, SpecialLists::InternalReviewEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportProject3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    LocalZoneCache::install(&app);
    qRegisterMetaType<ActionModel *>();
    HeavyLists::database();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_exports.moc"
