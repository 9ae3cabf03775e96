/*
 * Before each frame of the container's window, cull() compares every node's place with the kept
 * area, both in the container's coordinates, and hides or shows the node. m_culled records which
 * nodes were hidden here. watch() sets the container and the view, and followWindow() moves the
 * frame signal along when the container changes windows.
 */
#include "views/map/scenenodeculler.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <limits>

// The list is held by reference: it must outlive the culler, and its changes count from the next
// cull on.
SceneNodeCuller::SceneNodeCuller(const QList<QQuickItem *> &nodes, QObject *parent)
    : QObject(parent)
    , m_nodes(nodes)
{
}

void SceneNodeCuller::watch(QQuickItem *container, QQuickItem *viewport)
{
    if (container == m_container && viewport == m_viewport)
        return;
    if (m_container)
        disconnect(m_container, nullptr, this, nullptr);
    m_container = container;
    m_viewport = viewport;
    if (!container) {
        followWindow(nullptr);
        return;
    }
    connect(container, &QQuickItem::windowChanged, this, &SceneNodeCuller::followWindow);
    followWindow(container->window());
}

void SceneNodeCuller::followWindow(QQuickWindow *window)
{
    // Dropping the old connection first, even for the same window, keeps cull() to one run a
    // frame.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QQuickWindow::afterAnimating, this, &SceneNodeCuller::cull);
}

void SceneNodeCuller::forget()
{
    m_culled.clear();
}

// One view's height and width around the shown part, so that a wheel step
// or a key press never reaches a hidden row before the next frame.
QRectF SceneNodeCuller::keptArea() const
{
    if (!m_container || !m_viewport || m_viewport->width() <= 0 || m_viewport->height() <= 0)
        return {};
    const QRectF shown = m_container->mapRectFromItem(m_viewport, QRectF(0, 0, m_viewport->width(), m_viewport->height()));
    // A 400 by 300 view at (0, 1000) keeps x from -400 to 800 and y from 700 to 1600.
    return shown.adjusted(-shown.width(), -shown.height(), shown.width(), shown.height());
}

qreal SceneNodeCuller::keptBottom() const
{
    const QRectF kept = keptArea();
    return kept.isEmpty() ? std::numeric_limits<qreal>::max() : kept.bottom();
}

bool SceneNodeCuller::isInUse(QQuickItem *node) const
{
    if (!m_window)
        return false;
    // A hidden item loses the mouse grab, and a drag with it.
    for (QQuickItem *used : {m_window->activeFocusItem(), m_window->mouseGrabberItem()}) {
        if (used && (used == node || node->isAncestorOf(used)))
            return true;
    }
    return false;
}

QRectF SceneNodeCuller::placeOf(const QQuickItem *node) const
{
    QQuickItem *parent = node->parentItem();
    if (!parent || (parent != m_container && !m_container->isAncestorOf(parent)))
        return {};
    // At least one pixel each way, as an empty rectangle intersects nothing and a null one is
    // skipped by cull().
    const QRectF at(node->x(), node->y(), qMax<qreal>(node->width(), 1), qMax<qreal>(node->height(), 1));
    return parent == m_container ? at : m_container->mapRectFromItem(parent, at);
}

void SceneNodeCuller::cull()
{
    const QRectF kept = keptArea();
    if (kept.isEmpty())
        return;
    for (QQuickItem *node : m_nodes) {
        const QRectF at = node ? placeOf(node) : QRectF();
        if (at.isNull())
            continue;
        if (kept.intersects(at)) {
            // remove() is true only for a node hidden here, so one hidden by other code stays
            // hidden.
            if (m_culled.remove(node)) {
                node->setVisible(true);
                emit shownAgain(node);
            }
        } else if (node->isVisible() && !isInUse(node)) {
            m_culled.insert(node);
            node->setVisible(false);
        }
    }
}
