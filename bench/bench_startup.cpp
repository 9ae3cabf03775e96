// bench_startup [runs]: time from starting the tollibar process to the main
// window's first frame, on an empty database and on the heavy-user
// database, and the first load of the template and file pickers after it.
// On the heavy-user database every window variant is measured, with the
// time from loading its document to the first frame with the container.
// Each user gets a warm-up start first (QML and shader caches), then [runs]
// measured starts (default 5). The program reports the moment of its first
// frame and the picker loads when TOLLIBAR_FIRST_FRAME is set, then closes.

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
    env.insert(QStringLiteral("TOLLIBAR_FIRST_FRAME"), QStringLiteral("pickers"));
    return env;
}

// One start: milliseconds to the first frame (-1 when none came) and the
// first template and file picker loads.
struct StartTimes
{
    qint64 firstFrame = -1;
    qint64 documentToFrame = -1;
    double templatePicker = -1;
    double filePicker = -1;
};

StartTimes timeOneStart(const QProcessEnvironment &env)
{
    StartTimes times;
    QProcess process;
    process.setProcessEnvironment(env);
    const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
    process.start(QStringLiteral(TOLLIBAR_EXECUTABLE), QStringList());
    if (!process.waitForFinished(120000))
        return times;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression frame(QStringLiteral("^first-frame (\\d+) "), QRegularExpression::MultilineOption);
    static const QRegularExpression pickers(
        QStringLiteral("^first-pickers loadTemplatePicker=([\\d.]+) loadFilePicker=([\\d.]+)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch frameMatch = frame.match(output);
    if (frameMatch.hasMatch())
        times.firstFrame = frameMatch.captured(1).toLongLong() - startedAt;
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
    return times;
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
// container up to that frame, and the first picker loads.
void measureDocument(const char *label, QProcessEnvironment env, const QString &document, int runs)
{
    env.insert(QStringLiteral("TOLLIBAR_MAIN_DOCUMENT"), document);
    timeOneStart(env);
    QVector<qint64> times;
    QVector<qint64> creation;
    QVector<double> templatePicker;
    QVector<double> filePicker;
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
    }
    std::sort(times.begin(), times.end());
    const QByteArray name = document.toUtf8();
    std::printf("%-6s %-18s start to first frame: min %lld ms, median %lld ms, max %lld ms (%d runs)\n", label,
                name.constData(), times.first(), times.at(times.size() / 2), times.last(), runs);
    std::printf("%-6s %-18s document with container to first frame: median %lld ms\n", label, name.constData(),
                median(creation));
    std::printf("%-6s %-18s first loadTemplatePicker: median %.2f ms; first loadFilePicker: median %.2f ms\n",
                label, name.constData(), median(templatePicker), median(filePicker));
}

void measure(const char *label, bool heavy, const QStringList &documents, int runs)
{
    QTemporaryDir root;
    const QProcessEnvironment env = userEnvironment(root);
    if (prepareUser(root, label, heavy).isEmpty())
        return;
    for (const QString &document : documents)
        measureDocument(label, env, document, runs);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 5;
    std::printf("platform %s, Qt Quick backend %s\n", qgetenv("QT_QPA_PLATFORM").constData(),
                qgetenv("QT_QUICK_BACKEND").constData());
    measure("empty", false, {QStringLiteral("mainWindows.qml")}, runs);
    measure("heavy", true,
            {QStringLiteral("mainWindows.qml"), QStringLiteral("main.qml"), QStringLiteral("mainWindowsRT.qml"),
             QStringLiteral("mainOSX.qml")},
            runs);
    return 0;
}
