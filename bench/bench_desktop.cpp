// The desktop integration. The shell registration on a profile that holds
// it already, as every start after the first: under 20 ms, and no file
// written (the counter "filesWritten"). The calendar read of one day over
// 5,000 appointments of the calendar program: under 100 ms. The taskbar
// badge's drawing: under 2 ms (the badge update on the heavy-user database
// is bench_mainwindow's BM_UpdateAppBadge).

#include "bench/benchrun.h"
#include "data/values/kdwinhelper.h"
#include "integration/kdwinsupport.h"
#include "integration/windowstaskbar.h"
#include "platform/fixturecalendargateway.h"
#include "platform/xdgshellregistrar.h"

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {
const quint32 kSeed = 20240501;
const int kAppointments = 5000;

void registerAsTheProgramDoes()
{
    KDWinSupport support;
    support.registerFileType(QStringLiteral("Tollibar.Document"), QStringLiteral("Tollibar Database Document"),
                             QStringLiteral(".tdb"), 0, false, KDWinSupport::Open);
    support.registerURLProtocol(QStringLiteral("tollibar"), QStringLiteral("URL:Tollibar Protocol Handler"), 0, false,
                                KDWinSupport::Open);
    support.enableDDEService();
}

QDateTime changed(const QString &path)
{
    return QFileInfo(path).lastModified();
}

void BM_RegisterOnUnchangedProfile(benchmark::State &state)
{
    ShellRegistrar::setInstance(new XdgShellRegistrar);
    registerAsTheProgramDoes();
    XdgShellRegistrar probe;
    const QStringList files{probe.desktopFilePath(), probe.mimePackagePath(), probe.defaultsPath()};
    QList<QDateTime> before;
    for (const QString &file : files)
        before << changed(file);
    for (auto _ : state) {
        ShellRegistrar::setInstance(new XdgShellRegistrar);
        registerAsTheProgramDoes();
    }
    int written = 0;
    for (int i = 0; i < files.size(); ++i)
        written += changed(files.at(i)) != before.at(i) ? 1 : 0;
    state.counters["filesWritten"] = written;
    ShellRegistrar::setInstance(nullptr);
}
BENCHMARK(BM_RegisterOnUnchangedProfile)->Unit(benchmark::kMillisecond);

// Half the appointments lie in the days around today, a tenth of them
// series; the rest are months away.
void BM_CalendarEventListOf5000(benchmark::State &state)
{
    auto *calendar = new FixtureCalendarGateway;
    QRandomGenerator random(kSeed);
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    for (int i = 0; i < kAppointments; ++i) {
        CalendarEvent event;
        event.subject = QStringLiteral("BENCH APPOINTMENT %1").arg(i);
        event.entryId = QStringLiteral("E%1").arg(i);
        const qint64 offset = i % 2 ? random.bounded(-3 * 86400, 3 * 86400) : random.bounded(60 * 86400, 200 * 86400);
        event.start = midnight.addSecs(offset);
        event.end = event.start.addSecs(60 * random.bounded(15, 240));
        event.recurring = i % 10 == 0;
        calendar->addEvent(event);
    }
    CalendarGateway::setInstance(calendar);
    KDWinHelper helper;
    int rows = 0;
    for (auto _ : state) {
        const QList<CalendarItem *> events = helper.calendarEventList(midnight, midnight.addDays(1));
        rows = events.size();
        qDeleteAll(events);
    }
    state.counters["rows"] = rows;
    CalendarGateway::setInstance(nullptr);
}
BENCHMARK(BM_CalendarEventListOf5000)->Unit(benchmark::kMillisecond);

void BM_CreateBadge(benchmark::State &state)
{
    const int number = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowsTaskBar::createBadge(number));
}
BENCHMARK(BM_CreateBadge)->Arg(7)->Arg(120)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char **argv)
{
    BenchRun::isolate();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("platform", BenchRun::platformName().toStdString());
    benchmark::AddCustomContext("renderer", BenchRun::rendererName().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
