#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/topbarflags.h"

#include <QQuickItem>

// The top bar above the task area describes the shown list: its title and
// kind, which view selectors it may use, its sharing role and its totals.

namespace {
const QString kTopBar = QStringLiteral("mapExtTopBar");
}

void AIActionMapWidget::initTopBar()
{
    QQuickItem *topBar = itemWithName(kTopBar);
    if (!topBar)
        return;
    const QString uid = _currentProjectUID;
    const int kind = _currentProjectType;
    QString title;
    if (_model && (kind == 0 || kind == 3))
        title = _model->getProjectNameForProjectUID(uid, false);
    else if (_model && kind == 1)
        title = _model->getContextNameForContextUID(uid);
    const QString access = _model ? _model->getProjectShareAccessLevelForProjectUID(uid) : QString();
    const TopBarFlags flags = TopBarFlags::forList(uid, kind, access);

    setOnItem(topBar, "viewStyleSelectionEnabled", flags.viewStyleSelectionEnabled);
    setOnItem(topBar, "viewFilterSelectionEnabled", flags.viewFilterSelectionEnabled);
    setOnItem(topBar, "groupStyleSelectionEnabled", flags.groupStyleSelectionEnabled);
    setOnItem(topBar, "columnStyleSelectionEnabled", flags.columnStyleSelectionEnabled);
    setOnItem(topBar, "projectIsSharedByMe", flags.projectIsSharedByMe);
    setOnItem(topBar, "projectIsReadOnly", _readOnly);
    setOnItem(topBar, "joinedProjectAsTeamMember", flags.joinedProjectAsTeamMember);
    setOnItem(topBar, "joinedProjectAsManager", flags.joinedProjectAsManager);
    setOnItem(topBar, "projectUID", uid);
    setOnItem(topBar, "projectTitle", title);
    setDuration(_projectDurationText);
    setProgress(_projectProgress);
    setOnItem(topBar, "projectType", flags.projectType);

    QString span;
    if (uid == SpecialLists::InternalReviewNextSteps)
        span = hrtextForDayPickerSelection();
    else if (uid == SpecialLists::InternalReviewDuration)
        span = hrtextForDurationPickerSelection();
    setOnItem(topBar, "displaySpanSubtitle", span);

    const bool context = flags.projectType == QLatin1String("C");
    QString category;
    if (_model)
        category = context ? QString::number(_model->getContextTypeForContextUID(uid))
                           : _model->getProjectCategoryForProjectUID(uid);
    setOnItem(topBar, "projectCategory", category);
    setOnItem(topBar, "projectFlagged",
              context || !_model ? QString() : _model->getProjectFlaggedForProjectUID(uid));
}

void AIActionMapWidget::updateTopViewTotals()
{
    setDuration(QString());
    setProgress(0);
}

void AIActionMapWidget::setProjectJoinedAsManager(bool manager)
{
    setOnItem(kTopBar, "joinedProjectAsManager", manager);
}

int AIActionMapWidget::_topBarBottom() const
{
    QQuickItem *topBar = itemWithName(kTopBar);
    return topBar ? int(topBar->y() + topBar->height()) : 0;
}

int AIActionMapWidget::_topBarCollapsibleOffset() const
{
    QQuickItem *topBar = itemWithName(kTopBar);
    if (!topBar || !readOnItem(topBar, "autoCollapseEnabled").toBool())
        return 0;
    return readOnItem(topBar, "collapsibleAreaHeight").toInt() - readOnItem(topBar, "collapsibleAreaAdjust").toInt();
}
