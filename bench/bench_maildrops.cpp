// Dropped mail files.
// - A 100 KB mail message (a plain-text body) dropped from another program
//   onto a project of 2,000 tasks shown as a list in the real main window
//   over the heavy-user database (bench/heavydb.h; run under Xvfb with the
//   xcb platform, so frames are really drawn): the file read, the task, its
//   note and its link written with their change-log and push-queue rows,
//   until the frame that shows the new task is drawn. Budget: 100 ms.
// - The reader alone on that message.
// - The message parser over a 10 MiB message (a 9 MiB base64 attachment
//   after 500 KB of text), in bytes a second.

#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "integration/kdintegrationservices.h"
#include "integration/mail/emailmessage.h"
#include "data/values/dropimporter.h"
#include "tests/support/pointereventsender.h"

#include <QFile>
#include <QQuickItem>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

const int kShownTasks = 2000;
const QString kShown = QStringLiteral("BENCH MAIL SHOWN");

bool fillWithProject(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kShown, QStringLiteral("Shown project")});
    for (int i = 0; ok && i < kShownTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH MAIL SHOWN %1").arg(i, 4, 10, QLatin1Char('0')), kShown,
                                    QString());
    return db.commit() && ok;
}

int shownRows()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid=?"));
    query.addBindValue(kShown);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray textLines(int bytes)
{
    QByteArray text;
    for (int line = 0; text.size() < bytes; ++line)
        text += "Line " + QByteArray::number(line) + " of the letter, with some words to read.\r\n";
    return text;
}

QByteArray plainMail(int bytes)
{
    return "Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?= from the bench\r\n"
           "Content-Type: text/plain; charset=utf-8\r\n\r\n"
           + textLines(bytes);
}

QByteArray largeMail()
{
    QByteArray attachment = QByteArray(9 * 1024 * 1024 / 4 * 3, '\x5a').toBase64();
    QByteArray wrapped;
    for (int i = 0; i < attachment.size(); i += 76)
        wrapped += attachment.mid(i, 76) + "\r\n";
    return "Subject: large\r\nContent-Type: multipart/mixed; boundary=bench\r\n\r\n"
           "--bench\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
           + textLines(500 * 1024)
           + "--bench\r\nContent-Type: application/octet-stream\r\n"
             "Content-Disposition: attachment; filename=data.bin\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + wrapped + "--bench--\r\n";
}

struct MainWindow : RealMainWindow
{
    QQuickItem *dropArea = item("mapDropArea");
    QQuickItem *scrollView = item("mapScrollView");

    MainWindow() { showProject(kShown, shownRows()); }
};

MainWindow &mainWindow()
{
    static MainWindow *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("maildrops.tdb"), fillWithProject);
        shared = new MainWindow;
    }
    return *shared;
}

// The same drop with a web address, which nothing reads: what the list's
// own writes and rebuild take.
void BM_DropMailOnList(benchmark::State &state, bool mail)
{
    MainWindow &w = mainWindow();
    const QString path = writeFile(QStringLiteral("letter.eml"), plainMail(100 * 1024));
    const QString address
        = mail ? QUrl::fromLocalFile(path).toString() : QStringLiteral("https://example.org/letter.eml");
    const QVariantMap formats{{QStringLiteral("text/uri-list"), address + QStringLiteral("\r\n")}};
    const QPointF at(w.scrollView->width() / 3, w.scrollView->height() / 2);
    QVector<double> drops;
    // The interface thread's own work per drop, steadier than the wall time
    // on a busy machine.
    QVector<double> cpu;
    QElapsedTimer clock;
    for (auto _ : state) {
        const int before = shownRows();
        const int listed = w.listRows();
        const double cpuBefore = threadCpuSeconds();
        clock.start();
        PointerEventSender drag;
        if (!drag.dragAndDrop(w.dropArea, at, formats)
            || !waitFor([&w, listed] { return w.listRows() > listed; }, 60000)) {
            state.SkipWithError("the mail did not arrive in the list");
            break;
        }
        const qint64 drawn = w.nextFrameDrawnAt(clock);
        state.SetIterationTime(double(drawn) / 1000);
        drops << double(drawn);
        cpu << (threadCpuSeconds() - cpuBefore) * 1000;
        w.nextFrame();
        if (shownRows() != before + 1) {
            state.SkipWithError("the drop wrote no task");
            break;
        }
    }
    state.counters["medianMs"] = medianOf(drops);
    state.counters["guiCpuMs"] = medianOf(cpu);
    state.counters["rows"] = w.listRows();
    QSqlQuery notes(QSqlDatabase::database(QStringLiteral("MASTER")));
    notes.exec(QStringLiteral("select max(length(comment)) from aiitems where name like 'MAIL: %'"));
    state.counters["noteChars"] = notes.next() ? notes.value(0).toDouble() : -1;
}

// The reader alone: the 100 KB message read and parsed for a drop.
void BM_ReadDroppedMail(benchmark::State &state)
{
    const QString address = QUrl::fromLocalFile(writeFile(QStringLiteral("read.eml"), plainMail(100 * 1024))).toString();
    int chars = 0;
    for (auto _ : state) {
        const DropImport import = DropImporter::read(address);
        chars = import.text.size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["noteChars"] = chars;
}

void BM_ParseLargeMessage(benchmark::State &state)
{
    const QByteArray bytes = largeMail();
    const QString path = writeFile(QStringLiteral("large.eml"), bytes);
    int textChars = 0;
    for (auto _ : state) {
        EmailMessage message;
        message.open(path);
        textChars = message.bodyText().size();
        benchmark::DoNotOptimize(textChars);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["fileMiB"] = double(bytes.size()) / (1024 * 1024);
    state.counters["textChars"] = textChars;
}

}

BENCHMARK(BM_ReadDroppedMail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargeMessage)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_DropMailOnList, Mail100KB, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(BM_DropMailOnList, WebLink, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv)
{
    // The program's reader of dropped addresses, as its start-up installs it.
    return runRealWindowBenchmarks(argc, argv, [] { KDIntegrationServices::install(); }, "xcb");
}
