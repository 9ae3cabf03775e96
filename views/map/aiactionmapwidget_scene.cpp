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
constexpr qint64 kFreeSliceMs = 10;
// Longer than a frame takes under load.
constexpr int kFrameWaitMs = 100;

QVariant objectValue(QObject *object)
{
    return QVariant::fromValue(object);
}

// The contexts made for a scene item and for the chips inside it. Freed
// before the item, they take the item's bindings and handlers with them:
// none runs on the parents and ids the item loses while it is taken apart.
QList<QQmlContext *> contextsWithin(const QObject *item)
{
    return item->findChildren<QQmlContext *>();
}
}

void AIActionMapWidget::initSceneView(QQmlEngine *engine, QObject *rootObject)
{
    _nodemap.clear();
    m_rows.clear();
    m_rowLines.clear();
    _connectionmap.clear();
    m_missingActionBarButtons.clear();
    if (_engine != engine)
        m_components.clear();
    _engine = engine;
    _rootObject = rootObject;
    _runsOnTinyScreen = false;
    _sceneRoot = nullptr;
    _sceneRoot = itemWithName(MapExtContainer::kObject);
    disconnect(m_lostKeysWatch);
    if (QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr) {
        // Queued: a focus move runs to its end before it is judged.
        m_lostKeysWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                  &AIActionMapWidget::takeBackLostKeys, Qt::QueuedConnection);
    }
    if (!engine)
        return;
    readBuildSettings();
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), m_pixelScaleFactor);
    initRibbonUIFromSettings();

    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"),
                                settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool());
    createLibraryModels(settings.value(QStringLiteral("QuickAccessLoader"), QStringLiteral("QUICK_FLAGGED")).toString());
    publishToDocuments();
    applyStoredBackground();
    if (QQuickItem *scrollView = itemWithName(MapScrollView::kObject)) {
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

void AIActionMapWidget::retireItem(QQuickItem *item)
{
    if (!item)
        return;
    // Later too, as the item: code of the item may be running now. Posted
    // first, they are freed first.
    for (QQmlContext *context : contextsWithin(item))
        context->deleteLater();
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

// A list of thousands is freed in slices: freeing its rows at once would
// hold the next list's first view back.
void AIActionMapWidget::retireItems(QList<QQuickItem *> &items)
{
    if (items.size() > kRowsFreedAtOnce) {
        retireInSlices(items);
    } else {
        for (QQuickItem *item : qAsConst(items))
            retireItem(item);
    }
    items.clear();
}

void AIActionMapWidget::retireInSlices(const QList<QQuickItem *> &items)
{
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // Out of the window and the object tree at once, so look-ups by name
        // no longer find it and freeing it later changes nothing the window
        // holds: a row freed from the container would ask for a frame of
        // its own. Leaving the window costs less than hiding did.
        item->setParentItem(nullptr);
        item->setParent(nullptr);
        m_retired.emplace_back(item);
    }
    if (!m_retired.empty())
        freeRetiredAfterNextFrame();
}

// The slices wait for the frame that shows what replaced the rows: a
// rebuilt list's first view is drawn before thousands of old rows are
// freed.
void AIActionMapWidget::freeRetiredAfterNextFrame()
{
    m_retireTimer.stop();
    if (std::exchange(m_retireWaitsForFrame, true))
        return;
    afterNextFrame([this] {
        m_retireWaitsForFrame = false;
        if (!m_retired.empty())
            m_retireTimer.start();
    });
}

// A slice run before the frame, of rows to make or rows a fold let go,
// would hold back the frame that shows a first view or a fold by its whole
// length.
void AIActionMapWidget::sliceAfterNextFrame()
{
    m_retireTimer.stop();
    afterNextFrame([this] { resumeSlices(); });
}

void AIActionMapWidget::resumeSlices()
{
    if (!m_retired.empty() && !m_retireTimer.isActive())
        m_retireTimer.start();
}

void AIActionMapWidget::holdBackSlicesForFirstFrame(bool holdBack)
{
    if (!holdBack) {
        resumeSlices();
        return;
    }
    m_retireTimer.stop();
}

// At once where no shown window holds the scene; else once the window has
// drawn its next frame, or after kFrameWaitMs if no frame comes.
void AIActionMapWidget::afterNextFrame(const std::function<void()> &work)
{
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    if (!window || !window->isExposed()) {
        work();
        return;
    }
    struct Wait
    {
        bool done = false;
        QMetaObject::Connection swapped;
    };
    auto wait = std::make_shared<Wait>();
    auto once = [wait, work] {
        if (std::exchange(wait->done, true))
            return;
        QObject::disconnect(wait->swapped);
        work();
    };
    // The threaded render loop swaps on its own thread.
    wait->swapped = connect(window, &QQuickWindow::frameSwapped, this, once, Qt::QueuedConnection);
    QTimer::singleShot(kFrameWaitMs, this, once);
    window->update();
}

void AIActionMapWidget::freeRetiredItems()
{
    freeRetired(kFreeSliceMs);
    if (!m_retired.empty())
        m_retireTimer.start();
}

void AIActionMapWidget::freeRetiredItemsNow()
{
    m_retireTimer.stop();
    freeRetired(-1);
}

// For budgetMs or, with -1, all of them.
void AIActionMapWidget::freeRetired(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_retired.empty() && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        QQuickItem *item = m_retired.front().data();
        m_retired.pop_front();
        if (item)
            qDeleteAll(contextsWithin(item));
        delete item;
    }
}

void AIActionMapWidget::retireScene()
{
    m_panelRows.clear();
    freeRetiredItemsNow();
    if (_sceneRoot)
        qDeleteAll(contextsWithin(_sceneRoot));
    // Cards and panel rows go with their lanes and frames.
    QList<QPointer<QQuickItem>> items{_calendarPreviewItem};
    for (QList<QQuickItem *> *list : {&_nodemap, &_connectionmap, &_dashboardframemap, &_kanbanswimlanemap}) {
        for (QQuickItem *item : qAsConst(*list))
            items << item;
        list->clear();
    }
    m_rowLines.clear();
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
    retireItem(_calendarPreviewItem);
    _calendarPreviewItem = nullptr;
    retireItems(_nodemap);
    m_rows.clear();
    m_rowLines.clear();
    m_panelRows.clear();
    m_rowsPredateReset = false;
    retireItems(_connectionmap);
    retireItems(_dashboardframemap);
    retireItems(_kanbanswimlanemap);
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
    bool project = false;
    bool context = false;
    bool dashboard = false;
    bool titleMenu = true;
    if (searchIsActive()) {
        titleMenu = false;
    } else if (_currentProjectUID == QLatin1String("INTERNAL PROJECT DASHBOARD")) {
        dashboard = true;
    } else if (_currentProjectUID.startsWith(QLatin1String("GLOBAL"))
               || _currentProjectUID.startsWith(QLatin1String("INTERNAL"))) {
        titleMenu = _currentProjectUID == QLatin1String("GLOBAL INBOX");
    } else {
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
        setOnItem(topBar, MapExtTopBar::kCurrentColumnStyle, _dashboardColumnStyle - 1);
        setOnItem(topBar, MapExtTopBar::kCurrentScaleFactor, _scaleFactor);
    }
}

void AIActionMapWidget::setupFlickableForList()
{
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
    invokeOnItem(MapScrollView::kObject, MapScrollView::kLockFlickable);
}

void AIActionMapWidget::unlockScrollInList()
{
    invokeOnItem(MapScrollView::kObject, MapScrollView::kUnlockFlickable);
}
