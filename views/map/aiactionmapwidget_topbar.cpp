/*
 * Fills the top bar with the state of the current list and reads its geometry back for layout.
 * initTopBar takes the uid, kind and read-only state from the widget and asks the model for names,
 * sharing and category, using empty texts when there is no model. TopBarFlags::forList turns uid,
 * kind and access level into the switches that are then written to the bar item. The item is
 * looked up by name on each call, and a missing bar makes initTopBar return and the geometry
 * helpers answer 0.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"
#include "views/map/topbarflags.h"

#include <QQuickItem>

using namespace MapDocuments;

// The top bar above the task area describes the shown list: its title and
// kind, which view selectors it may use, its sharing role and its totals.

void AIActionMapWidget::initTopBar()
{
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!topBar)
        return;
    const QString uid = _currentProjectUID;
    const ListKind kind = _currentProjectType;
    // Stays empty for lists that are neither project nor context, and is still written, so the
    // previous list's title does not linger.
    QString title;
    if (_model && (kind == ListKind::Project || kind == ListKind::SharedProject))
        title = _model->getProjectNameForProjectUID(uid, false);
    else if (_model && kind == ListKind::Context)
        title = _model->getContextNameForContextUID(uid);
    const QString access = _model ? _model->getProjectShareAccessLevelForProjectUID(uid) : QString();
    const TopBarFlags flags = TopBarFlags::forList(uid, kind, access);

    setOnItem(topBar, MapExtTopBar::kViewStyleSelectionEnabled, flags.viewStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kViewFilterSelectionEnabled, flags.viewFilterSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kGroupStyleSelectionEnabled, flags.groupStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kColumnStyleSelectionEnabled, flags.columnStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kProjectIsSharedByMe, flags.projectIsSharedByMe);
    // Comes from the widget's own state and not from the flags, so the bar agrees with the check
    // that refuses edits.
    setOnItem(topBar, MapExtTopBar::kProjectIsReadOnly, _readOnly);
    setOnItem(topBar, MapExtTopBar::kJoinedProjectAsTeamMember, flags.joinedProjectAsTeamMember);
    setOnItem(topBar, MapExtTopBar::kJoinedProjectAsManager, flags.joinedProjectAsManager);
    setOnItem(topBar, MapExtTopBar::kProjectUID, uid);
    setOnItem(topBar, MapExtTopBar::kProjectTitle, title);
    // Totals are not computed here; the last known text and progress are shown again.
    setDuration(_projectDurationText);
    setProgress(_projectProgress);
    setOnItem(topBar, MapExtTopBar::kProjectType, flags.projectType);

    // Only the two review lists with a picker have a subtitle; any other list writes an empty one
    // over the old text.
    QString span;
    if (uid == SpecialLists::InternalReviewNextSteps)
        span = hrtextForDayPickerSelection();
    else if (uid == SpecialLists::InternalReviewDuration)
        span = hrtextForDurationPickerSelection();
    setOnItem(topBar, MapExtTopBar::kDisplaySpanSubtitle, span);

    const bool context = flags.projectType == QLatin1String("C");
    QString category;
    if (_model)
        category = context ? QString::number(_model->getContextTypeForContextUID(uid))
                           : _model->getProjectCategoryForProjectUID(uid);
    setOnItem(topBar, MapExtTopBar::kProjectCategory, category);
    setOnItem(topBar, MapExtTopBar::kProjectFlagged,
              context || !_model ? QString() : _model->getProjectFlaggedForProjectUID(uid));
}

void AIActionMapWidget::updateTopViewTotals()
{
    // Blanks both totals in the bar, which show nothing until they are set again.
    setDuration(QString());
    setProgress(0);
}

void AIActionMapWidget::setProjectJoinedAsManager(bool manager)
{
    // Changes this one switch alone; the next initTopBar writes it again from the access level.
    setOnItem(BarStack::kTopBar, MapExtTopBar::kJoinedProjectAsManager, manager);
}

int AIActionMapWidget::_topBarBottom() const
{
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    // In the coordinates of the bar's parent, with fractions cut off: y 10 and height 48.5 give
    // 58.
    return topBar ? int(topBar->y() + topBar->height()) : 0;
}

int AIActionMapWidget::_topBarCollapsibleOffset() const
{
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!topBar || !readOnItem(topBar, MapExtTopBar::kAutoCollapseEnabled).toBool())
        return 0;
    // The part of the bar that can fold away: an area of 60 with an adjustment of 12 gives 48.
    return readOnItem(topBar, MapExtTopBar::kCollapsibleAreaHeight).toInt()
        - readOnItem(topBar, MapExtTopBar::kCollapsibleAreaAdjust).toInt();
}
