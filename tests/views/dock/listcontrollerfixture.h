#pragma once

// A small task database and the list controller over it, with the scene
// controller it owns; the settings store starts empty.

#include "data/tasks/actionmodel.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QSettings>
#include <QSignalSpy>

inline void storeSettings(const QVariantMap &values)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

inline void clearSettings()
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.clear();
    settings.sync();
}

struct ListControllerTest
{
    ListControllerTest()
        : tasks(TestDatabase::sqlite())
    {
        tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        tasks.addProject(QStringLiteral("P2"), QStringLiteral("House"));
        tasks.addContext(QStringLiteral("C1"), QStringLiteral("Phone"));
        tasks.addTask(QStringLiteral("T1"), QStringLiteral("P1"));
        tasks.addTask(QStringLiteral("T2"), QStringLiteral("P1"));
        tasks.addTask(QStringLiteral("T3"), QStringLiteral("P2"));
        tasks.linkContext(QStringLiteral("T1"), QStringLiteral("C1"));
        qRegisterMetaType<ActionModel *>();
        list = new AIActionDockWidget(tasks.db, &owner);
    }

    AIActionMapWidget &scene() { return *list->mapWidget(); }

    // A library choice as the main window makes it.
    void choose(const QString &uid, int loadflag = ActionModel::LoadByProjectUID, const QString &dateText = {})
    {
        list->reloadItemsBySelection(uid, loadflag, 0, scene().itemSortOrder(), dateText,
                                     AIActionDockWidget::defaultGroupingStyleForProject(uid));
    }

    TaskFixture tasks;
    QObject owner;  // parent of the list and the scene controller, as the main window is
    AIActionDockWidget *list = nullptr;
};
