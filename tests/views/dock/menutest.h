#pragma once

// The list controller over a small database with a read-only joined
// project, and a scripted menu presenter: menus are built as the scene
// controller builds them and entries picked as a click would.

#include "platform/scriptedmenupresenter.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

#include <memory>

using MenuPtr = std::unique_ptr<QMenu>;

struct MenuTest : ListControllerTest
{
    MenuTest()
    {
        tasks.addJoinedProject(QStringLiteral("J"));
        tasks.addTask(QStringLiteral("J1"), QStringLiteral("J"));
        tasks.addTask(QStringLiteral("J2"), QStringLiteral("J"));
        presenter = new ScriptedMenuPresenter;
        MenuPresenter::setInstance(presenter);
    }
    ~MenuTest() { MenuPresenter::setInstance(nullptr); }

    AIActionDockContextMenuProxy &proxy() { return *list->contextMenuProxy(); }
    QModelIndex row(const QString &uid) const { return list->model()->indexForUID(uid); }

    void select(const QStringList &uids)
    {
        QItemSelectionModel *selection = scene().selectionModel();
        selection->clearSelection();
        for (const QString &uid : uids)
            selection->select(row(uid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The menu the scene controller builds for a right click on target
    // (empty: on empty space).
    MenuPtr menuFor(const QString &target)
    {
        return MenuPtr(scene().createContextMenuForIndex(target.isEmpty() ? QModelIndex() : row(target)));
    }

    static bool pick(QMenu *menu, const QStringList &path) { return ScriptedMenuPresenter::pick(menu, path); }

    static QAction *entry(QMenu *menu, const QStringList &path) { return ScriptedMenuPresenter::entry(menu, path); }

    ScriptedMenuPresenter *presenter = nullptr;
};
