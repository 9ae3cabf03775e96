/*
 * Connects the widget to its QML scene and clears that scene between builds. initSceneView comes
 * first: it finds the scene root, reads settings, creates the library models and publishes them
 * and the handlers as context properties. resetSceneView hands the old items to m_items and then
 * brings container, bars and inspector in line with the list about to be shown, while retireScene
 * deletes the items at once. These paths share _sceneRoot, which may be null and is tested before
 * use.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/calendarbarlist.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/map/documentnames.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <utility>

using namespace MapDocuments;

// The scene set-up at start-up, the reset before every build and the
// scroll view's modes.

namespace {
QVariant objectValue(QObject *object)
{
    // The parameter type makes the variant hold a plain QObject pointer whatever class is passed,
    // which is the type publishToDocuments reads back for kdGlobalsHandler.
    return QVariant::fromValue(object);
}
}

void AIActionMapWidget::initSceneView(QQmlEngine *engine, QObject *rootObject)
{
    m_listBand.clear();
    m_diagramBand.clear();
    _connectionmap.clear();
    m_missingActionBarButtons.clear();
    m_items.setEngine(engine);
    _engine = engine;
    _rootObject = rootObject;
    _runsOnTinyScreen = false;
    _sceneRoot = nullptr;
    _sceneRoot = itemWithName(MapExtContainer::kObject);
    // Without this, a second set-up on the same window would call takeBackLostKeys twice for each
    // focus change.
    disconnect(m_lostKeysWatch);
    if (QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr) {
        // Queued: a focus move runs to its end before it is judged.
        m_lostKeysWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                  &AIActionMapWidget::takeBackLostKeys, Qt::QueuedConnection);
    }
    if (!engine)
        return;
    // Must run before the context property below, which hands out the m_pixelScaleFactor set here.
    readBuildSettings();
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), m_pixelScaleFactor);
    initRibbonUIFromSettings();

    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"),
                                settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool());
    // The models must exist before publishToDocuments, because a context property holds the
    // pointer of that moment and does not follow the member.
    createLibraryModels(settings.value(QStringLiteral("QuickAccessLoader"), QStringLiteral("QUICK_FLAGGED")).toString());
    publishToDocuments();
    applyStoredBackground();
    if (QQuickItem *scrollView = itemWithName(MapScrollView::kObject)) {
        // The string form of connect is checked only at run time, so the signal is looked up first
        // and a document without it leaves a log line instead of a failed connect.
        if (scrollView->metaObject()->indexOfSignal("scrollViewMoved()") >= 0)
            connect(scrollView, SIGNAL(scrollViewMoved()), this, SLOT(scrollBarMoved()));
        else
            qCDebug(lcScene) << "no signal scrollViewMoved on mapScrollView";
        followViewWhenChanged(scrollView, MapScrollView::kViewportWidth);
        followViewWhenChanged(scrollView, MapScrollView::kViewportHeight);
    }
    reloadCloudSyncStatus();
}

void AIActionMapWidget::createLibraryModels(const QString &quickAccessLoader)
{
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    auto make = [&](int kind, const QString &loader) {
        // The widget is the parent and so deletes the models. Only the focus model is given a
        // loader; the other two pass an empty one.
        auto *library = new ProjectListModel(db, QString(), QString(), 0, 0, kind, loader, true, false, this);
        library->setPrivateCloudSyncController(_cloudSyncController);
        return library;
    };
    _focusModel = make(0, quickAccessLoader);
    _projectModel = make(1, QString());
    _contextModel = make(2, QString());
}

void AIActionMapWidget::publishToDocuments()
{
    QQmlContext *context = _engine->rootContext();
    // The global handler is the application's; take the published one
    // when none was handed over.
    if (!_globalsHandler)
        _globalsHandler = context->contextProperty(QStringLiteral("kdGlobalsHandler")).value<QObject *>();
    context->setContextProperty(QStringLiteral("focusSelectionModel"), objectValue(_focusModel));
    context->setContextProperty(QStringLiteral("projectSelectionModel"), objectValue(_projectModel));
    context->setContextProperty(QStringLiteral("contextSelectionModel"), objectValue(_contextModel));
    context->setContextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"), objectValue(_calendarBarList));
    context->setContextProperty(QStringLiteral("sideBarFilterDurationButtonModel"), objectValue(_durationBarList));
    context->setContextProperty(QStringLiteral("QtHandler"), objectValue(this));
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), objectValue(_globalsHandler));
    context->setContextProperty(QStringLiteral("QtApplicationHandler"), objectValue(parent()));
    context->setContextProperty(QStringLiteral("QtCloudLoginHandler"), objectValue(_cloudLoginHandler));
}

void AIActionMapWidget::holdBackSlicesForFirstFrame(bool holdBack)
{
    m_items.holdBackSlices(holdBack);
}

void AIActionMapWidget::afterNextFrame(const std::function<void()> &work)
{
    m_items.afterNextFrame(work);
}

void AIActionMapWidget::retireScene()
{
    m_laneBands.clear();
    m_panelBands.clear();
    m_items.freeRetiredNow();
    if (_sceneRoot)
        SceneItems::freeContextsWithin(_sceneRoot);
    // Cards and panel rows go with their lanes and frames.
    QList<QPointer<QQuickItem>> items{_calendarPreviewItem};
    // The items are collected in guarded pointers first: deleting an item takes its child objects
    // along and sets their pointers to null, so a node owned by an already deleted item, or listed
    // twice, is not deleted again. The lists are emptied before the deletes, so code running
    // during them finds no dying item there.
    for (QList<QQuickItem *> *list : {&_nodemap, &_connectionmap, &_dashboardframemap, &_kanbanswimlanemap}) {
        for (QQuickItem *item : qAsConst(*list))
            items << item;
        list->clear();
    }
    m_diagramBand.clear();
    _calendarPreviewItem = nullptr;
    m_rowsPredateReset = false;
    for (const QPointer<QQuickItem> &item : qAsConst(items))
        delete item.data();
}

void AIActionMapWidget::readBuildSettings()
{
    m_displayDateSetting = QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
                               .value(QStringLiteral("itemListDisplayDate"), 0)
                               .toInt();
    m_pixelScaleFactor = KDHelper::pixelScaleFactor();
}

void AIActionMapWidget::resetSceneView()
{
    readBuildSettings();
    m_items.retireItem(_calendarPreviewItem);
    _calendarPreviewItem = nullptr;
    // Unlike in retireScene, the items are handed to m_items here and not deleted on the spot.
    m_items.retireItems(_nodemap);
    m_listBand.clear();
    m_diagramBand.clear();
    m_laneBands.clear();
    m_panelBands.clear();
    m_rowsPredateReset = false;
    m_items.retireItems(_connectionmap);
    m_items.retireItems(_dashboardframemap);
    m_items.retireItems(_kanbanswimlanemap);
    // A lock set by lockScrollInList for the old list must not carry over to the new one.
    unlockScrollInList();
    if (_sceneRoot) {
        setOnItem(_sceneRoot, MapExtContainer::kUiScaleFactor, _scaleFactor);
        applyContainerOverlays();
    }
    loadProjectDashboardMenuFromSettings();
    applyStylesToBars();
    loadInspectorUIStyle();
    reloadCloudSyncStatus();
    loadNodeUIStyle(_mapStyle);
}

// Which settings overlays and whether the title menu the container offers
// for the list about to be shown.
void AIActionMapWidget::applyContainerOverlays()
{
    // Starts with the title menu on and the overlays off; each branch changes what differs. The
    // caller has checked _sceneRoot, which the calls at the end use without a test.
    bool project = false;
    bool context = false;
    bool dashboard = false;
    bool titleMenu = true;
    if (searchIsActive()) {
        titleMenu = false;
    } else if (_currentProjectUID == QLatin1String("INTERNAL PROJECT DASHBOARD")) {
        // This uid must be matched before the INTERNAL prefix below, which would also catch it and
        // leave the dashboard overlay off.
        dashboard = true;
    } else if (_currentProjectUID.startsWith(QLatin1String("GLOBAL"))
               || _currentProjectUID.startsWith(QLatin1String("INTERNAL"))) {
        // GLOBAL INBOX keeps the title menu; the other uids that reach this branch lose it, and
        // none of them gets an overlay.
        titleMenu = _currentProjectUID == QLatin1String("GLOBAL INBOX");
    } else {
        // A shared project matches neither kind, so it gets no settings overlay but keeps the
        // title menu.
        project = _currentProjectType == ListKind::Project;
        context = _currentProjectType == ListKind::Context;
    }
    invokeOnItem(_sceneRoot, MapExtContainer::kSetProjectSettingsOverlayEnabled, {project});
    invokeOnItem(_sceneRoot, MapExtContainer::kSetContextSettingsOverlayEnabled, {context});
    invokeOnItem(_sceneRoot, MapExtContainer::kSetDashboardSettingsOverlayEnabled, {dashboard});
    invokeOnItem(_sceneRoot, MapExtContainer::kSetTitleOptionsMenuEnabled, {titleMenu});
}

void AIActionMapWidget::applyStylesToBars()
{
    if (!_sceneRoot)
        return;
    setOnItem(BarStack::kRibbonBar, RibbonBar::kCurrentMapStyle, int(_mapStyle));
    if (QQuickItem *topBar = itemWithName(BarStack::kTopBar)) {
        setOnItem(topBar, MapExtTopBar::kCurrentMapStyle, int(_mapStyle));
        setOnItem(topBar, MapExtTopBar::kCurrentGroupingStyle, int(_groupingStyle));
        // The bar's value is one lower than the member: 1 goes out as 0, 3 as 2.
        setOnItem(topBar, MapExtTopBar::kCurrentColumnStyle, _dashboardColumnStyle - 1);
        setOnItem(topBar, MapExtTopBar::kCurrentScaleFactor, _scaleFactor);
    }
}

void AIActionMapWidget::setupFlickableForList()
{
    // The five setupFlickable methods differ only in the function they invoke on the scroll view,
    // and none of them records the chosen mode in the widget.
    invokeOnItem(MapScrollView::kObject, MapScrollView::kSetupFlickableForList);
}

void AIActionMapWidget::setupFlickableForMap()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kSetupFlickableForMap);
}

void AIActionMapWidget::setupFlickableForDashboard()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kSetupFlickableForDashboard);
}

void AIActionMapWidget::setupFlickableForMatrix()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kSetupFlickableForMatrix);
}

void AIActionMapWidget::setupFlickableForKanbanBoard()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kSetupFlickableForKanbanBoard);
}

void AIActionMapWidget::lockScrollInList()
{
    // Undone by unlockScrollInList, which resetSceneView also calls.
    invokeOnItem(MapScrollView::kObject, MapScrollView::kLockFlickable);
}

void AIActionMapWidget::unlockScrollInList()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kUnlockFlickable);
}
