#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "sync/aicloudlogininspectorhandler.h"

#include <QQuickItem>
#include <QTimer>

// The search field with the top bar's filter options and the scope bar:
// what the model builders read out of the documents, the scope choices of
// the shown list, and restoring both after every rebuild.

namespace {
const QString kSearchField = QStringLiteral("searchFieldInputDesktop");
const QString kRibbon = QStringLiteral("mapExtRibbonBar");
const QString kTopBar = QStringLiteral("mapExtTopBar");
const QString kScopeChoices = QStringLiteral("scopeFieldFrame");
const int kReloadDelay = 50;
}

// --- search ---

void AIActionMapWidget::startSearch()
{
    QTimer::singleShot(kReloadDelay, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::resetSearch()
{
    QTimer::singleShot(kReloadDelay, this, &AIActionMapWidget::_requestReload);
}

QString AIActionMapWidget::searchText() const
{
    QQuickItem *field = itemWithName(kSearchField);
    return field ? readOnItem(field, "text").toString() : QString();
}

void AIActionMapWidget::setSearchText(const QString &text)
{
    QQuickItem *field = itemWithName(kSearchField);
    if (!field)
        return;
    setOnItem(field, "text", text);
    if (!text.isEmpty())
        invokeOnItem(kRibbon, "activateSearch");
}

void AIActionMapWidget::deactivateSearch()
{
    invokeOnItem(kRibbon, "deactivateSearch");
    setOnItem(QStringLiteral("mapExtScopeBarFrame_"), "showTemporary", false);
}

// The ribbon's and the scope bar's fields share the name; the one on
// screen takes the focus.
void AIActionMapWidget::focusSearchField()
{
    QQuickItem *frame = itemWithName(QStringLiteral("searchFieldFrame"));
    if (!frame)
        return;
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
    invokeOnItem(frame, "activate");
}

int AIActionMapWidget::searchFilterOption(const char *active, const char *option) const
{
    QQuickItem *bar = itemWithName(kTopBar);
    if (!bar || !readOnItem(bar, active).toBool())
        return -1;
    return readOnItem(bar, option).toInt();
}

int AIActionMapWidget::searchFilterForCompleted() const
{
    return searchFilterOption("filterForCompletedActive", "filterForCompletedOption");
}

int AIActionMapWidget::searchFilterForEisenhower() const
{
    return searchFilterOption("filterForEisenhowerActive", "filterForEisenhowerOption");
}

int AIActionMapWidget::searchFilterForReviewDate() const
{
    return searchFilterOption("filterForReviewDateActive", "filterForReviewDateOption");
}

int AIActionMapWidget::searchFilterLimitRows() const
{
    return searchFilterOption("filterLimitActive", "filterLimitRows");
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
    QQuickItem *bar = itemWithName(QStringLiteral("mapExtScopeBar"));
    if (!bar || !bar->isVisible())
        return 0;
    return int(bar->y() + bar->height());
}

QStringList AIActionMapWidget::currentViewProjectNameList()
{
    _projectFilterNames = QStringList{tr("All")};
    _projectFilterUIDs = QStringList{SpecialLists::InternalDisplayAll};
    if (!_model)
        return _projectFilterNames;
    const QStringList uids = _model->getProjectsUIDListForModel();
    const QHash<QString, ActionModel::ProjectNodeValues> names = _model->getProjectNodeValuesForUIDs(uids);
    for (const QString &uid : uids) {
        _projectFilterNames << names.value(uid).name;
        _projectFilterUIDs << uid;
    }
    return _projectFilterNames;
}

QStringList AIActionMapWidget::currentViewContextNameList()
{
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
    if (index < 0 || index >= uids.size())
        return;
    _currentFilterSelector = selector;
    _currentFilterIndex = index;
    QTimer::singleShot(kReloadDelay, this, &AIActionMapWidget::_requestReload);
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
    invokeOnItem(kScopeChoices, "reloadSelectionOptions");
}

void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)
{
    invokeOnItem(kScopeChoices, "setCurrentScopeFilter", {selector, index});
}

void AIActionMapWidget::initScopeBar(const QString &searchString)
{
    const QString project = _model ? _model->getScopebarProjectUID() : QString();
    const QString context = _model ? _model->getScopebarContextUID() : QString();
    reloadScopeBarAfterChanges(true, true);
    int index = -1;
    if (_currentFilterSelector == 1 && !context.isEmpty())
        index = _contextFilterUIDs.lastIndexOf(context);
    else if (_currentFilterSelector == 0 && !project.isEmpty())
        index = _projectFilterUIDs.indexOf(project);
    setCurrentScopeFilter(_currentFilterSelector, index);
    setSearchText(searchString);
}

// --- the shown list ---

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int type)
{
    _currentProjectUID = uid;
    _currentProjectType = type;
    if (type == 0 || type == 3)
        _cloudLoginHandler->setCurrentSelection(uid, 0);
    else
        _cloudLoginHandler->setCurrentSelection(QString(), 1);
    if (QQuickItem *library = itemWithName(QStringLiteral("menu_content_")))
        setOnItem(library, "selectedUID", uid);
}
