#include "views/dock/aiactiondockwidget.h"

#include "data/db/connectionwatch.h"
#include "data/db/writequeue.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "sync/kdprivatecloudsynccontroller.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <utility>

// The filtered reload: the filter state becomes a new task model.

namespace {
// How often a list waits to see the user's typing into a row end.
const int kEditingRecheckMilliseconds = 250;
}

void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)
{
    Q_UNUSED(rebuildDynamicFilter)
    if (m_reloadsHeldBack)
        return;
    AIActionMapWidget *scene = m_mapWidget;
    addToHistory(m_lastSelectionUID, m_loadflag, scene->aidFilter(), scene->itemSortOrder(), m_startfilter,
                 m_endfilter, m_durationstartfilter, m_durationendfilter);
    updateHistoryStatus();

    const ListModelRequest shown = m_lastRequest;
    m_lastRequest = composeModelRequest();
    if (waitsForEdits(shown))
        return;
    ActionModel *model = m_lastRequest.build(m_db);
    if (keepsShownRows(shown, model))
        return;
    model->setPrivateCloudSyncController(m_cloudController.data());
    m_projectPublishFlag = model->getProjectJoinedPublishFlagForProjectUID(m_lastRequest.list);
    scene->setMembershipState(m_projectPublishFlag);
    ActionModel *replaced = m_model;
    m_model = model;

    updateTopView();
    // The new model's build takes what the top bar has just read; a later
    // one reads again.
    scene->keepTopBarReadsFor(model);
    const bool anotherList = m_shownListUID.isNull() || m_shownListUID != m_lastSelectionUID
        || m_shownListKind != m_loadflag;
    m_shownListUID = m_lastSelectionUID;
    m_shownListKind = m_loadflag;
    scene->setCurrentProjectUID(m_lastSelectionUID, m_loadflag);
    if (m_lastSelectionUID == SpecialLists::InternalReviewNextSteps)
        scene->setPickerBarSelectionByDate(m_startfilter, m_endfilter);
    else if (m_lastSelectionUID == SpecialLists::InternalReviewDuration)
        scene->setPickerBarSelectionByDuration(m_durationstartfilter, m_durationendfilter);
    connect(model, &ActionModel::repeatPatternChanged, scene, &AIActionMapWidget::currentListNeedsRecount);
    // Read while edits waited, or asked to read again meanwhile: once they
    // are written the list is read again.
    connect(model, &ActionModel::readPostponed, this, [this] { m_reloadWhenWritten = true; });
    m_reloadWhenWritten = m_reloadWhenWritten || !WriteQueue::isEmpty();
    if (scene->selectionModel())
        scene->selectionModel()->clear();
    scene->setModel(model, savePosition);
    // Another list starts at its top; the same list read again keeps its
    // place.
    if (anotherList)
        scene->scrollToTopCorner();
    scene->keepTopBarReadsFor(nullptr);
    scene->setChecked(AIActionMapWidget::showCompletedToggleButton, showCompleted());
    scene->setEnabled(AIActionMapWidget::showCompletedToggleButton, m_showCompletedMenuEnabled);
    emit actionModelChanged(model);
    scene->updateTopViewTotals();
    replaceModel(replaced);
    if (!m_selectAfterReload.isEmpty())
        scene->selectItemByUID(std::exchange(m_selectAfterReload, QString()), false);
    if (anotherList)
        emit shownListChanged();
}

// A list read while the database cannot be reached holds nothing of what
// is stored: the list already shown keeps the rows it shows, and another
// one is told as unreadable rather than shown as an empty list.
bool AIActionDockWidget::keepsShownRows(const ListModelRequest &shown, ActionModel *built)
{
    const bool lost = ConnectionWatch::isLost(m_db.connectionName());
    if (lost && m_model && shown.list == m_lastRequest.list && shown.loadflag == m_lastRequest.loadflag) {
        m_lastRequest = shown;
        built->deleteLater();
        return true;
    }
    setListUnreadable(lost);
    return false;
}

// What the database holds leaves out the edits that wait for it: the list
// shown keeps the rows it shows, with those edits, and is read again once
// they are written. Another list is read at once.
bool AIActionDockWidget::waitsForEdits(const ListModelRequest &shown)
{
    if (!m_model || shown != m_lastRequest || WriteQueue::isEmpty() || WriteQueue::instance()->flush())
        return false;
    m_reloadWhenWritten = true;
    return true;
}

