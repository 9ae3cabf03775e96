/*
 * Works as pairs of methods for the delayed jumps: the public one stores its target in a member
 * and hands the underscored twin to deferToTwin, and the twin reads the member and emits a request
 * signal. Choices made in the library skip the delay and meet in libraryChoiceMade, which tidies
 * the view before it emits. Steps through the history are bare signals. The history lengths are
 * kept on the top bar item, so the getters read back what the setters wrote there.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// Requests to show another list: the library deck is prepared here, the
// main window controller loads the list and the list controller keeps the
// history, whose length comes back for the top bar's buttons.

namespace {
const int kNavigationDelayMs = 50;
// Rows kept in view above a project the deck scrolls to.
const int kRowsAboveProject = 2;
}

void AIActionMapWidget::goToProject(const QString &uid)
{
    // The twin takes no argument, so the uid waits in this member; a second request before the
    // twin runs replaces it, and the later uid is the one used.
    _goToProjectUID = uid;
    deferToTwin(kNavigationDelayMs, &AIActionMapWidget::_goToProject);
}

void AIActionMapWidget::_goToProject()
{
    selectLibraryTab(1);
    // A missing project model or an empty uid gives an invalid index, which skips the scrolling
    // only: the request below is still emitted.
    const QModelIndex row = projectModel() && !_goToProjectUID.isEmpty() ? projectModel()->indexForUID(_goToProjectUID)
                                                                         : QModelIndex();
    // Row 7 scrolls the deck to row 5; row 1 would give -1, which qMax lifts to 0.
    if (row.isValid())
        invokeOnItem(itemWithName(LibraryDock::kDeck), MenuGridView::kScrollToIndex,
                     {qMax(row.row() - kRowsAboveProject, 0)});
    emit goToProjectRequested(_goToProjectUID);
}

void AIActionMapWidget::goToContext(const QString &uid)
{
    _goToContextUID = uid;
    deferToTwin(kNavigationDelayMs, &AIActionMapWidget::_goToContext);
}

void AIActionMapWidget::_goToContext()
{
    // Tab 2 goes with contexts, as tab 1 does with projects; no row is scrolled to here.
    selectLibraryTab(2);
    emit goToContextRequested(_goToContextUID);
}

void AIActionMapWidget::goToReviewNextStepsForDate(const QString &uid)
{
    _goToReviewDate = uid;
    deferToTwin(kNavigationDelayMs, &AIActionMapWidget::_goToReviewNextStepsForDate);
}

void AIActionMapWidget::_goToReviewNextStepsForDate()
{
    emit goToReviewNextStepsForDateRequested(_goToReviewDate);
}

void AIActionMapWidget::goToPrevInHistory()
{
    emit reloadPrevFromHistory();
}

void AIActionMapWidget::goToNextInHistory()
{
    emit reloadNextFromHistory();
}

void AIActionMapWidget::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    libraryChoiceMade(QStringLiteral("P"), uid, ignoreAutoHide);
}

void AIActionMapWidget::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    libraryChoiceMade(QStringLiteral("C"), uid, ignoreAutoHide);
}

// A focus area loads as a project does.
void AIActionMapWidget::focusSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    libraryChoiceMade(QStringLiteral("P"), uid, ignoreAutoHide);
}

// The letter tells the receiver how to read the uid: P for projects and focus areas, C for
// contexts. Menu and pickers are closed before the signal, so the receiver starts with both
// requests already made.
void AIActionMapWidget::libraryChoiceMade(const QString &typeIdentifier, const QString &uid, bool ignoreAutoHide)
{
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers(nullptr, false);
    emit projectSelectionChanged(typeIdentifier, uid);
}

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    setOnItem(BarStack::kTopBar, MapExtTopBar::kHistoryCount, count);
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    setOnItem(BarStack::kTopBar, MapExtTopBar::kForwardHistoryCount, count);
}

int AIActionMapWidget::prevHistoryCount() const
{
    // A value that cannot be read as a number counts as 0 through toInt.
    return readOnItem(itemWithName(BarStack::kTopBar), MapExtTopBar::kHistoryCount).toInt();
}

int AIActionMapWidget::nextHistoryCount() const
{
    return readOnItem(itemWithName(BarStack::kTopBar), MapExtTopBar::kForwardHistoryCount).toInt();
}
