/*
 * Builds the board anew on each reload and lays out the cards of its lanes. A reload notes the
 * scroll offsets, clears the scene, adds the lanes from left to right and puts the offsets back
 * before cards are made. Each lane gets a model it owns; m_laneBands holds the plan of its cards,
 * and the layout turns that plan into card positions, at rest as well as during a drag. The lanes
 * in _kanbanswimlanemap and the extents _maxX and _maxY are shared by all of this, so the lanes
 * have to be added in board order.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/board/boardsnap.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/board/swimlaneslots.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MapDocuments;

// The kanban board: the backlog, the project's lanes in their order and
// the add-list lane side by side, each lane with a task model and cards
// of its own; the card stack, the look-ups by place and uid, and the snap
// of the board after a flick.

namespace {
using namespace SpecialLists;

int whole(const QVariant &value)
{
    // Cuts toward zero, and a value that is no number gives 0.
    return int(value.toDouble());
}
}

QQuickItem *AIActionMapWidget::laneContent(QQuickItem *lane) const
{
    return lane ? lane->findChild<QQuickItem *>(SwimLaneContent::kObject) : nullptr;
}

QQuickItem *AIActionMapWidget::dragOverSwimLaneContent() const
{
    return _dragOverSwimLaneContent;
}

int AIActionMapWidget::mapOffset(const char *function) const
{
    // Without a scroll view the offset counts as 0, so a reload can ask before the scene is
    // complete.
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    return scrollView ? whole(invokeOnItem(scrollView, function)) : 0;
}

void AIActionMapWidget::reloadKanbanBoard(bool restore)
{
    if (_selectionModel)
        _selectionModel->clear();
    // The drag state points at items and uids of the board being replaced, so it is dropped before
    // anything is rebuilt.
    m_dragOver.setTarget(nullptr);
    _dragOverSwimLaneContent = nullptr;
    _kanbanDragSwimLaneUID.clear();
    _kanbanDragNodeUID.clear();
    _kanbanSwimLaneLayoutRunning = false;

    // Offsets are worth keeping only if the board is already the style on show; coming from
    // another style, they would belong to that style's map.
    const bool saveView = restore && _mapStyle == ViewStyle::Kanban;
    int savedX = 0;
    int savedY = 0;
    QHash<QString, int> laneOffsets;
    if (saveView) {
        savedX = mapOffset(MapScrollView::kMapX);
        savedY = mapOffset(MapScrollView::kMapY);
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            // Keyed by uid rather than position, so a lane that changed its place in the order
            // still finds its own offset.
            if (QQuickItem *content = laneContent(lane))
                laneOffsets.insert(readOnItem(lane, KanbanSwimLaneFrame::kUid).toString(),
                                   whole(readOnItem(content, SwimLaneContent::kKanbanSwimLaneContentY)));
        }
    } else {
        _mapStyle = ViewStyle::Kanban;
        setDocumentLocations();
    }

    setupFlickableForKanbanBoard();
    resetSceneView();
    // The lanes ask for the field's text as it is now.
    m_fieldTextOfModel = searchText();
    initScopeBar(m_fieldTextOfModel);
    initTopBar(true);
    invokeOnItem(MapFilterBar::kObject, MapFilterBar::kHideFilterBar);

    _reloadIsRunning = true;
    m_thumbnailsNotShown.clear();
    // _maxX is the left edge of the next lane. With a spacing of 10 and a width of 300, three
    // lanes stand at 10, 320 and 630, and the board ends at 940.
    _maxX = _laneSpacing;
    _maxY = 0;
    loadKanbanSwimLaneList();
    // The lanes share the project and lane answers.
    beginBuildLookups();
    // The add-list lane goes onto a copy, so _kanbanSwimLaneUIDs keeps only the lanes that were
    // loaded.
    const QStringList board = QStringList(_kanbanSwimLaneUIDs) << InternalAddList;
    for (const QString &uid : board) {
        QQuickItem *lane = addKanbanSwimLane(uid, _maxX);
        // A lane that could not be made is passed over before _maxX grows, so it leaves no gap.
        if (!lane)
            continue;
        _kanbanswimlanemap.append(lane);
        _maxX += _laneWidth + _laneSpacing;
        // The lane's own layout may have raised _maxY already, with some room below; the larger
        // value stays.
        _maxY = qMax(_maxY, whole(readOnItem(lane, KanbanSwimLaneFrame::kLaneMaxHeight)));
    }
    updateKanbanSwimLaneNavigation();
    _reloadIsRunning = false;
    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
    // The map needs its new size before the offsets are put back, as they are positions within it.
    setMapSizeByMax(_maxX, _maxY, false, false);

    // The cards are made once the view is back where it was, none for the
    // places it passes on the way.
    if (saveView) {
        if (QQuickItem *scrollView = itemWithName(MapScrollView::kObject)) {
            // A board that fits the view has nothing to scroll: with _maxX 940 and a view 1200
            // wide, the saved offset is left out.
            if (_maxX > scrollView->width())
                invokeOnItem(scrollView, MapScrollView::kMapSetX, {savedX});
            if (_maxY > scrollView->height())
                invokeOnItem(scrollView, MapScrollView::kMapSetY, {savedY});
        }
        m_laneBands.setPassRunning(true);
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            // A lane that was not on the old board gets 0 from the hash and stays at its top.
            const int offset = laneOffsets.value(readOnItem(lane, KanbanSwimLaneFrame::kUid).toString());
            QQuickItem *content = laneContent(lane);
            if (offset > 0 && content)
                setOnItem(content, SwimLaneContent::kKanbanSwimLaneContentY, offset);
        }
        // The pass has to be over before keepPanelBands, which takes the bands at the restored
        // offsets.
        m_laneBands.setPassRunning(false);
    }
    keepPanelBands();
    endBuildLookups();
    watchBand();
    showThumbnailsNearView();
    // Thumbnails of tasks that left the board or lie far from the view are
    // let go.
    m_thumbnailSources.sweep();
}

QQuickItem *AIActionMapWidget::addKanbanSwimLane(const QString &swimLaneUID, int left)
{
    auto *lane = m_items.makeItem<QQuickItem>(_swimLaneFrameQML);
    if (!lane)
        return nullptr;
    SceneItems::placeInContainer(lane, itemWithName(MapContainer::kObject));
    const double p = m_pixelScaleFactor;
    setOnItem(lane, KanbanSwimLaneFrame::kPixelScaleFactor, p);
    lane->setX(left);
    lane->setY(12 * p);
    lane->setWidth(SwimLaneSlots::laneItemWidth({_laneWidth, _laneSpacing}));
    setOnItem(lane, KanbanSwimLaneFrame::kUid, swimLaneUID);
    setOnItem(lane, KanbanSwimLaneFrame::kBackgroundColorId, colorIdForSwimLane(swimLaneUID));
    QQuickItem *content = laneContent(lane);
    // A frame without content still counts as a lane and keeps its place on the board, but has no
    // model and no cards.
    if (!content)
        return lane;
    followViewWhenChanged(content, SwimLaneContent::kKanbanSwimLaneContentY);
    // With the database closed there is no model: the lane stays without label and cards, yet is
    // still laid out below.
    if (ActionModel *model = createLaneModel(lane, swimLaneUID, _currentProjectUID, false)) {
        setOnItem(lane, KanbanSwimLaneFrame::kLabel, model->getSwimLaneNameForSwimLaneUID(swimLaneUID, true));
        setOnItem(lane, KanbanSwimLaneFrame::kModel, QVariant::fromValue<QObject *>(model));
        buildLaneCards(model, lane, content);
    }
    layoutKanbanSwimLaneForNodeInContainer(content);
    return lane;
}

ActionModel *AIActionMapWidget::createLaneModel(QQuickItem *lane, const QString &laneUID,
                                                const QString &projectUID, bool forAdding)
{
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!db.isOpen())
        return nullptr;
    // A lane shows its cards in their manual order and no group of completed
    // ones; a lane a card is added to leaves out the search and type filter.
    ListModelRequest request;
    request.list = projectUID;
    request.loadflag = ListKind::SwimLane;
    request.search = forAdding ? QString() : searchText();
    request.aidflag = forAdding ? 7 : m_aidFilter;
    request.structure = forAdding ? 0 : 1;
    request.sortOrder = 5;
    request.recentlyCompleted = false;
    request.swimLane = laneUID;
    ActionModel *model = request.build(db);
    model->setPrivateCloudSyncController(_model ? _model->privateCloudSyncController() : nullptr);
    // The lane owns its model, so the model goes when the lane is deleted and needs no clean-up of
    // its own.
    model->setParent(lane);
    return model;
}

// The lane's cards planned: its height and scroll range; the cards near
// the view are made by the band, their look-ups and pills read together.
void AIActionMapWidget::buildLaneCards(ActionModel *model, QQuickItem *lane, QQuickItem *content)
{
    // In a full reload the look-ups are already open for all lanes and must outlast this one; they
    // are opened and closed here only when a single lane is built on its own.
    const bool ownLookups = !m_buildLookups;
    if (ownLookups)
        beginBuildLookups();
    m_laneBands.plan(model, lane, content, readOnItem(content, SwimLaneContent::kUid).toString(), ListKind::Project,
                     false);
    if (ownLookups)
        endBuildLookups();
}

void AIActionMapWidget::updateKanbanSwimLaneNavigation()
{
    // Both flags depend on the place in the row and on the number of lanes, so this has to run
    // again whenever a lane is added, removed or moved.
    const int count = _kanbanswimlanemap.size();
    for (int i = 0; i < count; ++i) {
        const SwimLaneSlots::Navigation nav = SwimLaneSlots::navigation(i, count);
        setOnItem(_kanbanswimlanemap.at(i), KanbanSwimLaneFrame::kEnableLeftNav, nav.left);
        setOnItem(_kanbanswimlanemap.at(i), KanbanSwimLaneFrame::kEnableRightNav, nav.right);
    }
}

void AIActionMapWidget::setKanbanModelInvalidated()
{
    // The reload waits for the event loop, so the caller is done with the old lanes and models
    // before they are replaced. With this as the context, the timer does not fire once the widget
    // is gone.
    if (_mapStyle == ViewStyle::Kanban)
        QTimer::singleShot(1, this, [this] { reloadKanbanBoard(true); });
}

// --- the card stack ---

// Every card of the lane in its order, made or not, at its height.
QVector<CardStack::Card> AIActionMapWidget::cardsOf(const QQuickItem *content, const QQuickItem *itemView) const
{
    QVector<CardStack::Card> cards;
    // A content that the bands do not know gives an empty list, which the layout takes as a lane
    // without cards.
    const PanelRows *lane = m_laneBands.rowsOf(content);
    if (!lane)
        return cards;
    cards.reserve(lane->plan.count());
    for (int i = 0; i < lane->plan.count(); ++i) {
        const SceneRows::Row &row = lane->plan.at(i);
        const QQuickItem *card = m_laneBands.madeRow(*lane, i);
        // A card not made yet is null, and so is itemView outside a drag; without the first check
        // every unmade card would then count as the dragged one.
        cards.append({row.uid, double(row.height), card && card == itemView});
    }
    return cards;
}

CardStack::Placeholder AIActionMapWidget::placeholderIn(const QQuickItem *content, const QQuickItem *itemView,
                                                        int dragX, int dragY) const
{
    CardStack::Placeholder placeholder;
    // Without a dragged item the placeholder keeps its default values.
    if (!itemView)
        return placeholder;
    const double p = m_pixelScaleFactor;
    const int laneX = whole(readOnItem(content, SwimLaneContent::kKanbanSwimLaneX));
    const int laneY = whole(readOnItem(content, SwimLaneContent::kKanbanSwimLaneY));
    const int contentY = whole(readOnItem(content, SwimLaneContent::kKanbanSwimLaneContentY));
    const int width = int(content->width());
    // Turns the pointer's y into a y within the lane's scrolled content. With contentY 200, dragY
    // 500, laneY 12, a top bar ending at 50, no inset and scale 1, the target is 200 + 500 - 12 -
    // 50 - 48 = 590.
    placeholder.target = int(contentY + dragY - laneY - _topBarBottom() - topMapInset() - 48 * p);
    placeholder.height = itemView->height();
    placeholder.reach = 4 * p;
    const int x = dragX - leftMapInset();
    // Both edges are left out: a lane at 320 that is 300 wide is active for x from 321 to 619.
    placeholder.active = laneX < x && x < laneX + width;
    return placeholder;
}

CardStack AIActionMapWidget::stackOf(QQuickItem *content, QQuickItem *itemView, bool inDrag, int dragX, int dragY,
                                     QVector<CardStack::Card> &cards) const
{
    // The cards go back to the caller along with the stack, because the tops are matched to them
    // by index.
    cards = cardsOf(content, itemView);
    return CardStack::stack(cards, inDrag, placeholderIn(content, itemView, dragX, dragY), _laneInnerSpacing);
}

void AIActionMapWidget::layoutKanbanSwimLaneForNodeInContainer(QQuickItem *container, QQuickItem *itemView,
                                                              bool inDragOperation, int dragX, int dragY)
{
    if (!container)
        return;
    const QString uid = readOnItem(container, SwimLaneContent::kUid).toString();
    // A content without a uid belongs to no lane yet and is left untouched.
    if (uid.isEmpty())
        return;
    // The add-list lane is laid out as at rest even while a card is dragged.
    const bool inDrag = inDragOperation && uid != InternalAddList;
    // Read before widths and heights change and written back at the end, so a layout does not
    // scroll the lane.
    const QVariant contentY = readOnItem(container, SwimLaneContent::kKanbanSwimLaneContentY);
    // Widths first: a card's height follows its width.
    const QList<QQuickItem *> children = container->childItems();
    const double cardWidth = container->width() - 2 * _laneCardInset;
    for (QQuickItem *child : children)
        child->setWidth(cardWidth);
    PanelRows *lane = m_laneBands.rowsOf(container);
    // Has to come after the widths and before the stack: the stack adds up the plan's heights,
    // which would still be those of the old width.
    if (lane)
        m_laneBands.fitMadeRows(*lane);
    QVector<CardStack::Card> cards;
    const CardStack stack = stackOf(container, itemView, inDrag, dragX, dragY, cards);
    for (int i = 0; lane && i < cards.size(); ++i) {
        QQuickItem *card = m_laneBands.madeRow(*lane, i);
        // Unmade cards take up their room in the stack but have no item to move; a negative top
        // stands for no place, and such a card stays where it is.
        if (!card || stack.tops.at(i) < 0)
            continue;
        card->setY(stack.tops.at(i));
        card->setX(_laneCardInset);
    }
    container->setHeight(stack.height);
    invokeOnItem(container, SwimLaneContent::kLayoutSwimLane);
    const double laneMaxHeight = readOnItem(container, SwimLaneContent::kLaneMaxHeight).toDouble();
    // At rest the map only grows: with _maxY 900 and scale 1, a lane of 920 sets it to 952, and a
    // later one of 940 changes nothing. In a drag _maxY follows the lane at hand, downward too.
    if (inDrag || laneMaxHeight > _maxY) {
        _maxY = int(laneMaxHeight + 32 * m_pixelScaleFactor);
        setMapSizeByMax(_maxX, _maxY, false, false);
    }
    setOnItem(container, SwimLaneContent::kKanbanSwimLaneContentY, contentY);
    showThumbnailsNearView();
}

// --- look-ups ---

QQuickItem *AIActionMapWidget::kanbanSwimLaneAtPos(int x, int y) const
{
    Q_UNUSED(y)
    for (QQuickItem *lane : _kanbanswimlanemap) {
        // The left edge belongs to the lane, the right one does not: a lane at 10 that is 300 wide
        // takes x from 10 to 309. In a gap between lanes the result is null.
        if (lane && lane->x() <= x && x < lane->x() + lane->width())
            return lane;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::kanbanSwimLaneForSwimLaneUID(const QString &swimLaneUID) const
{
    for (QQuickItem *lane : _kanbanswimlanemap) {
        if (lane && readOnItem(lane, KanbanSwimLaneFrame::kUid).toString() == swimLaneUID)
            return lane;
    }
    return nullptr;
}

QPoint AIActionMapWidget::kanbanSwimLaneBottomCenterPos(const QString &swimLaneUID) const
{
    const QQuickItem *lane
        = kanbanSwimLaneForSwimLaneUID(swimLaneUID.isEmpty() ? InternalSwimlaneBacklog : swimLaneUID);
    // An unknown lane gives the point (0, 0), so callers have to treat that as no position.
    if (!lane)
        return {};
    // A lane at (320, 12), 300 wide and 700 high, gives (470, 712).
    return {int(lane->x()) + int(lane->width()) / 2, int(lane->y()) + int(lane->height())};
}

int AIActionMapWidget::colorIdForSwimLane(const QString &swimLaneUID, const QString &projectUID) const
{
    Q_UNUSED(projectUID)
    return _model ? _model->getSwimLaneColorIdForSwimLaneUID(swimLaneUID) : 9;
}

// --- the board's scrolling ---

int AIActionMapWidget::kanbanSwimLaneSnapXForSwipeX(int swipeX, int direction, int adjustToViewportWidth)
{
    // The left edges go in board order, the order in which the reload appended the lanes.
    QVector<int> laneXs;
    for (const QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
        if (lane)
            laneXs << int(lane->x());
    }
    BoardSnap::Flick flick;
    flick.swipeX = swipeX;
    flick.direction = direction;
    flick.viewportWidth = adjustToViewportWidth;
    // Either uid alone marks a running drag; a reload clears both, so no drag outlasts the board
    // it began on.
    flick.dragRunning = !_kanbanDragSwimLaneUID.isEmpty() || !_kanbanDragNodeUID.isEmpty();
    return BoardSnap::snapX(flick, laneXs, _laneWidth, _laneSpacing);
}

void AIActionMapWidget::kanbanSwimLanesLockInteractive()
{
    // Reaches only the lanes that stand now; lanes made by a later reload are not locked by this
    // call.
    for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
        if (QObject *flickable = lane ? lane->findChild<QObject *>(SwimLaneContentFlickable::kObject) : nullptr)
            setOnItem(flickable, SwimLaneContentFlickable::kInteractive, false);
    }
}

void AIActionMapWidget::kanbanSwimLanesUnlockInteractive()
{
    // Locks are not counted: one call frees every lane, however often they were locked before.
    for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
        if (QObject *flickable = lane ? lane->findChild<QObject *>(SwimLaneContentFlickable::kObject) : nullptr)
            setOnItem(flickable, SwimLaneContentFlickable::kInteractive, true);
    }
}
