// Imports into the heavy-user database (bench/heavydb.h, 50,000 tasks), in
// this run's own file. On a bare window document, the main window
// controller: an Outlook import of 2,000 fixture task rows in two folders
// (each folder's tasks and their log rows in one transaction, a quarter
// completed) should stay under 1 s; opening a stored attachment of 15 MB
// (temporary file written, address handed to the desktop) under 300 ms.
// The import manager: a CSV file of 50,000 rows (1,500 project and 300
// context names) under 5 s, 0.1 ms a record with its change-log and
// push-queue rows, and at most 12 times the 5,000-row figure; the freeplane
// tutorial map (1,500 nodes) under 500 ms. In the real main window, a
// generated map of 20,000 nodes imported through the window's command and
// shown: its first frame under 500 ms, and the memory then within 1.1 times
// that of a 2,000-node map. importMs is the import alone (parse and write),
// shownAfterImportMs the time from its end to that first frame.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "bench/barewindow.h"
#include "bench/benchdatabase.h"
#include "bench/heavycsv.h"
#include "bench/heavylists.h"
#include "bench/progresswatch.h"
#include "bench/realmainwindow.h"
#include "integration/kdimportmanager.h"
#include "data/tasks/speciallists.h"
#include "platform/fixturecalendargateway.h"
#include "platform/scripteddialogservice.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
const quint32 kSeed = 20240501;
const int kOutlookRows = 2000;
const int kAttachmentBytes = 15 * 1024 * 1024;
const QString kAttachment = QStringLiteral("BENCH ATTACHMENT");

// Takes the addresses instead of the desktop.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

bool fillHeavy(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db))
        return false;
    QByteArray content(kAttachmentBytes, Qt::Uninitialized);
    QRandomGenerator random(kSeed);
    random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / int(sizeof(quint32)));
    return BenchDatabase::exec(db,
                               QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                              "values (?, (select min(uid) from aiitems), ?, 'FILE', ?)"),
                               {kAttachment, QStringLiteral("/home/ada/big.bin"), content.toBase64()});
}

using Window = BareWindow;

Window &window()
{
    return BareWindow::shared();
}

FixtureCalendarGateway *outlookWithTwoFolders()
{
    auto *outlook = new FixtureCalendarGateway();
    const QDateTime due = QDateTime::currentDateTimeUtc().addDays(7);
    for (int folder = 0; folder < 2; ++folder) {
        const QString id = QStringLiteral("FOLDER %1").arg(folder);
        outlook->addTaskFolder({QStringLiteral("Folder %1").arg(folder), id});
        for (int row = 0; row < kOutlookRows / 2; ++row) {
            CalendarTask task;
            task.subject = QStringLiteral("Outlook task %1").arg(row);
            task.body = QStringLiteral("Body of the task %1").arg(row);
            task.complete = row % 4 == 0;
            task.due = due;
            outlook->addTask(id, task);
        }
    }
    return outlook;
}

void BM_OutlookImport(benchmark::State &state)
{
    Window &w = window();
    auto *dialogs = new ScriptedDialogService();
    DialogService::setInstance(dialogs);
    CalendarGateway::setInstance(outlookWithTwoFolders());
    for (auto _ : state) {
        dialogs->messageAnswers.enqueue(DialogService::Confirm);
        w.controller.importFromOutlookTasks();
    }
    state.counters["rows"] = kOutlookRows;
    CalendarGateway::setInstance(nullptr);
    DialogService::setInstance(nullptr);
}

void BM_OpenStoredAttachment(benchmark::State &state)
{
    Window &w = window();
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    for (auto _ : state) {
        w.controller.openViewerForAttachment(kAttachment);
        state.PauseTiming();
        QFile::remove(w.controller.temporaryFiles().constLast());
        state.ResumeTiming();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    state.counters["opened"] = sink.opened;
}

QString benchFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The list export's layout (bench/heavycsv.h) with short notes.
QString csvFile(int rows)
{
    const QString path = benchFolder() + QStringLiteral("/tasks-%1.csv").arg(rows);
    if (QFile::exists(path))
        return path;
    return HeavyCsv::write(path, rows) ? path : QString();
}

// Each iteration a new import of the same file, kept in the database;
// firstProgressMs: the median time until the import first told progress.
void BM_CsvImport(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString path = csvFile(rows);
    KDImportManager manager;
    LongWork work;
    manager.setLongWork(&work);
    ProgressWatch progress(work);
    QVector<double> times;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        progress.start();
        if (manager.processCSVFile(path).isEmpty()) {
            state.SkipWithError("the file was not imported");
            break;
        }
        times << double(clock.nsecsElapsed()) / 1e6;
        progress.stop();
    }
    state.counters["firstProgressMs"] = progress.median();
    // Tasks, their context links, the projects and contexts.
    const int records = 2 * rows + qMin(rows, HeavyCsv::kProjects) + 1 + qMin(rows, HeavyCsv::kContexts) + 1;
    state.counters["records"] = records;
    state.counters["msPerRecord"] = medianOf(times) / records;
}

