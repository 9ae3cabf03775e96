#pragma once

#include "views/map/scenerows.h"
#include "views/map/viewstyle.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <memory>

class NodeLookupCache;
class QAbstractItemModel;
class QModelIndex;
class QQuickItem;
class RowHeight;
class SceneItems;

// The list's band: every row of the plan with its place, and the items of
// those made at the same positions. The rows the view shows are made at
// once, a margin of about one view above and below in the frames after a
// move, and rows far from the view are let go again; an item taller or
// lower than planned moves the rows below it and the band is taken again,
// a few times at most. A diagram's nodes stand in the same rows, placed by
// its own band.
class ListBand
{
public:
    struct Spans
    {
        SceneRows::Span shown;
        SceneRows::Span made;
        SceneRows::Span kept;
    };

    // What the band needs of the scene: to read the model and to make one
    // row's item.
    class Scene
    {
    public:
        virtual ~Scene() = default;
        // Whether the row's children are planned below it, or it is folded.
        virtual bool showsChildren(const QModelIndex &index, const SceneRows::Row &row) const = 0;
        // Whether the row previews a note (read only where rows show notes).
        virtual bool previewsNote(const QModelIndex &index, const SceneRows::Row &row) const = 0;
        // The look-ups a band's pass reads ahead for the rows it makes.
        virtual std::unique_ptr<NodeLookupCache> makeLookups() = 0;
        // The row's item at the row's place with its values, answering
        // from lookups where given; null where none is made.
        virtual QQuickItem *makeRow(const SceneRows::Row &row, NodeLookupCache *lookups) = 0;
        // The item of a row let go, made to show row at its place instead;
        // false where it cannot show that row.
        virtual bool reuseRow(QQuickItem *, const SceneRows::Row &, NodeLookupCache *) { return false; }
        // The list's width and selection on an item just made and fitted.
        virtual void showRowState(QQuickItem *item) = 0;
        // The row an edit, the inspector or the keys work on; -1 for none.
        virtual int currentRow() const = 0;
        virtual bool holdsInput(QQuickItem *item) const = 0;
        // Rows were left unmade: another frame is to come.
        virtual void frameLeftUnmade() = 0;
        // The made rows moved: the rows end at bottom now.
        virtual void rowsEndAt(int bottom) = 0;
        // The list takes the plan's size.
        virtual void sizeToRows() = 0;
    };

    // A diagram's nodes are fitted to their plan by its own rule.
    class NodeFit
    {
    public:
        virtual ~NodeFit() = default;
        virtual void fitMade(int position, int height) = 0;
    };

    ListBand(Scene &scene, SceneItems &items);
    ~ListBand();

    // The plan and its made items; the items of other bands and builders
    // follow the plan's rows.
    const SceneRows &plan() const { return m_plan; }
    QList<QQuickItem *> &madeRows() { return m_made; }
    const QList<QQuickItem *> &madeRows() const { return m_made; }
    QQuickItem *itemAt(int position) const { return m_made.value(position); }
    int madeCount() const { return int(m_made.size() - m_made.count(nullptr)); }
    int positionOf(const QQuickItem *item) const;
    // The style the plan was made for; none while empty.
    bool isPlannedFor(ViewStyle style) const { return !m_plan.isEmpty() && m_style == style; }
    void clear();

    // Every row below the root (made already, at position 0) that the
    // model shows, level by level, indent apart.
    void planList(const QAbstractItemModel *model, const QString &rootUID, QPoint root, int indent, int spacing,
                  const RowHeight &heights);
    // Rows planned elsewhere, standing where they were placed; the made
    // items move to their new places.
    void placeRows(QVector<SceneRows::Row> rows, ViewStyle style);
    // Until the next list is planned, made items are fitted by fit.
    void setNodeFit(NodeFit *fit) { m_fit = fit; }
    static SceneRows::Row plannedRowOf(const QModelIndex &index, int level);
    int plannedHeight(const RowHeight &heights, const QModelIndex &index, const SceneRows::Row &row) const;

