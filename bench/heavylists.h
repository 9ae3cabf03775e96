#pragma once

// What the heavy-user benchmarks share: the heavy-user database
// (bench/heavydb.h), alone or with one project of 3,000 tasks; a library
// choice as the main window makes it; and the main() of the benchmarks
// that need a QGuiApplication.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavydb.h"
#include "bench/programwindows.h"
#include "data/tasks/actionmodel.h"
#include "platform/localzonecache.h"
#include "views/dock/aiactiondockwidget.h"

#include <QApplication>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <memory>

namespace HeavyLists {

const quint32 kSeed = 20240501;
const QString kBigProject = QStringLiteral("BENCH BIG PROJECT");

inline bool fill(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed) && BenchDatabase::addBigProject(db, kBigProject);
}

inline QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("heavy.tdb"), fill);
}

inline bool fillHeavyUser(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, kSeed);
}

// The heavy-user database alone, in a file of the caller's own: a
// benchmark that writes keeps its changes from the others.
inline QSqlDatabase heavyUserDatabase(const QString &fileName)
{
    return BenchDatabase::master(fileName, fillHeavyUser);
}

// A project of that many top-level tasks, uids "<project> TASK 0000" on.
inline bool addFlatProject(QSqlDatabase db, const QString &project, int tasks)
{
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {project, project});
    for (int i = 0; ok && i < tasks; ++i)
        ok = BenchDatabase::addTask(db, project + QStringLiteral(" TASK %1").arg(i, 4, 10, QLatin1Char('0')), project,
                                    QString());
    return db.commit() && ok;
}

// The heavy-user database plus a project of that many top-level tasks.
inline bool fillWithFlatProject(QSqlDatabase db, const QString &project, int tasks)
{
    return HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed) && addFlatProject(db, project, tasks);
}

// The Everything list of open tasks in the heavy-user database of that
// file, at most limitRows of them (-1: all).
inline std::unique_ptr<ActionModel> everything(const QString &fileName, int limitRows)
{
    ListModelRequest request = BenchDatabase::openList(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
    request.loadflag = ListKind::DashboardPanel;
    request.recentlyCompleted = false;
    request.limitRows = limitRows;
    return std::unique_ptr<ActionModel>(request.build(heavyUserDatabase(fileName)));
}

// The run's own folders, the platform (offscreen by default) unless
// QT_QPA_PLATFORM names another (bench/benchrun.h), local times through the
// zone cache; warmUp runs before the first benchmark. A widget application,
// so a benchmark may open the real main window.
inline int runGuiBenchmarks(int argc, char **argv, void (*warmUp)() = nullptr, const char *platform = "offscreen")
{
    BenchRun::isolate(platform);
    prepareWindowsAsTheProgramDoes();
    QApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (warmUp)
        warmUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// A date list's reload waits for its bar. Returns the model now shown.
inline ActionModel *choose(AIActionDockWidget &list, const QString &uid)
{
    QSignalSpy models(&list, &AIActionDockWidget::actionModelChanged);
    list.reloadItemsBySelection(uid, ListKind::Project, 0, 0, QString(),
                                AIActionDockWidget::defaultGroupingStyleForProject(uid));
    if (models.isEmpty())
        models.wait(1000);
    return list.model();
}

}
