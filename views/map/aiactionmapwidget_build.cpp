/*
 * Tears the task map down and builds it again from the model. reloadTaskmap notes selection and
 * scroll position, resets the scene, sets up the bars, makes a root node and hands it to the list
 * or diagram builder. The builders share _nodemap, the running position in _nextNodeX and
 * _nextNodeY, and the extents _maxX and _maxY. The order matters: the extents are turned into the
 * map's size before the old scroll position and selection are put back.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"
#include "views/map/mapmeasures.h"
#include "views/map/nodelookupcache.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MapDocuments;

// The task map: the list, diagram and Gantt styles built from the model's
// tree, and the placing of a panel's or a lane's row once it is made.

namespace {
// Serves as the root's uid in project, shared project and context lists; the other lists use
// "puid".
const QString kSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");

int whole(double value)
{
    return MapMeasures::wholePart(value);
}
}

void AIActionMapWidget::reloadTaskmap(bool restore, const QString &selectUIDAfterReload)
{
    QString rememberedUID;
    bool wasEditing = false;
    int scrollX = 0;
    int scrollY = 0;
    if (restore) {
        // With several rows selected no uid is remembered, so a restore brings back the scroll
        // position but no selection.
        QQuickItem *current = selectionCount() == 1 ? currentItem() : nullptr;
        if (current) {
            rememberedUID = current->property(TaskItem::kItemUID).toString();
            wasEditing = isEditing();
        }
        // Read before resetSceneView, while the old map still has its position.
        scrollX = invokeOnItem(MapScrollView::kObject, MapScrollView::kMapX).toInt();
        scrollY = invokeOnItem(MapScrollView::kObject, MapScrollView::kMapY).toInt();
    } else if (_selectionModel) {
        _selectionModel->clear();
    }
    resetSceneView();
    m_dragOver.setSource(nullptr);
    applyDropMode();
    initScopeBar(_model ? _model->searchString() : QString());
    // Has to come before createRootNode, which takes the root's title from m_topBarReads.
    initTopBar(true);
    updateInboxCounter();
    applyFilterBar();

    _reloadIsRunning = true;
    // The extents must start at 0 for each build, because sizeMapToRows adds its margins onto them
    // in place.
    _maxX = 0;
    _maxY = 0;
    if (_mapStyle == ViewStyle::Tree)
        setupFlickableForList();
    else
        setupFlickableForMap();
    const int previewHeight = createPreviewForNextSteps();

    // A uid passed by the caller wins over the remembered one. It takes effect only with restore,
    // as restoreAfterBuild is its sole reader.
    const QString mustBuildUID = selectUIDAfterReload.isEmpty() ? rememberedUID : selectUIDAfterReload;
    if (_model && _model->rowCount() > 0) {
        const double p = m_pixelScaleFactor;
        const bool list = _mapStyle == ViewStyle::Tree;
        // A list's root sits one _listIndent left of the margin: at scale 2 on a normal screen
        // that is 24 - _listIndent, while a diagram's root is at 24.
        const int rootX = list ? whole((_runsOnTinyScreen ? 4 : 12) * p) - _listIndent : whole(12 * p);
        // The preview pushes the rows down: at scale 1 a preview 200 high puts the root at 212.
        // Without one it is at 12.
        const int rootY = whole(12 * p) + previewHeight;
        // Without a root no rows are built, and the map is sized from its margins alone.
        if (QQuickItem *root = createRootNode(rootX, rootY)) {
            root->setVisible(!list);
            _nextNodeX = rootX;
            _nextNodeY = rootY;
            _rootNodeY = rootY + _itemSpacingY + _itemHeight;
            _nodemap.append(root);
            // Centres the root on the height of a normal row: with rows 30 high and a root 50 high
            // it moves up by 10.
            if (_mapStyle == ViewStyle::MindMap)
                root->setY(root->y() + (_itemHeight - root->height()) / 2);
            if (list)
                buildListRows(root, rootX, rootY);
            else
                buildDiagramRows(root, rootX, rootY);
        }
    }

    _reloadIsRunning = false;
    // The map shows no thumbnails: the board's are let go.
    m_thumbnailSources.sweep();
    m_thumbnailsNotShown.clear();
    // Must precede the restore, which compares the finished extents with the view to decide
    // whether to scroll.
    sizeMapToRows();
    if (restore)
        restoreAfterBuild(mustBuildUID, scrollX, scrollY, wasEditing);
    watchBand();
    keepBand(true);
    // Runs from the event loop once this build has returned, and is dropped if the widget is
    // destroyed first.
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

// Room added beyond the furthest row. At scale 1 a mind map with items 200 wide gets 224 across
// and one item height down; the other styles get 24 and 0.
QSize AIActionMapWidget::mapMargins() const
{
    const int x = whole(24 * m_pixelScaleFactor);
    return _mapStyle == ViewStyle::MindMap ? QSize(_itemWidth + x, _itemHeight) : QSize(x, 0);
}

// Changes _maxX and _maxY themselves, so a second call without new extents would add the margins
// twice. At scale 1 a list reaching down to 500 ends at 564.
void AIActionMapWidget::sizeMapToRows()
{
    const QSize margins = mapMargins();
    _maxX += margins.width();
    _maxY += margins.height() + whole(64 * m_pixelScaleFactor);
    setMapSizeByMax(_maxX, _maxY, true, true);
}

// Read-only lists, the built-in lists but the Inbox and the review lists
// take no drops.
void AIActionMapWidget::applyDropMode()
{
    setOnItem(MapContainer::kObject, MapContainer::kSwipeActionOngoing, false);
    invokeOnItem(MapContainer::kObject, _readOnly ? MapContainer::kDisableDropMode : MapContainer::kEnableDropMode);
    if (!_sceneRoot)
        return;
    // A read-only list starts as no target, and the tests below can only take the target away,
    // never give it back.
    bool target = !_readOnly;
    if (_currentProjectUID.startsWith(QLatin1String("GLOBAL")) && _currentProjectUID != SpecialLists::GlobalInbox)
        target = false;
    // "INTERNAL REVIEW" is 15 characters long, so left(15) compares just that prefix: "INTERNAL
    // SECTION HEADER" is cut to "INTERNAL SECTIO" and refuses drops.
    if (_currentProjectUID.startsWith(QLatin1String("INTERNAL"))
        && _currentProjectUID.left(15) != QLatin1String("INTERNAL REVIEW"))
        target = false;
    setOnItem(_sceneRoot, MapExtContainer::kIsValidDropTarget, true);
    if (!target)
        setOnItem(_sceneRoot, MapExtContainer::kIsValidDropTarget, false);
}

void AIActionMapWidget::applyFilterBar()
{
    QQuickItem *bar = itemWithName(MapFilterBar::kObject);
    if (!bar)
        return;
    const QString listUID = _model ? _model->currentProjectUID() : QString();
    // An active search overrules the list: the bar is hidden even in a review list.
    const bool search = searchIsActive();
    if (!search && listUID == SpecialLists::InternalReviewDuration) {
        setOnItem(bar, MapFilterBar::kSideBarButtonType, 1);
        reloadDurationBarCounters();
        invokeOnItem(bar, MapFilterBar::kShowFilterBar, {m_filterBarChoice.durationRow(), false});
    } else if (!search
               && (listUID == SpecialLists::InternalReviewNextSteps || listUID == SpecialLists::InternalReviewSomeday)) {
        setOnItem(bar, MapFilterBar::kSideBarButtonType, 0);
        reloadCalendarBarCounters();
        // A chosen day goes before a chosen period, so the period row is looked at only when there
        // is no day.
        if (m_filterBarChoice.hasDay()) {
            invokeOnItem(bar, MapFilterBar::kExpandFilterBar, {false, m_filterBarChoice.dayText()});
        } else {
            // This overwrites the period row held in m_filterBarChoice, not just the one the bar
            // shows.
            if (listUID == SpecialLists::InternalReviewSomeday)
                m_filterBarChoice.setPeriodRow(0);
            invokeOnItem(bar, MapFilterBar::kShowFilterBar, {m_filterBarChoice.periodRow(), true});
        }
    } else {
        invokeOnItem(bar, MapFilterBar::kHideFilterBar);
    }
}

// The preview's height, 0 without one.
int AIActionMapWidget::createPreviewForNextSteps()
{
    if (!_model || searchIsActive() || _model->currentProjectUID() != SpecialLists::InternalReviewNextSteps)
        return 0;
    setOnItem(MapContainer::kObject, MapContainer::kDocumentPixelScaleFactor, m_pixelScaleFactor * _scaleFactor);
    const QDateTime from = _model->fromDateTime();
    const QDateTime till = _model->tillDateTime();
    // daysTo counts midnights, not hours: a range within one day gives 0, one ending the next day
    // gives 1, and both get a preview. An invalid end gives -1, which like a reversed or longer
    // range means none.
    const qint64 days = from.isValid() && till.isValid() ? from.daysTo(till) : -1;
    if (days < 0 || days > 1)
        return 0;
    _calendarPreviewItem = createOSCalendarPreview(from, till);
    return _calendarPreviewItem ? int(_calendarPreviewItem->height()) : 0;
}

// Reads _model unchecked, so it needs a model; reloadTaskmap calls it after finding rows. The
// title is the top bar's if that was read for the same list and kind, otherwise it is asked of the
// model, and lists without a name get "ROOT".
QQuickItem *AIActionMapWidget::createRootNode(int x, int y)
{
    const QString listUID = _model->currentProjectUID();
    const ListKind kind = _model->currentLoadflag();
    const bool named = kind == ListKind::Project || kind == ListKind::SharedProject || kind == ListKind::Context;
    const QString uid = named ? kSectionHeader : QStringLiteral("puid");
    // The top bar has just read the name for this build.
    QString title = QStringLiteral("ROOT");
    if (named && m_topBarReads.isFor(listUID, kind))
        title = m_topBarReads.title;
    else if (kind == ListKind::Context)
        title = _model->getContextNameForContextUID(listUID);
    else if (named)
        title = _model->getProjectNameForProjectUID(listUID, false);
    if (_mapStyle == ViewStyle::Tree)
        return createListRoot(uid, listUID, kind, title, x, y);
    const QString type = kind == ListKind::Context ? QStringLiteral("C") : QStringLiteral("I");
    // The root stands for no row of the model, hence the invalid index.
    return createMapNode(QModelIndex(), uid, named ? listUID : uid, type, title, x, y);
}

// A list hides its root: a row of its own would cost a whole row's making
// and its project's reads at every build.
QQuickItem *AIActionMapWidget::createListRoot(const QString &uid, const QString &listUID, ListKind kind,
                                              const QString &title, int x, int y)
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    auto *root = m_items.makeItem<QQuickItem>(QLatin1String(ItemViewTreeRoot::kDocument),
                                              nodeContextProperties(container));
    // The null is passed on through createRootNode, and reloadTaskmap then skips the rows.
    if (!root)
        return nullptr;
    root->setObjectName(uid);
    loadOnItem(root, ItemViewTreeRoot::kItemUID, uid);
    loadOnItem(root, ItemViewTreeRoot::kItemProjectUID, listUID);
    const bool project = kind == ListKind::Project || kind == ListKind::SharedProject;
    loadOnItem(root, ItemViewTreeRoot::kItemType,
               project ? QStringLiteral("P") : kind == ListKind::Context ? QStringLiteral("C") : QStringLiteral("I"));
    setOnItem(root, ItemViewTreeRoot::kItemModelIndex, QVariant::fromValue(QModelIndex()));
    invokeOnItem(root, ItemViewTreeRoot::kSetTitle, {title});
    SceneItems::placeInContainer(root, container);
    root->setX(x);
    root->setY(y);
    return root;
}

// Whether the plan goes below the row: not in the panel and lane styles,
// not into a collapsed row, not into Recently Completed in the diagrams.
bool AIActionMapWidget::childrenAreBuilt(const QModelIndex &index, const QString &uid, const QString &projectUID) const
{
    if (_mapStyle != ViewStyle::MindMap && _mapStyle != ViewStyle::WBS && _mapStyle != ViewStyle::Tree)
        return false;
    // The list style is left out here, so there a Recently Completed group opens and folds like
    // other rows.
    if ((_mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS)
        && uid == SpecialLists::InternalRecentlyCompleted)
        return false;
    // The index must be valid, since an invalid one has no model to ask. The key has the form
    // collapseItem stores, such as "A1;P7", so the same uid under another project keeps its own
    // state.
    return index.model()->hasChildren(index) && !_collapsedItems.contains(uid + QLatin1Char(';') + projectUID);
}

// A panel's or a lane's node just made: in its content, below the last.
void AIActionMapWidget::placePanelNode(QQuickItem *node, QQuickItem *content, const QString &panelUID,
                                       ListKind loadflag)
{
    const double p = m_pixelScaleFactor;
    const int height = int(node->height());
    if (_mapStyle == ViewStyle::Kanban) {
        SceneItems::placeInContainer(node, content);
        // A card is narrower than its lane: at scale 1 a lane of 300 gives a card of 272, starting
        // at 1.
        node->setWidth(_laneWidth - 28 * p);
        node->setX(p);
        placeCardThumbnail(node);
    } else {
        setOnItem(node, TaskNode::kIsPartOfDashboard, true);
        setOnItem(node, TaskNode::kPanelUID, panelUID);
        setOnItem(node, TaskNode::kLoadflag, int(loadflag));
        SceneItems::placeInContainer(node, content);
        node->setX(p);
        // Keeps the tallest row met in the panels; lanes don't take part.
        _panelMaxNodeHeight = qMax(_panelMaxNodeHeight, height);
    }
    reloadContextsForNode(node, TaskNode::kContextPills, QStringLiteral("ALL"));
    // The node's y is not set here, only the running position moves on: a row 40 high at 100 puts
    // the next at 141, leaving a gap of 1.
    _nextNodeY += height + 1;
}

void AIActionMapWidget::restoreAfterBuild(const QString &uid, int scrollX, int scrollY, bool wasEditing)
{
    QQuickItem *node = uid.isEmpty() ? nullptr : nodeForUID(uid);
    // A uid without a node leaves nothing selected.
    if (_selectionModel)
        _selectionModel->clear();
    if (node) {
        invokeOnItem(node, TaskNode::kSelect, {false});
        const QModelIndex index = _model->indexForUID(uid);
        if (_selectionModel) {
            // Rows widens the selection to all columns of the row. As the selection was cleared
            // above, this row ends up the only one selected.
            const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
            _selectionModel->select(index, flags);
            _selectionModel->setCurrentIndex(index, flags);
        }
        // Sent even when there is no selection model.
        emit selectionChanged(index);
    }
    if (QQuickItem *scrollView = itemWithName(MapScrollView::kObject)) {
        // A direction is scrolled only if the map is larger than the view there: a map 600 wide in
        // a view of 800 keeps its x.
        if (scrollView->width() < _maxX)
            invokeOnItem(scrollView, MapScrollView::kMapSetX, {scrollX});
        if (scrollView->height() < _maxY)
            invokeOnItem(scrollView, MapScrollView::kMapSetY, {scrollY});
    }
    // Comes after the scrolling, so a selected row outside the old position still gets into view.
    if (node)
        ensureVisible(node);
    // Focus is taken before editing starts; the other way round it would be drawn away from the
    // editor.
    setFocus();
    if (node && wasEditing)
        edit();
}
