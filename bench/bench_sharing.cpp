// The share views' models and the end of a share on the heavy user's
// database (bench/heavylists.h) with a change log of 200,000 rows:
// - the activity's reload (the 40 newest task changes): under 100 ms;
// - removing a shared project of 2,000 tasks with every row that names
//   them: under 500 ms;
// - a ListView over members, 500 and 5,000 of them: the delegates made
//   stay bounded by the view, and the resident memory stays flat.

#include "bench/benchdatabase.h"
#include "bench/heavylists.h"
#include "data/library/shareendremoval.h"
#include "sync/sharing/activitymodel.h"
#include "sync/sharing/membermodel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const int kLogRows = 200000;
const QString kShared = QStringLiteral("BENCH SHARED PROJECT");

// The heavy user's tasks and projects, changed again and again.
bool fillWithLog(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    QVector<QVariantList> rows;
    // The tables take turns by i % 4, and aiitems stands twice: of 200,000 log rows, 100,000 are
    // for aiitems and 50,000 for each other table. The uids are task uids in every case.
    static const QString tables[] = {QStringLiteral("aiitems"), QStringLiteral("aiitems"), QStringLiteral("aiprojects"),
                                     QStringLiteral("aiitemcontext")};
    QSqlQuery tasks(db);
    tasks.exec(QStringLiteral("select uid from aiitems order by id"));
    QStringList uids;
    while (tasks.next())
        uids << tasks.value(0).toString();
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    // Without a task the loop must not start, since its % uids.size() would divide by zero.
    bool ok = !uids.isEmpty();
    for (int i = 0; ok && i < kLogRows; ++i) {
        // The step of 7919 spreads neighbouring rows over different tasks: with 50,000 uids, rows
        // 0, 1 and 7 take uids 0, 7919 and 5433. The largest product, 199,999 * 7919 =
        // 1,583,792,081, still fits an int; from about 271,000 rows on it would not. Times grow by
        // 97 s a row, so the last rows inserted are the newest changes.
        ok = BenchDatabase::exec(db,
                                 QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) "
                                                "values (?, 'UPDATE', ?, ?)"),
                                 {uids.at((i * 7919) % uids.size()), tables[i % 4],
                                  start.addSecs(i * 97).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"))});
    }
    // The commit stands first so that the transaction ends even after a failed insert; the result
    // is still false then.
    return db.commit() && ok;
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("sharing.tdb"), fillWithLog);
}

// Adds the project and, for each task, the task itself plus a context, an attachment of 2 KiB and
// a sorting row: 2,000 tasks make 8,000 rows and about 4 MB of attachments. The uids are the same
// at each call, so the project added before must be gone first.
bool addSharedProject(QSqlDatabase db, int tasks)
{
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress) values (?, ?, ?)"),
                                  {kShared, kShared, QStringLiteral("owner@example.org")});
    for (int i = 0; ok && i < tasks; ++i) {
        const QString task = kShared + QStringLiteral(" TASK %1").arg(i);
        ok = BenchDatabase::addTask(db, task, kShared, QString())
             && BenchDatabase::exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, 'C')"),
                                    {task + QStringLiteral(" C"), task})
             && BenchDatabase::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, attachment) values (?, ?, ?)"),
                                    {task + QStringLiteral(" A"), task, QByteArray(2048, 'Q')})
             && BenchDatabase::exec(db, QStringLiteral("insert into aiitemsorting (uid, itemuid) values (?, ?)"),
                                    {task + QStringLiteral(" S"), task});
    }
    return db.commit() && ok;
}

void BM_ActivityReload(benchmark::State &state)
{
    ActivityModel model(database());
    // The first load makes the helpful indexes, once per database.
    model.reloadItems();
    for (auto _ : state) {
        model.reloadItems();
        // A short list would make the reload look faster than it is, so it ends the run.
        // SkipWithError does not leave the loop by itself, hence the break.
        if (model.rowCount() != ActivityModel::kShownChanges) {
            state.SkipWithError("the activity is not full");
            break;
        }
    }
}
BENCHMARK(BM_ActivityReload)->Unit(benchmark::kMillisecond);

