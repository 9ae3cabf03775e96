// bench_startup [runs [document...]]: time from starting the tollibar
// process to the splash's first frame and to the main window's first frame,
// on an empty database and on the heavy user's database (bench/heavydb.h),
// the first start with an emptied QML cache and the first start in a new
// home (also one whose home holds the graphics driver's shader cache of the
// other starts, as other programs of the user leave it), the memory and the
// CPU time at the first frame, the time line of the start-up's steps and the first
// load of the template and file pickers after it. On the heavy-user
// database every window variant is measured, with the time from loading its
// document to the first frame with the container. Each user gets a warm-up
// start first (QML and shader caches), then [runs] measured starts (default
// 5); documents named after the runs are measured alone, on the heavy-user
// database. The program reports its frames, its memory and CPU time then,
// its steps and the picker loads when TOLLIBAR_FIRST_FRAME is set, then
// closes. TOLLIBAR_BENCH_PROGRAM names another build of the program to
// measure (an older one, say); it must print the same lines.
// TOLLIBAR_BENCH_APP_LANGUAGE sets appLanguage of both users (2 German,
// 3 French).
//
// Every start of the program alternates with a start of a bare window of
// the same size (one rectangle, bench/firstframewindow.qml, run by Qt's
// qmlscene the same way): the floor of window and OpenGL set-up on this
// machine at this moment, and the ratio to it; its resident memory is read
// as it reports its first frame. qmlscene comes with the benchmarks'
// packages (scripts/deps); without it the floor is left out.
// Run under Xvfb as the program runs for the user, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_startup
// with QT_QPA_PLATFORM and QT_QUICK_BACKEND unset.

#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

bool writeDatabase(const QString &path, bool heavy)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(path);
        if (db.open()) {
            DBHandler handler;
            ok = handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db)
                 && (!heavy || HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    return ok;
}

QString program()
{
    const QString other = qEnvironmentVariable("TOLLIBAR_BENCH_PROGRAM");
    return other.isEmpty() ? QStringLiteral(TOLLIBAR_EXECUTABLE) : other;
}

QProcessEnvironment userEnvironment(const QTemporaryDir &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &variable : BenchRun::makeUserFolders(root.path()))
        env.insert(QString::fromLatin1(variable.first), variable.second);
    env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME"), QStringLiteral("pickers"));
    return env;
}

// The folder where the program's engines keep the documents they compiled.
QString qmlCacheFolder(const QProcessEnvironment &env)
{
    return env.value(QStringLiteral("XDG_CACHE_HOME")) + QStringLiteral("/kandrovell/TollibarMe/qmlcache");
}

// Resident memory in KiB, as /proc/<pid>/status names it.
struct Memory
{
    qint64 residentKiB = -1;
    qint64 peakKiB = -1;
    // Of the resident memory: the process's own, and mapped files (the
    // libraries and the database when it is read through a mapping).
    qint64 anonymousKiB = -1;
    qint64 fileKiB = -1;

    static Memory ofProcess(qint64 pid)
    {
        Memory memory;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return memory;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            const qint64 value = fields.at(1).toLongLong();
            if (fields.first() == "VmRSS:")
                memory.residentKiB = value;
            else if (fields.first() == "VmHWM:")
                memory.peakKiB = value;
            else if (fields.first() == "RssAnon:")
                memory.anonymousKiB = value;
            else if (fields.first() == "RssFile:")
                memory.fileKiB = value;
        }
        return memory;
    }
};

// One start: milliseconds from the process start to the splash's and the
// main window's first frames (-1 when none came), the memory at the main
// window's frame, the steps and the first template and file picker loads.
struct StartTimes
{
    qint64 splashFrame = -1;
    qint64 firstFrame = -1;
    qint64 documentToFrame = -1;
    double templatePicker = -1;
    double filePicker = -1;
    Memory memory;
    // The main window's last start-up step alone.
    double finishingStep = -1;
    // CPU milliseconds up to the first frame: every thread's, the GUI
    // thread's.
    double processCpu = -1;
    double guiCpu = -1;
    // Each step's milliseconds after the process start, in the order reached.
    QVector<QPair<QString, qint64>> steps;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A started process's output up to its end, with the resident memory read
// the moment its main window's first-frame line came.
struct Run
{
    qint64 startedAt = 0;
    QString output;
    Memory atFirstFrame;
    bool finished = false;
};

// "qml: first-frame" from the bare window; not "document-to-first-frame"
// nor "splash-first-frame".
const QRegularExpression &firstFrameLine()
{
    static const QRegularExpression frame(QStringLiteral("(?:^|\\s)first-frame (\\d+)"),
                                          QRegularExpression::MultilineOption);
    return frame;
}

Run runProcess(const QProcessEnvironment &env, const QString &executable, const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    run.startedAt = QDateTime::currentMSecsSinceEpoch();
    process.start(executable, arguments);
    QDeadlineTimer deadline(120000);
    bool sampled = false;
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForReadyRead(20);
        run.output += QString::fromUtf8(process.readAll());
        if (!sampled && run.output.contains(firstFrameLine())) {
            run.atFirstFrame = Memory::ofProcess(process.processId());
            sampled = true;
        }
    }
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    run.finished = process.state() == QProcess::NotRunning;
    run.output += QString::fromUtf8(process.readAll());
    return run;
}

