/*
 * Runs a crash writer from its command line and opens or checks the database file it works on.
 * run() makes the application object, calls the writer's start function and then picks one mode:
 * print the breaking statements, check a file, or write rounds. The writer's own functions do the
 * writing and judge the file, while check() turns their findings into output and an exit code.
 */
#include "tests/data/crash/crashdatabase.h"

#include "data/db/dbhandler.h"
#include "platform/privatefiles.h"
#include "platform/scripteddialogservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace CrashDatabase {

void say(const QString &text)
{
    // The error stream keeps these messages apart from the results, which go to the standard
    // output.
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool openAsTheProgramDoes(const QString &path)
{
    // A configured file that is missing is refused; an empty one becomes a
    // new database.
    if (!QFileInfo::exists(path) && !PrivateFiles::makeFile(path))
        return false;
    {
        // Written only when it changes: each write of the settings waits for the disk.
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        if (settings.value(QStringLiteral("prefDBDatabaseName")).toString() != path
            || settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt() != 0) {
            settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
            settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
        }
    }
    // Takes the place of the dialogs before the database is opened, so that the messages of a
    // failed start are collected here and can be said below.
    auto *dialogs = new ScriptedDialogService;
    DialogService::setInstance(dialogs);
    if (DBHandler().createAndOpenMasterDBConnection())
        return true;
    for (const MessageDialogRequest &shown : qAsConst(dialogs->shownMessages))
        say(shown.text + QStringLiteral(": ") + shown.detailedText);
    return false;
}

namespace {

int check(const QString &path, const Writer &writer)
{
    const QFileInfo file(path);
    // A kill can come before anything is written, so this counts as sound. It also keeps SQLite
    // from making a missing file when it opens it.
    if (!file.exists() || file.size() == 0) {
        std::printf("ok: no database yet\n");
        return Sound;
    }
    QStringList problems;
    QString summary;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CHECK"));
        db.setDatabaseName(path);
        if (!db.open()) {
            say(QStringLiteral("the file does not open"));
            return Broken;
        }
        problems = writer.problems(db, &summary);
        db.close();
    }
    // Only after the block above has dropped its handle, or Qt warns that the connection is still
    // in use.
    QSqlDatabase::removeDatabase(QStringLiteral("CHECK"));
    if (!problems.isEmpty()) {
        for (const QString &problem : qAsConst(problems))
            std::printf("FAILED: %s\n", qPrintable(problem));
        std::printf("after %s\n", qPrintable(summary));
        return Broken;
    }
    std::printf("ok: %s\n", qPrintable(summary));
    return Sound;
}

}

int run(int argc, char **argv, const Writer &writer)
{
    QCoreApplication app(argc, argv);
    if (writer.start)
        writer.start();
    QStringList arguments = app.arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--breaks")}) {
        for (const QString &statement : writer.breaks)
            std::printf("%s\n", qPrintable(statement));
        return Sound;
    }
    if (arguments.size() == 2 && arguments.constFirst() == QLatin1String("--check"))
        return check(arguments.constLast(), writer);
    // Stays -1, which means until killed, unless --rounds is given; a negative N is refused below.
    int rounds = -1;
    if (arguments.size() == 3 && arguments.constFirst() == QLatin1String("--rounds")) {
        bool number = false;
        rounds = arguments.at(1).toInt(&number);
        if (!number || rounds < 0)
            return Usage;
        // Leaves only FILE, so that both ways of writing pass the same test of one argument.
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        say(QStringLiteral("usage: %1 [--rounds N] FILE | --check FILE | --breaks").arg(app.applicationName()));
        return Usage;
    }
    // Made absolute because a writer may store the path in the settings, where a relative one
    // would depend on the working directory.
    return writer.write(QFileInfo(arguments.constFirst()).absoluteFilePath(), rounds);
}

}
