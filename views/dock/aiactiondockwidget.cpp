/*
 * Wires the scene controller, the two context menu proxies, the write queue and the cloud
 * controller together, and turns filter choices into reloads. The constructor builds a first model
 * and the proxies, hands them to the scene controller, and connects the scene's signals after
 * that. Most filter slots store their choice, here or in the scene controller, and then call
 * reloadWithFilterApplied, so the value must be set before the call. The forwarders keep no state:
 * they emit a signal of this object or call the scene controller.
 */
#include "views/dock/aiactiondockwidget.h"

#include "data/db/writequeue.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/historyobject.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"

#include <QDropEvent>
#include <QSettings>

// Construction, the filter slots, the forwarders and the cloud hook-up.

AIActionDockWidget::AIActionDockWidget(QSqlDatabase db, QObject *parent)
    : QObject(parent)
    // The scene controller shares the list controller's parent: the
    // documents reach the main window controller as its parent.
    , m_mapWidget(new AIActionMapWidget(parent))
    , m_db(db)
{
    setObjectName(QStringLiteral("AIActionDockWidget"));
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    // Both choices fall back to 0 when the settings hold no value for them.
    m_rescheduleDisplayBarType = settings.value(QStringLiteral("rescheduleReview"), 0).toInt();
    m_dashboardScope = settings.value(QStringLiteral("dashboardScopeSelection"), 0).toInt();

    // The first model lists nothing: no list is chosen yet.
    m_lastRequest.inPlaceSubfolders = 0;
    m_model = m_lastRequest.build(m_db);
    m_mapWidget->setCurrentProjectUID(QString(), ListKind::Project);

    // The proxies get no parent, so the destructor has to delete them.
    m_contextMenuProxy = new AIActionDockContextMenuProxy();
    m_libraryContextMenuProxy = new AIProjectDockContextMenuProxy();
    // Needs the task menu proxy and the scene controller to exist, as it connects the one to the
    // other.
    connectContextMenu();

    m_mapWidget->setContextMenuProxy(m_contextMenuProxy);
    m_mapWidget->setLibraryContextMenuProxy(m_libraryContextMenuProxy);
    m_mapWidget->setItemSortOrder(0);
    // The filter is a set of bits: 7 is 1 + 2 + 4, so actions, information and decisions are shown
    // and intelligent actions, bit 8, are not. updateAIDByMenuSelection builds the same value.
    m_mapWidget->setAIDFilter(7);
    m_mapWidget->updateRibbonAIDFilterIcon();
    m_mapWidget->setModel(m_model, false);
    // Connected only after the setup calls above, so signals the scene controller might emit
    // during them do not reach slots of a half-built object.
    connectSceneController();
    // The queue is a shared instance, not this object's own; the connection ends by itself when
    // this object is destroyed.
    connect(WriteQueue::instance(), &WriteQueue::written, this, &AIActionDockWidget::reloadOnceEditsWritten);

    viewAsList();
    emit actionModelChanged(m_model);
}

// The scene controller belongs to the parent; the rest is this object's.
AIActionDockWidget::~AIActionDockWidget()
{
    // The history lists own their entries. qDeleteAll frees the objects but leaves the pointers in
    // the lists, so neither list may be read after this.
    qDeleteAll(m_projectUIDHistory);
    qDeleteAll(m_projectUIDForwardHistory);
    delete m_contextMenuProxy;
    delete m_libraryContextMenuProxy;
    delete m_model;
}