// Not while the user types into a row: the read would end the editor.
void AIActionDockWidget::reloadOnceEditsWritten()
{
    if (!m_reloadWhenWritten || !WriteQueue::isEmpty())
        return;
    if (m_mapWidget->isEditing()) {
        QTimer::singleShot(kEditingRecheckMilliseconds, this, &AIActionDockWidget::reloadOnceEditsWritten);
        return;
    }
    m_reloadWhenWritten = false;
    reloadKeepingPlace();
}

void AIActionDockWidget::setListUnreadable(bool unreadable)
{
    if (m_listUnreadable == unreadable)
        return;
    m_listUnreadable = unreadable;
    emit listUnreadableChanged();
}

// A reload the user did not ask for, once the database is back: the same
// rows stay selected and current, and the inspector on its task, so the
// next click or key lands where the user left off.
void AIActionDockWidget::reloadKeepingPlace()
{
    const QStringList selected = m_mapWidget->selectedUIDs();
    reloadWithFilterApplied(true, true);
    m_mapWidget->selectItemsByUID(selected);
}

// Every list builds a new model (Everything holds some 50 MB): the one it
// replaced goes once its successor has been announced and drawn, since
// freeing a long list's model would hold the new list's first frame back.
// Holders that may outlive it keep it by QPointer; until then it is the
// dock's, so it goes with the dock should no frame come.
void AIActionDockWidget::replaceModel(ActionModel *replaced)
{
    if (!replaced || replaced == m_model)
        return;
    replaced->setParent(this);
    m_mapWidget->afterNextFrame([model = QPointer<ActionModel>(replaced)] {
        if (model)
            model->deleteLater();
    });
}

ListModelRequest AIActionDockWidget::composeModelRequest() const
{
    const AIActionMapWidget *scene = m_mapWidget;
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    ListModelRequest request;
    request.list = m_lastSelectionUID;
    // Next Steps without a span is the Someday list.
    if (m_lastSelectionUID == SpecialLists::InternalReviewNextSteps && m_startfilter.isNull()
        && m_endfilter.isNull())
        request.list = SpecialLists::InternalReviewSomeday;
    request.loadflag = m_loadflag;
    request.search = scene->searchText();
    request.from = m_startfilter;
    request.till = m_endfilter;
    request.aidflag = scene->aidFilter();
    request.completedflag = m_completedFilter;
    // Only a list of every task type can nest: a filtered one is flat.
    request.structure = (request.aidflag == 0 || request.aidflag == 7) ? m_taskStructureFilter : 1;
    if (scene->currentFilterIndex() > 0) {
        if (scene->currentFilterSelector() != 0)
            request.scopeContext = scene->contextFilterUID(scene->currentFilterIndex());
        else
            request.scopeProject = scene->projectFilterUID(scene->currentFilterIndex());
    }
    request.sortOrder = scene->itemSortOrder();
    request.authenticationLevel = m_authenticationLevel;
    request.inPlaceSubfolders = m_inPlaceSubfoldersFilter;
    request.reviewScope = ListModelRequest::reviewScopeSetting();
    request.durationMin = m_durationstartfilter;
    request.durationMax = m_durationendfilter;
    request.repeatTemplates = settings.value(QStringLiteral("reviewShowRepeatTemplates"), 0).toInt();
    request.recentlyCompleted = true;
    request.limitRows = request.search.isEmpty() ? -1 : scene->searchFilterLimitRows();
    request.searchFilters = scene->searchFilters();
    request.grouping = scene->groupingStyle();
    return request;
}

void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter)
{
    reloadWithFilterApplied(rebuildDynamicFilter, false);
}

void AIActionDockWidget::reloadWithFilterApplied()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::reloadAndRebuildFilter()
{
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::reloadWithFilterAppliedSavePosition()
{
    reloadWithFilterApplied(false, true);
}

void AIActionDockWidget::scopebarFilterChanged()
{
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::scopebarSelectionChanged()
{
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::updateTopView()
{
    const bool shared = m_loadflag == ListKind::SharedProject;
    m_mapWidget->setReadOnly(shared && m_projectPublishFlag == 0);
    m_mapWidget->setProjectJoinedAsManager(shared && m_projectPublishFlag == 1);
    m_mapWidget->initTopBar();
    m_mapWidget->updateTopViewTotals();
}
