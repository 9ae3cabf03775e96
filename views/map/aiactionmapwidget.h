#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QLoggingCategory>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <QVector>

#include "data/tasks/kanbanlanes.h"
#include "data/tasks/listkind.h"
#include "data/tasks/taskcompletion.h"
#include "platform/dialogservice.h"
#include "views/map/board/cardreach.h"
#include "views/map/board/cardstack.h"
#include "views/map/diagram/diagramband.h"
#include "views/map/drag/dragover.h"
#include "views/map/drag/dragscrollstep.h"
#include "views/map/drag/drophandoffqueue.h"
#include "views/map/drag/selectiondrag.h"
#include "views/map/chrome/barlooks.h"
#include "views/map/chrome/filterbarchoice.h"
#include "views/map/chrome/interfacestyletables.h"
#include "views/map/chrome/taskareabackground.h"
#include "views/map/chrome/topbarreads.h"
#include "views/map/band/listband.h"
#include "views/map/library/librarylook.h"
#include "views/map/memberindexcache.h"
#include "views/map/nodescan.h"
#include "views/map/thumbnailsources.h"
#include "views/map/board/lanebands.h"
#include "views/map/panels/panelbands.h"
#include "views/map/items/sceneitems.h"
#include "views/map/scenerows.h"
#include "views/map/tasksearch.h"
#include "views/map/viewstyle.h"

#include <deque>
#include <functional>
#include <memory>

class AIActionDockContextMenuProxy;
class LongWork;
class RowHeight;
class QAction;
class QImage;
class QNetworkAccessManager;
class QNetworkReply;
struct RatingDialogAnswer;
struct TaskMoveOutcome;
class AICloudLoginInspectorHandler;
class AIProjectDockContextMenuProxy;
class ActionModel;
class CalendarBarList;
class KDGraphicsLineItem;
class KDPrivateCloudSyncController;
class KDWinSupport;
class LaneDragSlots;
class NodeLookupCache;
class ProjectListModel;
class BarOptionReads;
class QDropEvent;
class QItemSelectionModel;
class QMimeData;
class QMenu;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class UndoRedoObject;

// Document items and functions the controller looked for and did not find.
Q_DECLARE_LOGGING_CATEGORY(lcScene)

