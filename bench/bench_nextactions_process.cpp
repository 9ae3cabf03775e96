// bench_nextactions_process [runs [database.tdb]]: a whole process that opens
// the heavy user's database as the program opens its own and builds Next
// Actions, as a command-line tool would, against `task next` of Taskwarrior
// over the same tasks. The two alternate, [runs] times each (default 5)
// after one warm-up each; wall time from start to exit and the most memory
// each process held, as medians. Without a database the heavy user's
// database (HeavyUserDatabase::kHeavyUserSeed) is written first.
//
// The tasks reach Taskwarrior through bench/taskwarrior_export.py and
// `task import`, in a data folder of the run's own. Neither is installed
// with the program: `apt-get install taskwarrior python3`.
//
// bench_nextactions_process --one: the measured process itself, on the
// database the settings name; prints "next-actions rows=<n>".

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "data/db/dbhandler.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/speciallists.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int rowsBelow(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    int rows = model.rowCount(parent);
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += rowsBelow(model, model.index(row, 0, parent));
    return rows;
}

// The measured process: the database as the settings name it, Next Actions
// of today and the next seven days, as bench_actionmodel builds it.
int buildNextActionsOnce()
{
    if (!DBHandler().createAndOpenMasterDBConnection())
        return 1;
    ListModelRequest request = BenchDatabase::openList(SpecialLists::InternalReviewNextSteps);
    request.from = QDateTime(QDate::currentDate(), QTime(0, 0));
    request.till = QDateTime(QDate::currentDate().addDays(7), QTime(23, 59));
    const std::unique_ptr<ActionModel> model(request.build(QSqlDatabase::database(QStringLiteral("MASTER"))));
    std::printf("next-actions rows=%d\n", rowsBelow(*model));
    return 0;
}

struct Run
{
    double wallMs = -1;
    long peakKiB = -1;
    int status = -1;
};

// One process to its end, its output thrown away: wall time and the most
// memory it held (the kernel's account of the child).
Run runProcess(const QStringList &command, const QProcessEnvironment &env)
{
    Run run;
    QVector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments << argument.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &argument : arguments)
        argv << argument.data();
    argv << nullptr;
    QVector<QByteArray> variables;
    for (const QString &variable : env.toStringList())
        variables << variable.toLocal8Bit();
    QVector<char *> envp;
    for (QByteArray &variable : variables)
        envp << variable.data();
    envp << nullptr;

    // Nothing buffered goes to the child.
    std::fflush(stdout);
    std::fflush(stderr);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvpe(argv.first(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.wallMs = timer.nsecsElapsed() / 1.0e6;
    run.peakKiB = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

template <typename T>
T median(QVector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

bool writeHeavyDatabase(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("WRITE"));
        db.setDatabaseName(path);
        DBHandler handler;
        ok = db.open() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db)
             && HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("WRITE"));
    return ok;
}

// The user of the measured process: settings naming the database, and
// Taskwarrior's configuration and data folder.
QProcessEnvironment userEnvironment(const QTemporaryDir &root, const QString &database)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &variable : BenchRun::makeUserFolders(root.path()))
        env.insert(QString::fromLatin1(variable.first), variable.second);
    QDir(root.path()).mkpath(QStringLiteral("task"));
    env.insert(QStringLiteral("TASKRC"), root.filePath(QStringLiteral("taskrc")));
    QSettings settings(root.filePath(QStringLiteral("config/kandrovell/TollibarMe.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), database);
    QFile rc(root.filePath(QStringLiteral("taskrc")));
    if (rc.open(QIODevice::WriteOnly))
        rc.write(QStringLiteral("data.location=%1\nconfirmation=off\nverbose=nothing\nnews.version=2.6.0\ncolor=off\n")
                     .arg(root.filePath(QStringLiteral("task")))
                     .toUtf8());
    return env;
}

// The database's tasks in Taskwarrior's data folder; false when a step failed.
bool importIntoTaskwarrior(const QTemporaryDir &root, const QString &database, const QProcessEnvironment &env)
{
    const QString json = root.filePath(QStringLiteral("tasks.json"));
    QProcess exporter;
    exporter.setStandardOutputFile(json);
    exporter.start(QStringLiteral("python3"), {QStringLiteral(TOLLIBAR_TASKWARRIOR_EXPORT), database});
    if (!exporter.waitForFinished(300000) || exporter.exitCode() != 0)
        return false;
    QProcess importer;
    importer.setProcessEnvironment(env);
    importer.setStandardOutputFile(QProcess::nullDevice());
    importer.start(QStringLiteral("task"), {QStringLiteral("import"), json});
    return importer.waitForFinished(600000) && importer.exitCode() == 0;
}

// Prints the medians; returns the wall time's.
double report(const char *label, const QVector<Run> &runs)
{
    QVector<double> wall;
    QVector<long> peak;
    for (const Run &run : runs) {
        wall << run.wallMs;
        peak << run.peakKiB;
    }
    std::printf("%-34s median %7.1f ms (min %.1f, max %.1f), most memory median %.1f MiB\n", label, median(wall),
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()),
                median(peak) / 1024.0);
    return median(wall);
}

int compare(int runs, QString database)
{
    QTemporaryDir root;
    if (database.isEmpty()) {
        database = root.filePath(QStringLiteral("heavy.tdb"));
        QElapsedTimer generation;
        generation.start();
        if (!writeHeavyDatabase(database)) {
            std::fprintf(stderr, "writing the heavy-user database failed\n");
            return 1;
        }
        std::printf("heavy-user database (seed %u) written in %lld ms\n", HeavyUserDatabase::kHeavyUserSeed,
                    generation.elapsed());
    }
    const QProcessEnvironment env = userEnvironment(root, database);
    const QStringList ours{QCoreApplication::applicationFilePath(), QStringLiteral("--one")};
    const QStringList theirs{QStringLiteral("task"), QStringLiteral("next")};
    // The first start makes the helpful indexes, as the program's first start does.
    if (runProcess(ours, env).status != 0) {
        std::fprintf(stderr, "the Next Actions process failed\n");
        return 1;
    }
    const bool taskwarrior = !QStandardPaths::findExecutable(QStringLiteral("task")).isEmpty()
                             && importIntoTaskwarrior(root, database, env) && runProcess(theirs, env).status == 0;
    if (!taskwarrior)
        std::printf("no Taskwarrior (or python3): `task next` is left out\n");
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    QVector<Run> ourRuns;
    QVector<Run> theirRuns;
    for (int i = 0; i < runs; ++i) {
        ourRuns << runProcess(ours, env);
        if (taskwarrior)
            theirRuns << runProcess(theirs, env);
    }
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    const double ourMedian = report("open and build Next Actions", ourRuns);
    if (taskwarrior)
        std::printf("ratio of the medians: %.1f\n", report("task next (Taskwarrior)", theirRuns) / ourMedian);
    return 0;
}

}

int main(int argc, char **argv)
{
    // The measured process runs in the folders the comparison made for it.
    const bool measured = argc > 1 && qstrcmp(argv[1], "--one") == 0;
    if (!measured)
        BenchRun::isolate(nullptr);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (measured)
        return buildNextActionsOnce();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    return compare(runs, args.value(2));
}
