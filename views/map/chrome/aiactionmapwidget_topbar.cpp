/*
 * Fills the top bar with what is known about the shown list. readTopBar collects the model's
 * answers in m_topBarReads, and initTopBar derives the flags from them and writes everything to
 * the QML item. keepTopBarReadsFor ties the collected values to a model, so that a later build can
 * take them instead of asking again. Smaller methods change single values afterwards or report the
 * bar's geometry.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"
#include "views/map/chrome/topbarflags.h"

#include <QQuickItem>

using namespace MapDocuments;

// The top bar above the task area describes the shown list: its title and
// kind, which view selectors it may use, its sharing role and its totals.

// The list's name, sharing and marks, read once for a list switch: the
// list controller reads them before it hands the new model over, and that
// model's build and its root take them.
const TopBarReads &AIActionMapWidget::readTopBar(bool forBuild)
{
    const QString uid = _currentProjectUID;
    const ListKind kind = _currentProjectType;
    // Fresh values are read only when the kept ones cannot be taken for this list, kind and model.
    if (!m_topBarReads.takeKept(forBuild, uid, kind, _model.data())) {
        TopBarReads reads;
        reads.valid = true;
        reads.uid = uid;
        reads.kind = kind;
        // For other list kinds, or without a model, the title stays empty.
        if (_model && (kind == ListKind::Project || kind == ListKind::SharedProject))
            reads.title = _model->getProjectNameForProjectUID(uid, false);
        else if (_model && kind == ListKind::Context)
            reads.title = _model->getContextNameForContextUID(uid);
        if (_model) {
            // The access level has to be read first, since forList needs it to give the project
            // type. Type "C" then sends the category query to the contexts instead of the
            // projects.
            reads.access = _model->getProjectShareAccessLevelForProjectUID(uid);
            const bool context = TopBarFlags::forList(uid, kind, reads.access).projectType == QLatin1String("C");
            reads.category = context ? QString::number(_model->getContextTypeForContextUID(uid))
                                     : _model->getProjectCategoryForProjectUID(uid);
            reads.flagged = context ? QString() : _model->getProjectFlaggedForProjectUID(uid);
        }
        m_topBarReads = reads;
    }
    // The reference points at the member, so a later call may replace what the caller sees.
    return m_topBarReads;
}

void AIActionMapWidget::keepTopBarReadsFor(const ActionModel *model)
{
    m_topBarReads.keepFor(model);
}

void AIActionMapWidget::initTopBar(bool forBuild)
{
    // Done before the bar is looked up, so the values are collected even when there is no top bar
    // yet.
    const TopBarReads &reads = readTopBar(forBuild);
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!topBar)
        return;
    const QString &uid = reads.uid;
    const QString &title = reads.title;
    const TopBarFlags flags = TopBarFlags::forList(uid, reads.kind, reads.access);

    setOnItem(topBar, MapExtTopBar::kViewStyleSelectionEnabled, flags.viewStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kViewFilterSelectionEnabled, flags.viewFilterSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kGroupStyleSelectionEnabled, flags.groupStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kColumnStyleSelectionEnabled, flags.columnStyleSelectionEnabled);
    setOnItem(topBar, MapExtTopBar::kProjectIsSharedByMe, flags.projectIsSharedByMe);
    setOnItem(topBar, MapExtTopBar::kProjectIsReadOnly, _readOnly);
    setOnItem(topBar, MapExtTopBar::kJoinedProjectAsTeamMember, flags.joinedProjectAsTeamMember);
    setOnItem(topBar, MapExtTopBar::kJoinedProjectAsManager, flags.joinedProjectAsManager);
    setOnItem(topBar, MapExtTopBar::kProjectUID, uid);
    setOnItem(topBar, MapExtTopBar::kProjectTitle, title);
    // Duration and progress come from the widget's own fields, not from the reads.
    setDuration(_projectDurationText);
    setProgress(_projectProgress);
    setOnItem(topBar, MapExtTopBar::kProjectType, flags.projectType);

    // Stays empty for all but the two review lists and is written regardless, which clears the
    // subtitle of the list shown before.
    QString span;
    if (uid == SpecialLists::InternalReviewNextSteps)
        span = hrtextForDayPickerSelection();
    else if (uid == SpecialLists::InternalReviewDuration)
        span = hrtextForDurationPickerSelection();
    setOnItem(topBar, MapExtTopBar::kDisplaySpanSubtitle, span);

    setOnItem(topBar, MapExtTopBar::kProjectCategory, reads.category);
    setOnItem(topBar, MapExtTopBar::kProjectFlagged, reads.flagged);
}

void AIActionMapWidget::updateTopViewTotals()
{
    // Resets both totals; nothing is computed here.
    setDuration(QString());
    setProgress(0);
}

void AIActionMapWidget::setProjectJoinedAsManager(bool manager)
{
    // Changes this one flag only; the next initTopBar sets it again from the access level.
    setOnItem(BarStack::kTopBar, MapExtTopBar::kJoinedProjectAsManager, manager);
}

int AIActionMapWidget::_topBarBottom() const
{
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    // The cast drops fractions: a bottom edge at 50.7 gives 50.
    return topBar ? int(topBar->y() + topBar->height()) : 0;
}

int AIActionMapWidget::_topBarCollapsibleOffset() const
{
    QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    if (!topBar || !readOnItem(topBar, MapExtTopBar::kAutoCollapseEnabled).toBool())
        return 0;
    // An area 60 high with an adjustment of 12 gives 48.
    return readOnItem(topBar, MapExtTopBar::kCollapsibleAreaHeight).toInt()
        - readOnItem(topBar, MapExtTopBar::kCollapsibleAreaAdjust).toInt();
}