// The scene controller behind the task area (QtHandler in the documents):
// it turns the shown task model into node items of the current view style
// and drives the main container document by object names.
//
// Implementation by theme: construction, getters and small slots in
// aiactionmapwidget.cpp; model hand-over and reload dispatch in
// aiactionmapwidget_model.cpp; reaching the documents and asking questions
// in aiactionmapwidget_documents.cpp; view styles and scale in
// aiactionmapwidget_styles.cpp; scene set-up and reset in
// aiactionmapwidget_scene.cpp; node, line and preview items in
// items/aiactionmapwidget_nodes.cpp; node values in aiactionmapwidget_values.cpp.
//
// The task map build in aiactionmapwidget_build.cpp; map geometry in
// _geometry.cpp; node lookup and scrolling in _lookup.cpp; collapse, swipe
// and the window picture in _collapse.cpp; selection in _selection.cpp;
// held note edits in _notes.cpp; the task and library context menus in
// _menus.cpp.
//
// Node reloads in _reloads.cpp; context pills in _pills.cpp; field edits in
// _edits.cpp; keys in _keys.cpp; the task inspector side bar in
// _inspector.cpp.
//
// Item commands: new records in _create.cpp, completion in _complete.cpp,
// the Trash in _delete.cpp, moves in _move.cpp, project and context
// properties in _properties.cpp, templates in _templates.cpp, the project
// and context settings inspectors in _settingsinspectors.cpp.
//
// The dashboard in panels/_dashboard.cpp, its tiles and panel options in
// panels/_tiles.cpp, its completion charts in panels/_charts.cpp; the
// Eisenhower matrix in panels/_matrix.cpp; the bands of the panels and
// lanes in panels/_panelbands.cpp and board/_lanebands.cpp.
//
// Drag and drop, in drag/: sources and drop markers in _drag.cpp; the drag
// data of a multiple selection in _dragdata.cpp; moving tasks by drop in
// _drop.cpp; handing drops on to the list controller in _handoff.cpp;
// scrolling while a drag lingers at an edge in _dragscroll.cpp; drops on
// the filter bar's buttons in _sidebardrops.cpp. The drag over the area
// (DragOver), a selection's drag data (SelectionDrag) and the drops
// waiting to be handed on (DropHandOffQueue) keep their own state.
//
// Pickers and in-place editors, in pickers/: the picker lists, the
// action-bar and command pickers in _pickers.cpp; the tumbler lists and
// picked dates in _datepickers.cpp; the sort and filter pickers in
// _sortpickers.cpp; the selector models in _selectors.cpp; in-place editing
// and the text clipboard in _inplace.cpp.
//
// The bars, in chrome/: the top bar in _topbar.cpp; the ribbon, backstage
// and command buttons in _ribbon.cpp; the filter bar's lists, selection and
// counters in _filterbar.cpp; the bars' and the background's looks in
// _look.cpp; the shortcut help and tool tips in _help.cpp. The top bar's
// reads (TopBarReads), the filter bar's choice (FilterBarChoice), the bars'
// looks (BarLooks) and the background (TaskAreaBackground) keep their own
// state.
//
// The library side, in library/: the library sidebar in _library.cpp, the
// library dock in _dock.cpp, deleting projects and contexts in
// _libdelete.cpp; the sidebar's look in LibraryLook.
//
// Search and scope in _search.cpp; navigation in _navigation.cpp;
// unlocking protection levels in _unlock.cpp.
//
// The kanban board: its lanes, cards and layout in board/_kanban.cpp, the
// lane commands in board/_lanes.cpp, dragging cards and lanes in
// board/_kanbandrag.cpp.
//
// Attachments in _attachments.cpp, thumbnails in _thumbnails.cpp; the
// cloud's backlog and pickers in _cloud.cpp; what the main window
// controller reaches in _mainwindow.cpp; My Day, the
// status bar colour and the input method in _myday.cpp; the rating prompt
// in _rating.cpp. The names used on the documents are in documentnames.h.
class AIActionMapWidget : public QObject,
                          private ListBand::Scene,
                          private DiagramBand::Scene,
                          private PanelBands::Scene,
                          private LaneBands::Board
{
    Q_OBJECT

public:
    enum KD_GroupingStyles {
        KD_GroupingStyle_Ungrouped = 0,
        KD_GroupingStyle_ByProject = 1,
    };
    Q_ENUM(KD_GroupingStyles)

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;

    // --- life cycle (aiactionmapwidget.cpp, _scene.cpp) ---
    void initSceneView(QQmlEngine *engine, QObject *rootObject);
    void resetSceneView();
    void startupFinised();
    bool isStartingUp() const { return _startupPrepIsRunning; }
    // While set, a build makes one view's worth of rows at once, not two:
    // the start-up's first frame shows no more, and the margin follows in
    // the frames after it.
    void makeOneViewAtOnce(bool oneView)
    {
        m_listBand.setOneViewAtOnce(oneView);
        m_diagramBand.setOneViewAtOnce(oneView);
    }
    // A drop's reload, one view's worth at once (drag/aiactionmapwidget_drop.cpp).
    void reloadOneViewFirst();
    // Set by the scene set-up: the desktop is never a tiny screen.
    void setRunsOnTinyScreen(bool tiny) { _runsOnTinyScreen = tiny; }
    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller);
    // The process-wide global handler (kdGlobalsHandler) lives in the
    // application layer; the main window hands it over, or the scene set-up
    // takes the one already published on the engine.
    void setGlobalsHandler(QObject *handler) { _globalsHandler = handler; }
    QObject *globalsHandler() const { return _globalsHandler; }
    AICloudLoginInspectorHandler *cloudLoginHandler() const { return _cloudLoginHandler; }
    void changeDB(QSqlDatabase db);

    // --- shared state ---
    ActionModel *model() const;
    QItemSelectionModel *selectionModel() const;
    ViewStyle mapStyle() const { return _mapStyle; }
    // The project and context trees make a load they owe from start-up
    // when asked for (library/aiactionmapwidget_library.cpp).
    ProjectListModel *projectModel() const { return loadedTree(_projectModel); }
    ProjectListModel *focusModel() const { return _focusModel; }
    ProjectListModel *contextModel() const { return loadedTree(_contextModel); }
    int numberOfPreviewLines() const { return _numberOfPreviewLines; }
    void setNumberOfPreviewLines(int lines);
    ActionModel *activeModel() const;
    // Panel views: the selected panel's pair; _model and _selectionModel
    // otherwise (aiactionmapwidget_selection.cpp).
    ActionModel *modelForCurrentPanel() const;
    QItemSelectionModel *selectionModelForCurrentPanel() const;
    // The first panel whose isSelected is set; null for none.
    QQuickItem *currentPanel() const;
    QString currentPanelUID() const;
    ListKind currentPanelLoadFlag() const;
    void setMembershipState(int state) { _membershipState = state; }
    int membershipState() const { return _membershipState; }
    QString currentProjectUID() const { return _currentProjectUID; }
    ListKind currentProjectType() const { return _currentProjectType; }
    bool isReadOnly() const { return _readOnly; }
    QString rootNodeProjectUID() const;
    QStringList collapsedItems() const { return _collapsedItems; }
    int itemSortOrder() const { return m_itemSortOrder; }
    int aidFilter() const { return m_aidFilter; }
    bool reloadIsRunning() const { return _reloadIsRunning; }

    // --- the scene's items ---
    // The rows made: a list makes them near the view only; a diagram or
    // board still being made is finished first.
    QList<QQuickItem *> nodes() const { return madeNodes(); }
    // Every row of a list with its place, made or not.
    const SceneRows &rows() const { return m_listBand.plan(); }
    // Every card of a lane, or row of a quadrant or panel, with its place
    // in the content, made or not; null for none.
    const SceneRows *laneRows(const QString &laneUID) const;
    const SceneRows *panelRows(const QQuickItem *content) const;
    // Whether the nodes near a diagram's view are still to be made.
    bool buildIsPending() const
    {
        return isDiagram() && !m_listBand.plan().isEmpty() && !m_diagramBand.isComplete();
    }
    int rowsMadeSoFar() const { return m_listBand.madeCount(); }
    // Rows that took over an item another row let go, since the start.
    int rowsTakenOverSoFar() const { return m_listBand.takenOver(); }
    // Rows of earlier lists hidden and waiting to be freed in slices.
    int rowsLeftToFree() const { return m_items.leftToFree(); }
    // Hides the rows far from the view before each frame.
    // Frees every item of the scene now, the contexts they were made in
    // first, and the contexts of the chips anywhere in the container: the
    // owner of the engine calls it before the engine frees the window, which
    // would take items apart with their bindings still running.
    void retireScene();
    // At once where no shown window holds the scene; else once the window
    // has drawn its next frame.
    void afterNextFrame(const std::function<void()> &work);
    QQuickItem *lastMadeNode() const
    {
        const QList<QQuickItem *> made = madeNodes();
        return made.isEmpty() ? nullptr : made.last();
    }
    QList<QQuickItem *> connections() const { return _connectionmap; }
    QQuickItem *calendarPreviewItem() const { return _calendarPreviewItem; }
    QQuickItem *sceneRootItem() const { return _sceneRoot; }
    // The builders keep what they made here; the next reset takes it out.
    void appendNode(QQuickItem *node) { _nodemap.append(node); }
    // A line whose document could not be made is not kept.
    void appendConnection(QQuickItem *line)
    {
        if (line)
            _connectionmap.append(line);
    }
    void appendSwimLaneFrame(QQuickItem *lane) { _kanbanswimlanemap.append(lane); }
    void appendPanelFrame(QQuickItem *panel) { _dashboardframemap.append(panel); }
    void setCalendarPreviewItem(QQuickItem *preview) { _calendarPreviewItem = preview; }
    // The item of that object name: "mapLayoutItem" itself under the root
    // object, every other one under it; null (and a trace line) when absent.
    QQuickItem *itemWithName(const QString &name) const;
    // The same without tracing a miss, for parts that may not be loaded.
    QQuickItem *namedItem(const QString &name) const;
    // The dashboard settings inspector once its host's loader has made it.
    QQuickItem *dashboardInspector() const;

    // --- view styles and scale (aiactionmapwidget_styles.cpp) ---
    void setMapStyle(ViewStyle style, bool autoLoadPreviewSettings);
    void loadNodeStyleOptionsForMapStyle(ViewStyle style);
    int defaultNodeStyleForMapStyle(ViewStyle style) const;
    static double scaleForDashboardColumnStyle(int columnStyle);
    KD_GroupingStyles groupingStyle() const { return _groupingStyle; }
    void setGroupingStyle(KD_GroupingStyles style) { _groupingStyle = style; }
    void applyGroupingStyle(int style);
    double rememberedScaleForMapStyle(ViewStyle style) const;
    int dashboardColumnStyle() const { return _dashboardColumnStyle; }
    QString nodeDocument() const { return _nodeQML; }
    // The layout measures now in force.
    int itemWidth() const { return _itemWidth; }
    int itemHeight() const { return _itemHeight; }
    int itemSpacingX() const { return _itemSpacingX; }
    int itemSpacingY() const { return _itemSpacingY; }
    int listIndent() const { return _listIndent; }
    int listRowSpacing() const { return _listRowSpacing; }
    int wbsIndent() const { return _wbsIndent; }
    int wbsRowSpacing() const { return _wbsRowSpacing; }
    int laneWidth() const { return _laneWidth; }
    int laneSpacing() const { return _laneSpacing; }
    int laneInnerSpacing() const { return _laneInnerSpacing; }
    int laneCardInset() const { return _laneCardInset; }

    // --- scene items (items/aiactionmapwidget_nodes.cpp) ---
    QQuickItem *createMapNode(const QModelIndex &index, const QString &uid, const QString &projectUID,
                              const QString &type, const QString &title, int x, int y);
    void reuseMapNode(QQuickItem *node, const QModelIndex &index, const QString &uid, const QString &projectUID,
                      const QString &title, int x, int y);
    KDGraphicsLineItem *createMapConnection(int startX, int startY, int endX, int endY, int lineStyle);
    QQuickItem *createOSCalendarPreview(const QDateTime &start, const QDateTime &end);
    // While a build runs, node values answer their look-ups from cache.
    void beginBuildLookups();
    void endBuildLookups();

    // --- writes and questions (aiactionmapwidget_documents.cpp) ---
    // A task may be changed unless its own project is a read-only shared
    // project, whatever list shows it. Every write path asks this first.
    bool taskIsWritable(const QString &taskUID) const;
    // Seven texts in the dialog order; 0 cancel, 1 confirm, 2 help. A
    // question carries no badge.
    int askQuestion(const QString &title, const QString &text, const QString &informativeText,
                    const QString &detailedText, const QString &infoButton, const QString &cancelButton,
                    const QString &confirmButton, DialogBadge badge = DialogBadge::None) const;
    // True, after telling the user the field's hint, when text is blank.
    bool refusedAsBlank(const QString &text, const QString &title, const QString &hint) const;
    // An error or a warning with its reason and a Close button.
    void showWarning(const QString &title, const QString &text, const QString &reason) const;
    // A finished job, told with a Close button.
    void showDone(const QString &title, const QString &text, const QString &message) const;

    // --- reaching the documents (aiactionmapwidget_documents.cpp) ---
    // Invokes function on item when it has one of that name and argument
    // count; otherwise nothing happens. The result of a document function.
    QVariant invokeOnItem(QObject *item, const char *function, const QVariantList &args = {}) const;
    QVariant invokeOnItem(const QString &itemName, const char *function, const QVariantList &args = {}) const;
    // Sets a declared property; an undeclared one is left alone.
    void setOnItem(QObject *item, const char *property, const QVariant &value) const;
    void setOnItem(const QString &itemName, const char *property, const QVariant &value) const;
    // setOnItem for a value being loaded: a text, number or flag equal to
    // what the property holds is not written again. A fresh node holds
    // its defaults, and every text written costs a script string.
    void loadOnItem(QObject *item, const char *property, const QVariant &value) const;
    // QObject::property, with the declared ones found by remembered index.
    QVariant readOnItem(const QObject *item, const char *property) const;

    // --- node lookup (aiactionmapwidget_lookup.cpp) ---
    // Points are map coordinates; with adjustScrollViewDisplacement they are
    // viewport coordinates first moved by the scroll offset.
    QQuickItem *nodeAtPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeAbovePos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeBelowPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode = nullptr) const;
    QList<QQuickItem *> nodesBetween(QPoint topPos, QPoint bottomPos, bool adjustScrollViewDisplacement) const;
    QQuickItem *nodeForIndex(const QModelIndex &index, const QString &panelUID = QString(),
                             ListKind loadflag = ListKind::Project) const;
    QQuickItem *nodeForUID(const QString &uid) const;
    QModelIndex indexAt(QPoint pos) const;
    int leftMapInset() const;
    int topMapInset() const;

    // --- selection (aiactionmapwidget_selection.cpp) ---
    void selectIndex(const QModelIndex &index);
    void selectItem(QQuickItem *item);
    void selectItemByUID(const QString &uid, bool allowPanelChange);
    // The uids of the selected rows, the current one last.
    QStringList selectedUIDs() const;
    // Those rows of the shown model selected again, the last one current;
    // rows no longer shown are left out.
    void selectItemsByUID(const QStringList &uids);
    void selectAll();
    int selectionCount() const;
    QModelIndex currentIndex() const;
    QQuickItem *currentItem() const;
    QString currentUID() const;
    QString currentTitle() const;
    void focusItem(QQuickItem *item);
    void loadKanbanSwimLaneList();
    QStringList kanbanSwimLaneUIDs() const { return _kanbanSwimLaneUIDs; }
    QString lastSelectionUID() const { return _lastSelectionUID; }
    // The card of that uid in that lane; null when the board has none.
    QQuickItem *nodeInSwimLaneForUID(const QString &laneUID, const QString &uid) const;

    // --- the kanban board (board/aiactionmapwidget_kanban.cpp) ---
    // One lane item at x = left with its model and cards; null when the
    // lane document cannot be made.
    // firstViewTop: where the board's view will show the lane's content.
    QQuickItem *addKanbanSwimLane(const QString &swimLaneUID, int left);
    QList<QQuickItem *> swimLanes() const { return _kanbanswimlanemap; }
    QQuickItem *dragOverSwimLaneContent() const;
    QString kanbanDragNodeUID() const { return _kanbanDragNodeUID; }
    QString kanbanDragSwimLaneUID() const { return _kanbanDragSwimLaneUID; }

    // --- collapse and the window picture (aiactionmapwidget_collapse.cpp) ---
    // Saves a PNG picture of the window at filePath and opens it.
    void grabWindowToFile(const QString &filePath);
    // A picture a document grabbed, saved as a PNG file at filePath and
    // opened; false when Cancel or a failure left no file.
    Q_INVOKABLE bool _saveGrabbedPicture(const QImage &picture, const QString &filePath);
    // Where the window shows long work; without one it runs all the same.
    void setLongWork(LongWork *work);

    // --- context menus (aiactionmapwidget_menus.cpp) ---
    QMenu *contextMenu() const;
    // The screen point the kept menu opens at.
    QPoint contextMenuPosition() const { return {_contextMenuX, _contextMenuY}; }

    // --- drag and drop (drag/aiactionmapwidget_drag.cpp, _dragdata.cpp, _drop.cpp,
    // _handoff.cpp, _dragscroll.cpp) ---
    QPoint dragStartPosition() const { return m_dragOver.start(); }
    QPoint dragCurrentPosition() const { return m_dragOver.current(); }
    QQuickItem *dragNode() const;
    QQuickItem *mapDragSource() const;
    QQuickItem *dropTargetNode() const;
    // Hands a rebuilt drop of data (taken over) at pos on to the list
    // controller delayMs later, with its own overrides. Drops waiting at
    // the same time are handed on one by one, in the order they came.
    void queueDropHandOff(QMimeData *data, QPointF pos, Qt::DropActions actions, int delayMs,
                          const DropOverrides &overrides);
    int pendingDropHandOffs() const { return m_dropHandOffs.size(); }
    // Rebuilds asked for delay ms later (scheduleReload) that have not run yet.
    int scheduledReloads() const { return m_scheduledReloads; }
    // Counts the rebuilds asked for so far; a caller notes it before a write.
    int reloadTicket() const { return m_reloadTickets; }
    // A task the shown list's model has just taken in beside a row it
    // already had, written since ticket: its row joins the list's plan in
    // place, made only if the view reaches it, and the rebuilds asked for
    // since ticket are dropped. False, nothing changed, where the list must
    // be rebuilt instead.
    bool insertNewRowInPlace(const QModelIndex &index, int ticket);
    // The object whose Outlook selection drops on library rows read.
    void setWinSupport(KDWinSupport *winSupport) { _winSupport = winSupport; }
    // Where the mouse cursor is on the screen; tests set their own.
    void setCursorPositionSource(std::function<QPoint()> source) { m_cursorPosition = std::move(source); }

    // --- held note edits (aiactionmapwidget_notes.cpp) ---
    bool taskNoteIsHeld() const { return _cachedCommentPending; }
    bool listNoteIsHeld() const { return _cachedListCommentPending; }

    // --- dashboard, tiles, charts and matrix (panels/_dashboard.cpp,
    // _tiles.cpp, _charts.cpp, _matrix.cpp) ---
    // One panel or quadrant; null when its document cannot be made.
    QQuickItem *addDashboardPanel(const QString &paneluid, int top);
    QQuickItem *addMatrixPanel(const QString &paneluid, ListKind loadflag, int top);
    void adjustMatrixPanelSize(int width, int height);
    static QString eisenhowerQuadrantLabel(ListKind loadflag);
    // The settings are the authority; the tile list is a working copy.
    void loadDashboardTilesFromSettings();
    void saveDashboardTilesToSettings();
    QStringList dashboardTiles() const { return _dashboardTiles; }
    QList<QQuickItem *> panels() const { return _dashboardframemap; }
    int mapMaxY() const { return _maxY; }

    // --- pickers (pickers/aiactionmapwidget_pickers.cpp) ---
    // Always false: the task inspector asks, no picker answers.
    Q_INVOKABLE bool isAnyPickerVisible(QObject *except) const;
    Q_INVOKABLE bool isAnyPickerVisible() const;

    // --- what the main window reaches (aiactionmapwidget_mainwindow.cpp) ---
    // The list the current task model shows; empty without a model.
    QString currentListUID() const;
    // Open tasks of a library row, as its counter shows them.
    int projectCounterForUID(const QString &uid) const;
    // The counts the project and context trees held back at start-up.
    void countHeldBackLibraryRows();
    // The loads the three library trees held back at start-up.
    void loadHeldBackLibraryRows();
    // The held-back load of the tree the library shows; the other trees
    // wait for the first frame or their first use. A hidden dock shows
    // none: its tree waits for the first frame or the dock's showing.
    void loadHeldBackShownLibraryRows();
    // Over a plain wallpaper the blur shows the wallpaper's own colour: the
    // start-up's first frame leaves the glass's captures and blur passes
    // out, and the blur shows from the next frame. A wallpaper image or
    // gradient keeps it in every frame.
    void holdBackGlassForFirstFrame(bool holdBack);
    // The start-up builds its first list before its window shows, so the
    // slices of rows to free cannot wait for the window's next
    // frame: they wait until the main window reports its first frame.
    void holdBackSlicesForFirstFrame(bool holdBack);
    // The deck's rows below its view wait for the first frame too.
    void holdBackDeckRowsForFirstFrame(bool holdBack);
    // So do the container's panels: a page the cloud panels are asked to
    // show until then is kept, the last one of each, and shown when the
    // hold ends.
    void holdBackPanelPagesForFirstFrame(bool holdBack);
    // The property "selectedUID" of the library sidebar; empty without it.
    QString selectedLibraryUID() const;
    // The library's load options and orders for the next reload, and the
    // reloads of one row or (empty uid) the whole project or context tree.
    void presetProjectLoadOptions(bool showPausedProjects, bool showCanceledProjects, bool showCompletedProjects);
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);
    // The project, context and focus trees of the library.
    void reloadLibrary();
    // Recounts one row of the project and focus trees, or of the context tree.
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    // The library deck's tab: 0 focus, 1 projects, 2 contexts; its type "C"
    // for the context tab, else "P". Until a deck that tells its tab is
    // shown, the tab last chosen stands in for it.
    int selectedLibraryTab() const;
    QString selectedLibraryTabType() const;
    Q_INVOKABLE void selectLibraryTab(int tab);
    int libraryUIStyle() const { return m_libraryLook.style(); }
    QSize libraryUISize() const { return m_libraryLook.size(); }
    // The task area's background (chrome/aiactionmapwidget_look.cpp): the colour
    // and wallpaper title last given, and the bar style loads of the last
    // round in their order.
    QColor backgroundColor() const { return m_background.colour(); }
    QString backgroundImageName() const { return m_background.wallpaperName(); }
    int backgroundStyle() const { return int(m_background.kind()); }
    void setBackgroundColor(const QColor &color);
    void setBackgroundGradient(const QColor &top, const QColor &bottom);
    void setBackgroundImage(const QString &imagePath, bool repeats);
    void setBackgroundFromIntegratedImage(const QString &name);
    QStringList barStyleLoads() const { return m_barLooks.loads(); }
    bool topBarDarkStyle() const { return m_barLooks.topBarDark; }
    int nodeUIStyle() const { return _nodeUIStyle; }
    int textColorStyle() const { return _textColorStyle; }
    int colorMarkerStyle() const { return _colorMarkerStyle; }
    // The backstage's settings pages at a section, 1 ms later; the section
    // is remembered.
    Q_INVOKABLE void showPreferences(const QString &section = QString());
    void hidePreferences();
    QString preferencesSection() const { return _showPreferencesSection; }
    void hideProjectFromTemplatePicker();
    // Opens the folder in the file manager.
    void revealFolder(const QString &path);

    // --- node reloads (aiactionmapwidget_reloads.cpp) ---
    void reloadRootNode();

    // --- context pills (aiactionmapwidget_pills.cpp) ---
    // Empties the container of that name under item and fills it with one
    // pill per assignment of the task (forTask) or project; the count.
    int reloadContextsForNode(QQuickItem *item, const QString &uid, const QString &containerName,
                              const QString &roleFilter, bool forTask, bool editable);

    // --- field edits (aiactionmapwidget_edits.cpp) ---
    // The shown list's totals in the top bar.
    void setDuration(const QString &duration);
    void setProgress(int progresspercent);
    QString projectDurationText() const { return _projectDurationText; }
    int projectProgress() const { return _projectProgress; }

    // --- keyboard (aiactionmapwidget_keys.cpp) ---
    // Positions in the node list; breakIndex -1 before a wrap.
    int indexOfPrevTaskInNodemap(int index, int breakIndex = -1) const;
    int indexOfNextTaskInNodemap(int index, int breakIndex = -1) const;
    // The row a toggle of its check box waits with.
    QModelIndex toggleCompletedIndex() const { return _toggleCompletedIndex; }

    // --- in-place editing and text (pickers/aiactionmapwidget_inplace.cpp) ---
    bool isEditing() const;
    bool hasSelectedText() const;
    QString selectedText() const;

    // --- the task inspector (aiactionmapwidget_inspector.cpp) ---
    void initInspector();

    // --- what the list controller reaches ---
    // The action-bar buttons the controller checks and enables
    // (chrome/aiactionmapwidget_ribbon.cpp); a value outside them names no item.
    enum AIActionBarButton {
        addButton = 0,
        quickAddButton = 1,
        deleteButton = 2,
        showCompletedToggleButton = 3,
        authorizeButton = 4,
        uiStylePickerButton = 5,
    };
    static QString objectNameForActionBarButton(AIActionBarButton button);
    void setChecked(AIActionBarButton button, bool checked = true);
    void setEnabled(AIActionBarButton button, bool enabled = true);
    QObject *actionBarButton(AIActionBarButton button);
    void setAIDFilter(int bits) { m_aidFilter = bits; }
    // The top bar above the task area (chrome/aiactionmapwidget_topbar.cpp).
    void setProjectJoinedAsManager(bool manager);
    // The top bar's bottom edge, 0 without it; the part of it that
    // collapses while the task area scrolls, 0 unless it collapses.
    int _topBarBottom() const;
    int _topBarCollapsibleOffset() const;
    // forBuild: a build of the shown model takes the values the list
    // controller read for it just before (keepTopBarReadsFor), if any.
    void initTopBar(bool forBuild = false);
    void keepTopBarReadsFor(const ActionModel *model);
    void updateTopViewTotals();

    // --- the filter bar (chrome/aiactionmapwidget_filterbar.cpp) ---
    // The sort order the sort picker shows; the top bar is told too.
    void setItemSortOrder(int order);
    CalendarBarList *calendarBarList() const { return _calendarBarList; }
    CalendarBarList *durationBarList() const { return _durationBarList; }
    // The button the filter bar shows as picked; -1 without the bar.
    int pickerbarSelection() const;
    QString pickerbarCalendarDTS() const { return m_filterBarChoice.dayText(); }
    int reviewPreSelection() const { return m_filterBarChoice.periodRow(); }
    int reviewByDurationPreSelection() const { return m_filterBarChoice.durationRow(); }
    void setPickerbarSelection(int selection);
    void setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter);
    void setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter);
    void setPickerbarExpanded(bool expanded);
    Q_INVOKABLE QDateTime getStartDateTimeForDayPickerSelection() const;
    Q_INVOKABLE QDateTime getEndDateTimeForDayPickerSelection() const;
    Q_INVOKABLE int getStartDurationForDurationPickerSelection() const;
    Q_INVOKABLE int getEndDurationForDurationPickerSelection() const;
    // The end of the picked period at 09:00; invalid without one.
    QDateTime getDefaultDateTimeForDayPickerSelection() const;
    // The end of the picked duration button in minutes; "0" without one.
    QString getDurationStringForDurationPickerSelection() const;
    // The shown list's date span as text: one date, or "from - till".
    Q_INVOKABLE QString hrtextForDayPickerSelection() const;
    // The picked duration in minutes followed by " Mins".
    Q_INVOKABLE QString hrtextForDurationPickerSelection() const;

    // --- search and scope (aiactionmapwidget_search.cpp) ---
    // The search field's text and the top bar's filter options; -1 is no
    // filter, also while the bar or its switch is missing.
    QString searchText() const;
    QString searchFieldObjectName() const;
    QString searchFieldRibbonObjectName() const;
    int searchFilterForCompleted() const;
    int searchFilterForEisenhower() const;
    int searchFilterForReviewDate() const;
    int searchFilterLimitRows() const;
    QMap<QString, int> searchFilters() const;
    // Values read from the top bar for the search options so far.
    int searchOptionBarReads() const;
    // The bottom of the scope bar while it shows, else 0.
    int _scopeBarBottom() const;
    QString projectFilterUID(int index) const { return _projectFilterUIDs.value(index); }
    QString contextFilterUID(int index) const { return _contextFilterUIDs.value(index); }
    Q_INVOKABLE QStringList currentViewProjectNameList();
    Q_INVOKABLE QStringList currentViewContextNameList();


    // --- item commands: creating (_create.cpp), completing and reopening
    // (_complete.cpp) ---
    Q_INVOKABLE void addSubtaskForTask(const QString &projectUID, const QString &super_uid, const QString &title);
    Q_INVOKABLE void completeItem(const QString &itemUID, bool autoCompleteSubs);
    Q_INVOKABLE void completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs = false);
    Q_INVOKABLE void uncompleteItem(const QString &itemUID, bool autoUncompleteSupers);
    Q_INVOKABLE void uncompleteItemAtIndex(const QModelIndex &itemindex);
    // Invalidates the tasks' projects and contexts and refreshes their rows.
    void completeStateChangedForTasks(const QStringList &taskUIDs);
    // Deleting and restoring (_delete.cpp).
    Q_INVOKABLE void deleteItem(const QString &uid);
    Q_INVOKABLE void deleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void undeleteItem(const QString &uid);
    QStringList getUIDListForSelection() const;
    Q_INVOKABLE void clearSortingForAll();
    // The inspector that is open: 1 project, 2 context, else none.
    void reloadValuesForCurrentSettingsInspector();
    int projectSettingsInspectorY() const;
    Q_INVOKABLE void clearSortingForCurrentProject();

    Q_INVOKABLE void closingWindow();
    Q_INVOKABLE int currentFilterSelector() const { return _currentFilterSelector; }
    Q_INVOKABLE int currentFilterIndex() const { return _currentFilterIndex; }
    Q_INVOKABLE QQuickItem *sceneRoot() const { return _sceneRoot; }
    Q_INVOKABLE QString uiTheme() const { return QString(); }
    Q_INVOKABLE QString platform() const { return QStringLiteral("windows"); }
    Q_INVOKABLE int uiFeatureRenderStyle() const { return 1; }
    Q_INVOKABLE int pickerButtonRadius() const { return 0; }

    // --- the drag data of a multiple selection (drag/aiactionmapwidget_dragdata.cpp) ---
    Q_INVOKABLE void prepareMultiSelectionDrag();
    Q_INVOKABLE QStringList multiSelectionDragKeys();
    Q_INVOKABLE QVariantMap multiSelectionDragData();
    Q_INVOKABLE int multiSelectionDragSupportedActions();
    Q_INVOKABLE int multiSelectionDragPreferredAction();
    Q_INVOKABLE void clearMultiSelectionDrag();
    // One outline level of the list in interface units: where a drop
    // below a row of an outline starts.
    Q_INVOKABLE int treeItemSpacingX() const;

    // --- unlocking protection levels (aiactionmapwidget_unlock.cpp) ---
    // Empty when the password opens a level, else the message to show.
    Q_INVOKABLE QString authorizeButtonPressed(const QString &password);
    Q_INVOKABLE void deauthorizeButtonPressed();
    Q_INVOKABLE int libraryAuthenticationLevel() const { return _libraryAuthenticationLevel; }
    // The library trees take the level 50 ms later.
    void setLibraryAuthenticationLevel(int level);

    // --- the top bar's history buttons (aiactionmapwidget_navigation.cpp) ---
    void setPrevHistoryCount(int count);
    void setNextHistoryCount(int count);
    int prevHistoryCount() const;
    int nextHistoryCount() const;

