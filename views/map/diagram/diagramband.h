#pragma once

#include "views/map/band/listband.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QAbstractItemModel;
class QQuickItem;
class SceneItems;
struct DiagramCursor;

// A diagram's band: the mind map and the work breakdown place every node
// and line from the model, as a walk that made them would, before any is
// made; the nodes and lines near the view are made, a margin of a view on
// every side in the frames after a move, and those far from it are let go.
// A node whose item is higher or lower than planned gives its height to
// every node of its kind: the diagram is planned again and the band taken
// again, a few times at most. The nodes stand in the list band's rows,
// which make and keep their items; the lines are the diagram's own.
class DiagramBand : private ListBand::NodeFit
{
public:
    struct Areas
    {
        QRect shown;
        QRect made;
        QRect kept;
    };

    // The style's measures, in pixels at the scene's scale.
    struct Measures
    {
        ViewStyle style = ViewStyle::MindMap;
        int itemWidth = 0;
        int spacingX = 0;
        int spacingY = 0;
        int wbsIndent = 0;
        int wbsRowSpacing = 0;
        double pixelScale = 1.0;
        // A task's and a header's node as planned before one was measured.
        int taskHeight = 0;
        int headerHeight = 0;
        // The kinds the measured heights are kept by: they hold for the
        // setting and scale they were measured at.
        QString taskKind;
        QString headerKind;
    };

    // Where the walk's cursor ended and how far the diagram reaches.
    struct Extent
    {
        int nextX = 0;
        int nextY = 0;
        int maxX = 0;
        int maxY = 0;
    };

    // What the band needs of the scene: to read the model and to make one
    // line.
    class Scene
    {
    public:
        virtual ~Scene() = default;
        virtual Measures diagramMeasures() const = 0;
        virtual const QAbstractItemModel *diagramModel() const = 0;
        // Whether the row's children are planned below it, or it is folded.
        virtual bool showsChildren(const QModelIndex &index, const SceneRows::Row &row) const = 0;
        // The line to the row, from its parent's dock; null where none is made.
        virtual QQuickItem *makeLine(const SceneRows::Row &row) = 0;
        // The lines leave the scene's list of lines; the band frees them.
        virtual void linesReleased(const QList<QQuickItem *> &lines) = 0;
        virtual int currentRow() const = 0;
        virtual bool holdsInput(QQuickItem *item) const = 0;
        // The diagram was planned (again with replanned) and reaches extent.
        virtual void diagramPlanned(const Extent &extent, bool replanned) = 0;
    };

    DiagramBand(Scene &scene, ListBand &rows, SceneItems &items);

    // Plans the model's diagram below root, the made item of rootType at
    // the top, from rootPlace.
    void plan(QQuickItem *root, const QString &rootType, QPoint rootPlace);
    // Plans the diagram again with the heights measured so far; the made
    // nodes move and the lines are made again; false without a root.
    bool replan();
    void clear();
    // A view of size at scroll.
    Areas areasAround(QPoint scroll, QSize view) const;
    // Before a frame: makes what the view reaches, lets go what is far.
    void keep(QPoint scroll, QSize view, bool whole);
    // The made node of kind is height high where the plan had planned.
    void fitNode(const QString &kind, int planned, int height);
    // The height every node of kind takes, -1 while none was measured.
    int measuredHeight(const QString &kind) const { return m_heights.value(kind, -1); }
    bool isComplete() const { return m_complete; }
    void setOneViewAtOnce(bool oneView) { m_oneViewAtOnce = oneView; }
    int linesMade() const { return m_lines.size(); }

private:
    void fitMade(int position, int height) override;
    void planBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level, int parentAt, QPoint dock,
                   DiagramCursor &cursor, QVector<SceneRows::Row> &rows) const;
    // The row's place and line; the dock its children's lines start from.
    QPoint placeInMindMap(SceneRows::Row &row, int level, bool below, DiagramCursor &cursor) const;
    QPoint placeInBreakdown(SceneRows::Row &row, int level, int parentX, DiagramCursor &cursor) const;
    void centreBreakdown(QVector<SceneRows::Row> &rows, int maxX) const;
    Extent planFrom(QQuickItem *root);
    void makeLines(const QVector<int> &positions);
    void releaseOutside(const QRect &kept);

    Scene &m_scene;
    ListBand &m_rows;
    SceneItems &m_items;
    Measures m_measures;
    // The root's place as the build gave it, and its kind.
    QPoint m_rootPlace;
    QString m_rootType;
    // The made lines by the row they lead to.
    QHash<int, QQuickItem *> m_lines;
    QPoint m_scroll;
    // The area last made and kept.
    QRect m_made;
    QRect m_kept;
    bool m_complete = false;
    bool m_replanned = false;
    bool m_oneViewAtOnce = false;
    QHash<QString, int> m_heights;
};
