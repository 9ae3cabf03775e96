#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>

class QQuickItem;
class QQuickWindow;

// Hides the scene's task items that lie farther than one view from what
// the task area shows, and shows them again as they come near. The
// renderer otherwise walks every row of a list of thousands on every frame.
// Only items it hid itself are shown again; the item holding the keyboard
// focus (a title being edited) or the mouse (a card being dragged) is never
// hidden. Items inside a child of the container (the board's cards in their
// lanes) are judged where they show in the container.
class SceneNodeCuller : public QObject
{
    Q_OBJECT
public:
    explicit SceneNodeCuller(const QList<QQuickItem *> &nodes, QObject *parent = nullptr);

    // The items are children of container; viewport is the part of the
    // window through which the container is seen. Runs before every frame
    // of the container's window.
    void watch(QQuickItem *container, QQuickItem *viewport);
    // Before the scene's items are let go.
    void forget();
    // Before one item is taken out of the scene: an item made later where
    // it was freed is not taken for it.
    void forget(QQuickItem *node) { m_culled.remove(node); }
    void cull();
    bool isCulled(QQuickItem *node) const { return m_culled.contains(node); }
    QList<QQuickItem *> culled() const { return m_culled.values(); }
    // In the container's terms: an item below it is hidden at the next
    // cull. Without a view, nothing is.
    qreal keptBottom() const;

signals:
    // A node it had hidden is shown again: what was put off while it was
    // hidden can be brought up to date.
    void shownAgain(QQuickItem *node);

private:
    void followWindow(QQuickWindow *window);
    QRectF keptArea() const;
    bool isInUse(QQuickItem *node) const;
    // Null when the node is not inside the container.
    QRectF placeOf(const QQuickItem *node) const;

    const QList<QQuickItem *> &m_nodes;
    QPointer<QQuickItem> m_container;
    QPointer<QQuickItem> m_viewport;
    QPointer<QQuickWindow> m_window;
    QSet<QQuickItem *> m_culled;
};
