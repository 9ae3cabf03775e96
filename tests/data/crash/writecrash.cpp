// Writes three user actions in a loop until it is killed, or checks the
// file such a kill left behind.
//
//   tst_writecrash_helper FILE             writes until killed
//   tst_writecrash_helper --rounds N FILE  writes N rounds, then ends
//   tst_writecrash_helper --check FILE     exit 0 when the file is sound
//
// The writer opens FILE as the program opens its database (through the
// settings), sets up its rows on first use and hands every change to the
// cloud controller, which queues it and never pushes; unless the push
// variant's runner names the cloud stand-in in the environment
// (tests/data/crash/crashcloud.h): then the writer pushes while it writes,
// and the checker also pushes the queue of a copy of the file and compares
// the stand-in's store with it.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/speciallists.h"
#include "platform/privatefiles.h"
#include "platform/scripteddialogservice.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/data/crash/crashactions.h"
#include "tests/data/crash/crashcheck.h"
#include "tests/data/crash/crashcloud.h"
#include "tests/data/crash/crashfixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>

#include <cstdio>
#include <memory>

namespace {

enum Exit { Sound = 0, Broken = 1, Usage = 2, NotOpened = 3, NotWritten = 4 };

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

ActionModel *listModel(QSqlDatabase db, const QString &project, KDPrivateCloudSyncController *sync)
{
    ListModelRequest request;
    request.list = project;
    request.authenticationLevel = 99;
    ActionModel *model = request.build(db);
    model->setPrivateCloudSyncController(sync);
    return model;
}

// One lane taken from its place and dropped at another; the backlog stays
// first and is not stored.
QStringList draggedLaneOrder(QStringList order)
{
    order.removeAll(SpecialLists::InternalSwimlaneBacklog);
    if (order.size() < 2)
        return order;
    QRandomGenerator *random = QRandomGenerator::global();
    const int from = random->bounded(order.size());
    int to = random->bounded(order.size() - 1);
    if (to >= from)
        ++to;
    order.move(from, to);
    return order;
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

int write(const QString &path, int rounds)
{
    if (!openAsTheProgramDoes(path))
        return NotOpened;
    QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!CrashFixture::ensure(db)) {
        say(QStringLiteral("the fixture was not written"));
        return NotWritten;
    }
    KDPrivateCloudSyncController sync;
    sync.setDatabase(db);
    // Rounds run to an end leave their changes queued for the checker.
    const bool pushing = CrashCloud::isOn() && rounds < 0;
    if (pushing)
        CrashCloud::startPushing(&sync);
    const std::unique_ptr<ActionModel> list(listModel(db, CrashFixture::kMoveA, &sync));
    const std::unique_ptr<ActionModel> board(listModel(db, CrashFixture::kBoard, &sync));
    ProjectListModel library(db, QString(), QString(), 0, 99, ProjectListModel::ProjectTree, QString(), true, false);
    library.setPrivateCloudSyncController(&sync);

    const QStringList moved = CrashFixture::movedTasks();
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        const QString to = list->getProjectUIDForUID(moved.constFirst()) == CrashFixture::kMoveA
            ? CrashFixture::kMoveB
            : CrashFixture::kMoveA;
        if (!CrashActions::moveSelection(list.get(), moved, to)) {
            say(QStringLiteral("the move was not written"));
            return NotWritten;
        }
        const QString group = CrashFixture::liveGroup(db);
        if (group.isEmpty() || !CrashActions::deleteProject(&library, group)) {
            say(QStringLiteral("the deletion was not written"));
            return NotWritten;
        }
        const QStringList lanes = ProjectListModel::getSwimLaneUIDListForProjectUID(CrashFixture::kBoard, db);
        if (!CrashActions::dragLane(board.get(), CrashFixture::kBoard, draggedLaneOrder(lanes))) {
            say(QStringLiteral("the lane drag was not written"));
            return NotWritten;
        }
        if (pushing)
            CrashCloud::pushBetweenRounds();
    }
    return Sound;
}

int check(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0) {
        std::printf("ok: no database yet\n");
        return Sound;
    }
    QStringList problems;
    CrashCheck::Summary summary;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CHECK"));
        db.setDatabaseName(path);
        if (!db.open()) {
            say(QStringLiteral("the file does not open"));
            return Broken;
        }
        if (CrashCloud::isOn()) {
            const QSet<QString> confirmed = CrashCloud::confirmedRecords();
            problems = CrashCheck::problems(db, &summary, &confirmed);
        } else {
            problems = CrashCheck::problems(db, &summary);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("CHECK"));
    if (problems.isEmpty() && summary.tables && CrashCloud::isOn())
        problems = CrashCloud::drainedCopyProblems(path);
    if (!problems.isEmpty()) {
        for (const QString &problem : qAsConst(problems))
            std::printf("FAILED: %s\n", qPrintable(problem));
        std::printf("after %s\n", qPrintable(summary.text()));
        return Broken;
    }
    std::printf("ok: %s\n", qPrintable(summary.text()));
    return Sound;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (CrashCloud::isOn())
        CrashCloud::signIn();
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments.constFirst() == QLatin1String("--check"))
        return check(arguments.constLast());
    int rounds = -1;
    if (arguments.size() == 3 && arguments.constFirst() == QLatin1String("--rounds")) {
        bool number = false;
        rounds = arguments.at(1).toInt(&number);
        if (!number || rounds < 0)
            return Usage;
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        say(QStringLiteral("usage: %1 [--rounds N] FILE | --check FILE").arg(app.applicationName()));
        return Usage;
    }
    return write(QFileInfo(arguments.constFirst()).absoluteFilePath(), rounds);
}
