#pragma once

// What the list controller benchmarks share: the heavy-user database
// (bench/heavydb.h) plus one project of 3,000 tasks, and a library choice
// as the main window makes it.

#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "data/tasks/actionmodel.h"
#include "views/dock/aiactiondockwidget.h"

#include <QSignalSpy>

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

// A date list's reload waits for its bar. Returns the model now shown.
inline ActionModel *choose(AIActionDockWidget &list, const QString &uid)
{
    QSignalSpy models(&list, &AIActionDockWidget::actionModelChanged);
    list.reloadItemsBySelection(uid, ActionModel::LoadByProjectUID, 0, 0, QString(),
                                AIActionDockWidget::defaultGroupingStyleForProject(uid));
    if (models.isEmpty())
        models.wait(1000);
    return list.model();
}

}
