// bench_startup [runs]: time from starting the tollibar process to the main
// window's first frame, on an empty database and on the heavy-user
// database. Each user gets a warm-up start first (QML and shader caches),
// then [runs] measured starts (default 5). The program reports the moment
// of its first frame when TOLLIBAR_FIRST_FRAME is set and then closes.

#include "bench/heavydb.h"
#include "data/db/dbhandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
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
                 && (!heavy || HeavyUserDatabase::generate(db, 1));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
    return ok;
}

QProcessEnvironment userEnvironment(const QTemporaryDir &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"home", "config", "data", "cache", "runtime", "tmp"})
        QDir(root.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME"), QStringLiteral("close"));
    return env;
}

// Milliseconds from the start to the first frame; -1 when none came.
qint64 timeOneStart(const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    process.start(QStringLiteral(TOLLIBAR_EXECUTABLE), QStringList());
    if (!process.waitForFinished(120000))
        return -1;
    static const QRegularExpression line(QStringLiteral("^first-frame (\\d+) "), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toLongLong() - startedAt : -1;
}

void measure(const char *label, bool heavy, int runs)
{
    QTemporaryDir root;
    const QString database = root.filePath(QStringLiteral("bench.tdb"));
    QElapsedTimer generation;
    generation.start();
    if (!writeDatabase(database, heavy)) {
        std::fprintf(stderr, "%s: writing the database failed\n", label);
        return;
    }
    const QProcessEnvironment env = userEnvironment(root);
    {
        QSettings settings(root.filePath(QStringLiteral("config/kandrovell/TollibarMe.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        settings.setValue(QStringLiteral("prefDBDatabaseName"), database);
    }
    std::printf("%-6s database ready in %lld ms (%lld KiB)\n", label, generation.elapsed(),
                QFileInfo(database).size() / 1024);

    timeOneStart(env);
    QVector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        const qint64 ms = timeOneStart(env);
        if (ms < 0) {
            std::fprintf(stderr, "%s: no first frame reported\n", label);
            return;
        }
        times << ms;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-6s start to first frame: min %lld ms, median %lld ms, max %lld ms (%d runs)\n", label,
                times.first(), times.at(times.size() / 2), times.last(), runs);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 5;
    std::printf("platform %s, Qt Quick backend %s\n", qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData());
    measure("empty", false, runs);
    measure("heavy", true, runs);
    return 0;
}
