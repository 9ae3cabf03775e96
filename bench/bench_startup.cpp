// bench_startup [runs [document...]]: time from starting the tollibar
// process to the main window's first frame, on an empty database and on the
// heavy user's database (bench/heavydb.h), and the first load of the
// template and file pickers after it. On the heavy-user database every
// window variant is measured, with the time from loading its document to
// the first frame with the container. Each user gets a warm-up start first
// (QML and shader caches), then [runs] measured starts (default 5);
// documents named after the runs are measured alone, on the heavy-user
// database. The program reports the moment of its first frame, its memory
// then and the picker loads when TOLLIBAR_FIRST_FRAME is set, then closes.
//
// Every start of the program alternates with a start of a bare window of
// the same size (one rectangle, bench/firstframewindow.qml, run by Qt's
// qmlscene the same way): the floor of window and OpenGL set-up on this
// machine at this moment, and the ratio to it. qmlscene comes with the
// benchmarks' packages (scripts/deps); without it the floor is left out.
// Run under Xvfb as the program runs for the user, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_startup
// with QT_QPA_PLATFORM and QT_QUICK_BACKEND unset.

#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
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

QProcessEnvironment userEnvironment(const QTemporaryDir &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &variable : BenchRun::makeUserFolders(root.path()))
        env.insert(QString::fromLatin1(variable.first), variable.second);
    env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME"), QStringLiteral("pickers"));
    return env;
}