void BM_RemoveSharedProject(benchmark::State &state)
{
    const QSqlDatabase db = database();
    for (auto _ : state) {
        // A removal uses the project up, so each round needs a new one, added off the clock.
        state.PauseTiming();
        if (!addSharedProject(db, int(state.range(0)))) {
            state.SkipWithError("the shared project was not added");
            break;
        }
        state.ResumeTiming();
        if (!ShareEndRemoval::removeSharedProject(db, kShared)) {
            state.SkipWithError("the shared project was not removed");
            break;
        }
    }
}
// The count is fixed because the library would otherwise add rounds until enough timed work is
// done, each with its long untimed filling.
BENCHMARK(BM_RemoveSharedProject)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Members of one project, added once per count.
void addMembers(QSqlDatabase db, const QString &project, int count)
{
    // The library may call a benchmark function several times to settle its iteration count; the
    // members of an earlier call are then kept, not added twice.
    if (BenchDatabase::value(db, QStringLiteral("select count(*) from aisyncmembers where accessuid = ?"), {project})
            .toInt()
        == count)
        return;
    db.transaction();
    // The number in the name is padded to five digits, so that names sort as text in the order
    // they were added: Member 00002 before Member 00010.
    for (int i = 0; i < count; ++i)
        BenchDatabase::exec(db,
                            QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, "
                                           "status) values (?, 'PROJECT;1', ?, ?, ?, 'ACCEPTED')"),
                            {project + QStringLiteral(" M%1").arg(i), project, QStringLiteral("Member %1").arg(i, 5, 10, QLatin1Char('0')),
                             QStringLiteral("m%1@example.org").arg(i)});
    db.commit();
}

void BM_MemberListView(benchmark::State &state)
{
    const QSqlDatabase db = database();
    const int members = int(state.range(0));
    // Each count has a project uid of its own, so the 500 and the 5,000 members never mix.
    const QString project = QStringLiteral("MEMBERS %1").arg(members);
    addMembers(db, project, members);
    QQmlEngine engine;
    int made = 0;
    QQmlComponent component(&engine);
    // At 24 a row, 25 delegates fill the height of 600, whatever the number of members.
    component.setData("import QtQuick 2.15\nListView { width: 400; height: 600; "
                      "delegate: Text { width: 400; height: 24; text: name; textFormat: Text.PlainText } }",
                      QUrl());
    QQuickWindow window;
    window.resize(400, 600);
    window.show();
    // Owned here, as the parent item set below is only the visual parent. Declared after the
    // engine and the window, the view is destroyed before them.
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
    if (!view) {
        state.SkipWithError("the view was not made");
        return;
    }
    view->setParentItem(window.contentItem());
    auto *content = view->property("contentItem").value<QQuickItem *>();
    qint64 before = 0;
    for (auto _ : state) {
        // Made within the timed round, so the time covers reading the members as well as filling
        // the view.
        MemberModel model(db, project, MemberModel::Project);
        view->setProperty("model", QVariant::fromValue<QObject *>(&model));
        QCoreApplication::processEvents();
        made = std::max(made, int(content->childItems().size()));
        // The model ends with this round, so the view lets go of it first.
        view->setProperty("model", QVariant());
        // processEvents() does not deliver deferred deletions, so they are sent by hand; otherwise
        // delegates released that way would pile up and count as memory growth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first round warms the engine's caches up.
        if (before == 0)
            before = BenchDatabase::residentBytes();
    }
    state.counters["delegates"] = made;
    state.counters["rows"] = members;
    // Measured from the end of the first round, so a run of a single round shows next to no
    // growth.
    state.counters["rssGrowthKiB"] = double(BenchDatabase::residentBytes() - before) / 1024.0;
}
BENCHMARK(BM_MemberListView)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv);
}