    // A view of viewHeight at scrollY: the rows it shows, those made with
    // the margin and those kept once made.
    Spans spansAround(int scrollY, int viewHeight) const;
    // Before a frame: makes what the view reaches, lets go what is far.
    void keep(int scrollY, int viewHeight, bool whole);
    // Of the made rows, only those reaching into top..bottom are drawn;
    // the others stay made, laid out and in focus, but Qt's frames and its
    // hover check of every frame leave them out. A row holding input is
    // drawn wherever it is.
    void drawOnlyWithin(int top, int bottom);
    // The row's item, made now where it is not yet.
    QQuickItem *makeRowAt(int position);
    // Of made, those not made yet: the shown ones at once, the others
    // within the margin's budget (all of them when whole, none without
    // margin), their look-ups read together; whether every one was made.
    bool makeMissing(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin);
    // The items go, freed in slices; their rows count as not made. A list
    // keeps a few of them to show the rows a scroll brings next.
    void release(const QVector<int> &positions);
    int spareCount() const { return m_spare.size(); }
    int takenOver() const { return m_takenOver; }
    // The made row's item is height high: the rows below move where it
    // differs from the plan.
    void fitRow(int position, int height);
    // The made rows from position moved: the list takes its size at the
    // end of the pass.
    void rowsMoved(int position);
    bool takeSizePending();
    // Rows another band made or let go since.
    void noteRowsMade(int made) { m_rowsMade = made; }
    // No margin: only the view's rows are made (for measuring).
    void setOneViewAtOnce(bool oneView) { m_oneViewAtOnce = oneView; }
    bool oneViewAtOnce() const { return m_oneViewAtOnce; }

    // The subtree below the row at leaves the plan and its items the
    // scene.
    void foldBelow(int at);
    // The row's children come into the plan unmade; how many.
    int unfoldBelow(int at, const RowHeight &heights);
    // A row not made yet comes in at position.
    void insertRow(int position, const SceneRows::Row &row);
    // An unmade row takes height; whether rows below moved.
    bool replanUnmade(int position, int height);
    // The made rows' heights as their items have them now.
    void restack();
    void setRowUID(int position, const QString &uid) { m_plan.setUID(position, uid); }
    // Room for count items not made from at on: the panels' rows follow
    // the plan's.
    void insertUnmade(int at, int count);

private:
    void planBelow(const QAbstractItemModel *model, const QModelIndex &parent, int level, int rootX,
                   const RowHeight &heights, QVector<SceneRows::Row> &rows) const;
    int makeBand(const Spans &spans, bool whole, bool margin);
    // Whether a row of span has no item yet.
    bool isMissing(const SceneRows::Span &span) const;
    bool makeRows(const QVector<int> &shown, const QVector<int> &made, bool whole, bool margin);
    void readAhead(const QVector<int> &band, const QVector<int> &ahead);
    void fitToPlan(int position);
    void placeFrom(int position);
    void releaseOutside(const SceneRows::Span &kept);
    QQuickItem *reuseSpare(const SceneRows::Row &row);
    void retireSpares();

    Scene &m_scene;
    SceneItems &m_items;
    SceneRows m_plan;
    QList<QQuickItem *> m_made;
    // Items let go, out of the scene, that the next rows made take over.
    QList<QPointer<QQuickItem>> m_spare;
    int m_takenOver = 0;
    // After a switch of style the old plan stands until the rebuild, and no
    // row of the new style is made at its places.
    ViewStyle m_style = ViewStyle::Tree;
    int m_indent = 0;
    NodeFit *m_fit = nullptr;
    // The look-ups of one pass over the band.
    std::unique_ptr<NodeLookupCache> m_lookups;
    bool m_making = false;
    int m_scrollY = 0;
    // The band last kept and the rows made then.
    QPoint m_kept;
    int m_rowsMade = -1;
    bool m_sizePending = false;
    bool m_oneViewAtOnce = false;
};