void AIActionDockWidget::connectContextMenu()
{
    using T = AIActionDockContextMenuProxy;
    using L = AIActionDockWidget;
    T *menu = m_contextMenuProxy;
    connect(menu, &T::editSelectedItemRequested, this, &L::edit);
    // Arrives once for each row the proxy announces, so a change to many tasks calls update many
    // times.
    connect(menu, &T::updateItemDisplay, this, &L::update);
    connect(menu, &T::delSelectedItemRequested, this, &L::delSelectedItem);
    connect(menu, &T::setReviewDateForSelectionRequested, this, &L::setReviewDateForSelection);
    // A duration pick reaches this object only here: the proxy has already tried to write the
    // field and has held back updateItemDisplay. A progress pick also arrives through update.
    connect(menu, &T::setDurationForSelectionRequested, this, &L::updateDurationForSelection);
    connect(menu, &T::setProgressForSelectionRequested, this, &L::updateProgressForSelection);
    // Goes straight to the scene controller; this object takes no part in it.
    connect(menu, &T::showTaskInspectorRequested, m_mapWidget, &AIActionMapWidget::showTaskInspector);
}

void AIActionDockWidget::connectSceneController()
{
    using S = AIActionMapWidget;
    using L = AIActionDockWidget;
    S *scene = m_mapWidget;
    connect(scene, &S::newItemDropped, this, &L::addNewDropItem);
    // The slot name is overloaded, so qOverload has to pick the form without arguments; the plain
    // address would be ambiguous.
    connect(scene, &S::reloadByDateBarSelection, this, qOverload<>(&L::updateDateSegment));
    connect(scene, &S::reloadByDurationBarSelection, this, qOverload<>(&L::updateDurationSegment));
    connect(scene, &S::addAndEditButtonPressed, this, &L::addAndEdit);
    // The lambda calls addPlain without arguments, so nothing the signal may carry is passed on.
    connect(scene, &S::addPlainButtonPressed, this, [this] { addPlain(); });
    connect(scene, &S::addTopLevelButtonPressed, this, &L::addTopLevelAndEdit);
    connect(scene, &S::quickAddButtonPressed, this, &L::eventForwarderQuickAddTriggered);
    connect(scene, &S::deleteButtonPressed, this, &L::delSelectedItem);
    connect(scene, &S::showCompletedToggleButtonPressed, this, &L::toggleViewCompleted);
    connect(scene, &S::uistylePickerRequested, this, &L::closeInputPicker);
    connect(scene, &S::resetAllTablesRequested, this, &L::defaultResetAllTablesRequested);
    connect(scene, &S::reloadPrivateSyncConnectionRequested, this, &L::defaultReloadPrivateSyncConnectionRequested);
    connect(scene, &S::showPrivateSyncSettingsRequested, this, &L::defaultShowPrivateSyncSettingsRequested);
    connect(scene, &S::requestReload, this, qOverload<>(&L::reloadWithFilterApplied));
    // Picks the form that takes only a level, which reloads as well.
    connect(scene, &S::authenticationLevelChanged, this, qOverload<int>(&L::setAuthenticationLevel));
    connect(scene, &S::reloadPrevFromHistory, this, &L::reloadPrevFromHistory);
    connect(scene, &S::reloadNextFromHistory, this, &L::reloadNextFromHistory);
}

void AIActionDockWidget::setPrivateCloudSyncController(KDPrivateCloudSyncController *controller)
{
    using C = KDPrivateCloudSyncController;
    using S = AIActionMapWidget;
    // The old controller must be released before the pointer is overwritten, or it would go on
    // driving the scene controller. This also keeps the connections single when the same
    // controller is set twice. The four pairs are named one by one, so other links between the two
    // objects stay.
    if (m_cloudController) {
        disconnect(m_cloudController, &C::cloudSyncStarted, m_mapWidget, &S::privateCloudSyncStarted);
        disconnect(m_cloudController, &C::cloudSyncCompleted, m_mapWidget, &S::privateCloudSyncCompleted);
        disconnect(m_cloudController, &C::cloudSyncConnectionStatusChanged, m_mapWidget, &S::reloadCloudSyncStatus);
        disconnect(m_cloudController, &C::cloudSyncStatusUpdate, m_mapWidget, &S::privateCloudSyncStatusUpdated);
    }
    m_cloudController = controller;
    // Null is allowed and leaves the scene controller without a cloud controller.
    if (controller) {
        connect(controller, &C::cloudSyncStarted, m_mapWidget, &S::privateCloudSyncStarted);
        connect(controller, &C::cloudSyncCompleted, m_mapWidget, &S::privateCloudSyncCompleted);
        connect(controller, &C::cloudSyncConnectionStatusChanged, m_mapWidget, &S::reloadCloudSyncStatus);
        connect(controller, &C::cloudSyncStatusUpdate, m_mapWidget, &S::privateCloudSyncStatusUpdated);
    }
    // The present model is told in either case, null included, so it does not keep the former
    // controller.
    m_model->setPrivateCloudSyncController(controller);
}

