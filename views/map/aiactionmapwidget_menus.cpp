#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/menupresenter.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"
#include "views/map/documentnames.h"
#include "platform/viewtimer.h"

#include <QCursor>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>

using namespace MapDocuments;

// The task and library context menus: built by the two proxies of the list
// controller, kept here while they show and deleted once they close, so
// menus never pile up. At most one exists at a time.

namespace {
// Lets the pressing node's mouse handling end before the menu's loop runs.
const int kShowDelayMs = 1;
}

QMenu *AIActionMapWidget::contextMenu() const
{
    return _contextMenu;
}

// The menu's top-left corner is the pointer, as elsewhere on the desktop,
// so that a late click picks nothing the user did not aim at; the press
// points the documents pass are not needed for it.
void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, const QModelIndex &contextMenuTarget)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(nodeX)
    Q_UNUSED(nodeY)
    saveCachedUpdate();
    if (currentListUID() == SpecialLists::InternalProjectDashboard)
        return;
    hideContextMenu();
    const QModelIndex target = liveIndexOf(contextMenuTarget.model() ? contextMenuTarget : QModelIndex());
    _contextMenu = createContextMenuForIndex(target);
    keepMenuAtPointer();
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY)
{
    showContextMenu(x, y, nodeX, nodeY, QModelIndex());
}

void AIActionMapWidget::keepMenuAtPointer()
{
    const QPoint pointer = QCursor::pos();
    _contextMenuX = pointer.x();
    _contextMenuY = pointer.y();
    ViewTimer::singleShot(kShowDelayMs, this, &AIActionMapWidget::_showContextMenu);
}

// Runs the kept menu modally at the kept screen point; once it closes it
// is deleted. A menu hidden between the request and now is not shown.
void AIActionMapWidget::_showContextMenu()
{
    if (_contextMenu)
        runContextMenu(QPoint(_contextMenuX, _contextMenuY));
}

QAction *AIActionMapWidget::runContextMenu(const QPoint &screenPos)
{
    QPointer<QMenu> menu = _contextMenu;
    if (!menu)
        return nullptr;
    QAction *chosen = MenuPresenter::instance()->exec(menu, screenPos);
    if (!menu)
        return chosen;
    if (_contextMenu == menu)
        _contextMenu = nullptr;
    menu->deleteLater();
    return chosen;
}

QPoint AIActionMapWidget::containerToScreen(const QPoint &pos) const
{
    if (_sceneRoot && _sceneRoot->window())
        return _sceneRoot->window()->mapToGlobal(pos);
    return pos;
}

QMenu *AIActionMapWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    if (!_contextMenuProxy)
        return nullptr;
    return _contextMenuProxy->createContextMenuForIndex(contextMenuTarget, selectionModelForCurrentPanel());
}

void AIActionMapWidget::hideContextMenu()
{
    if (!_contextMenu)
        return;
    QMenu *menu = _contextMenu;
    _contextMenu = nullptr;
    menu->hide();
    menu->deleteLater();
}

// The tree of the library tab that shows; none without the deck.
QMenu *AIActionMapWidget::createLibraryContextMenuForUID(const QString &uid)
{
    if (!_libraryContextMenuProxy)
        return nullptr;
    const bool deckShown = itemWithName(LibraryDock::kDeck);
    _libraryContextMenuProxy->setModel(deckShown ? libraryTreeForTab(selectedLibraryTab()) : nullptr);
    return _libraryContextMenuProxy->createContextMenuForUID(uid);
}

void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(nodeX)
    Q_UNUSED(nodeY)
    saveCachedUpdate();
    if (currentListUID() == SpecialLists::InternalProjectDashboard)
        return;
    hideContextMenu();
    _contextMenu = createLibraryContextMenuForUID(uid);
    keepMenuAtPointer();
}

// The menu at a point, run at once; a press on the action wheel selects
// nothing and opens at the screen's origin.
QAction *AIActionMapWidget::showContextMenu(QPoint pnt, bool actionWheelClicked)
{
    const QModelIndex index = indexAt(pnt);
    QPoint position;
    if (!actionWheelClicked) {
        QQuickItem *node = nodeAtPos(pnt, false, nullptr);
        if (node && node != currentItem())
            selectItem(node);
        position = containerToScreen(pnt);
    }
    hideContextMenu();
    _contextMenu = createContextMenuForIndex(index);
    return runContextMenu(position);
}

QAction *AIActionMapWidget::showContextMenu(QPoint pnt)
{
    return showContextMenu(pnt, false);
}