// One start: milliseconds to the first frame (-1 when none came), the
// memory at that frame and the first template and file picker loads.
struct StartTimes
{
    qint64 firstFrame = -1;
    qint64 documentToFrame = -1;
    double templatePicker = -1;
    double filePicker = -1;
    qint64 residentKiB = -1;
    qint64 peakKiB = -1;
    // Of the resident memory: the process's own, and mapped files (the
    // libraries and the database when it is read through a mapping).
    qint64 anonymousKiB = -1;
    qint64 fileKiB = -1;
    // The main window's last start-up step alone.
    double finishingStep = -1;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Milliseconds from starting program with arguments to the first-frame
// line it prints (-1 when none came); its output in *output.
qint64 timeToFirstFrame(const QProcessEnvironment &env, const QString &program, const QStringList &arguments,
                        QString *output)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    *output = QString::fromUtf8(process.readAllStandardOutput());
    // "qml: first-frame" from the bare window; not "document-to-first-frame".
    static const QRegularExpression frame(QStringLiteral("(?:^|\\s)first-frame (\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = frame.match(*output);
    return match.hasMatch() ? match.captured(1).toLongLong() - startedAt : -1;
}

StartTimes timeOneStart(const QProcessEnvironment &env)
{
    StartTimes times;
    QString output;
    times.firstFrame = timeToFirstFrame(env, QStringLiteral(TOLLIBAR_EXECUTABLE), QStringList(), &output);
    if (times.firstFrame < 0)
        return times;
    static const QRegularExpression pickers(
        QStringLiteral("^first-pickers loadTemplatePicker=([\\d.]+) loadFilePicker=([\\d.]+)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression creation(QStringLiteral("^document-to-first-frame (\\d+)"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch creationMatch = creation.match(output);
    if (creationMatch.hasMatch())
        times.documentToFrame = creationMatch.captured(1).toLongLong();
    const QRegularExpressionMatch pickerMatch = pickers.match(output);
    if (pickerMatch.hasMatch()) {
        times.templatePicker = pickerMatch.captured(1).toDouble();
        times.filePicker = pickerMatch.captured(2).toDouble();
    }
    static const QRegularExpression memory(
        QStringLiteral("^first-frame-memory rss=(\\d+) peak=(\\d+) anon=(\\d+) file=(\\d+)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch memoryMatch = memory.match(output);
    if (memoryMatch.hasMatch()) {
        times.residentKiB = memoryMatch.captured(1).toLongLong();
        times.peakKiB = memoryMatch.captured(2).toLongLong();
        times.anonymousKiB = memoryMatch.captured(3).toLongLong();
        times.fileKiB = memoryMatch.captured(4).toLongLong();
    }
    static const QRegularExpression finishing(QStringLiteral("^finishing-step ([\\d.]+)"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch finishingMatch = finishing.match(output);
    if (finishingMatch.hasMatch())
        times.finishingStep = finishingMatch.captured(1).toDouble();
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

    // The window takes the size the program's window had.
    qint64 time(const QProcessEnvironment &env, const QSize &size) const
    {
        QString output;
        const QString sizeArgument = QStringLiteral("--floor-size=%1x%2").arg(size.width()).arg(size.height());
        return timeToFirstFrame(env, qmlscene, {document, sizeArgument}, &output);
    }
};

// The size of the first window of the program's output ("geometry=x,y,w,h").
QSize firstFrameSize(const QProcessEnvironment &env)
{
    QString output;
    timeToFirstFrame(env, QStringLiteral(TOLLIBAR_EXECUTABLE), QStringList(), &output);
    static const QRegularExpression geometry(QStringLiteral("geometry=-?\\d+,-?\\d+,(\\d+),(\\d+)"));
    const QRegularExpressionMatch match = geometry.match(output);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize(1480, 880);
}

template <typename T>
T median(QVector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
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
    QSettings settings(root.filePath(QStringLiteral("config/kandrovell/TollibarMe.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), database);
    std::printf("%-6s database ready in %lld ms (%lld KiB)\n", label, generation.elapsed(),
                QFileInfo(database).size() / 1024);
    return database;
}

// One window document: start to first frame, its creation with the
// container up to that frame, the memory then and the first picker loads;
// each start followed by one of the bare window.
void measureDocument(const char *label, QProcessEnvironment env, const QString &document, int runs,
                     const FloorWindow &floor)
{
    env.insert(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT"), document);
    const QSize size = firstFrameSize(env);
    if (floor.usable())
        floor.time(env, size);
    const QString loadBefore = loadAverage();
    QVector<qint64> times;
    QVector<qint64> creation;
    QVector<double> templatePicker;
    QVector<double> filePicker;
    QVector<qint64> resident;
    QVector<qint64> peak;
    QVector<qint64> anonymous;
    QVector<qint64> file;
    QVector<double> finishing;
    QVector<qint64> floorTimes;
    for (int i = 0; i < runs; ++i) {
        const StartTimes start = timeOneStart(env);
        if (start.firstFrame < 0) {
            std::fprintf(stderr, "%s %s: no first frame reported\n", label, qPrintable(document));
            return;
        }
        times << start.firstFrame;
        creation << start.documentToFrame;
        templatePicker << start.templatePicker;
        filePicker << start.filePicker;
        resident << start.residentKiB;
        peak << start.peakKiB;
        anonymous << start.anonymousKiB;
        file << start.fileKiB;
        finishing << start.finishingStep;
        if (floor.usable())
            floorTimes << floor.time(env, size);
    }
    std::sort(times.begin(), times.end());
    const QByteArray name = document.toUtf8();
    std::printf("%-6s %-18s start to first frame: min %lld ms, median %lld ms, max %lld ms (%d runs)\n", label,
                name.constData(), times.first(), times.at(times.size() / 2), times.last(), runs);
    if (!floorTimes.isEmpty())
        std::printf("%-6s %-18s bare %dx%d window in the same run: median %lld ms; ratio %.2f\n", label,
                    name.constData(), size.width(), size.height(), median(floorTimes),
                    double(times.at(times.size() / 2)) / qMax<qint64>(1, median(floorTimes)));
    std::printf("%-6s %-18s document with container to first frame: median %lld ms\n", label, name.constData(),
                median(creation));
    std::printf("%-6s %-18s finishing step of the start-up: median %.1f ms\n", label, name.constData(),
                median(finishing));
    std::printf("%-6s %-18s memory at the first frame: median %.1f MiB, peak so far median %.1f MiB\n", label,
                name.constData(), median(resident) / 1024.0, median(peak) / 1024.0);
    std::printf("%-6s %-18s of it the process's own: median %.1f MiB; mapped files: median %.1f MiB\n", label,
                name.constData(), median(anonymous) / 1024.0, median(file) / 1024.0);
    std::printf("%-6s %-18s first loadTemplatePicker: median %.2f ms; first loadFilePicker: median %.2f ms\n",
                label, name.constData(), median(templatePicker), median(filePicker));
    std::printf("%-6s %-18s load average %s before, %s after\n", label, name.constData(), qPrintable(loadBefore),
                qPrintable(loadAverage()));
}

void measure(const char *label, bool heavy, const QStringList &documents, int runs)
{
    QTemporaryDir root;
    const QProcessEnvironment env = userEnvironment(root);
    if (prepareUser(root, label, heavy).isEmpty())
        return;
    const FloorWindow floor = FloorWindow::make();
    if (!floor.usable())
        std::printf("%-6s no qmlscene: the bare window is left out\n", label);
    for (const QString &document : documents)
        measureDocument(label, env, document, runs, floor);
}
}

int main(int argc, char **argv)
{
    // The program's starts choose their platform as a user's do.
    BenchRun::isolate(nullptr);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    std::printf("platform %s, Qt Quick backend %s\n", qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData());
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
