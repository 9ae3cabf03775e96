// Exports of the list controller on the heavy-user database (bench/heavydb.h,
// 50,000 tasks) plus one project of 3,000 tasks: the CSV file and the HTML
// report of that project, from the loaded model to the file on disk, and
// the CSV of the Everything list with its cost per row; firstProgressMs:
// the median time until the CSV's long work first told progress. The
// list's mail of those lists until its text is refused as too long or
// handed to a stand-in mail program: bounded, under 200 ms whatever the
// list's length. The report's template holds every placeholder; opening
// the file in the browser is caught and not timed.

#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "bench/progresswatch.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/scripteddialogservice.h"
#include "platform/localzonecache.h"
#include "views/dock/aiactiondockwidget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kTemplate = QStringLiteral(
    "<html><body><h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
    "##REPEAT-START##<div><a href=\"##ADDITEMHREF##\">##ACTIONTITLE##</a> ##ACTIONPROJECT## ##ACTIONREVIEWDTS## "
    "##ACTIONSTARTDTS## ##ACTIONENDDTS## ##ACTIONREPEAT## ##ACTIONDURATION## ##ACTIONCREATEDDTS## "
    "##ACTIONCOMPLETEDDTS## ##ACTIONPROGRESSPERCENT## ##ACTIONLOCATION## ##ACTIONFLAGTAG## ##ACTIONPRIORITY## "
    "##ACTIONAIDTAG## ##ACTIONRACIPILLS##<div>##ACTIONCOMMENT##</div></div>##REPEAT-END##</body></html>");

// Swallows the report's hand-over to the browser.
class Browser : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) { ++opened; }

public:
    int opened = 0;
};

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

void BM_ReportProject3000(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, HeavyLists::kBigProject);
    QTemporaryDir dir;
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    for (auto _ : state)
        list->exportWithTemplateRequested(kTemplate, dir.path());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (browser.opened != int(state.iterations()))
        state.SkipWithError("report not written");
    state.counters["rows"] = countRows(list->model());
}

}

BENCHMARK_CAPTURE(BM_CSV, Project3000, HeavyLists::kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CSV, Everything, SpecialLists::InternalReviewEverything)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMail, Project3000, HeavyLists::kBigProject)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMail, Everything, SpecialLists::InternalReviewEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportProject3000)->Unit(benchmark::kMillisecond);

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