public slots:
    // --- drag sources and drop markers (drag/aiactionmapwidget_drag.cpp) ---
    void initMapDragSource(QQuickItem *dragNode);
    void startQMLDrag();
    void setInDragModeForContainer(bool inDragOperation);
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void initDropTargetMarker(int x, int y);
    void updateDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void updateDropTargetMarker(int x, int y);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeDropTargetMarker();
    void removeMapDropTargetMarker();
    // The developer overlays of the documents stay hidden in this program.
    bool featureCheckDebugMode() const { return false; }
    // A segment of ActionModel, or -1 for a point above the row or no node.
    int getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const;
    void updateDragNode(int x, int y, QQuickItem *dragNode);

    // --- moving tasks by drop (drag/aiactionmapwidget_drop.cpp) ---
    void dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                       const QString &projectUID = QString(), int modelType = 1);
    void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                     const QString &projectUID = QString(), int modelType = 1);
    void dropNodeAt(QQuickItem *node, int x, int y, bool adjustNodeDelta = true);
    void dropNodeOnNode(QQuickItem *node, const QString &droponuid, const QString &droponprojectuid);
    void dropProjectOnMap(int x, int y, const QString &uri);
    // Rows of the affected model again, then the scene by timer.
    void reloadAfterDrag();

    // --- drops handed on to the list controller (drag/aiactionmapwidget_handoff.cpp) ---
    void dropContextOnMap(int x, int y, const QString &uri);
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname = QString(),
                      const QString &projectUID = QString(), int modelType = 1, const QString &comment = QString());
    void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                               const QString &encodedurls, const QString &projectUID = QString(), int modelType = 1);
    void dropOutlookMailOnMap(int x, int y, const QString &projectUID = QString(), int modelType = 1);
    void dropKDCALOnMap(int x, int y, const QString &uri, const QString &urlname,
                        const QString &projectUID = QString(), int modelType = 1);
    void processLastDropEvent();

    // --- scrolling during a drag (drag/aiactionmapwidget_dragscroll.cpp) ---
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode = nullptr, bool adjustX = true,
                           bool adjustY = true, bool useRelativePositionInMap = true);
    void dragScrollTreeTrigger();

    // --- model hand-over and reloads (aiactionmapwidget_model.cpp) ---
    void setModel(ActionModel *model, bool restore = false);
    void reloadFromModel(ActionModel *model, bool restore = false);
    void reload(bool restore = true);
    void reloadAndFocusDocument();
    void _reloadFromModel();
    void _requestReload();
    void prepareModelChange();
    void layoutChanged();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // The model built its rows anew: the nodes' indexes name rows that are
    // gone until the rebuild the model asks for, and read as none.
    void forgetNodeIndexes();
    void viewStyleChanged();
    void update(const QModelIndex &index);
    void update();
    // update(index) for many rows, with one edit check for them all.
    void updateRows(const QModelIndexList &rows);
    void dbConnectionDidChange();
    void _dbConnectionDidChange();
    void setReadOnly(bool readOnly);
    void setContextMenuProxy(AIActionDockContextMenuProxy *proxy) { _contextMenuProxy = proxy; }
    void setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy) { _libraryContextMenuProxy = proxy; }

    // --- the builders: the task map (aiactionmapwidget_build.cpp), the
    // dashboard, the matrix and the kanban board (_kanban.cpp) ---
    void reloadTaskmap(bool restore = true, const QString &selectUIDAfterReload = QString());
    void reloadDashboard();
    void reloadKanbanBoard(bool restore = true);
    void reloadEisenhowerMatrix(bool restore = true);
    void setupFlickableForList();
    void setupFlickableForMap();
    void setupFlickableForDashboard();
    void setupFlickableForMatrix();
    void setupFlickableForKanbanBoard();
    void lockScrollInList();
    void unlockScrollInList();

    // --- map geometry (aiactionmapwidget_geometry.cpp) ---
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust = false, bool forceYAdjust = false);
    void mapSizeChanged(int maxXOverride = -1, int maxYOverride = -1);
    void _adjustMapSizeToMax();
    void adjustNodemapToWidth(int width = -1);
    void adjustNodeToWidth(QQuickItem *nod, int width = -1);
    void adjustNodemapByImplicitHeight();
    void scrollBarMoved(int value = 0);
    void addPinchAction(int pinchCenterX, int pinchCenterY);

    // --- node lookup and scrolling (aiactionmapwidget_lookup.cpp) ---
    void centerOn(int x, int y);
    void cornerOn(int x, int y);
    void ensureVisible(QQuickItem *node);
    // The list's top left, the top bar's collapsible area open.
    void scrollToTopCorner();
    QPoint adjustPointByScrollPosition(QPoint pos) const;

    // --- collapse, swipe state and the window picture (_collapse.cpp) ---
    void collapseItem(const QString &uid, const QString &projectuid);
    void expandItem(const QString &uid, const QString &projectuid);
    void itemsCollapseAll();
    void itemsCollapseRecentlyCompleted();
    void itemsCollapseReset();
    void endSwipeForAllNodes(QQuickItem *except);
    void hideAccessoryButtons();
    void _grabToFileCompleted(const QString &filePath);

    // --- selection (aiactionmapwidget_selection.cpp) ---
    // modifiers -1: the keyboard's modifiers at the time of the call.
    void changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                const QString &panelUID = QString(), QQuickItem *panelItem = nullptr);
    void deselectAll(const QString &ignoreUID = QString());
    void clearSelection();
    void clearFocus();
    void syncDisplayWithSelectionModel();
    void _syncDisplayWithSelectionModel();
    void selectionWillChange();
    void currentListNeedsRecount();
    void setFocus(int reason = 0);

    // --- context menus (aiactionmapwidget_menus.cpp) ---
    // The menu is built now and shown 1 ms later, modally, its top-left
    // corner at the pointer's place at the request (the press points the
    // documents pass are not needed); it is deleted once it closes.
    void showContextMenu(int x, int y, int nodeX, int nodeY, const QModelIndex &contextMenuTarget);
    void showContextMenu(int x, int y, int nodeX, int nodeY);
    void _showContextMenu();
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);
    void hideContextMenu();
    QMenu *createLibraryContextMenuForUID(const QString &uid);
    void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid);

    // --- held note edits (aiactionmapwidget_notes.cpp) ---
    void cachedCommentChangedByIndex(const QModelIndex &index, const QString &newValue);
    void cachedProjectCommentChanged(const QString &projectuid, const QString &newValue);
    void cachedContextCommentChanged(const QString &contextuid, const QString &newValue);
    void saveCachedUpdate();
    void clearCommentForItem(const QString &uid);
    void _clearCommentForItem();
    void clearCommentForProjectOrContext(const QString &projectUID);
    void _clearCommentForProjectOrContext();

    // --- view styles and scale (aiactionmapwidget_styles.cpp) ---
    void setScaleFactor(double factor, bool setNeedsReload = false);
    double scaleFactor() const { return _scaleFactor; }
    double pixelScaleFactor() const { return m_pixelScaleFactor; }
    void viewAsList(double scale = -1.0);
    void viewAsMindMap(double scale = -1.0);
    void viewAsWBS(double scale = -1.0);
    void viewAsKanban(double scale = -1.0);
    void viewAsEisenhower(double scale = -1.0);
    void viewAsGantt(double scale = -1.0);

    // --- node values (aiactionmapwidget_values.cpp) ---
    void loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                          bool loadInspector = false);

    // --- small answers and the window ---
    int rootObjectWidth() const;
    void uiStyleSelectionChanged(int style);
    void repaint();
    QString getShortVersionString() const;
    // The product and its major version, "Tollibar:Me 4".
    QString getFullAppName() const;
    // The application name and its whole version, "TollibarMe 4.9.54.0".
    QString getFullVersionString() const;
    // The colour of the about panel's band.
    QString getAppSignatureColorCode() const;

    // --- cloud log-in pickers ---
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void cloudLoginPickerShowPage(const QString &page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(const QString &email, bool activate);
    void cloudSharePickerShowPage(const QString &page);

    // --- node reloads (aiactionmapwidget_reloads.cpp) ---
    void reloadNode(const QModelIndex &index);
    void reloadNode(const QString &uid);
    void reloadTask(const QString &uid);
    void reloadNodeAfterExternalValueChange(const QString &uid);
    void reloadProject(const QString &uid = QString());
    void reloadContext(const QString &uid = QString());
    void reloadFocus(const QString &uid = QString());
    void reloadContextCountForContextUIDList(const QStringList &uids);

    // --- field edits (aiactionmapwidget_edits.cpp) ---
    void dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                            const QString &newValue);
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject);
    void repeatStringChanged(const QString &repeatString);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void selectedItemAIDChanged(int aid);
    void selectedItemPriorityChanged(int priority);
    void selectedItemDurationChanged(int minutes);
    void selectedItemProgressChanged(int progress);
    void selectedItemProtectionLevelChanged(int level);
    void setFlagForItem(const QModelIndex &updateIndex, int flag);
    void setImportantForItem(const QModelIndex &updateIndex, bool important);
    void setUrgentForItem(const QModelIndex &updateIndex, bool urgent);
    void projectAssignmentChanged(const QString &uid);
    void contextAssignmentChanged(const QString &uid);
    void contextAssignmentForCurrentProjectChanged(const QString &contextType);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType, const QString &itemUID);
    void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType, const QString &itemUID);

    // --- keyboard (aiactionmapwidget_keys.cpp) ---
    void keysUpPressed(bool shiftModifier, bool altModifier);
    void keysUpPressed(bool shiftModifier);
    void keysUpPressed();
    void keysDownPressed(bool shiftModifier, bool altModifier);
    void keysDownPressed(bool shiftModifier);
    void keysDownPressed();
    void keysCollapsePressed();
    void keysExpandPressed();
    void keysDeletePressed();
    void keysEditPressed();
    void keysSelectAll();
    void keysToggleCompletedPressed();
    void keysToggleQuickLook();
    void keysEscapePressed();
    // Select the list's first or last task alone, as Down or Up does with
    // nothing selected.
    void keysHomePressed();
    void keysEndPressed();
    void regularKeyPressed(const QString &text);
    int itemDoubleClickDefaultBehaviour() const;
    void toggleCompletedForIndex(const QModelIndex &itemindex);

    // --- in-place editing and text (pickers/aiactionmapwidget_inplace.cpp) ---
    void edit();
    void _startEditCurrentItem();
    void editCurrentProject();
    void _startEditCurrentProject();
    // The in-place rename of the library row of that uid, selected or not.
    void editLibraryRow(const QString &uid);
    void _startEditLibraryRow();
    bool makeEditable(const QModelIndex &index);
    void endEdit(bool success);
    void endMenuGridEdit(bool success);
    void editInspectorTitle();
    void _editInspectorTitle();
    void copySelectedText();
    void cutSelectedText();
    void pasteText();
    void copyTextToClipboard(const QString &text);
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    void undoText();
    void redoText();
    void selectAllText();

    // --- the task inspector (aiactionmapwidget_inspector.cpp) ---
    int onStartupShowTaskInspectorStyle() const;
    bool autoshowTaskInspector() const;
    bool autohideTaskInspector() const;
    void showTaskInspector();
    void hideTaskInspector();
    void toggleTaskInspector();
    bool isInspectorExpanded() const;
    void inspectorStatusChanged(bool display);
    void loadInspectorValues();
    // The side bar's share button: the current task goes out by mail.
    void qmlShareCurrentTaskButtonPressed();
    void showCommentInspectorForItem(const QString &uid);
    void _showCommentInspectorForItem();
    void showCommentInspectorForProject(const QString &uid);
    void showCommentInspectorForContext(const QString &uid);

    // --- tool tips, help and the point menus (chrome/aiactionmapwidget_help.cpp,
    // _menus.cpp) ---
    void showToolTip(const QString &text, int x, int y);
    void showHeaderToolTip(int x, int y, const QString &text);
    void showProjectInspectorToolTip(int x, int y, const QString &text);
    void hideToolTip();
    // Run at once; the entry chosen, null when dismissed.
    QAction *showContextMenu(QPoint pnt, bool actionWheelClicked);
    QAction *showContextMenu(QPoint pnt);

    // --- My Day and the input method (aiactionmapwidget_myday.cpp) ---
    void toggleMyDayPanel();
    void viewMyDayPanel();
    void hideMyDayPanel();
    void _toggleMyDayPanel();
    void _viewMyDayPanel();
    void _hideMyDayPanel();
    void showInputMethod();
    void hideInputMethod();
    // A calendar entry's double click: the calendar program opens at the
    // current time, as My Day's does; the event itself is not looked up.
    void showEventInCalendar(const QString &itemIdentifier);

    // --- cloud status and sharing (aiactionmapwidget_cloud.cpp) ---
    void privateCloudSyncStatusUpdated(int pull, int push);
    void privateCloudSyncStarted();
    void _privateCloudSyncStatusUpdate();
    void privateCloudSyncCompleted();
    void reloadCloudSyncStatus();
    void setCloudStatus(int status);
    int cloudStatus() const { return _cloudStatus; }
    void cloudShareOrLogin();
    void showShareOnCloudPicker();
    QStringList manageCloudPickerList() const;
    int manageCloudPickerSelection() const { return -1; }
    void manageCloudPickerSelectionChanged(int index);
    void manageCloudOpenInWebPage(const QString &email);
    void manageCloudOpenInWebPage();
    void manageCloudResetSync();

    // --- attachments (aiactionmapwidget_attachments.cpp) and thumbnails
    // (_thumbnails.cpp) ---
    QList<QObject *> attachmentModel(const QString &uid);
    QList<QObject *> addAttachmentActionPickerList();
    int addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID);
    QList<QObject *> attachmentOptionsActionPickerList(const QString &attachmentUID);
    int attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID);
    void openAttachment(const QString &uid);
    void openExternalViewerForAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void saveAllAttachments();
    void openUrl(const QString &url);
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToCurrentItem();
    void addAttachmentToSelection();
    void _addAttachmentOnDesktopToItem(const QString &uid);
    void _addAttachmentWithPathToItem(const QString &filename, const QString &uid);
    void _addAttachmentOnMobileToItem(const QString &uid);
    void addWebLinkToItem(const QString &uid);
    void _addWebLinkToItem();
    void goToAttachmentForItem(const QString &uid);
    void removeAttachment(const QString &uid);
    void _removeAttachment();
    QStringList getAttachmentListForSelection();
    void saveAttachmentsForSelection();
    void _saveAttachmentsForSelectionOnDesktop();
    void _saveAttachmentsForSelectionWithPath(const QString &dir);
    void _saveAttachmentsForSelectionOnMobile();
    void revealTemplateFolder();
    void setAttachmentAsThumbnailForCurrentTask(const QString &uid);
    void _setAttachmentAsThumbnailForCurrentTask();
    // The page view's one answer: its picture (an image) or, when the
    // attempt ended without one, nothing.
    void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID, const QVariant &thumbnail,
                                                             const QVariant &item);
    void setThumbnailForCurrentTask(const QImage &thumbnail);
    void loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &taskUID);

    // --- the rating prompt (aiactionmapwidget_rating.cpp) ---
    bool featureCheckForRateMe() const;
    void disableRateMeForCurrentVersion();
    void clearRatingData();
    void rateCurrentVersion(int rating);
    void _rateCurrentVersion();
    void _rateMeOnAppStore();
    void _updateRatingData();
    void _replyRatingRequestFinished(QNetworkReply *pReply);
    bool processRatingForkOnAppStore(int rating) const
    {
        Q_UNUSED(rating)
        return false;
    }
    bool processRatingLinkAppStore() const { return false; }

    // --- interface styles (chrome/aiactionmapwidget_look.cpp) ---
    // Each bar loader reads its setting anew; a value outside 1 to 5 takes
    // the bar's automatic values, which stay 0.
    void loadActionBarUIStyle();
    void loadActionBarUIBackgroundStyle();
    void loadFilterBarUIStyle();
    void loadFilterBarUIBackgroundStyle();
    void loadInspectorUIStyle();
    void loadInspectorUIBackgroundStyle();
    void loadTopBarUIStyle();
    void loadTopBarUIBackgroundStyle();
    void loadNodeUIStyle(ViewStyle mapStyle);
    int inspectorUiStyle() const { return m_barLooks.inspector.dark; }
    int inspectorUiBackgroundStyle() const { return m_barLooks.inspector.background; }
    int filterBarUiStyle() const { return m_barLooks.filterBar.dark; }
    int filterBarUiBackgroundStyle() const { return m_barLooks.filterBar.background; }
    int topBarUiStyle() const { return m_barLooks.topBar.dark; }
    int topBarUiBackgroundStyle() const { return m_barLooks.topBar.background; }
    int actionBarUiStyle() const { return m_barLooks.actionBar.dark; }
    int actionBarUiBackgroundStyle() const { return m_barLooks.actionBar.background; }
    bool featureCheckInPlacePickerEnabled() const;

    // --- dashboard, tiles, charts and matrix ---
    void selectPanel(const QString &paneluid, ListKind loadflag = ListKind::Project);
    void adjustDashboardPanelSize(int lineHeight);
    void setDashboardPreviewItems(int items);
    void refreshItemOnDashboards(const QString &itemUID);
    void refeshCurrentItemOnDashboards();
    void loadProjectDashboardMenuFromSettings();
    void setProjectDashboard(const QString &uid, bool show);
    void toggleProjectDashboard(int order);
    void addProjectToDashboard(const QString &uid, int index = 0);
    void removeProjectFromDashboard(const QString &uid);
    void moveDashboardProjectUp(const QString &uid);
    void moveDashboardProjectDown(const QString &uid);
    bool dashboardContainsProject(const QString &uid) const;
    void dashboardShowOptionsForPanel(const QString &uid);
    void _dashboardShowOptionsForPanel();
    QList<QObject *> dashboardShowOptionsForPanelPickerList(const QString &uid);
    void dashboardShowOptionsForPanelPickerSelectionChanged(const QString &action, const QString &panelUID);

    // --- pickers (pickers/aiactionmapwidget_pickers.cpp) ---
    // Entries are made anew for each call, without a parent: the document
    // that asked owns them.
    void closeAllPickers(QObject *except, bool includeContextMenu);
    void closeAllPickers(QObject *except);
    void closeAllPickers();
    QList<QObject *> actionBarShowOptionsForSelection(const QString &type, const QString &uid);
    void actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid);
    QList<QObject *> actionBarViewStylesForSelection();
    void actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid);
    QList<QObject *> actionBarGroupingStylesForSelection();
    void actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid);
    QList<QObject *> actionBarColumnStylesForSelection();
    void actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid);
    QList<QObject *> actionBarViewFilterForSelection();
    void actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid);
    QList<QObject *> actionBarViewScalesForSelection();
    void actionBarViewScalesForSelectionChanged(const QString &action);
    QList<QObject *> taskAutomateActionList();

    // --- the kanban board (board/aiactionmapwidget_kanban.cpp) ---
    void updateKanbanSwimLaneNavigation();
    void setKanbanModelInvalidated();
    // Stacks the cards of a lane's content item; during a drag the dragged
    // card keeps no place and the lane under the pointer (board
    // coordinates) opens a gap for it.
    void layoutKanbanSwimLaneForNodeInContainer(QQuickItem *container, QQuickItem *itemView = nullptr,
                                                bool inDragOperation = false, int dragX = 0, int dragY = 0);
    QQuickItem *kanbanSwimLaneAtPos(int x, int y) const;
    QQuickItem *kanbanSwimLaneForSwimLaneUID(const QString &swimLaneUID) const;
    QPoint kanbanSwimLaneBottomCenterPos(const QString &swimLaneUID) const;
    int kanbanSwimLaneSnapXForSwipeX(int swipeX, int direction, int adjustToViewportWidth);
    void kanbanSwimLanesLockInteractive();
    void kanbanSwimLanesUnlockInteractive();
    int colorIdForSwimLane(const QString &swimLaneUID, const QString &projectUID = QString()) const;

    // --- lane commands (aiactionmapwidget_lanes.cpp) ---
    void createKanbanSwimLane(const QString &swimLaneTitle, const QString &projectUID = QString(),
                              QQuickItem *addItem = nullptr, bool autoEdit = false);
    void renameKanbanSwimLane(const QString &swimLaneUID, const QString &swimLaneTitle);
    void editKanbanSwimLaneLabel(const QString &swimLaneUID, const QString &projectUID = QString());
    void _editKanbanSwimLaneLabel();
    void removeKanbanSwimLane(const QString &swimLaneUID, const QString &projectUID = QString());
    void _removeKanbanSwimLane();
    void moveKanbanSwimLaneLeft(const QString &swimLaneUID);
    void moveKanbanSwimLaneRight(const QString &swimLaneUID);
    void kanbanCompleteTasksInSwimLane(const QString &swimLaneUID);
    void _kanbanCompleteTasksInSwimLane();
    void kanbanShowOptionsForSwimLane(const QString &uid);
    void _kanbanShowOptionsForSwimLane();
    QList<QObject *> kanbanShowOptionsForSwimLanePickerList(const QString &uid);
    void kanbanShowOptionsForSwimLanePickerSelectionChanged(const QString &action, const QString &swimlaneUID);
    void kanbanShowOptionsForSwimLanePickerColorSelectionChanged(int index, const QString &swimlaneUID);
    // The new card is selected and its title opened for editing, as the
    // list's add does, unless autoStartEdit is false.
    void addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID, const QString &title,
                           QQuickItem *item = nullptr, bool autoStartEdit = true);
    void kanbanSwimLaneAssignmentChanged(const QString &uid);

    // --- drag and drop on the board (aiactionmapwidget_kanbandrag.cpp) ---
    void dragStartForKanbanNode(const QString &nodeUID);
    void dragStopForKanbanNode();
    void dragStartForKanbanSwimLane(const QString &swimLaneUID);
    void dragStopForKanbanSwimLane();
    void layoutKanbanSwimLaneForNode(QQuickItem *itemView, bool inDragOperation = false, int dragX = 0,
                                     int dragY = 0);
    void layoutKanbanSwimLaneForSwimLane(QQuickItem *swimLaneView = nullptr, bool inDragOperation = false,
                                         int dragX = 0, int dragY = 0);
    void dragScrollKanbanSwimLaneTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode = nullptr,
                                         bool adjustX = true, bool adjustY = true,
                                         bool useRelativePositionInMap = true);
    void dropItemOnKanban(int x, int y, QQuickItem *dropSource, const QString &itemUID,
                          const QString &projectUID = QString());
    void dropItemOnKanbanSaveSwimLaneSortOrder(QQuickItem *container, QQuickItem *itemView, int dragX, int dragY);
    void dropSwimLaneOnKanban(int dragX, int dragY, QQuickItem *dropSource, const QString &swimLaneUID);

    // --- the lists of the selection pickers (pickers/aiactionmapwidget_selectors.cpp) ---
    // Each builds a new model for the picker item of that object name and
    // sets it there; nothing without such an item.
    void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                      bool includeInbox = true, bool includeTopLevel = false);
    void resetContextModelForSelector(const QString &selector, const QString &contextType = QString(),
                                      const QString &filter = QString(), bool displayForTask = true,
                                      bool displayForParentSelection = false);
    void resetSubtasksModelForSelector(const QString &selector, const QString &itemUID, const QString &projectUID,
                                       const QString &text);
    void resetKanbanModelForSelector(const QString &selector, const QString &filter = QString());
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true);
    void filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID, const QString &projectUID,
                                        const QString &text);
    // The open subtask list of that picker shows its rows' ticks as stored,
    // read again in place: a tick rebuilds no list.
    void refreshSubtasksOfSelector(const QString &selector);

    // --- help overlay and status bar (chrome/aiactionmapwidget_help.cpp) ---
    void showHelpOverlay();
    void hideHelpOverlay();
    QString shortCutHelpText() const;
    void updateNativeStatusBarColor();

    // --- navigation (aiactionmapwidget_navigation.cpp) ---
    // The requests go on 50 ms later, with the uid stored last.
    void goToProject(const QString &uid);
    void _goToProject();
    void goToContext(const QString &uid);
    void _goToContext();
    void goToReviewNextStepsForDate(const QString &uid);
    void _goToReviewNextStepsForDate();
    void goToPrevInHistory();
    void goToNextInHistory();
    void projectSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void focusSelectionChanged(const QString &uid, bool ignoreAutoHide = false);

    // --- the library dock (library/aiactionmapwidget_dock.cpp) ---
    // Only setProjectDockVisible remembers the visibility.
    void setProjectDockVisible(bool visible);
    void toggleProjectDockVisible(bool forceVisible = false);
    bool projectDockIsVisible() const;
    void toggleSideBarLeftTriggered();
    // The scope bar's calendar toggle collapses and expands the right side
    // bar, the task inspector's.
    void toggleSideBarRightTriggered();
    void triggerProjectDockAutoHide();
    int getProjectDockWidthFromSettings() const;
    void loadProjectDockWidth(int width);
    void saveProjectDockWidth(int width);
    void updateLayoutForProjectDockWidth(int width);

    // --- unlocking protection levels (aiactionmapwidget_unlock.cpp) ---
    void _setLibraryAuthenticationLevel();

    // --- the ribbon, backstage and command buttons (chrome/aiactionmapwidget_ribbon.cpp) ---
    // 0 the library is shown, 1 it is hidden.
    int qmlPerspectiveButtonState() const;
    void qmlPerspectiveButtonPressed(int perspective);
    // -1 takes the perspective from the library's visibility.
    void updateQMLPerspectiveButtonState(int perspective = -1);
    // The container holds the ribbon's state; the settings mirror it for the
    // next start.
    void initRibbonUIFromSettings();
    bool qmlRibbonUIVisible() const;
    void setQMLRibbonUIVisible(bool visible = true);
    bool qmlRibbonUIExpanded() const;
    void setQMLRibbonUIShowExpanded(bool visible = true);
    void updateRibbonAIDFilterIcon();
    void updateRibbonTaskStyleIcon();
    bool isWideDevice() const;
    void showBackstage(const QString &preselect = QString());
    void showBackstageSettingsPanel(const QString &preselect);
    void hideBackstage();
    void _showPreferences();
    void showCalendarPreferences();
    void reloadBackstageSettingsForCalendar();
    // Each closes the pickers first; the add buttons end an edit before.
    void qmlAddButtonPressed(bool autoEdit = true);
    void _qmlAddAndEditButtonPressed();
    void _qmlAddPlainButtonPressed();
    void qmlAddTopLevelButtonPressed();
    void _qmlAddTopLevelButtonPressed();
    void qmlDeleteButtonPressed();
    void _qmlDeleteButtonPressed();
    void qmlShowCompletedToggleButtonPressed();
    void _qmlShowCompletedToggleButtonPressed();
    void qmlQuickAddButtonPressed();
    void qmlPrintButtonPressed();
    void qmlExitButtonPressed();
    void qmlShareButtonPressed();
    void qmlSendListByMailButtonPressed();
    void qmlExportAsReportButtonPressed();
    void qmlExportAsImageButtonPressed();
    void qmlExportAsCSVButtonPressed();
    void qmlExportAsXMLButtonPressed();
    void qmlExportAsJSONButtonPressed();
    void qmlShowOnlineManualButtonPressed();
    void qmlShowOnlineSupportButtonPressed();
    void qmlCheckForUpdatesButtonPressed();
    // The action bar's cloud account and share buttons, with the picker's
    // anchor point in the bar's coordinates: the log-in or share picker
    // opens there.
    void qmlCloudLoginButtonPressed(double x, double y);
    void qmlCloudShareButtonPressed(double x, double y);

    // --- the library sidebar (library/aiactionmapwidget_library.cpp) ---
    void collapseLibrarySection(const QString &uid);
    void expandLibrarySection(const QString &uid);
    void libraryExpandAll();
    void libraryExpandActive();
    void libraryCollapseAll();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void reloadLibrarySectionForSearch(const QString &searchstring);
    void selectedLibraryStartEdit();
    void setProjectModelInvalidated(const QString &projectuid);
    void setProjectModelInvalidated();
    void setContextModelInvalidated();
    void setItemCountInListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID);
    void setItemCountForContextUIDChanged(const QString &contextUID);
    void showLibraryInspector();
    // Opens the row's list first when another one is shown.
    void showLibraryInspectorForUID(const QString &uid);
    void hideLibraryInspector();
    void toggleLibraryInspector();
    bool isLibraryInspectorVisible() const;
    void setLibraryUISize(int tabSize, int fontSize);
    // The stored colour style decides the look; style is only remembered.
    void setLibraryUIStyle(int style);
    void setQuickAccessLoader(const QString &loader, bool reload);
    QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                            const QString &flagged, int iconStyle, bool multiColorIcons) const;

    // --- automate, library action, import and quick-access pickers
    // (pickers/aiactionmapwidget_pickers.cpp) ---
    QStringList automatePickerList() const;
    int automatePickerSelection() const { return -1; }
    void automatePickerSelectionChanged(int index);
    void taskAutomateActionListSelectionChanged(const QString &action);
    QList<QObject *> projectAutomateActionList();
    void projectAutomateActionListSelectionChanged(const QString &action);
    QList<QObject *> contextAutomateActionList();
    void contextAutomateActionListSelectionChanged(const QString &action);
    QStringList focusActionPickerList() const;
    int focusActionPickerListSize() const { return focusActionPickerList().size(); }
    int focusActionPickerSelectionChanged(int index);
    QStringList projectsActionPickerList() const;
    int projectsActionPickerListSize() const { return projectsActionPickerList().size(); }
    int projectsActionPickerSelectionChanged(int index);
    QStringList contextsActionPickerList() const;
    int contextsActionPickerListSize() const { return contextsActionPickerList().size(); }
    int contextsActionPickerSelectionChanged(int index);
    QList<QObject *> importPickerList();
    int importPickerSelection() const { return -1; }
    void importPickerSelectionChanged(const QString &action);
    QList<QObject *> librarySectionHeaderSelection(const QString &uid);
    void librarySectionHeaderSelectionChanged(const QString &action);


    // --- item commands (see the public block of the same name) ---
    void addProject(int category = 0, bool createAsSubproject = false);
    void addProjectSibling();
    QString addSubprojectForProject(const QString &uid, const QString &title);
    void addContext(bool createAsSubcontext = false);
    void addFocus();
    void addProgress(const QString &uid, int percent, const QString &results);
    void duplicateCurrentItem(bool autoEdit = true);
    void _toggleCompletedForIndex();
    void delSelectedItem();
    void _delSelectedItem();
    void _deleteItem();
    void _undeleteItem();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void moveAllOverdueToToday();
    void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                               const QString &oldprojectuid = QString(), bool disableReload = false);
    void _moveAIItemToAIProject();
    void moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                    const QString &moveFromSwimLaneUID = QString());
    void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    void moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID);
    // Properties (_properties.cpp).
    void setNameForProject(const QString &projectuid, const QString &name);
    void setNameForContext(const QString &contextuid, const QString &name);
    void setTextFieldForContext(const QString &contextuid, const QString &field, const QString &name);
    void setCategoryForProject(const QString &projectuid, int category);
    void setRunStatusForProject(const QString &projectuid, int status);
    void setStatusForProject(const QString &projectuid, int status);
    void setFlaggedForProject(const QString &projectuid, bool flagged);
    void setViewSettingsForProject(const QString &projectuid, int colorcode);
    void setStatusForContext(const QString &contextuid, int contexttype);
    void setTypeForContext(const QString &contextuid, int contexttype);
    void setFlaggedForContext(const QString &contextuid, bool flagged);
    void setViewSettingsForContext(const QString &contextuid, int contexttype);
    void setDefaultsBehaviourForProject(const QString &projectuid, int category);
    void setDefaultsTaskAIDTypeForProject(const QString &projectuid, int category);
    void setDefaultsTaskPriorityForProject(const QString &projectuid, int category);
    void setDefaultViewStyleEnabledForProject(const QString &projectuid, int newSegment);
    void setDefaultViewStyleForProject(const QString &projectuid, int newSegment);
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    bool refusesProjectName(const QString &name) const;
    bool refusesContextName(const QString &name) const;
    // Deleting projects and contexts (_libdelete.cpp).
    void deleteProject(const QString &uid);
    void _deleteProject(const QString &uid);
    void deleteProjectFromLibrary(const QString &uid);
    void _deleteProjectFromLibrary();
    void deleteContext(const QString &uid);
    void _deleteContext(const QString &uid);
    void deleteContextFromLibrary(const QString &uid);
    void _deleteContextFromLibrary();
    void deleteSelectedItemFromLibrary();
    void _deleteSelectedItemFromLibrary();
    // The row a library menu was opened on; kind is its type letter.
    void deleteLibraryRow(const QString &uid, const QString &kind);
    // Templates (_templates.cpp).
    void addProjectFromTemplate();
    void _addProjectFromTemplateOnMobile();
    void importProjectFromIncludedTemplateRequested(const QString &templateName);
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void exportSelectedProject();
    void _exportSelectedProject();
    void _requestFullReload();
    // The settings inspectors (_settingsinspectors.cpp).
    void reloadValuesForProjectSettingsInspector();
    void reloadValuesForContextSettingsInspector();
    void loadRACIForProjectSettings(bool autoInit);
    void loadRACIForProjectSettings();
    void projectSettingsInpectorDidHide();
    void contextSettingsInpectorDidHide();
    void dashboardSettingsInpectorDidHide();

    // --- filter bar, date pickers, search and scope: the tumbler lists
    // and picked dates in _datepickers.cpp, the filter bar's lists,
    // selection and counters in _filterbar.cpp, search and scope in
    // _search.cpp, the sort and filter pickers in _sortpickers.cpp ---
    int dayPickerMaxDelta() const;
    QStringList dayPickerModel() const;
    QStringList dayPickerModel_Years(int yearmin, int yearmax) const;
    QStringList dayPickerModel_Months() const;
    QStringList dayPickerModel_Days(int year, int month) const;
    bool dayPickerModel_HasAMPM() const;
    QStringList dayPickerModel_Hours() const;
    QStringList dayPickerModel_Minutes() const;
    QStringList dayPickerModel_AMPM() const;
    QStringList durationPickerModel_Days() const;
    QStringList durationPickerModel_Hours() const;
    QStringList durationPickerModel_Minutes() const;
    QString weekdayHRForCode(int code) const;
    QString monthHRForCode(int code) const;
    // Month 0-based from the inspector's calendar; the review picker's is 1-based.
    void calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerClearDate(const QString &fieldIndex);
    void calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerProjectClearDate(const QString &fieldIndex);
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes);
    void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    void reviewDatePickerClearDate();
    void reviewDatePickerGoToToday() {}
    void initPickerBarList();
    void pickerbarSelectionChanged(const QString &action, int index);
    void pickerbarCalendarSelectionChanged(const QString &dts);
    void reloadCalendarBar();
    void reloadDurationBar();
    void reloadCalendarBarCounters();
    void reloadDurationBarCounters();
    void startSearch();
    void resetSearch();
    void setSearchText(const QString &text);
    void deactivateSearch();
    void focusSearchField();
    void initScopeBar(const QString &searchString = QString());
    void reloadScopeBarAfterChanges(bool projectsChanged = true, bool contextsChanged = true);
    void setCurrentScopeFilter(int selector, int index);
    void setCurrentFilterSelector(int index) { _currentFilterSelector = index; }
    void filterProjectByNameList(int index);
    void filterContextByNameList(int index);
    void scopeSelectionChanged(int index);
    void setCurrentProjectUID(const QString &uid, ListKind type);
    QStringList tabBarMenuPickerList() const;
    QStringList taskStylePickerList() const;
    int taskStylePickerSelection() const;
    void taskStylePickerSelectionChanged(int index);
    QStringList sortTasksPickerList() const;
    int sortTasksPickerSelection() const { return m_itemSortOrder; }
    void sortTasksPickerSelectionChanged(int index) { emit taskSortOrderChanged(index); }
    QStringList taskFilterPickerList() const;
    int taskFilterPickerSelection() const;
    void taskFilterPickerSelectionChanged(int index);
    QStringList sortProjectsPickerList() const;
    int sortProjectsPickerSelection() const;
    void sortProjectsPickerSelectionChanged(int index);
    QStringList sortContextsPickerList() const;
    int sortContextsPickerSelection() const;
    void sortContextsPickerSelectionChanged(int index);
    QStringList scopePickerList() const;
    void scopePickerSelectionChanged(int index);
    // Tasks, links, files and calendar entries dropped on a filter-bar
    // button (_sidebardrops.cpp): a period button carries valid dates, a
    // duration button its minute range.
    void dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                           const QString &itemUID, const QString &projectUID, bool forceReload = false);
    void dropItemListOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                               const QStringList &itemUIDs, bool forceReload = false);
    void dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                          const QString &url, const QString &urlname, const QString &comment = QString());
    void dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                   const QString &urlcount, const QString &contenttype, const QString &encodedurls);
    void dropKDCALOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                            const QString &url, const QString &urlname, const QString &comment = QString());