// The maps Debian's freeplane package ships, fetched as the import tests fetch them.
QString freeplaneMap(const QString &name)
{
    const QString folder = QStringLiteral(TOLLIBAR_BUILD_DIR "/freeplane-maps");
    QProcess fetch;
    fetch.start(QStringLiteral(TOLLIBAR_SOURCE_DIR "/tests/integration/fetch_freeplane_maps.sh"), {folder});
    fetch.waitForFinished(300000);
    const QString path = folder + QLatin1Char('/') + name;
    return QFile::exists(path) ? path : QString();
}

void BM_FreeplaneTutorialImport(benchmark::State &state)
{
    const QString map = freeplaneMap(QStringLiteral("freeplaneTutorial.mm"));
    if (map.isEmpty()) {
        state.SkipWithError("freeplane's maps could not be fetched");
        return;
    }
    KDImportManager manager;
    for (auto _ : state) {
        if (manager.processMindMapFile(map).isEmpty()) {
            state.SkipWithError("the map was not imported");
            break;
        }
    }
}

// nodes nodes under the root, ten to a parent, each with a text.
QString generatedMap(int nodes)
{
    const QString path = benchFolder() + QStringLiteral("/generated-%1.mm").arg(nodes);
    QByteArray map = "<map version=\"1.0.1\"><node TEXT=\"Generated map\">";
    int made = 0;
    // Breadth of ten at every level: a node, then up to nine more in its group.
    while (made < nodes) {
        map += "<node TEXT=\"Branch " + QByteArray::number(made++) + "\">";
        for (int leaf = 0; leaf < 9 && made < nodes; ++leaf)
            map += "<node TEXT=\"Leaf " + QByteArray::number(made++) + "\"/>";
        map += "</node>";
    }
    map += "</node></map>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(map) == map.size() ? path : QString();
}

// The import alone of the map the real window shows.
void BM_GeneratedMapImport(benchmark::State &state)
{
    const QString map = generatedMap(int(state.range(0)));
    KDImportManager manager;
    for (auto _ : state) {
        if (manager.processMindMapFile(map).isEmpty()) {
            state.SkipWithError("the map was not imported");
            break;
        }
    }
}

RealMainWindow &realWindow()
{
    static RealMainWindow *shared = new RealMainWindow();
    return *shared;
}

// Through the window's command with the file chosen in its dialog, until
// the first frame that shows the project's rows; the memory then.
void BM_GeneratedMapShownInRealWindow(benchmark::State &state)
{
    const int nodes = int(state.range(0));
    const QString map = generatedMap(nodes);
    RealMainWindow &w = realWindow();
    // As a user finds the window: its start's work after the first frame
    // done, which would otherwise run in the import's first turns.
    if (!waitFor([&w] { return !w.controller.firstFrameWorkPending(); }, 60000) || !w.nextFrame()) {
        state.SkipWithError("the window did not settle");
        return;
    }
    auto *dialogs = new ScriptedDialogService();
    DialogService::setInstance(dialogs);
    QVector<double> cpu;
    QVector<double> drawn;
    QVector<double> commands;
    QVector<double> imports;
    // The file chosen in the dialog is imported as the manager does it; the
    // import's own time is taken apart from the showing.
    KDImportManager *manager = w.controller.importManager();
    manager->setStartOperation(KDImportManager::MindMapFile, [manager, &imports] {
        QElapsedTimer clock;
        clock.start();
        const QString path = DialogService::instance()->getOpenFileName(nullptr, QString(), QString(), QString());
        const QString root = manager->processMindMapFile(path);
        imports << double(clock.nsecsElapsed()) / 1e6;
        return root;
    });
    for (auto _ : state) {
        dialogs->fileAnswers.enqueue(map);
        const QString before = w.scene()->currentListUID();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window,
            [&w, &commands] {
                QElapsedTimer command;
                command.start();
                w.controller.importMindMap();
                commands << double(command.nsecsElapsed()) / 1e6;
            },
            [&w, before] { return w.scene()->currentListUID() != before && w.listedRows() > 0; });
        if (!RealMainWindow::timeStep(state, cost, "the imported map was not shown", cpu, drawn))
            break;
    }
    manager->setStartOperation(KDImportManager::MindMapFile, {});
    DialogService::setInstance(nullptr);
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    // The command itself: the import, then the library and the list asked to show it.
    state.counters["commandMs"] = medianOf(commands);
    state.counters["importMs"] = medianOf(imports);
    // From the import's end to the first frame that shows the project.
    state.counters["shownAfterImportMs"] = medianOf(drawn) - medianOf(imports);
    state.counters["residentMB"] = double(BenchDatabase::residentBytes()) / (1024 * 1024);
    state.counters["listRows"] = w.listedRows();
}

BENCHMARK(BM_OutlookImport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenStoredAttachment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvImport)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FreeplaneTutorialImport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GeneratedMapImport)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneratedMapShownInRealWindow)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int main(int argc, char **argv)
{
    // The heavy-user database of this run, its writes kept from the others.
    return runRealWindowBenchmarks(argc, argv, [] { BenchDatabase::master(QStringLiteral("imports.tdb"), fillHeavy); });
}

#include "bench_imports.moc"
