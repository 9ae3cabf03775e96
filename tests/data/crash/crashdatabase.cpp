#include "tests/data/crash/crashdatabase.h"

#include "data/db/dbhandler.h"
#include "platform/privatefiles.h"
#include "platform/scripteddialogservice.h"

#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace CrashDatabase {

void say(const QString &text)
{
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
    auto *dialogs = new ScriptedDialogService;
    DialogService::setInstance(dialogs);
    if (DBHandler().createAndOpenMasterDBConnection())
        return true;
    for (const MessageDialogRequest &shown : qAsConst(dialogs->shownMessages))
        say(shown.text + QStringLiteral(": ") + shown.detailedText);
    return false;
}

}
