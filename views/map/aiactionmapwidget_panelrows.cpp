#include "views/map/aiactionmapwidget.h"

#include "views/map/documentnames.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <climits>

using namespace MapDocuments;

// The quadrants, panels and lanes of a big list make at once only the rows
// of their first view; the rest follow in short slices between turns of
// the event loop, one panel after the other. Until then a panel's height
// counts its missing rows at the average height of those made, and
// anything that needs every row finishes them first.

namespace {
constexpr qint64 kSliceMs = 20;
}

// Content coordinates: the whole panel when the list is small.
int AIActionMapWidget::panelFirstViewBottom(int scrollY) const
{
    return m_panelsProgressive ? firstViewBottom(scrollY) : INT_MAX;
}

int AIActionMapWidget::walkPanel(const QAbstractItemModel *model, QQuickItem *content, int bottom,
                                 const QString &panelUID, ListKind loadflag)
{
    if (!model || !content)
        return 1;
    dropPanelWalkOf(content);
    TreeWalkFrame top;
    top.rootModel = model;
    top.parentNode = content;
    top.level = 1;
    top.panelUID = panelUID;
    top.loadflag = loadflag;
    PanelWalk walk;
    walk.content = content;
    walk.walk = {top};
    walk.left = model->rowCount();
    makePanelRows(walk, bottom, -1, false);
    if (!walk.walk.isEmpty()) {
        m_panelWalks.append(walk);
        m_panelWalkTimer.start();
    }
    return walk.nextY + walk.pendingHeight();
}

// Rows down to bottom, for at most budgetMs (-1: no limit); late rows come
// after their panel was laid out.
void AIActionMapWidget::makePanelRows(PanelWalk &walk, int bottom, qint64 budgetMs, bool late)
{
    QElapsedTimer clock;
    clock.start();
    const bool wasWalking = m_panelWalking;
    m_panelWalking = true;
    _nextNodeY = walk.nextY;
    while (!walk.walk.isEmpty() && _nextNodeY <= bottom && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        QQuickItem *node = walkStep(walk.walk);
        if (!node)
            continue;
        ++walk.made;
        --walk.left;
        if (late)
            finishLatePanelNode(node);
    }
    if (walk.walk.isEmpty())
        walk.left = 0;
    walk.nextY = _nextNodeY;
    m_panelWalking = wasWalking;
}

// A row made after its panel was laid out: the width of its panel's rows
// and, on the board, the selection it may be.
void AIActionMapWidget::finishLatePanelNode(QQuickItem *node)
{
    if (_mapStyle != ViewStyle::Kanban) {
        if (m_panelNodeWidth > 0)
            node->setWidth(m_panelNodeWidth);
        return;
    }
    if (_kanbanLastSelectionUID.isEmpty() || readOnItem(node, TaskItem::kItemUID).toString() != _kanbanLastSelectionUID)
        return;
    const QQuickItem *content = node->parentItem();
    if (content && readOnItem(content, SwimLaneContent::kUid).toString() == _kanbanLastSelectionSwimLaneUID)
        invokeOnItem(node, TaskNode::kSelect, {false});
}

// The panel's rows laid out again with what the slice added; height
// counts the rows still to come.
void AIActionMapWidget::settlePanelWalk(QQuickItem *content, int height)
{
    if (!content)
        return;
    if (_mapStyle == ViewStyle::Kanban)
        layoutKanbanSwimLaneForNodeInContainer(content);
    else if (_mapStyle == ViewStyle::Eisenhower)
        content->setHeight(height);
}

void AIActionMapWidget::continuePanelWalks()
{
    if (m_panelWalking)
        return;
    makeLatePanelRows(kSliceMs);
    if (m_panelWalks.isEmpty()) {
        endPanelWalks();
        return;
    }
    // Cards made where the view has meanwhile gone get their pictures.
    showThumbnailsNearView();
    m_panelWalkTimer.start();
}

void AIActionMapWidget::makeLatePanelRows(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    const bool wasRunning = _reloadIsRunning;
    // Laying a panel out again may ask for every row: not from inside.
    m_panelWalking = true;
    _reloadIsRunning = true;
    while (!m_panelWalks.isEmpty() && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        PanelWalk &walk = m_panelWalks.first();
        const qint64 left = budgetMs < 0 ? -1 : qMax<qint64>(1, budgetMs - clock.elapsed());
        if (walk.content)
            makePanelRows(walk, INT_MAX, left, true);
        else
            walk.walk.clear();
        QPointer<QQuickItem> content = walk.content;
        const int height = walk.nextY + walk.pendingHeight();
        if (walk.walk.isEmpty())
            m_panelWalks.removeFirst();
        settlePanelWalk(content, height);
    }
    _reloadIsRunning = wasRunning;
    m_panelWalking = false;
}

void AIActionMapWidget::completePanelWalks()
{
    if (m_panelWalks.isEmpty() || m_panelWalking)
        return;
    m_panelWalkTimer.stop();
    makeLatePanelRows(-1);
    endPanelWalks();
}

void AIActionMapWidget::cancelPanelWalks()
{
    m_panelWalkTimer.stop();
    m_panelWalks.clear();
}

// The board keeps its look-ups for the cards made late.
void AIActionMapWidget::endPanelWalks()
{
    m_panelWalks.clear();
    if (_mapStyle == ViewStyle::Kanban) {
        endBuildLookups();
        showThumbnailsNearView();
    }
}

// A panel built again drops what its last build had still to make.
void AIActionMapWidget::dropPanelWalkOf(const QQuickItem *content)
{
    for (int i = m_panelWalks.size() - 1; i >= 0; --i) {
        if (!m_panelWalks.at(i).content || m_panelWalks.at(i).content == content)
            m_panelWalks.removeAt(i);
    }
}

int AIActionMapWidget::pendingPanelRows(const QQuickItem *content) const
{
    for (const PanelWalk &walk : m_panelWalks) {
        if (walk.content == content)
            return walk.left;
    }
    return 0;
}
