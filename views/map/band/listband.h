#pragma once

#include "views/map/scenerows.h"

#include <QPoint>
#include <QVector>

class QQuickItem;

// The list's band: which rows of the plan have items. The rows the view
// shows are made at once, a margin of about one view above and below in
// the frames after a move, and rows far from the view are let go again;
// an item taller or lower than planned moves the rows below it and the
// band is taken again, a few times at most.
//
// Not built yet: the plan and the made rows still live in the scene
// controller, which the band reaches through Scene.
class ListBand
{
public:
    struct Spans
    {
        SceneRows::Span shown;
        SceneRows::Span made;
        SceneRows::Span kept;
    };

    // What the band needs of the scene.
    class Scene
    {
    public:
        virtual ~Scene() = default;
        virtual SceneRows &bandPlan() = 0;
        // Makes the rows of spans not made yet: the shown ones at once, the
        // others of made within the margin's budget (all of them when whole,
        // none without margin); how many were made, -1 when some were left.
        virtual int makeBandRows(const Spans &spans, bool whole, bool margin) = 0;
        virtual QQuickItem *bandRowAt(int position) const = 0;
        virtual int bandRowsMade() const = 0;
        // The row an edit, the inspector or the keys work on; -1 for none.
        virtual int bandCurrentRow() const = 0;
        virtual bool bandRowHoldsInput(int position) const = 0;
        // The items go and their rows count as not made from now on.
        virtual void releaseBandRows(const QVector<int> &positions) = 0;
        // The made rows from position on stand where the plan has them.
        virtual void placeBandRowsFrom(int position) = 0;
        virtual void sizeToBand() = 0;
    };

    explicit ListBand(Scene &scene);

    // A view of viewHeight at scrollY: the rows it shows, those made with
    // the margin and those kept once made.
    Spans spansAround(int scrollY, int viewHeight) const;
    // Before a frame: makes what the view reaches, lets go what is far.
    void keep(int scrollY, int viewHeight, bool whole);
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

private:
    void releaseOutside(const SceneRows::Span &kept);

    Scene &m_scene;
    int m_scrollY = 0;
    // The band last kept and the rows made then.
    QPoint m_kept;
    int m_rowsMade = -1;
    bool m_sizePending = false;
    bool m_oneViewAtOnce = false;
};
