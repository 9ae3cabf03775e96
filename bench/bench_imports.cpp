// The main window controller on the heavy-user database (bench/heavydb.h,
// 50,000 tasks), on a bare window document. An Outlook import of 2,000
// fixture task rows in two folders (each folder's tasks and their log rows
// in one transaction, a quarter completed) should stay under 1 s; opening a
// stored attachment of 15 MB (temporary file written, address handed to the
// desktop) under 300 ms.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "bench/barewindow.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "data/tasks/speciallists.h"
#include "platform/calendargateway.h"
#include "platform/scripteddialogservice.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QDesktopServices>
#include <QFile>
#include <QRandomGenerator>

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
    if (!HeavyUserDatabase::generate(db, kSeed))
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

BENCHMARK(BM_OutlookImport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenStoredAttachment)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    return BareWindow::runBenchmarks(argc, argv, QStringLiteral("heavy.tdb"), fillHeavy);
}

#include "bench_imports.moc"