// Milliseconds from the process start to an epoch time the pattern's first
// group gives; -1 without it.
qint64 msAfterStart(const Run &run, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(run.output);
    return match.hasMatch() ? match.captured(1).toLongLong() - run.startedAt : -1;
}

QRegularExpressionMatch lineMatch(const QString &output, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern), QRegularExpression::MultilineOption).match(output);
}

Memory reportedMemory(const QString &output)
{
    Memory memory;
    const QRegularExpressionMatch match =
        lineMatch(output, "^first-frame-memory rss=(\\d+) peak=(\\d+) anon=(\\d+) file=(\\d+)");
    if (match.hasMatch()) {
        memory.residentKiB = match.captured(1).toLongLong();
        memory.peakKiB = match.captured(2).toLongLong();
        memory.anonymousKiB = match.captured(3).toLongLong();
        memory.fileKiB = match.captured(4).toLongLong();
    }
    return memory;
}

QVector<QPair<QString, qint64>> reportedSteps(const Run &run)
{
    QVector<QPair<QString, qint64>> steps;
    static const QRegularExpression step(QStringLiteral("^startup-step (\\S+) (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = step.globalMatch(run.output);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        steps.append({match.captured(1), match.captured(2).toLongLong() - run.startedAt});
    }
    return steps;
}

StartTimes timeOneStart(const QProcessEnvironment &env)
{
    StartTimes times;
    const Run run = runProcess(env, program(), QStringList());
    times.firstFrame = run.finished ? msAfterStart(run, firstFrameLine()) : -1;
    if (times.firstFrame < 0)
        return times;
    static const QRegularExpression splash(QStringLiteral("^splash-first-frame (\\d+)"),
                                           QRegularExpression::MultilineOption);
    times.splashFrame = msAfterStart(run, splash);
    const QRegularExpressionMatch creation = lineMatch(run.output, "^document-to-first-frame (\\d+)");
    if (creation.hasMatch())
        times.documentToFrame = creation.captured(1).toLongLong();
    const QRegularExpressionMatch pickers =
        lineMatch(run.output, "^first-pickers loadTemplatePicker=([\\d.]+) loadFilePicker=([\\d.]+)");
    if (pickers.hasMatch()) {
        times.templatePicker = pickers.captured(1).toDouble();
        times.filePicker = pickers.captured(2).toDouble();
    }
    times.memory = reportedMemory(run.output);
    const QRegularExpressionMatch finishing = lineMatch(run.output, "^finishing-step ([\\d.]+)");
    if (finishing.hasMatch())
        times.finishingStep = finishing.captured(1).toDouble();
    const QRegularExpressionMatch cpu = lineMatch(run.output, "^first-frame-cpu process=([\\d.]+) gui=([\\d.]+)");
    if (cpu.hasMatch()) {
        times.processCpu = cpu.captured(1).toDouble();
        times.guiCpu = cpu.captured(2).toDouble();
    }
    times.steps = reportedSteps(run);
    return times;
}

// The bare window started the same way; empty without qmlscene.
struct FloorWindow
{
    QString qmlscene;
    QString document;

    static FloorWindow make()
    {
        FloorWindow floor;
        const QString qmlscene = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/qmlscene");
        if (QFileInfo(qmlscene).isExecutable() && QFileInfo::exists(QStringLiteral(TOLLIBAR_FLOOR_WINDOW))) {
            floor.qmlscene = qmlscene;
            floor.document = QStringLiteral(TOLLIBAR_FLOOR_WINDOW);
        }
        return floor;
    }

    bool usable() const { return !qmlscene.isEmpty(); }

    // The window takes the size the program's window had; -1 ms when no
    // frame came.
    QPair<qint64, Memory> time(const QProcessEnvironment &env, const QSize &size) const
    {
        const QString sizeArgument = QStringLiteral("--floor-size=%1x%2").arg(size.width()).arg(size.height());
        const Run run = runProcess(env, qmlscene, {document, sizeArgument});
        return {run.finished ? msAfterStart(run, firstFrameLine()) : -1, run.atFirstFrame};
    }
};

// The size of the first window of the program's output ("geometry=x,y,w,h").
QSize firstFrameSize(const QProcessEnvironment &env)
{
    const Run run = runProcess(env, program(), QStringList());
    static const QRegularExpression geometry(QStringLiteral("geometry=-?\\d+,-?\\d+,(\\d+),(\\d+)"));
    const QRegularExpressionMatch match = geometry.match(run.output);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize(1480, 880);
}

template <typename T>
T median(QVector<T> values)
{
    if (values.isEmpty())
        return T(-1);
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double ratio(double value, double floor)
{
    return floor > 0 ? value / floor : 0;
}

// The settings of a user of the database: where it is, and the language
// TOLLIBAR_BENCH_APP_LANGUAGE names.
void pointSettingsAt(const QString &root, const QString &database)
{
    QSettings settings(root + QStringLiteral("/config/kandrovell/TollibarMe.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), database);
    const QString language = qEnvironmentVariable("TOLLIBAR_BENCH_APP_LANGUAGE");
    if (!language.isEmpty())
        settings.setValue(QStringLiteral("appLanguage"), language.toInt());
}

// A user whose settings point at a fresh database; empty when it failed.
QString prepareUser(const QTemporaryDir &root, const char *label, bool heavy)
{
    const QString database = root.filePath(QStringLiteral("bench.tdb"));
    QElapsedTimer generation;
    generation.start();
    if (!writeDatabase(database, heavy)) {
        std::fprintf(stderr, "%s: writing the database failed\n", label);
        return QString();
    }
    pointSettingsAt(root.path(), database);
    std::printf("%-6s database ready in %lld ms (%lld KiB)\n", label, generation.elapsed(),
                QFileInfo(database).size() / 1024);
    return database;
}

// What the starts of one window document measured, each start followed by
// one of the bare window.
struct Measured
{
    QVector<StartTimes> starts;
    QVector<qint64> floorTimes;
    QVector<qint64> floorResident;
    // Starts after the QML cache folder was removed, and their floors.
    QVector<qint64> firstStarts;
    QVector<qint64> firstStartFloors;
    // Starts in a home of their own, new for each (no settings but the
    // database's, no caches, no desktop files), and their floors.
    QVector<qint64> newHomeStarts;
    QVector<qint64> newHomeFloors;
    // The time line of the last of them.
    QVector<QPair<QString, qint64>> newHomeSteps;
    // Starts in a new home that holds the graphics driver's shader cache of
    // the later starts, and their floors.
    QVector<qint64> driverCacheStarts;
    QVector<qint64> driverCacheFloors;

    template <typename T, typename F>
    QVector<T> of(F value) const
    {
        QVector<T> values;
        for (const StartTimes &start : starts)
            values << value(start);
        return values;
    }
};

void printLine(const char *label, const QByteArray &document, const QString &text)
{
    std::printf("%-6s %-18s %s\n", label, document.constData(), qPrintable(text));
}

// The median moment of each step, in the order the first start reached them.
QString timeLine(const Measured &measured)
{
    QStringList parts;
    for (const auto &step : measured.starts.first().steps) {
        QVector<qint64> moments;
        for (const StartTimes &start : measured.starts) {
            for (const auto &reached : start.steps) {
                if (reached.first == step.first)
                    moments << reached.second;
            }
        }
        parts << QStringLiteral("%1 %2").arg(step.first).arg(median(moments));
    }
    return parts.join(QStringLiteral(" · "));
}

void reportFrames(const char *label, const QByteArray &name, const Measured &measured, const QSize &size)
{
    QVector<qint64> times = measured.of<qint64>([](const StartTimes &s) { return s.firstFrame; });
    std::sort(times.begin(), times.end());
    const double floor = median(measured.floorTimes);
    const qint64 splash = median(measured.of<qint64>([](const StartTimes &s) { return s.splashFrame; }));
    printLine(label, name, QStringLiteral("start to first frame: min %1 ms, median %2 ms, max %3 ms (%4 runs)")
                               .arg(times.first()).arg(median(times)).arg(times.last()).arg(times.size()));
    if (measured.floorTimes.isEmpty())
        return;
    printLine(label, name, QStringLiteral("bare %1x%2 window in the same run: median %3 ms; ratio %4")
                               .arg(size.width()).arg(size.height()).arg(floor)
                               .arg(ratio(median(times), floor), 0, 'f', 2));
    printLine(label, name, QStringLiteral("splash's first frame: median %1 ms; ratio to the bare window %2")
                               .arg(splash).arg(ratio(splash, floor), 0, 'f', 2));
}

// A kind of first start beside the later starts and its bare windows.
QString firstStartText(const QString &title, const QVector<qint64> &starts, const QVector<qint64> &floors, qint64 later)
{
    const qint64 first = median(starts);
    QString text = QStringLiteral("%1: median %2 ms; %3x a later start").arg(title).arg(first).arg(ratio(first, later), 0, 'f', 2);
    if (!floors.isEmpty())
        text += QStringLiteral("; ratio to the bare window %1 (bare median %2 ms)")
                    .arg(ratio(first, median(floors)), 0, 'f', 2)
                    .arg(median(floors));
    return text;
}

void reportFirstStart(const char *label, const QByteArray &name, const Measured &measured)
{
    if (measured.firstStarts.isEmpty())
        return;
    const qint64 later = median(measured.of<qint64>([](const StartTimes &s) { return s.firstFrame; }));
    printLine(label, name, firstStartText(QStringLiteral("first start, QML cache emptied"), measured.firstStarts,
                                          measured.firstStartFloors, later));
    if (measured.newHomeStarts.isEmpty())
        return;
    printLine(label, name, firstStartText(QStringLiteral("first start in a new home"), measured.newHomeStarts,
                                          measured.newHomeFloors, later));
    if (!measured.driverCacheStarts.isEmpty())
        printLine(label, name,
                  firstStartText(QStringLiteral("first start in a new home with the driver's shader cache"),
                                 measured.driverCacheStarts, measured.driverCacheFloors, later));
    QStringList parts;
    for (const auto &step : measured.newHomeSteps)
        parts << QStringLiteral("%1 %2").arg(step.first).arg(step.second);
    printLine(label, name, QStringLiteral("time line of the last start in a new home: ") + parts.join(QStringLiteral(" · ")));
}

void reportMemory(const char *label, const QByteArray &name, const Measured &measured)
{
    const auto mib = [&measured](qint64 Memory::*field) {
        return median(measured.of<qint64>([field](const StartTimes &s) { return s.memory.*field; })) / 1024.0;
    };
    printLine(label, name, QStringLiteral("memory at the first frame: median %1 MiB, peak so far median %2 MiB")
                               .arg(mib(&Memory::residentKiB), 0, 'f', 1).arg(mib(&Memory::peakKiB), 0, 'f', 1));
    printLine(label, name, QStringLiteral("of it the process's own: median %1 MiB; mapped files: median %2 MiB")
                               .arg(mib(&Memory::anonymousKiB), 0, 'f', 1).arg(mib(&Memory::fileKiB), 0, 'f', 1));
    if (!measured.floorResident.isEmpty()) {
        const double floor = median(measured.floorResident) / 1024.0;
        printLine(label, name, QStringLiteral("bare window's memory at its first frame: median %1 MiB; ratio %2")
                                   .arg(floor, 0, 'f', 1).arg(ratio(mib(&Memory::residentKiB), floor), 0, 'f', 2));
    }
}

void report(const char *label, const QString &document, const Measured &measured, const QSize &size,
            const QString &loadBefore)
{
    const QByteArray name = document.toUtf8();
    reportFrames(label, name, measured, size);
    reportFirstStart(label, name, measured);
    printLine(label, name, QStringLiteral("document with container to first frame: median %1 ms")
                               .arg(median(measured.of<qint64>([](const StartTimes &s) { return s.documentToFrame; }))));
    printLine(label, name, QStringLiteral("finishing step of the start-up: median %1 ms")
                               .arg(median(measured.of<double>([](const StartTimes &s) { return s.finishingStep; })),
                                    0, 'f', 1));
    reportMemory(label, name, measured);
    printLine(label, name, QStringLiteral("CPU up to the first frame: median %1 ms in all threads, %2 ms on the GUI thread")
                               .arg(median(measured.of<double>([](const StartTimes &s) { return s.processCpu; })), 0, 'f', 1)
                               .arg(median(measured.of<double>([](const StartTimes &s) { return s.guiCpu; })), 0, 'f', 1));
    printLine(label, name, QStringLiteral("first loadTemplatePicker: median %1 ms; first loadFilePicker: median %2 ms")
                               .arg(median(measured.of<double>([](const StartTimes &s) { return s.templatePicker; })),
                                    0, 'f', 2)
                               .arg(median(measured.of<double>([](const StartTimes &s) { return s.filePicker; })),
                                    0, 'f', 2));
    printLine(label, name, QStringLiteral("time line, medians in ms after the process start: ") + timeLine(measured));
    printLine(label, name, QStringLiteral("load average %1 before, %2 after").arg(loadBefore, loadAverage()));
}

// The bare window after a start of the program, its time and memory kept.
void timeFloor(const FloorWindow &floor, const QProcessEnvironment &env, const QSize &size, QVector<qint64> *times,
               QVector<qint64> *resident = nullptr)
{
    if (!floor.usable())
        return;
    const QPair<qint64, Memory> frame = floor.time(env, size);
    *times << frame.first;
    if (resident)
        *resident << frame.second.residentKiB;
}

// Where Mesa keeps the shaders it compiled, for every program of a user.
const char kDriverShaderCache[] = "/mesa_shader_cache";

void copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

// A start as the very first one of a user: a home of its own whose
// settings name only the database; the home goes after the start. With
// driverCache it holds the graphics driver's shader cache of the later
// starts, as a user's first start finds the cache other programs filled.
StartTimes timeOneStartInANewHome(const QProcessEnvironment &env, const QString &database, bool driverCache = false)
{
    QTemporaryDir home;
    QProcessEnvironment fresh = userEnvironment(home);
    fresh.insert(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT"), env.value(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT")));
    pointSettingsAt(home.path(), database);
    if (driverCache) {
        const QString folder = QLatin1String(kDriverShaderCache);
        copyFolder(env.value(QStringLiteral("XDG_CACHE_HOME")) + folder,
                   fresh.value(QStringLiteral("XDG_CACHE_HOME")) + folder);
    }
    return timeOneStart(fresh);
}

// One window document: start to first frame, its creation with the
// container up to that frame, the memory then, the steps and the first
// picker loads, and with firstStarts a start after the QML cache folder
// was removed and one in a new home; each start followed by one of the
// bare window.
void measureDocument(const char *label, QProcessEnvironment env, const QString &database, const QString &document,
                     int runs, const FloorWindow &floor, bool firstStarts)
{
    env.insert(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT"), document);
    const QSize size = firstFrameSize(env);
    if (floor.usable())
        floor.time(env, size);
    const QString loadBefore = loadAverage();
    Measured measured;
    for (int i = 0; i < runs; ++i) {
        const StartTimes start = timeOneStart(env);
        if (start.firstFrame < 0) {
            std::fprintf(stderr, "%s %s: no first frame reported\n", label, qPrintable(document));
            return;
        }
        measured.starts << start;
        timeFloor(floor, env, size, &measured.floorTimes, &measured.floorResident);
        if (!firstStarts)
            continue;
        QDir(qmlCacheFolder(env)).removeRecursively();
        measured.firstStarts << timeOneStart(env).firstFrame;
        timeFloor(floor, env, size, &measured.firstStartFloors);
        const StartTimes newHome = timeOneStartInANewHome(env, database);
        measured.newHomeStarts << newHome.firstFrame;
        measured.newHomeSteps = newHome.steps;
        timeFloor(floor, env, size, &measured.newHomeFloors);
        measured.driverCacheStarts << timeOneStartInANewHome(env, database, true).firstFrame;
        timeFloor(floor, env, size, &measured.driverCacheFloors);
    }
    report(label, document, measured, size, loadBefore);
}

void measure(const char *label, bool heavy, const QStringList &documents, int runs)
{
    QTemporaryDir root;
    const QProcessEnvironment env = userEnvironment(root);
    const QString database = prepareUser(root, label, heavy);
    if (database.isEmpty())
        return;
    const FloorWindow floor = FloorWindow::make();
    if (!floor.usable())
        std::printf("%-6s no qmlscene: the bare window is left out\n", label);
    for (const QString &document : documents)
        measureDocument(label, env, database, document, runs, floor, document == QLatin1String("mainWindows.qml"));
}
}

int main(int argc, char **argv)
{
    // The program's starts choose their platform as a user's do.
    BenchRun::isolate(nullptr);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    std::printf("platform %s, Qt Quick backend %s; program %s\n", qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData(), qPrintable(program()));
    // Window documents named after the runs: only those, on the heavy user.
    const QStringList named = args.mid(2);
    if (named.isEmpty())
        measure("empty", false, {QStringLiteral("mainWindows.qml")}, runs);
    measure("heavy", true,
            named.isEmpty() ? QStringList{QStringLiteral("mainWindows.qml"), QStringLiteral("main.qml"),
                                          QStringLiteral("mainWindowsRT.qml"), QStringLiteral("mainOSX.qml")}
                            : named,
            runs);
    return 0;
}