// --- filter slots ---

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    m_completedFilter = showCompleted ? 3 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showStructure)
{
    // The stored value is the reverse of the choice: 0 when the structure is shown, 1 when it is
    // not.
    m_taskStructureFilter = showStructure ? 0 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts)
{
    // Two independent bits: subprojects add 1 and subcontexts add 2, so both give 3 and neither
    // gives 0.
    m_inPlaceSubfoldersFilter = (showSubprojects ? 1 : 0) + (showSubcontexts ? 2 : 0);
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                                  bool showIntelligentAction)
{
    // One bit for each kind: actions and decisions alone give 1 + 4 = 5. This filter is held by
    // the scene controller, so the icon is refreshed after it is set and before the reload.
    m_mapWidget->setAIDFilter((showAction ? 1 : 0) | (showInformation ? 2 : 0) | (showDecision ? 4 : 0)
                              | (showIntelligentAction ? 8 : 0));
    m_mapWidget->updateRibbonAIDFilterIcon();
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    // Only remembers the scope; no reload starts here.
    m_dashboardScope = scope;
}

void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)
{
    // Stored before the early return, so the new level is kept even when no reload is wanted or
    // the project dashboard is showing.
    m_authenticationLevel = level;
    if (!reload || m_lastSelectionUID == SpecialLists::InternalProjectDashboard)
        return;
    // The library gets the level first, so that it is already in place when the reload runs.
    m_mapWidget->setLibraryAuthenticationLevel(level);
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::setAuthenticationLevel(int level)
{
    setAuthenticationLevel(level, true);
}

void AIActionDockWidget::toggleViewCompleted()
{
    // Only asks for the change: m_completedFilter stays as it is until
    // updateCompletedByMenuSelection is called.
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

void AIActionDockWidget::setRescheduleDisplayBarType(int type)
{
    // Set before the signal, which carries no value, so that a listener reading the type gets the
    // new one.
    m_rescheduleDisplayBarType = type;
    emit rescheduleDisplayBarTypeChanged();
}

// --- forwarders ---

void AIActionDockWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionDockWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void AIActionDockWidget::eventForwarderShareTriggered()
{
    emit shareTriggered();
}

void AIActionDockWidget::eventForwarderQuickAddTriggered()
{
    emit previewQuickAdd();
}

void AIActionDockWidget::eventCollapseLeftTriggered()
{
    emit toggleViewLibrary();
}

void AIActionDockWidget::eventForwarderSelectionChanged(const QItemSelection &selected,
                                                        const QItemSelection &deselected)
{
    // The signal carries an invalid index and two false flags whatever changed, so a listener
    // learns only that the selection changed, not which rows.
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    emit itemSelectionChanged(QModelIndex(), false, false);
}

void AIActionDockWidget::closeActionBarPicker()
{
    m_mapWidget->closeAllPickers(nullptr, false);
}

void AIActionDockWidget::closeAllPicker()
{
    m_mapWidget->closeAllPickers(nullptr, false);
}

void AIActionDockWidget::closeInputPicker()
{
    // Unlike the two slots above, this does not call the scene controller; closing is left to
    // whoever receives the signal.
    emit closeInputPickerRequested();
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    m_mapWidget->setProjectDockVisible(visible);
}
