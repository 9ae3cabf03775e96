// Printing a long list: a project of TOLLIBAR_BENCH_PRINT_TASKS tasks
// (20,000 unless set; every fifth a subtask, every third with a note of
// three lines), as a PDF in both layouts, and the print manager's preview.
//
// Each figure is one run. firstTurnMs: how long the window waited for its
// first turn of the event loop after the request; firstProgressMs: until
// the long work first told progress; longestWaitMs: its longest wait
// between two turns; wholeMs: until the work was done.
// residentBeforeMB / residentAfterMB: resident memory before the request
// and once it was over (the preview closed, its objects deleted).
// Goals: no wait over 200 ms, resident memory after within 1.2 times the
// memory before. TOLLIBAR_BENCH_PRINT_KEEP names a folder that keeps the
// PDF files written, to compare them with pdftotext.
//
// 103,800 tasks, one run each, load average 19-23 (uptime) on a shared
// machine; before: printing and the preview at once, after: in steps.
//                         before                      after
// checklist PDF, 5,190 p  first turn 32.7 s, 32.7 s   first turn 5 ms, longest wait 75 ms, 34.4 s
// task sheet PDF, 5,767 p first turn 37.9 s, 37.9 s   first turn 4 ms, longest wait 72 ms, 39.0 s
// preview shown           28.5 s, 736 MB              82 ms, 245 MB
// task sheet chosen       35.3 s, 779 MB              1.1 s (longest wait 77 ms), 255 MB
// after Cancel            775 MB of 232 MB before     255 MB of 228 MB before (1.12x)

#include "app/kdtheme.h"
#include "bench/benchdatabase.h"
#include "bench/eventwait.h"
#include "bench/heavylists.h"
#include "bench/progresswatch.h"
#include "bench/turnwatch.h"
#include "data/tasks/actionmodel.h"
#include "integration/kdprintmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const QString kProject = QStringLiteral("BENCH PRINT LONG");

int taskCount()
{
    const int asked = qEnvironmentVariableIntValue("TOLLIBAR_BENCH_PRINT_TASKS");
    return asked > 0 ? asked : 20000;
}

bool fillLongProject(QSqlDatabase db)
{
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, kProject});
    QString parent;
    for (int i = 0; ok && i < taskCount(); ++i) {
        const QString uid = kProject + QStringLiteral(" TASK %1").arg(i, 6, 10, QLatin1Char('0'));
        ok = BenchDatabase::addTask(db, uid, kProject, i % 5 == 4 ? parent : QString());
        if (i % 5 != 4)
            parent = uid;
        if (ok && i % 3 == 0)
            ok = BenchDatabase::exec(db, QStringLiteral("update aiitems set comment = ? where uid = ?"),
                                     {QStringLiteral("First line of note %1\nSecond line, a little longer than the "
                                                     "first so that it may wrap on the smaller sheet\nThird line")
                                          .arg(i),
                                      uid});
    }
    return db.commit() && ok;
}

ActionModel *printedList()
{
    static std::unique_ptr<ActionModel> model(
        BenchDatabase::openList(kProject).build(BenchDatabase::master(QStringLiteral("printlong.tdb"), fillLongProject)));
    return model.get();
}

double residentMB()
{
    return double(BenchDatabase::residentBytes()) / (1024.0 * 1024.0);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_LongListToPdf(benchmark::State &state)
{
    const int layout = int(state.range(0));
    ActionModel *model = printedList();
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("TOLLIBAR_BENCH_PRINT_KEEP");
    const QString path = QDir(keep.isEmpty() ? dir.path() : keep)
                             .filePath(layout == 0 ? QStringLiteral("checklist.pdf") : QStringLiteral("tasksheet.pdf"));
    for (auto _ : state) {
        settle();
        const double before = residentMB();
        {
            KDPrintManager manager;
            manager.setModel(model);
            // The direct request's options; the system dialog is not asked.
            manager.layoutSelectionChanged(0);
            if (layout == 1) {
                manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
            }
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            LongWork work;
            manager.setLongWork(&work);
            ProgressWatch progress(work);
            TurnWatch watch;
            watch.start();
            progress.start();
            manager.printCurrentList(&printer);
            watch.stop(state, watch.clock.elapsed());
            progress.stop();
            state.counters["firstProgressMs"] = progress.median();
        }
        settle();
        state.counters["residentBeforeMB"] = before;
        state.counters["residentAfterMB"] = residentMB();
        state.counters["bytes"] = double(QFile(path).size());
    }
}

// Opening the preview until its pages are known, then the task sheet and
// a font size chosen, then Cancel.
void BM_LongListPreview(benchmark::State &state)
{
    ActionModel *model = printedList();
    for (auto _ : state) {
        settle();
        const double before = residentMB();
        {
            KDPrintManager manager;
            manager.setModel(model);
            LongWork work;
            manager.setLongWork(&work);
            ProgressWatch progress(work);
            TurnWatch watch;
            watch.start();
            progress.start();
            manager.showPrintPreview();
            QPrintPreviewWidget *preview = manager.preview();
            const auto pagesShown = [preview] { return preview->pageCount() > 1; };
            if (!waitFor(pagesShown, 600000)) {
                state.SkipWithError("the preview showed no pages");
                break;
            }
            watch.stop(state, watch.clock.elapsed());
            progress.stop();
            state.counters["firstProgressMs"] = progress.median();
            state.counters["pages"] = preview->pageCount();
            state.counters["residentShownMB"] = residentMB();

            TurnWatch change;
            const int checklistPages = preview->pageCount();
            ProgressWatch sheetProgress(work);
            change.start();
            sheetProgress.start();
            manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
            if (!waitFor([&] { return preview->pageCount() != checklistPages; }, 600000)) {
                state.SkipWithError("the task sheet did not show");
                break;
            }
            const qint64 sheet = change.clock.elapsed();
            state.counters["sheetFirstTurnMs"] = double(change.firstTurn < 0 ? sheet : change.firstTurn);
            state.counters["sheetMs"] = double(sheet);
            sheetProgress.stop();
            state.counters["sheetFirstProgressMs"] = sheetProgress.median();
            state.counters["sheetPages"] = preview->pageCount();
            state.counters["residentSheetMB"] = residentMB();
            manager.reject();
            settle();
        }
        settle();
        state.counters["residentBeforeMB"] = before;
        state.counters["residentAfterMB"] = residentMB();
    }
}

} // namespace

BENCHMARK(BM_LongListToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongListPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, [] {
        static KDTheme theme;
        KDTheme::provideThemeFonts(&theme);
        printedList();
    });
}
