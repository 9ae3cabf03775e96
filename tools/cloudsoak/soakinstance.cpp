/*
 * Runs one sync client from start to finish: it stores the sign-in, opens the database, makes
 * random edits while the sync controller works, then waits until nothing changes any more. There
 * is no exec() loop, so runEventsFor() turns the event loop during the pauses and waits, and each
 * stage has to call it for the controller's events to be delivered. The application settings link
 * the stages: server, device and database name are written there before the opening, and the last
 * sync id is read back from there.
 */
#include "tools/cloudsoak/soakinstance.h"

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/dialogservice.h"
#include "platform/privatefiles.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tools/cloudsoak/soakedits.h"
#include "tools/cloudsoak/soakjournal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

// QSettings can be neither copied nor moved; returning it by value works because C++17 builds it
// directly in the caller.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

void say(const QString &text)
{
    // The temporary stream hands its text to stdout when the statement ends, so the flush must
    // follow it. A reader on a pipe then gets each line at once.
    QTextStream(stdout) << text << '\n';
    std::fflush(stdout);
}

void runEventsFor(int ms)
{
    const QDeadlineTimer deadline(ms);
    // Runs at least one round even for 0 ms, which edit() can draw as its pause. The short sleep
    // keeps the wait from taking up a whole processor core.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    } while (!deadline.hasExpired());
}

bool isIdle(KDPrivateCloudSyncController &sync)
{
    return !sync.isPushOngoing() && !sync.isCheckOngoing() && !sync.isUpdateOngoing() && !sync.isPullOngoing()
        && sync.pullQueueCount() == 0 && sync.pendingPullCount() == 0 && sync.syncBacklogCount() == 0;
}

}

SoakInstance::SoakInstance(const Options &options)
    : m_options(options)
{
}

int SoakInstance::run()
{
    if (m_options.file.isEmpty() || m_options.journal.isEmpty() || m_options.server.isEmpty())
        return Usage;
    // Comes before the opening and before the controller exists, so both start with this
    // instance's server, device and token already stored.
    signIn();
    if (!open())
        return NotOpened;
    KDPrivateCloudSyncController sync;
    sync.setDatabase(KDDBHelper::masterDatabase());
    CloudPace pace;
    pace.stepMs = 0;
    pace.transferTimeoutMs = 5000;
    sync.setPace(pace);
    sync.enableAutoUpdate(m_options.checkMs);
    edit(sync);
    return settle(sync) ? Settled : NotQuiet;
}

void SoakInstance::signIn() const
{
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), m_options.token);
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), m_options.server);
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), m_options.device);
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
}

// As the program opens its database: a missing file becomes a new one.
bool SoakInstance::open()
{
    const QString folder = QFileInfo(m_options.file).absolutePath();
    // The journal's folder is made here too, although the journal itself is first used in edit().
    if (!PrivateFiles::makeFolders(folder) || !PrivateFiles::makeFolders(QFileInfo(m_options.journal).absolutePath()))
        return false;
    if (!QFileInfo::exists(m_options.file) && !PrivateFiles::makeFile(m_options.file))
        return false;
    {
        // The block ends the settings object, which saves its values before the database is
        // opened.
        QSettings settings = appSettings();
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        settings.setValue(QStringLiteral("prefDBDatabaseName"), m_options.file);
    }
    // Installed before the opening so that a failure's message is recorded instead of waiting for
    // a user; the loop below prints what was recorded.
    auto *dialogs = new ScriptedDialogService;
    DialogService::setInstance(dialogs);
    if (DBHandler().createAndOpenMasterDBConnection())
        return true;
    for (const MessageDialogRequest &shown : qAsConst(dialogs->shownMessages))
        say(QStringLiteral("not opened: ") + shown.text + QStringLiteral(": ") + shown.detailedText);
    return false;
}

// Each acknowledged edit goes to the journal at once; between edits the
// engine runs for a few milliseconds.
void SoakInstance::edit(KDPrivateCloudSyncController &sync)
{
    QSqlDatabase db = KDDBHelper::masterDatabase();
    SoakJournal journal(db, m_options.journal);
    SoakEdits edits(db, &sync, m_options.seed, m_options.tag);
    // Pauses have their own generator, so drawing them does not shift the sequence of edits. The
    // XOR gives it a different seed: 1 becomes 0x5eec.
    QRandomGenerator pause(m_options.seed ^ 0x5eed);
    int written = 0;
    for (int i = 0; i < m_options.edits; ++i) {
        QString what;
        if (edits.editOnce(&what)) {
            ++written;
            journal.recordChanges();
        }
        runEventsFor(int(pause.bounded(30)));
    }
    say(QStringLiteral("edited: %1 of %2").arg(written).arg(m_options.edits));
}

// Quiet: checks in a row in which the engine had nothing to push, pull or
// apply and the stored change id stayed; false once the cap passed.
bool SoakInstance::settle(KDPrivateCloudSyncController &sync)
{
    // One deadline covers both the wait for the settle file and the quiet checks, so a late file
    // leaves less time for the checks. Events keep running during that wait, and an empty file
    // name skips it.
    const QDeadlineTimer cap(m_options.capMs);
    while (!m_options.settleFile.isEmpty() && !QFileInfo::exists(m_options.settleFile) && !cap.hasExpired())
        runEventsFor(20);
    int quiet = 0;
    QString lastId = appSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toString();
    while (quiet < m_options.quietChecks && !cap.hasExpired()) {
        runEventsFor(m_options.checkMs);
        const QString id = appSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toString();
        // A round that is busy or ends with a new id starts the count again. With three checks
        // asked for, the rounds idle, idle, new id, idle, idle, idle count 1, 2, 0, 1, 2, 3.
        quiet = isIdle(sync) && id == lastId ? quiet + 1 : 0;
        lastId = id;
    }
    say(quiet >= m_options.quietChecks ? QStringLiteral("quiet at change %1").arg(lastId)
                                       : QStringLiteral("not quiet within %1 ms").arg(m_options.capMs));
    // Decided by the count and not by the deadline, so a last check that finishes just after the
    // cap still counts as quiet.
    return quiet >= m_options.quietChecks;
}
