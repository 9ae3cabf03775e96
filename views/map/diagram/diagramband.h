#pragma once

#include "views/map/scenerows.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QQuickItem;

// A diagram's band: the nodes and lines near the view are made, a margin of
// a view on every side in the frames after a move, and those far from it
// are let go. A node whose item is higher or lower than planned gives its
// height to every node of its kind: the diagram is planned again and the
// band taken again, a few times at most.
//
// Not built yet: the plan, the made nodes and the made lines still live in
// the scene controller, which the band reaches through Scene.
class DiagramBand
{
public:
    struct Areas
    {
        QRect shown;
        QRect made;
        QRect kept;
    };

    class Scene
    {
    public:
        virtual ~Scene() = default;
        virtual SceneRows &bandPlan() = 0;
        // Makes the nodes of made not made yet, those of shown at once;
        // whether every one of made was made.
        virtual bool makeDiagramNodes(const QVector<int> &shown, const QVector<int> &made, bool whole,
                                      bool margin) = 0;
        virtual void makeDiagramLines(const QVector<int> &positions) = 0;
        virtual QQuickItem *bandRowAt(int position) const = 0;
        virtual int bandCurrentRow() const = 0;
        virtual bool bandRowHoldsInput(int position) const = 0;
        // The nodes go, and the made lines outside kept.
        virtual void releaseDiagramItems(const QVector<int> &positions, const QRect &kept) = 0;
        // Plans the diagram again with the heights measured so far; the
        // made nodes move and the lines are made again; false without a
        // root to plan from.
        virtual bool replanDiagram() = 0;
    };

    explicit DiagramBand(Scene &scene);

    // A view of size at scroll, at least minimum.
    Areas areasAround(QPoint scroll, QSize view) const;
    // Before a frame: makes what the view reaches, lets go what is far.
    void keep(QPoint scroll, QSize view, bool whole);
    // The made node of kind is height high where the plan had planned.
    void fitNode(const QString &kind, int planned, int height);
    // The height every node of kind takes, -1 while none was measured.
    int measuredHeight(const QString &kind) const { return m_heights.value(kind, -1); }
    bool isComplete() const { return m_complete; }
    void setOneViewAtOnce(bool oneView) { m_oneViewAtOnce = oneView; }

private:
    void releaseOutside(const QRect &kept);

    Scene &m_scene;
    QPoint m_scroll;
    // The area last made and kept.
    QRect m_made;
    QRect m_kept;
    bool m_complete = false;
    bool m_replanned = false;
    bool m_oneViewAtOnce = false;
    QHash<QString, int> m_heights;
};