signals:
    void itemDateChanged();
    void itemTitleChanged();
    void itemNeedsReload(const QString &uid);
    void openViewerForAttachment(const QString &uid);
    void saveAttachmentRequested(const QString &uid);
    void openAttachmentRequested(const QString &uid);
    void viewAttachmentRequested(const QString &uid);
    void shareAttachmentRequested(const QString &uid);
    void saveAllAttachmentsRequested();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void taskListSettingsChanged();
    void scaleFactorChanged(double scaleFactor);
    void authenticationLevelChanged(int level);
    void newItemDropped(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                        const QDateTime &overrideReview, const QString &overrideDuration);
    void itemCountInListChanged(const QString &changedActionItemUID, const QString &sourceProjectUID);
    void itemCountInListChanged(const QString &changedActionItemUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void itemListNeedsReload();
    // The shown list's rows are to be read again, keeping the place and the
    // selection.
    void shownListReloadRequested();
    void toggleProjectDashboardRequested(int order);
    void projectInvalidated(const QString &projectUID);
    void contextInvalidated(const QString &contextUID);
    void deactivateFirstRun();
    void contextModelInvalidated();
    void scopeBarNeedsReloadForContexts();
    void toggleQuicklook();
    void selectionChanged(const QModelIndex &index);
    void addAttachmentToItemRequested(const QString &uid);
    void goToAttachmentForItemRequested(const QString &uid);
    void showCommentInspectorRequested(const QString &uid);
    void showCommentInspectorForProjectRequested(const QString &uid);
    void showCommentInspectorForContextRequested(const QString &uid);
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void undoableActionTriggered(UndoRedoObject *event);
    void escapePressed();
    void reloadByDateBarSelection();
    void reloadByDurationBarSelection();
    void closeActionBarPickerRequested();
    void printButtonPressed();
    void exitButtonPressed();
    void addAndEditButtonPressed();
    void addPlainButtonPressed();
    void addTopLevelButtonPressed();
    void quickAddButtonPressed();
    void deleteButtonPressed();
    void showCompletedToggleButtonPressed();
    void authorizeButtonPressed();
    void uistylePickerRequested();
    void uistyleChanged(int newstyle);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void projectDashboardSettingsChanged();
    void goToProjectRequested(const QString &projectuid);
    void goToContextRequested(const QString &contextuid);
    void goToReviewNextStepsForDateRequested(const QString &sqldate);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void actionListDisplayTypeChanged();
    void toggleViewLibrary();
    void requestReload();
    void reloadAfterImportRequested();
    void projectDockResized();
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void requestShowCalendarPreferences();
    void requestShowPreferences(const QString &section);
    void requestHidePreferences();
    void aidFilterChanged(int filter);
    void taskSortOrderChanged(int sortorder);
    void showActionsSingleLine();
    void showActionsCompact();
    void showActionsExpanded();
    void requestDuplicate();
    void requestDuplicatePlain();
    void shareButtonPressed();
    void exportAsReportButtonPressed();
    void sendListByMailButtonPressed();
    void exportAsImageButtonPressed();
    void exportAsCSVButtonPressed();
    void exportAsXMLButtonPressed();
    void exportAsJSONButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void importFromIOSReminderButtonPressed();
    void importFromOSXReminderButtonPressed();
    void importFromOutlookButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();
    void importTaskListCSVButtonPressed();
    void importTaskListJSONButtonPressed();
    void importTaskListXMLButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void convertItemToProjectRequested(const QString &uid);
    void automateMoveAllOverdueToToday();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void appWindowClosing();
    void scrollDragViewUpdated();

private:
    // Makes the container's panels when name is one of them.
    bool madePanelFor(const QString &name) const;
    // chrome/aiactionmapwidget_ribbon.cpp
    void showCloudPickerAtActionBarPoint(const char *showAt, const char *show, const QPointF &point);
    // aiactionmapwidget_model.cpp
    // A slot the documents call does its work in a twin named with a
    // leading underscore, delay ms later, from arguments stored in members:
    // the document's call returns before the scene changes.
    using Twin = void (AIActionMapWidget::*)();
    void deferToTwin(int delay, Twin twin) { QTimer::singleShot(delay, this, twin); }
    void applyCollapseDefaults();
    void replaceSelectionModel();
    void tellHiddenByProtection();
    // Starts reload() delay ms later.
    void scheduleReload(int delay);
    int m_scheduledReloads = 0;
    int m_reloadTickets = 0;
    // The scheduled rebuilds with tickets after the first, up to the last,
    // were answered in place.
    int m_answeredTicketsAfter = 0;
    int m_answeredTicketsUpTo = 0;
    // Where a new row beside index's siblings goes, and its level; false
    // when none of them has a row.
    bool newRowPlace(const QModelIndex &index, int &at, int &level) const;
    // An index a row holds or handed over; none while the rows predate the
    // shown model's last reset, whose indexes name freed rows. Set at the
    // reset, cleared when the scene's rows are replaced: no row is written.
    QModelIndex liveIndexOf(const QModelIndex &held) const;
    bool m_rowsPredateReset = false;
    bool searchIsActive() const;
    // aiactionmapwidget_search.cpp
    // The search field's text when the shown model came, which it was asked
    // for; a field that holds another has moved on, and a rebuild of the
    // model leaves it so.
    QString m_fieldTextOfModel;
    // A reload of the list for the search field or the scope is on its way.
    bool m_searchReloadPending = false;
    void requestSearchReload();
    void restoreSearchText(const QString &searchString);
    // aiactionmapwidget_selection.cpp
    // The task area takes the keys when a focus scope around it holds them.
    void takeBackLostKeys();
    // A shown picker keeps the keys away from the task area; false with none.
    bool keysToShownPicker();

    // aiactionmapwidget_styles.cpp
    void setDocumentLocations();
    void applyMeasures();
    void rememberStyle(int rememberedValue);
    void switchViewStyle(ViewStyle style, double scale, bool rebuildFilteredRows);
    int readNodeStyleSetting(const char *key, int defaultValue) const;
    static int rememberedValueForMapStyle(ViewStyle style);

    // aiactionmapwidget_scene.cpp
    void readBuildSettings();
    void createLibraryModels(const QString &quickAccessLoader);
    void publishToDocuments();
    void applyContainerOverlays();
    void applyStylesToBars();

    // items/aiactionmapwidget_nodes.cpp
    void applyNodeEditModes(QQuickItem *node, const QString &type, const QString &projectUID);
    // A new or reused node's task and the list's styles, written before its
    // layout.
    void loadNodeValues(QQuickItem *node, QQuickItem *container, const QModelIndex &index, const QString &uid,
                        const QString &type);
    void layOutNode(QQuickItem *node, const QString &type, const QString &projectUID, const QString &title, int x,
                    int y);

    // aiactionmapwidget_build.cpp
    void placePanelNode(QQuickItem *node, QQuickItem *content, const QString &panelUID, ListKind loadflag);
    QSize mapMargins() const;
    // The map's size: the rows' extent, the style's margins and the space
    // below.
    void sizeMapToRows();
    const QList<QQuickItem *> &allNodes() const;
    QList<QQuickItem *> madeNodes() const;
    // band/aiactionmapwidget_band.cpp
    bool rowsAreBanded() const;
    bool listIsBanded() const;
    RowHeight listRowHeights() const;
    void buildListRows(QQuickItem *root, int rootX, int rootY);
    // The panels' rows are planned and kept in the band's list too.
    static SceneRows::Row plannedRowOf(const QModelIndex &index, int level)
    {
        return ListBand::plannedRowOf(index, level);
    }
    void insertUnmadeRows(int at, int count) { m_listBand.insertUnmade(at, count); }
    // The text a row previews of a note.
    static QString notePreviewOf(const QString &note);
    // The view's height the band is taken for.
    int bandViewHeight() const;
    QPoint shownScroll() const;
    // What the bands ask of the scene.
    bool showsChildren(const QModelIndex &index, const SceneRows::Row &row) const override;
    bool previewsNote(const QModelIndex &index, const SceneRows::Row &row) const override;
    std::unique_ptr<NodeLookupCache> makeLookups() override;
    QQuickItem *makeRow(const SceneRows::Row &row, NodeLookupCache *lookups) override;
    bool reuseRow(QQuickItem *item, const SceneRows::Row &row, NodeLookupCache *lookups) override;
    void loadRowState(QQuickItem *node, const SceneRows::Row &row, bool reused);
    void showRowState(QQuickItem *item) override;
    int currentRow() const override { return currentRowPosition(); }
    bool holdsInput(QQuickItem *node) const override;
    void frameLeftUnmade() override;
    void rowsEndAt(int bottom) override;
    void sizeToRows() override { sizeListToRows(); }
    void watchBand();
    void keepBand(bool whole = false);
    void drawRowsInWindowOnly();
    int currentRowPosition() const;
    void sizeListToRows();
    int rowPositionOf(const QQuickItem *node) const { return m_listBand.positionOf(node); }
    // The row's item, made where a list has not made it.
    QQuickItem *nodeAtPosition(int position) const;
    QVector<NodeScan::Box> scannedBoxes(const QQuickItem *ignoreNode) const;
    int listPositionOf(const QModelIndex &index) const;
    void followTaskOfRow(const QModelIndex &index);
    QVector<TaskSearch::Entry> keyEntries() const;
    QModelIndex rowIndexAt(int position) const;
    QVector<QModelIndex> rowIndexes() const;
    bool replanUnmadeRow(const QModelIndex &index);
    void restackMadeRows();
    // diagram/aiactionmapwidget_diagram.cpp
    bool isDiagram() const;
    QString diagramHeightKey(bool task) const;
    void buildDiagramRows(QQuickItem *root, int rootX, int rootY);
    // The view's size the band is taken for.
    QSize diagramViewSize() const;
    void keepDiagramBand(bool whole);
    DiagramBand::Measures diagramMeasures() const override;
    const QAbstractItemModel *diagramModel() const override;
    QQuickItem *makeLine(const SceneRows::Row &row) override;
    void linesReleased(const QList<QQuickItem *> &lines) override;
    void diagramPlanned(const DiagramBand::Extent &extent, bool replanned) override;
    // panels/aiactionmapwidget_panelbands.cpp: the bands of the shown
    // view's lanes or panels, null in the other styles, and what they ask
    // of the scene.
    PanelBands *shownPanelBands();
    const PanelBands *shownPanelBands() const;
    bool panelsAreBanded() const;
    void keepPanelBands();
    QModelIndex panelIndexAt(int position) const;
    QList<QQuickItem *> &panelNodes() override;
    void insertUnmadePanelNodes(int at, int count) override;
    SceneRows::Row panelRowOf(const QModelIndex &index) const override;
    QQuickItem *makePanelItem(const PanelRows &panel, const SceneRows::Row &row) override;
    void retirePanelItem(QQuickItem *item) override;
    void readPanelRowsTogether(const QStringList &uids, const QStringList &projects, bool pictures,
                               const std::function<void()> &make) override;
    bool panelItemIsHeld(QQuickItem *item) const override;
    void showPanelItemSelected(QQuickItem *item) override;
    bool panelViewIsUp() const override;
    double panelPixelScale() const override;
    bool isCurrentPanelRow(const QQuickItem *frame, const QModelIndex &index) const override;
    bool quadrantView(const QQuickItem *frame, int &top, int &height) const override;
    // board/aiactionmapwidget_lanebands.cpp
    CardReach::View laneBoardView() const override;
    double laneScrollY(const QQuickItem *content) const override;
    double cardScale() const override;
    int cardSpacing() const override;
    int cardInset() const override;
    bool cardHasPicture(const QString &uid) const override;
    void readCardPictures(const QAbstractItemModel *model) override;
    bool isSelectedCard(const QString &laneUID, const QString &uid) const override;
    QString draggedCardUID() const override;
    void layOutLane(QQuickItem *content) override;
    QQuickItem *nodeForUIDIn(const QList<QQuickItem *> &nodes, const QString &uid) const;
    int nodePositionIn(const QModelIndex &index, const QString &panelUID, ListKind loadflag,
                       const QVector<QModelIndex> &shown) const;
    QQuickItem *createRootNode(int x, int y);
    QQuickItem *createListRoot(const QString &uid, const QString &listUID, ListKind kind, const QString &title, int x,
                               int y);
    QVariantMap nodeContextProperties(QQuickItem *container);
    bool childrenAreBuilt(const QModelIndex &index, const QString &uid, const QString &projectUID) const;
    void applyDropMode();
    void applyFilterBar();
    int createPreviewForNextSteps();
    void restoreAfterBuild(const QString &uid, int scrollX, int scrollY, bool wasEditing);
    void updateInboxCounter();
    // The pills of a node's own task, read-only; a node that took over
    // another row's item fills the pills it holds with its own.
    void reloadContextsForNode(QQuickItem *node, const QString &pillArea, const QString &roleFilter,
                               bool reusePills = false);
    int fillContextPills(QQuickItem *item, const QString &uid, const QString &containerName,
                         const QString &roleFilter, bool forTask, bool editable, bool reusePills);
    // One pill per assignment in container, the reusable ones first; the
    // count.
    int placeContextPills(QQuickItem *container, const QString &uid, const QList<QStringList> &assignments,
                          bool forTask, bool editable, const QList<QQuickItem *> &reusable = {});
    void loadPillValues(QQuickItem *pill, const QStringList &assignment, const QString &uid, bool forTask,
                        bool editable);
    void loadThumbnailForTaskUIDInNode(const QString &uid, QQuickItem *node);
    // Thumbnails of board cards (_thumbnails.cpp): a build gives a card its
    // picture only in or near the view, the others wait until they come near.
    void placeCardThumbnail(QQuickItem *card);
    void showCardThumbnail(QQuickItem *card, const QString &source);
    CardReach::View boardView() const;
    void followViewWhenChanged(QObject *item, const char *property);
    QSet<QString> m_thumbnailsNotShown;
private slots:
    void showThumbnailsNearView();
    // The panels' bands and the cards' pictures follow the view.
    void followPanelViews();

private:

    // panels/aiactionmapwidget_dashboard.cpp, _charts.cpp
    // The model of a list panel or quadrant, owned by its frame.
    ActionModel *createPanelModel(QQuickItem *frame, const QString &listUID, ListKind loadflag, int limitRows);
    void addCompletionChart(QQuickItem *frame, const QString &paneluid);
    // Builds the rows of model into content, of a big list its first view
    // at once; the content's height, the rows to come counted.
    int buildPanelNodes(ActionModel *model, QQuickItem *frame, QQuickItem *content, const QString &panelUID,
                        ListKind loadflag, bool whole);
    void prepareForPanels(ViewStyle style);
    void placePanels(const QVector<QRect> &places, double nodeWidth);
    // Panel items and the map width before the panels are made.
    void beginPanelBuild();

    // aiactionmapwidget_collapse.cpp
    bool foldsInPlace(const QString &uid) const;
    // The list's rows below node of a deeper level: its subtree's rows.
    // Folds or unfolds node's subtree in a list without a rebuild; false
    // where the list must be rebuilt instead.
    bool foldInPlace(QQuickItem *node);
    bool unfoldInPlace(QQuickItem *node);
    // The rows below a fold or an unfold take their places.
    void placeRowsAfterFold(int from);

    // aiactionmapwidget_geometry.cpp
    void sizeListMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool forceXAdjust,
                     bool forceYAdjust);
    void sizeKanbanMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool forceYAdjust);
    void stretchNode(QQuickItem *node, int width, double containerWidth);
    // A row out of sight takes the list's width when it is shown again.

    // library/aiactionmapwidget_library.cpp
    // The shown list's new name put in place; false where a rebuild is due.
    bool renameShownListInPlace(const QString &uid);
    int sideMargin() const;

    // aiactionmapwidget_lookup.cpp
    QPoint displaced(QPoint pos, bool adjustScrollViewDisplacement) const;
    int firstScannedNode() const;

    // aiactionmapwidget_selection.cpp
    bool usesPanelSelection() const;
    bool selectRange(QItemSelectionModel *selection, const QModelIndex &index);
    // The model row a node shows; invalid for none.
    QModelIndex modelIndexOf(const QObject *node) const;
    // Where in _nodemap nodeForIndex's node is, -1 for none; shown, when
    // not empty, holds the rows of _nodemap read beforehand.
    int nodePositionForIndex(const QModelIndex &index, const QString &panelUID, ListKind loadflag,
                             const QVector<QModelIndex> &shown) const;
    void applyNodeSelection(int &count);
    void showSelectionOn(QQuickItem *node, bool selected, bool multi);
    static QString uidOf(const QModelIndex &index);

    // aiactionmapwidget_inspector.cpp
    QModelIndex inspectedTaskIndex(const QModelIndex &handed) const;

    // aiactionmapwidget_notes.cpp
    bool saveHeldTaskNote();
    void refreshClearedTask(ActionModel *model, const QString &uid);

    // aiactionmapwidget_reloads.cpp
    bool isFoldedAway(const QModelIndex &index) const;
    // The inspector, when it shows that task.
    void reloadInspectorShowing(const QString &uid);
    void refreshNodeValues(QQuickItem *node, const QModelIndex &index);
    void loadInspectorWhenSelected(QQuickItem *node);

    // aiactionmapwidget_edits.cpp
    // The model of a task the documents name: the selected panel's on the
    // dashboard list (listModel) or in the panel styles (activeModel).
    ActionModel *listModel() const;
    bool writeFieldOfCurrentTask(const QString &field, const QVariant &value);
    void setFlagBit(const QModelIndex &updateIndex, int bit, bool on);
    void writeFlag(const QModelIndex &updateIndex, int flag);
    void reloadInspectorPills(QQuickItem *inspector, const QString &itemUID);

    // aiactionmapwidget_keys.cpp
    void keysMoved(bool up, bool extend);
    // The first or last task of the scene, built-in rows left out.
    QQuickItem *outermostTask(bool last) const;
    // The target becomes the only selected task, scrolled into view.
    void selectAlone(QItemSelectionModel *selection, QQuickItem *target);
    // Home and End: the board's cards have no first or last.
    void selectOutermostTask(bool last);
    void moveInSwimLane(bool up);

    // pickers/aiactionmapwidget_inplace.cpp
    // The node or inspector a text command acts on; null for none.
    QQuickItem *selectedTextTarget() const;
    QQuickItem *editingTarget() const;

    // library/aiactionmapwidget_library.cpp, pickers/_pickers.cpp
    // The tree of a library tab: 0 focus, 1 projects, 2 contexts; null for another.
    ProjectListModel *libraryTreeForTab(int tab) const;
    static ProjectListModel *loadedTree(ProjectListModel *tree);
    // The library selection is a real project or context of that tree.
    bool isRealLibrarySelection(ProjectListModel *tree) const;
    LibraryLook m_libraryLook;
    // One section for the whole process, as the preferences are.
    static QString _showPreferencesSection;

    // aiactionmapwidget_navigation.cpp, _unlock.cpp
    void libraryChoiceMade(const QString &typeIdentifier, const QString &uid, bool ignoreAutoHide);
    QString _goToProjectUID;
    QString _goToContextUID;
    QString _goToReviewDate;
    // The published preferences object checks a level's password, and
    // whether any password opens a level.
    bool passwordOpensLevel(const QString &password, int level) const;
    bool levelCanBeUnlocked(int level) const;
    QObject *preferencesObject() const;
    // Says that no password opens the level a task was to get, and offers
    // the security settings.
    void _tellLevelWithoutPassword();
    int _levelWithoutPassword = 0;

    // aiactionmapwidget.cpp
    static QVariant settingValue(const QString &key, const QVariant &defaultValue);
    static void setSettingValue(const QString &key, const QVariant &value);
    // The task model a row belongs to: a panel's own, or the shown list's.
    static ActionModel *modelOf(const QModelIndex &index);
    // The text of another column of the index's row.
    static QString cellText(const QModelIndex &index, int column);

    // Item commands: _create.cpp, _complete.cpp.
    // A row whose own model may be written: not read-only, not a shared read-only task.
    bool isWritableTaskRow(const QModelIndex &itemindex, ActionModel *model) const;
    // True for a plain task, or a repeat template once the user agrees.
    bool confirmRepeatTemplate(const QModelIndex &itemindex, const QString &title, const QString &text,
                               const QString &confirmLabel);
    void reloadNodeSoon(const QModelIndex &index);
    void showReopened(const QStringList &reopened);
    void toggleToCompleted(ActionModel *model, const QModelIndex &index, const QString &uid);
    void toggleToOpen(ActionModel *model, const QModelIndex &index, const QString &uid);
    void recordReopening(const QString &uid, const QString &completed, const QVariantMap &parents);
    void recordReopening(const QString &uid, const TaskCompletion::Outcome &reopened);
    QStringList _deleteItemAtIndex(const QModelIndex &itemindex);
    void reloadShownTrashOrArchive();
    QString _deleteItemUID;
    QString _undeleteItemUID;
    // The task, target and old project and reload choice of the next move.
    QString m_moveTaskUID;
    QString m_moveTargetProjectUID;
    QString m_moveOldProjectUID;
    bool m_moveDisableReload = false;
    bool mayChangeProperties(const QString &uid) const;
    QSqlDatabase libraryDatabase() const;
    bool confirmLibraryDelete(const QString &action, const QString &name, const QString &question,
                              const QString &caseText, const QString &confirmButton) const;
    // After a deletion of these projects or contexts (their kind), written
    // or not.
    void showListAfterLibraryDeletion(const QStringList &removed, bool written, ListKind kind);
    QString _deleteProjectUID;
    QString _deleteContextUID;
    QString _editLibraryUID;
    QString templateImportTarget();
    QString askTemplateName(const QString &preset) const;
    void finishTemplateImport(bool imported, const QString &failedTitle, const QString &failedText);
    QModelIndex newLibraryRowParent(ProjectListModel *tree, int tab, bool asChild);
    QPointer<QObject> m_templateModel;
    // The date's text, year, month and day, in these properties.
    void setProjectDates(QQuickItem *details, const char *const (&properties)[4], const QString &stored) const;

    // aiactionmapwidget_values.cpp
    NodeLookupCache *lookupsFor(ActionModel *model, NodeLookupCache &fallback) const;
    void loadHeaderValues(QQuickItem *node, const QModelIndex &index);
    void loadTaskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector, NodeLookupCache &lookups);
    void loadTaskDates(QQuickItem *node, const QModelIndex &index);
    void loadInspectorExtras(QQuickItem *node, const QModelIndex &index);

    // _datepickers.cpp, _filterbar.cpp, _search.cpp
    // The current task when its own project may be written; empty otherwise.
    QString writableCurrentTaskUID() const;
    void writeCurrentTaskDate(const QString &field, const QDateTime &date);
    void writeProjectDate(const QString &field, const QDateTime &date);
    // Publishes a new list under property, then frees the one it replaces;
    // keeps a list that holds the row a new one would.
    void replaceBarList(CalendarBarList *&list, int mode, const QString &property);
    // Stores the button as both bars' selection and marks it in the bar.
    void markPickerbarSelection(int selection);
    int searchFilterOption(const char *active, const char *option) const;
    void applyScopeChoice(int selector, int index, const QStringList &uids);
    // The task a bar drop changes, made a task of its own when it is an
    // occurrence; empty when it may not be written (or, shownOnly, is not shown).
    QString sidebarDropTaskUID(const QString &uid, bool shownOnly);
    void dropTasksOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                            const QStringList &uids, bool forceReload);

    // Shared members; their meaning is that of the controller's design.
    QObject *_rootObject = nullptr;
    QQuickItem *_sceneRoot = nullptr;
    QMetaObject::Connection m_lostKeysWatch;
    QPointer<QQmlEngine> _engine;
    QPointer<LongWork> _longWork;
    QObject *_globalsHandler = nullptr;
    AICloudLoginInspectorHandler *_cloudLoginHandler = nullptr;
    KDPrivateCloudSyncController *_cloudSyncController = nullptr;
    CalendarBarList *_calendarBarList = nullptr;
    CalendarBarList *_durationBarList = nullptr;
    // What the top bar last read of the shown list; the build's root takes
    // the name from it.
    TopBarReads m_topBarReads;
    const TopBarReads &readTopBar(bool forBuild);
    FilterBarChoice m_filterBarChoice;
    QPointer<ActionModel> _model;
    // Owned by its model: the documents may hold it as long as the model lives.
    QPointer<QItemSelectionModel> _selectionModel;
    ProjectListModel *_focusModel = nullptr;
    ProjectListModel *_projectModel = nullptr;
    ProjectListModel *_contextModel = nullptr;
    ViewStyle _mapStyle = ViewStyle::WBS;
    KD_GroupingStyles _groupingStyle = KD_GroupingStyle_Ungrouped;
    int _numberOfPreviewLines = 0;
    double _scaleFactor = 1.0;
    double _minimumScaleFactor = 0.25;
    double _listScale = 1.0;
    double _mindMapScale = 0.7;
    double _wbsScale = 0.7;
    double _kanbanScale = 1.0;
    double _eisenhowerScale = 1.0;
    double _ganttScale = 1.0;
    int _dashboardColumnStyle = 0;
    int _dashboardPanelSize = 460;
    QString _currentProjectUID;
    ListKind _currentProjectType = ListKind::Project;
    bool _readOnly = true;
    int _itemWidth = 0;
    int _itemHeight = 44;
    int _itemSpacingX = 0;
    int _itemSpacingY = 0;
    int _listIndent = 0;
    int _listRowSpacing = 0;
    int _wbsIndent = 0;
    int _wbsRowSpacing = 0;
    int _laneWidth = 0;
    int _laneSpacing = 0;
    int _laneInnerSpacing = 0;
    int _laneCardInset = 0;
    int _nodeUIStyle = 0;
    int _colorMarkerStyle = 0;
    int _textColorStyle = 0;
    QList<QQuickItem *> _connectionmap;
    QList<QQuickItem *> _dashboardframemap;
    QList<QQuickItem *> _kanbanswimlanemap;
    QQuickItem *_calendarPreviewItem = nullptr;
    QStringList _collapsedItems;
    int _nextNodeX = 0;
    int _nextNodeY = 0;
    int _rootNodeY = 0;
    int _maxX = 0;
    int _maxY = 0;
    int _panelMaxNodeHeight = 0;
    bool _reloadIsRunning = false;
    bool _startupPrepIsRunning = true;
    bool _runsOnTinyScreen = true;
    AIActionDockContextMenuProxy *_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *_libraryContextMenuProxy = nullptr;
    // The one context menu: kept until it closes or is hidden, then deleted.
    QPointer<QMenu> _contextMenu;
    int _contextMenuX = 0;
    int _contextMenuY = 0;
    int _membershipState = 0;
    int _style = 0;
    int _currentFilterSelector = -1;
    int _currentFilterIndex = 0;
    QStringList _projectFilterNames;
    QStringList _contextFilterNames;
    QString _nodeQML;
    QString _connectionQML;
    QString _calendarPreviewQML;
    QString _contextPillQML;
    QString _dashboardFrameQML;
    QString _dashboardGraphQML;
    QString _matrixFrameQML;
    QString _swimLaneFrameQML;
    // The host of the rating service last sent to.
    QString _ratingServiceHost;
    // Read once per scene build: every node of a build shows the same date
    // at the same interface scale.
    int m_displayDateSetting = 0;
    double m_pixelScaleFactor = 1.0;

    // The protection level opened (_unlock.cpp) and the scope bar's choices
    // (_search.cpp).
    int _libraryAuthenticationLevel = 0;
    QStringList _projectFilterUIDs;
    QStringList _contextFilterUIDs;

    mutable MemberIndexCache m_members;
    // Items found by name, checked again at every use (itemWithName).
    mutable QHash<QString, QPointer<QQuickItem>> m_namedItems;
    bool m_panelPagesHeldBack = false;
    QString m_heldLoginPage;
    QString m_heldSharePage;
    // The unplaced action bar buttons the loaded documents lack: looking
    // for them walks every row at every reload.
    QSet<QString> m_missingActionBarButtons;
    NodeLookupCache *m_buildLookups = nullptr;
    ThumbnailSources m_thumbnailSources;
    QMetaObject::Connection m_bandWatch;
    // The list's band: every row of a list or diagram, made or not, and
    // the items of those made, null for the others, at the same positions.
    ListBand m_listBand{*this, m_items};
    // The scene's nodes: the band's rows, then those the panels and the
    // builders of the other styles keep.
    QList<QQuickItem *> &_nodemap = m_listBand.madeRows();
    // The top bar's search options, read again only after one changed.
    BarOptionReads *m_searchOptionReads = nullptr;
    // A size change of the view waiting for its fit, and the window whose
    // next frame it is fitted before.
    bool m_mapFitPending = false;
    QMetaObject::Connection m_mapFitBeforeFrame;
    // The diagram's band: its plan, lines and the heights measured by kind.
    DiagramBand m_diagramBand{*this, m_listBand, m_items};
    // The rows of every quadrant and panel, and of every lane, made or not
    // (panels/panelbands.h, board/lanebands.h); _nodemap holds the items of
    // those made, null for the others, panel after panel.
    PanelBands m_panelBands{*this};
    LaneBands m_laneBands{*this, *this};
    // Makes every item of the scene and frees those let go, in slices
    // after the window's next frame for long lists. A rebuild may start
    // inside a node's own call, so nothing is freed at once.
    SceneItems m_items;

    // Selection.
    QString _lastSelectionUID;
    QString _kanbanLastSelectionUID;
    QString _kanbanLastSelectionSwimLaneUID;
    QPersistentModelIndex _kanbanLastSelectionIndex;
    QStringList _kanbanSwimLaneUIDs;

    // The kanban board (board/_kanban.cpp, _lanes.cpp, _kanbandrag.cpp).
    QQuickItem *laneContent(QQuickItem *lane) const;
    // The lane's own task model, freed with the lane item; forAdding shows
    // every open task of the lane, whatever the search and type filter.
    ActionModel *createLaneModel(QQuickItem *lane, const QString &laneUID, const QString &projectUID, bool forAdding);
    // Of a big board the cards down to bottom (content coordinates) at once.
    void buildLaneCards(ActionModel *model, QQuickItem *lane, QQuickItem *content);
    // The cards of content in child order, and where the pointer (board
    // coordinates) opens a gap in it for itemView.
    QVector<CardStack::Card> cardsOf(const QQuickItem *content, const QQuickItem *itemView) const;
    CardStack::Placeholder placeholderIn(const QQuickItem *content, const QQuickItem *itemView, int dragX,
                                         int dragY) const;
    CardStack stackOf(QQuickItem *content, QQuickItem *itemView, bool inDrag, int dragX, int dragY,
                      QVector<CardStack::Card> &cards) const;
    // Lane writes go nowhere in a read-only shared project.
    bool boardIsWritable(const QString &projectUID) const;
    // One card drop on one lane as the lane shows it; placed tells whether
    // the lane took the card.
    KanbanLanes::LaneCards dropInLane(QQuickItem *container, QQuickItem *itemView, int dragX, int dragY,
                                      bool *placed) const;
    // The lanes' places with swimLaneView dragged to dragX (scene root).
    LaneDragSlots laneSlotsFor(QQuickItem *swimLaneView, int dragX, bool inDrag) const;
    bool hasOpenSubtasksAmong(const QStringList &uids) const;
    void showOpenSubtasksDialog();
    int mapOffset(const char *function) const;
    // One scroll step of a drag near an edge; what it read is left in drag.
    bool dragScrollMove(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, bool adjustX, bool adjustY,
                        bool useRelativePositionInMap, double edgeZone, DragScrollStep::NodeDrag &drag);
    void dragScrollLaneUnderCard(QQuickItem *node, const DragScrollStep::NodeDrag &drag);
    QPointer<QQuickItem> _dragOverSwimLaneContent;
    QString _kanbanDragNodeUID;
    QString _kanbanDragSwimLaneUID;
    bool _kanbanSwimLaneLayoutRunning = false;
    QString _kanbanRemoveSwimLaneUID;
    QString _kanbanRemoveSwimLaneProjectUID;
    QString _kanbanEditSwimLaneUID;
    QString _kanbanCompleteSwimLaneUID;
    QString _kanbanOptionsSwimLaneUID;

    // Held note edits. The task note is held by uid and the model that
    // showed it: a rebuilt model or a panel's row cannot send it elsewhere.
    bool _cachedCommentPending = false;
    QString _cachedCommentUID;
    QPointer<ActionModel> m_cachedCommentModel;
    QString _cachedComment;
    bool _cachedListCommentPending = false;
    QString _cachedListCommentUID;
    QString _cachedListComment;
    QString _clearCommentUID;
    int m_itemSortOrder = 0;
    int m_aidFilter = 0;

    // aiactionmapwidget_mainwindow.cpp
    int m_libraryTab = 0;

    // Tool tips, menus and My Day (_help.cpp, _menus.cpp, _myday.cpp).
    QObject *themeObject() const;
    void setToolTipFont();
    void showToolTipAt(int x, int y, const QString &text);
    QPoint containerToScreen(const QPoint &pos) const;
    QAction *runContextMenu(const QPoint &screenPos);
    // The pointer's place kept for the menu, shown 1 ms later.
    void keepMenuAtPointer();
    // The view the native status bar was last coloured for.
    QString _nativeStatusBarView;

    // Attachments and thumbnails (_attachments.cpp, _thumbnails.cpp).
    void selectTaskForAttachment(const QString &uid);
    void storeFileAttachment(const QString &file, const QString &uid, bool fromDesktop);
    static QString localFileRefusal(const QString &file);
    void showAttachmentError(ActionModel *model, const QString &title);
    void showInWindowFilePicker(const QString &mode, const QString &uid);
    void attachmentsChangedForUID(const QString &uid);
    int saveSelectedAttachmentsTo(const QString &folder, int *written);
    static QString saveAttachmentsErrorText();
    bool startThumbnailWebView(const QString &task, const QString &link);
    QString _removeAttachmentUID;
    QString _thumbnailAttachmentUID;
    QString _addWebLinkItemUID;

    // The rating prompt (_rating.cpp).
    void sendRating(const RatingDialogAnswer &answer);
    void updateRatingData();
    int _ratingValue = 0;
    QPointer<QNetworkAccessManager> _ratingNetworkManager;

    // Cloud status (_cloud.cpp).
    static QUrl accountPageAddress(const QString &email);
    static QUrlQuery formQuery(const QList<QPair<QString, QString>> &items);
    int _cloudStatus = -2;
    int _cloudSyncPhase = 0;

    // Interface styles (chrome/aiactionmapwidget_look.cpp).
    InterfaceStyleTables::BarLook barLookFromSetting(const char *key, int automaticDark,
                                                     int automaticBackground) const;
    void applyBarLook(const char *key, int automaticDark, int automaticBackground, const char *darkProperty,
                      const char *backgroundProperty);
    void applyStoredBackground();
    BarLooks m_barLooks;
    TaskAreaBackground m_background;

    // The library's orders and run-status flags for the next reload; until
    // the main window presets them, those the library trees are made with.
    int _projectSortOrder = 0;
    int _contextSortOrder = 0;
    bool _showPausedProjects = true;
    bool _showCanceledProjects = true;
    bool _showCompletedProjects = true;

    // Field edits: the top bar's totals.
    QString _projectDurationText;
    int _projectProgress = 0;

    // Keyboard.
    QPersistentModelIndex _toggleCompletedIndex;

    // The task inspector.
    QString _commentInspectorItemUID;

    // Dashboard and matrix.
    QStringList _dashboardTiles;
    QString _dashboardOptionsPanelUID;
    int _dashboardPanelHeaderHeight = 0;

    // Drag and drop.
    void switchDropMarkerOff();
    void finishDrop(bool listModelReloaded);
    void scheduleDropReload();
    void reparentDroppedNode(QQuickItem *node, const QString &targetUID, const QString &targetProject);
    void recordMove(const QString &uid, const TaskMoveOutcome &moved);
    DropOverrides overridesForLibraryRow(const QString &projectUID, int modelType, bool withReview,
                                         QString *label) const;
    void showDropToast(const QString &text);
    QString addTaskForLibraryRow(const QString &title, const QString &url, const QString &projectUID, int modelType);
    DragOver m_dragOver;
    SelectionDrag m_selectionDrag;
    DropHandOffQueue m_dropHandOffs;
    KDWinSupport *_winSupport = nullptr;
    std::function<QPoint()> m_cursorPosition;
};
