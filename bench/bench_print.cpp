// Printing and the report manager on the heavy-user database
// (bench/heavydb.h): the first 2,000 open tasks of Everything (about 120
// checklist pages).
//
// One print run to a PDF file: under 2 s (20 ms a page). The preview's
// re-render after an option change (the task sheet's font size): under
// 2 s. For both, and for a print run to the print system's printer,
// firstProgressMs is the median time until the work first told progress.
// The report manager opened from the real main window as its report
// command opens it, until its list is loaded and shown: under 100 ms.
// "Print Now" of the backstage's print panel over a shown project of
// 2,000 tasks, as the panel calls it, until the print dialog is asked to
// open (the print manager prints a fresh copy of the list): under 500 ms.

#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "bench/heavylists.h"
#include "bench/progresswatch.h"
#include "bench/realmainwindow.h"
#include "integration/kdexportmanager.h"
#include "integration/kdprintmanager.h"
#include "integration/print/printdialogpresenter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kRows = 2000;
const QString kShownProject = QStringLiteral("BENCH PRINT SHOWN");

// The heavy-user database and a project to show in the main window.
bool fillWithShownProject(QSqlDatabase db)
{
    return HeavyLists::fillHeavyUser(db) && HeavyLists::addFlatProject(db, kShownProject, kRows);
}

// The print dialog's seam: notes when it is asked to open, and cancels.
struct TimedPrintDialog : PrintDialogPresenter
{
    QElapsedTimer *clock = nullptr;
    qint64 openedAt = -1;
    void open(QPrinter *, QWidget *, const std::function<void()> &) override { openedAt = clock->elapsed(); }
};

ActionModel *printedList()
{
    static std::unique_ptr<ActionModel> model = HeavyLists::everything(QStringLiteral("print.tdb"), kRows);
    return model.get();
}

int rowsOf(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    int rows = model->rowCount(parent);
    for (int row = 0, count = rows; row < count; ++row)
        rows += rowsOf(model, model->index(row, 0, parent));
    return rows;
}

void BM_PrintToPdf(benchmark::State &state)
{
    KDPrintManager manager;
    manager.setModel(printedList());
    LongWork work;
    manager.setLongWork(&work);
    ProgressWatch progress(work);
    QTemporaryDir dir;
    int pageHeight = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("list.pdf")));
        progress.start();
        manager.printCurrentList(&printer);
        progress.stop();
        pageHeight = printer.pageLayout().paintRectPixels(300).height();
    }
    state.counters["firstProgressMs"] = progress.median();
    // Checklist rows are 168 pixels high and never reach a page's bottom.
    const int rows = rowsOf(printedList());
    const int perPage = (pageHeight - 1) / 168;
    state.counters["rows"] = rows;
    state.counters["pages"] = (rows + perPage - 1) / perPage;
}

// The same list to the print system's default printer, until the job is
// handed over; skipped where the print system has no printer.
void BM_PrintToPrintSystem(benchmark::State &state)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        state.SkipWithError("no printer of the print system");
        return;
    }
    KDPrintManager manager;
    manager.setModel(printedList());
    LongWork work;
    manager.setLongWork(&work);
    ProgressWatch progress(work);
    for (auto _ : state) {
        QPrinter printer(target, QPrinter::HighResolution);
        progress.start();
        manager.printCurrentList(&printer);
        progress.stop();
    }
    state.counters["firstProgressMs"] = progress.median();
}

// The preview shows the task sheet; each step changes its font size.
void BM_PreviewRerender(benchmark::State &state)
{
    KDPrintManager manager;
    manager.setModel(printedList());
    manager.showPrintPreview();
    manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
    QComboBox *fontSize = manager.findChildren<QComboBox *>().at(1);
    LongWork work;
    manager.setLongWork(&work);
    ProgressWatch progress(work);
    int step = 0;
    for (auto _ : state) {
        progress.start();
        fontSize->setCurrentIndex(++step % 3);
        progress.stop();
    }
    state.counters["firstProgressMs"] = progress.median();
    state.counters["pages"] = manager.preview()->pageCount();
    manager.reject();
}

struct Window : RealMainWindow
{
    KDExportManager *shownManager() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *manager = qobject_cast<KDExportManager *>(widget); manager && manager->isVisible())
                return manager;
        return nullptr;
    }
};

Window &shared()
{
    static Window *window = new Window();
    return *window;
}

void BM_ReportManagerOpen(benchmark::State &state)
{
    Window &w = shared();
    for (auto _ : state) {
        emit w.scene()->exportAsReportButtonPressed();
        KDExportManager *manager = w.shownManager();
        if (!manager || !waitFor([manager] { return manager->isVisible() && manager->templateList()->count() == 4; })) {
            state.SkipWithError("the report manager did not show its templates");
            break;
        }
        state.PauseTiming();
        manager->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_PrintNowUntilDialogUp(benchmark::State &state)
{
    Window &w = shared();
    w.showProject(kShownProject, kRows);
    QElapsedTimer clock;
    auto *dialog = new TimedPrintDialog;
    dialog->clock = &clock;
    PrintDialogPresenter::setInstance(dialog);
    QVector<double> opened;
    for (auto _ : state) {
        dialog->openedAt = -1;
        clock.start();
        globalPreferencesHandler()->printNow(1, 1, 1, false);
        if (dialog->openedAt < 0) {
            state.SkipWithError("the print dialog was not asked for");
            break;
        }
        state.SetIterationTime(double(dialog->openedAt) / 1000);
        opened << double(dialog->openedAt);
    }
    state.counters["medianMs"] = medianOf(opened);
    state.counters["rows"] = w.listRows();
    PrintDialogPresenter::setInstance(nullptr);
}

} // namespace

BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrintToPrintSystem)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreviewRerender)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReportManagerOpen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PrintNowUntilDialogUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        KDTheme::provideThemeFonts(globalKDTheme());
        BenchDatabase::master(QStringLiteral("print.tdb"), fillWithShownProject);
        printedList();
        shared();
    });
}
