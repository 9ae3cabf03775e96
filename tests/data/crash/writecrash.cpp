// Writes three user actions in a loop until it is killed, or checks the
// file such a kill left behind.
//
//   tst_writecrash_helper FILE             writes until killed
//   tst_writecrash_helper --rounds N FILE  writes N rounds, then ends
//   tst_writecrash_helper --check FILE     exit 0 when the file is sound
//   tst_writecrash_helper --breaks         what the checker must refuse
//
// The writer opens FILE as the program opens its database (through the
// settings), sets up its rows on first use and hands every change to the
// cloud controller, which queues it and never pushes; unless the push
// variant's runner names the cloud stand-in in the environment
// (tests/data/crash/crashcloud.h): then the writer pushes while it writes,
// and the checker also pushes the queue of a copy of the file and compares
// the stand-in's store with it.

#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/speciallists.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/data/crash/crashactions.h"
#include "tests/data/crash/crashcheck.h"
#include "tests/data/crash/crashcloud.h"
#include "tests/data/crash/crashdatabase.h"
#include "tests/data/crash/crashfixture.h"

#include <QRandomGenerator>
#include <QSqlDatabase>

#include <memory>

namespace {

using namespace CrashDatabase;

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

// What the checker must refuse, one statement a line: files broken in
// ways a kill must never leave.
const char *const kBreaks[] = {
    "update aiitems set aiprojects_uid = case aiprojects_uid when 'crash-move-a' then 'crash-move-b' else "
    "'crash-move-a' end where uid = 'crash-m-07'",
    "update aiitems set super_uid = null where uid = 'crash-m-10-s1'",
    "update aiitems set deleted_flag = 0 where uid = (select uid from aiitems where uid like 'crash-del-%' and "
    "deleted_flag = 1 limit 1)",
    "delete from aikanbanstreamsorting where id = (select max(id) from aikanbanstreamsorting where ASSOC_TYPE = 'L')",
    "insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, ASSOC_TARGET, sorting) values ('x', "
    "'L', 'crash-lane-0', 'crash-board', 5)",
    "delete from aisyncdispatch where id = (select max(id) from aisyncdispatch)",
    "delete from aisynclog where id = (select max(id) from aisynclog where tablename = 'aiitems')",
};

int write(const QString &path, int rounds)
{
    if (!CrashDatabase::openAsTheProgramDoes(path))
        return NotOpened;
    QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!CrashFixture::ensure(db)) {
        CrashDatabase::say(QStringLiteral("the fixture was not written"));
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
            CrashDatabase::say(QStringLiteral("the move was not written"));
            return NotWritten;
        }
        const QString group = CrashFixture::liveGroup(db);
        if (group.isEmpty() || !CrashActions::deleteProject(&library, group)) {
            CrashDatabase::say(QStringLiteral("the deletion was not written"));
            return NotWritten;
        }
        const QStringList lanes = ProjectListModel::getSwimLaneUIDListForProjectUID(CrashFixture::kBoard, db);
        if (!CrashActions::dragLane(board.get(), CrashFixture::kBoard, draggedLaneOrder(lanes))) {
            CrashDatabase::say(QStringLiteral("the lane drag was not written"));
            return NotWritten;
        }
        if (pushing)
            CrashCloud::pushBetweenRounds();
    }
    return Sound;
}

QStringList problems(QSqlDatabase db, QString *summary)
{
    CrashCheck::Summary counted;
    QStringList found;
    if (CrashCloud::isOn()) {
        const QSet<QString> confirmed = CrashCloud::confirmedRecords();
        found = CrashCheck::problems(db, &counted, &confirmed);
    } else {
        found = CrashCheck::problems(db, &counted);
    }
    *summary = counted.text();
    if (found.isEmpty() && counted.tables && CrashCloud::isOn())
        found = CrashCloud::drainedCopyProblems(db.databaseName());
    return found;
}

}

int main(int argc, char **argv)
{
    // A writer that pushes may lose queue rows to confirmations: a queue row
    // missing is no break of its file then.
    const bool pushed = qgetenv("KILLLOOP_PUSHED") == "1";
    QStringList breaks;
    for (const char *statement : kBreaks) {
        if (!pushed || !QByteArray(statement).contains("aisyncdispatch"))
            breaks << QString::fromLatin1(statement);
    }
    const auto start = [] {
        if (CrashCloud::isOn())
            CrashCloud::signIn();
    };
    return CrashDatabase::run(argc, argv, {write, problems, breaks, start});
}
