/*
 * Reads the search field and the top bar's filter options out of the QML documents and puts the
 * search text and scope choice back after a rebuild. Searches and scope choices meet in
 * requestSearchReload, which asks for the list 50 ms later and marks it as pending until then. The
 * names given to the scope bar are filled in step with lists of uids, so that a row number and a
 * uid can be matched. initScopeBar restores the row first and then the text.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "views/map/chrome/baroptionreads.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// The search field with the top bar's filter options and the scope bar:
// what the model builders read out of the documents, the scope choices of
// the shown list, and restoring both after every rebuild (a search field
// the user has typed on since keeps its text).

namespace {
const int kReloadDelay = 50;
}

// --- search ---

void AIActionMapWidget::startSearch()
{
    requestSearchReload();
}

void AIActionMapWidget::resetSearch()
{
    requestSearchReload();
}

void AIActionMapWidget::requestSearchReload()
{
    m_searchReloadPending = true;
    QTimer::singleShot(kReloadDelay, this, [this] {
        // Cleared before the reload, so that restoreSearchText, when it finds newer keys after
        // this build, starts another search instead of taking this one for pending.
        m_searchReloadPending = false;
        _requestReload();
    });
}

QString AIActionMapWidget::searchFieldObjectName() const
{
    return SearchFieldInputDesktop::kObject;
}

QString AIActionMapWidget::searchFieldRibbonObjectName() const
{
    return BarStack::kRibbonBar;
}

QString AIActionMapWidget::searchText() const
{
    QQuickItem *field = itemWithName(SearchFieldInputDesktop::kObject);
    return field ? readOnItem(field, SearchFieldInputDesktop::kText).toString() : QString();
}

void AIActionMapWidget::setSearchText(const QString &text)
{
    QQuickItem *field = itemWithName(SearchFieldInputDesktop::kObject);
    if (!field)
        return;
    setOnItem(field, SearchFieldInputDesktop::kText, text);
    // Empty text is written to the field too, but leaves the ribbon's search state alone;
    // deactivateSearch is what ends it.
    if (!text.isEmpty())
        invokeOnItem(BarStack::kRibbonBar, RibbonBar::kActivateSearch);
}

void AIActionMapWidget::deactivateSearch()
{
    invokeOnItem(BarStack::kRibbonBar, RibbonBar::kDeactivateSearch);
    setOnItem(ScopeBarFrame::kObject, ScopeBarFrame::kShowTemporary, false);
}

// The ribbon's and the scope bar's fields share the name; the one on
// screen takes the focus.
void AIActionMapWidget::focusSearchField()
{
    QQuickItem *frame = itemWithName(SearchFieldFrame::kObject);
    if (!frame)
        return;
    // When the frame found by name is hidden, the first visible one of that name is taken; if none
    // is visible, the hidden one stays chosen.
    if (!frame->isVisible() && _rootObject) {
        const QList<QQuickItem *> frames = _rootObject->findChildren<QQuickItem *>(QStringLiteral("searchFieldFrame"));
        for (QQuickItem *candidate : frames) {
            if (candidate->isVisible()) {
                frame = candidate;
                break;
            }
        }
    }
    setFocus(0);
    invokeOnItem(frame, SearchFieldFrame::kActivate);
}

int AIActionMapWidget::searchFilterOption(const char *active, const char *option) const
{
    QQuickItem *bar = itemWithName(BarStack::kTopBar);
    // The result -1 stands for a filter that is switched off, and also for a missing bar, so 0
    // remains a usable option: active with option 0 gives 0, inactive with option 2 gives -1.
    if (!bar || !m_searchOptionReads->value(bar, active).toBool())
        return -1;
    return m_searchOptionReads->value(bar, option).toInt();
}

int AIActionMapWidget::searchFilterForCompleted() const
{
    return searchFilterOption(MapExtTopBar::kFilterForCompletedActive, MapExtTopBar::kFilterForCompletedOption);
}

int AIActionMapWidget::searchFilterForEisenhower() const
{
    return searchFilterOption(MapExtTopBar::kFilterForEisenhowerActive, MapExtTopBar::kFilterForEisenhowerOption);
}

int AIActionMapWidget::searchFilterForReviewDate() const
{
    return searchFilterOption(MapExtTopBar::kFilterForReviewDateActive, MapExtTopBar::kFilterForReviewDateOption);
}

int AIActionMapWidget::searchFilterLimitRows() const
{
    return searchFilterOption(MapExtTopBar::kFilterLimitActive, MapExtTopBar::kFilterLimitRows);
}

int AIActionMapWidget::searchOptionBarReads() const
{
    return m_searchOptionReads->reads();
}

QMap<QString, int> AIActionMapWidget::searchFilters() const
{
    return {{QStringLiteral("searchFilterForCompleted"), searchFilterForCompleted()},
            {QStringLiteral("searchFilterForEisenhower"), searchFilterForEisenhower()},
            {QStringLiteral("searchFilterForReviewDate"), searchFilterForReviewDate()}};
}

// --- the scope bar ---

int AIActionMapWidget::_scopeBarBottom() const
{
    QQuickItem *bar = itemWithName(BarStack::kScopeBar);
    // A hidden bar takes no room: a visible one at y 40 with height 32 gives 72, a hidden one 0.
    if (!bar || !bar->isVisible())
        return 0;
    return int(bar->y() + bar->height());
}

QStringList AIActionMapWidget::currentViewProjectNameList()
{
    // Names and uids are filled side by side: entry 0 is the fixed one for all, and the first
    // project has index 1 in both lists.
    _projectFilterNames = QStringList{tr("All")};
    _projectFilterUIDs = QStringList{SpecialLists::InternalDisplayAll};
    if (!_model)
        return _projectFilterNames;
    const QStringList uids = _model->getProjectsUIDListForModel();
    const QHash<QString, ActionModel::ProjectNodeValues> names = _model->getProjectNodeValuesForUIDs(uids);
    for (const QString &uid : uids) {
        // A uid without values gives an empty name but still gets its entry, so later names stay
        // at the index of their uid.
        _projectFilterNames << names.value(uid).name;
        _projectFilterUIDs << uid;
    }
    return _projectFilterNames;
}

QStringList AIActionMapWidget::currentViewContextNameList()
{
    // Two fixed entries come first here, so the first context has index 2.
    _contextFilterNames = QStringList{tr("All"), tr("None")};
    _contextFilterUIDs = QStringList{SpecialLists::InternalDisplayAll, SpecialLists::InternalDisplayNone};
    if (!_model)
        return _contextFilterNames;
    for (const QString &uid : _model->getContextsUIDListForModel(true)) {
        _contextFilterNames << _model->getContextNameForContextUID(uid);
        _contextFilterUIDs << uid;
    }
    return _contextFilterNames;
}

void AIActionMapWidget::applyScopeChoice(int selector, int index, const QStringList &uids)
{
    // The uid list serves as the bound: with two fixed entries and three contexts, 0 to 4 are
    // accepted, while -1 or 5 changes nothing and starts no reload.
    if (index < 0 || index >= uids.size())
        return;
    _currentFilterSelector = selector;
    _currentFilterIndex = index;
    requestSearchReload();
}

void AIActionMapWidget::filterProjectByNameList(int index)
{
    applyScopeChoice(0, index, _projectFilterUIDs);
}

void AIActionMapWidget::filterContextByNameList(int index)
{
    applyScopeChoice(1, index, _contextFilterUIDs);
}

void AIActionMapWidget::scopeSelectionChanged(int index)
{
    if (_currentFilterSelector == 0)
        filterProjectByNameList(index);
    else if (_currentFilterSelector == 1)
        filterContextByNameList(index);
}

void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    Q_UNUSED(projectsChanged)
    Q_UNUSED(contextsChanged)
    invokeOnItem(ScopeFieldFrame::kObject, ScopeFieldFrame::kReloadSelectionOptions);
}

void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)
{
    invokeOnItem(ScopeFieldFrame::kObject, ScopeFieldFrame::kSetCurrentScopeFilter, {selector, index});
}

void AIActionMapWidget::initScopeBar(const QString &searchString)
{
    const QString project = _model ? _model->getScopebarProjectUID() : QString();
    const QString context = _model ? _model->getScopebarContextUID() : QString();
    reloadScopeBarAfterChanges(true, true);
    // The value stays -1 when the model names no uid for the current selector or the uid is not in
    // the list. With a project list of all, A and B, project B gives 2.
    int index = -1;
    if (_currentFilterSelector == 1 && !context.isEmpty())
        index = _contextFilterUIDs.lastIndexOf(context);
    else if (_currentFilterSelector == 0 && !project.isEmpty())
        index = _projectFilterUIDs.indexOf(project);
    setCurrentScopeFilter(_currentFilterSelector, index);
    restoreSearchText(searchString);
}

// Keys typed while the list was asked for and built are newer than its
// text: the field keeps them and they run a search of their own.
void AIActionMapWidget::restoreSearchText(const QString &searchString)
{
    // For example, the field was expected to hold ab and now holds abc: abc stays, and a search is
    // started unless one is already pending.
    if (searchText() != m_fieldTextOfModel) {
        if (!m_searchReloadPending)
            startSearch();
        return;
    }
    setSearchText(searchString);
    m_fieldTextOfModel = searchString;
}

// --- the shown list ---

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, ListKind type)
{
    // applyContainerOverlays reads both members, so they must be set before the reset for this
    // list.
    _currentProjectUID = uid;
    _currentProjectType = type;
    // Only projects and shared projects hand their uid to the cloud handler; other lists pass an
    // empty one, so no earlier project is left as its selection. The handler must be set before
    // this call.
    if (type == ListKind::Project || type == ListKind::SharedProject)
        _cloudLoginHandler->setCurrentSelection(uid, MemberModel::Project);
    else
        _cloudLoginHandler->setCurrentSelection(QString(), MemberModel::Context);
    if (QQuickItem *library = itemWithName(LibraryDock::kDeck))
        setOnItem(library, MenuGridView::kSelectedUID, uid);
}
