#pragma once

#include "data/tasks/listkind.h"
#include "views/map/panels/panelrows.h"
#include "views/map/scenerows.h"
#include "views/map/tasksearch.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QQuickItem;

// The rows of the dashboard's panels or the matrix's quadrants: each
// panel's plan, which places every row without its item, where its rows'
// items stand in the scene's node list, and which of them are made. A panel
// makes its rows near the view only, as a list does; rows beyond a second
// margin are let go unless the selection, the keyboard, the mouse or a drag
// holds them. A panel with a row limit makes all of its few rows. The
// board's lanes are LaneBands, which differ in their rows' heights, places
// and view.
class PanelBands
{
public:
    // What the bands need of the scene.
    class Scene
    {
    public:
        virtual ~Scene() = default;
        // The scene's node list: a panel's row i is node first + i, null
        // while it is not made.
        virtual QList<QQuickItem *> &panelNodes() = 0;
        // Room in the node list for count rows not made, from at on.
        virtual void insertUnmadePanelNodes(int at, int count) = 0;
        // The task and kind of the model's row.
        virtual SceneRows::Row panelRowOf(const QModelIndex &index) const = 0;
        // The row's item, made and placed in the panel's content at the
        // plan's place; null where the document makes none.
        virtual QQuickItem *makePanelItem(const PanelRows &panel, const SceneRows::Row &row) = 0;
        virtual void retirePanelItem(QQuickItem *item) = 0;
        // make runs with the rows' tasks and projects (and with pictures,
        // the cards' pictures) read in a few statements.
        virtual void readPanelRowsTogether(const QStringList &uids, const QStringList &projects, bool pictures,
                                           const std::function<void()> &make) = 0;
        // The keyboard, the mouse or a drag holds the item.
        virtual bool panelItemIsHeld(QQuickItem *item) const = 0;
        // The current task's item shows itself selected.
        virtual void showPanelItemSelected(QQuickItem *item) = 0;
        // Without a task area (a build off screen) every row is made.
        virtual bool panelViewIsUp() const = 0;
        virtual double panelPixelScale() const = 0;
        // Whether the row of index is the current one of the selected panel.
        virtual bool isCurrentPanelRow(const QQuickItem *frame, const QModelIndex &index) const = 0;
        // The part of a quadrant's content its own view shows; false where
        // the frame scrolls nothing of its own.
        virtual bool quadrantView(const QQuickItem *frame, int &top, int &height) const = 0;
    };

    explicit PanelBands(Scene &scene);
    virtual ~PanelBands() = default;
    PanelBands(const PanelBands &) = delete;
    PanelBands &operator=(const PanelBands &) = delete;

    void clear() { m_panels.clear(); }
    bool isEmpty() const { return m_panels.isEmpty(); }
    // The quadrants take the height of their rows.
    void setQuadrants(bool quadrants) { m_quadrants = quadrants; }
    // A new build measures its rows again.
    void forgetRowHeight() { m_rowHeight = 0; }
    // The width of every panel's rows, made and to be made.
    void setRowWidth(double width) { m_rowWidth = width; }

    // The panel's rows planned from model, all of them made when whole;
    // a panel planned before is planned again. The content's height.
    int plan(const QAbstractItemModel *model, QQuickItem *frame, QQuickItem *content, const QString &panelUID,
             ListKind loadflag, bool whole);
    PanelRows *rowsOf(const QQuickItem *content);
    const PanelRows *rowsOf(const QQuickItem *content) const;
    QQuickItem *madeRow(const PanelRows &panel, int row) const;
    // The row's item, made now where it is not yet; the plan takes its
    // height.
    QQuickItem *makeRow(PanelRows &panel, int row);

    // Before every frame and after every scroll: each panel's band made,
    // the rows far from it let go; false while a pass runs already.
    bool keepAll();
    void keep(PanelRows &panel);
    // A lane laid out again inside moves the view: no pass within a pass.
    bool passRunning() const { return m_passRunning; }
    void setPassRunning(bool running) { m_passRunning = running; }
    // The made rows' heights as their items have them now.
    void fitMadeRows(PanelRows &panel);

    // Look-ups over every panel's rows, made or not.
    // The scene's node at position, made now.
    QQuickItem *nodeAt(int position);
    // The first row of the task in the panels' order, made; panelUID
    // limits the search to that panel.
    QQuickItem *nodeForUID(const QString &uid, const QString &panelUID = QString());
    // The node position of that place in its model among the panels' rows.
    int positionOf(const QModelIndex &index, const QString &panelUID, ListKind loadflag) const;
    // Every panel's rows in order, for the keys.
    QVector<TaskSearch::Entry> keyEntries(int nodeCount) const;
    QModelIndex indexAt(int position) const;

protected:
    // The row's height before its item is made.
    virtual int plannedHeight(const SceneRows::Row &row) const;
    virtual int spacing() const { return 1; }
    // The model's rows are about to be planned.
    virtual void beforePlan(const QAbstractItemModel *model) { Q_UNUSED(model) }
    // The plan was just made: the first row made tells the height of all.
    virtual void afterPlan(PanelRows &panel);
    // The width and left edge of a row just made.
    virtual void placeRow(const PanelRows &panel, QQuickItem *node) const;
    virtual bool rowIsCurrent(const PanelRows &panel, int row) const;
    virtual bool rowIsHeld(const PanelRows &panel, int row, QQuickItem *node) const;
    // The part of the content the view shows, in the content's
    // coordinates; false where the view is far from the panel.
    virtual bool shownPart(const PanelRows &panel, int &top, int &height) const;
    // The made rows where the plan has them now, and the content's height.
    virtual void settle(PanelRows &panel);
    virtual bool readsPictures() const { return false; }
    // Whether index is a row of the panel, and where in it to look first.
    virtual bool holds(const PanelRows &panel, const QModelIndex &index, const QString &panelUID,
                       ListKind loadflag) const;
    virtual int guessedRow(const PanelRows &panel, const QModelIndex &index) const;

    Scene &scene() const { return m_scene; }
    const QVector<PanelRows> &panels() const { return m_panels; }
    QVector<SceneRows::Row> planOf(const QAbstractItemModel *model) const;
    void replan(PanelRows &panel, const QAbstractItemModel *model);
    int rowsMade() const;

private:
    // The rows to make: the view and one view above and below; those to
    // keep: two views above and three below.
    void bandOf(const PanelRows &panel, SceneRows::Span &made, SceneRows::Span &kept) const;
    bool makeBandRows(PanelRows &panel, const SceneRows::Span &span);
    void releaseOutside(PanelRows &panel, const SceneRows::Span &kept);
    PanelRows *panelAt(int position, int &row);
    const PanelRows *panelAt(int position, int &row) const;

    Scene &m_scene;
    QVector<PanelRows> m_panels;
    // The height of a panel's row, as the first one made had it.
    int m_rowHeight = 0;
    double m_rowWidth = 0;
    bool m_quadrants = false;
    bool m_passRunning = false;
};
