#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "platform/menupresenter.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"
#include "views/map/documentnames.h"
#include "platform/viewtimer.h"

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

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, const QModelIndex &contextMenuTarget)
{
    saveCachedUpdate();
    if (currentListUID() == SpecialLists::InternalProjectDashboard)
        return;
    int dx = leftMapInset();
    int dy = 0;
    if (QQuickItem *scrollView = itemWithName(MapScrollView::kObject)) {
        dx += invokeOnItem(scrollView, MapScrollView::kMapItemX, {x}).toInt();
        dy += invokeOnItem(scrollView, MapScrollView::kMapItemY, {y}).toInt();
    }
    x += dx;
    y += dy;
    hideContextMenu();
    const QModelIndex target = liveIndexOf(contextMenuTarget.model() ? contextMenuTarget : QModelIndex());
    _contextMenu = createContextMenuForIndex(target);
    _contextMenuX = nodeX + x;
    _contextMenuY = y + nodeY;
    ViewTimer::singleShot(kShowDelayMs, this, &AIActionMapWidget::_showContextMenu);
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY)
{
    showContextMenu(x, y, nodeX, nodeY, QModelIndex());
}

// Runs the kept menu modally; once it closes it is deleted. A menu hidden
// between the request and now is not shown.
void AIActionMapWidget::_showContextMenu()
{
    if (_contextMenu)
        runContextMenu(containerToScreen(QPoint(_contextMenuX, _contextMenuY)));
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
    saveCachedUpdate();
    if (currentListUID() == SpecialLists::InternalProjectDashboard)
        return;
    if (QQuickItem *deck = itemWithName(LibraryDock::kDeck)) {
        x += int(deck->x());
        y += int(deck->y());
    }
    const double below = KDHelper::pixelScaleFactor() * 32 + y;
    hideContextMenu();
    _contextMenu = createLibraryContextMenuForUID(uid);
    _contextMenuX = x + nodeX;
    _contextMenuY = int(below) + nodeY;
    ViewTimer::singleShot(kShowDelayMs, this, &AIActionMapWidget::_showContextMenu);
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
