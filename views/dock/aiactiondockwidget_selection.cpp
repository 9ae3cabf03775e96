/*
 * Turns a choice in the library into the filter state of the action list and starts the matching
 * reload. reloadItemsBySelection resets the span, hands the map widget its filter, order and
 * grouping, then branches by uid. Each branch calls composeAndSetLayout, which builds the bars and
 * sets the menu flags, before it selects a bar, applies a day or reloads. Bar selections end in
 * updateDateSegment or updateDurationSegment, which copy the picked range from the map widget and
 * schedule reloadAndRebuildFilter. m_lastSelectionUID and m_loadflag carry the choice between
 * these steps.
 */
#include "views/dock/aiactiondockwidget.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"

#include <QHash>
#include <QSettings>
#include <QTimer>

// A library choice becomes filter state; the date and duration bars; the
// menu state of the shown list; the day break.

namespace {
// In milliseconds, used by both segment updates.
const int kBarReloadDelay = 100;
// Someday has no bar of its own: without a selected bar the list has no
// span, and a Next Steps list without a span is the Someday list.
const int kNoBar = -1;

// The date perspectives, each shown as Next Steps on one date bar.
const QHash<QString, int> &dateBarOfPerspective()
{
    static const QHash<QString, int> bars{
        {SpecialLists::InternalReviewOverdue, 2},  {SpecialLists::InternalReviewToday, 5},
        {SpecialLists::InternalReviewTomorrow, 6}, {SpecialLists::InternalReviewPlus2Days, 7},
        {SpecialLists::InternalReviewThisWeek, 1}, {SpecialLists::InternalReviewSomeday, kNoBar}};
    return bars;
}

// The default applies to a missing key; a stored value that is not a number comes back as 0.
int storedInt(const char *key, int defaultValue)
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .value(QLatin1String(key), defaultValue)
        .toInt();
}

// The review lists whose commands are those of a filtered list.
bool isReviewList(const QString &uid)
{
    // The date perspectives are absent because reloadItemsBySelection has turned them into Next
    // Steps before composeAndSetLayout asks.
    static const QStringList lists{
        SpecialLists::InternalReviewNextSteps, SpecialLists::InternalReviewDuration,
        SpecialLists::InternalReviewFlagged,   SpecialLists::InternalReviewImportant,
        SpecialLists::InternalReviewUrgent,    SpecialLists::InternalReviewUrgentAndImportant,
        SpecialLists::InternalReviewRepeating, SpecialLists::InternalReviewPriority,
        SpecialLists::InternalReviewEverything};
    return lists.contains(uid);
}

bool isProjectLoad(ListKind loadflag)
{
    return loadflag == ListKind::Project || loadflag == ListKind::SharedProject;
}
}

void AIActionDockWidget::reloadItemsBySelection(const QString &selectionUID, ListKind loadflag, int aidfilterPreset,
                                                int order, const QString &dateText, KD_GroupingStyles groupingStyle)
{
    AIActionMapWidget *scene = m_mapWidget;
    m_lastSelectionUID = selectionUID;
    // Lists that are not projects pass an empty uid, which selects the Tree style.
    loadDefaultViewStyle(isProjectLoad(loadflag) ? selectionUID : QString());
    scene->setCurrentProjectUID(selectionUID, loadflag);
    // Both ends are cleared so that the span of the previous list does not carry over into a
    // branch that sets none, such as the plain reload at the end.
    m_startfilter = QDateTime();
    m_endfilter = QDateTime();
    scene->setAIDFilter(aidfilterPreset);
    scene->updateRibbonAIDFilterIcon();
    scene->setItemSortOrder(order);
    scene->setGroupingStyle(groupingStyle);
    // Has to be set before composeAndSetLayout, which derives the menu flags from it.
    m_loadflag = loadflag;

    if (selectionUID == SpecialLists::InternalReviewNextSteps && dateText.isEmpty()) {
        composeAndSetLayout();
        // Without a stored choice this is bar 5, the same bar that InternalReviewToday maps to.
        selectDateBarAndReload(storedInt("reviewPreSelection", 5));
    } else if (selectionUID == SpecialLists::InternalReviewNextSteps) {
        composeAndSetLayout();
        scene->pickerbarCalendarSelectionChanged(dateText);
        // Runs after the calendar selection so that the exact day has the last word on the span.
        applyDayOfDateText(dateText);
    } else if (dateBarOfPerspective().contains(selectionUID)) {
        // The perspective lives on as Next Steps on its bar; its commands
        // and bars are those of Next Steps from the start.
        m_lastSelectionUID = SpecialLists::InternalReviewNextSteps;
        composeAndSetLayout();
        // InternalReviewTomorrow, for example, arrives here as bar 6. The lookup cannot miss,
        // since contains() chose this branch.
        selectDateBarAndReload(dateBarOfPerspective().value(selectionUID));
    } else if (selectionUID == SpecialLists::InternalReviewDuration) {
        composeAndSetLayout();
        scene->setPickerbarSelection(storedInt("reviewByDurationPreSelection", 2));
        updateDurationSegment(-1);
    } else {
        composeAndSetLayout();
        reloadWithFilterApplied(true, false);
    }
}

void AIActionDockWidget::selectDateBarAndReload(int bar)
{
    // The bar must be selected before updateDateSegment, which reads the span back from the map
    // widget and not from an argument.
    m_lastSelectionUID = SpecialLists::InternalReviewNextSteps;
    m_mapWidget->setPickerbarSelection(bar);
    updateDateSegment(-1);
}

// "yyyy-MM-dd...": that day from 00:00:00 to 23:59:00; an unreadable day
// leaves the span of the bar selection.
void AIActionDockWidget::applyDayOfDateText(const QString &dateText)
{
    // Shorter text cannot hold a full date, so the span stays as it is. Anything after the tenth
    // character, such as a time, is cut off: "2024-03-05 14:30" gives 5 March from 00:00 to 23:59.
    if (dateText.size() < 10)
        return;
    const QDate day = QDate::fromString(dateText.left(10), QStringLiteral("yyyy-MM-dd"));
    const QDateTime start(day, QTime(0, 0));
    const QDateTime end(day, QTime(23, 59));
    if (start.isValid())
        m_startfilter = start;
    if (end.isValid())
        m_endfilter = end;
}

void AIActionDockWidget::composeAndSetLayout()
{
    AIActionMapWidget *scene = m_mapWidget;
    // The bar list is initialised before the calendar or duration bar is loaded into it. Other
    // lists leave the bars untouched.
    if (m_lastSelectionUID == SpecialLists::InternalReviewNextSteps) {
        scene->initPickerBarList();
        scene->reloadCalendarBar();
    } else if (m_lastSelectionUID == SpecialLists::InternalReviewDuration) {
        scene->initPickerBarList();
        scene->reloadDurationBar();
    }

    // The first match wins, so the uid tests come before the load flag: a review list opened with
    // a project flag gets the review commands, with the subfolder command enabled, and not the
    // full project set.
    if (m_lastSelectionUID == SpecialLists::GlobalCompleted || m_lastSelectionUID == SpecialLists::GlobalDeleted)
        setMenuFlags(false, false, false, true, false);
    else if (m_lastSelectionUID == SpecialLists::InternalProjectDashboard)
        setMenuFlags(false, false, false, false, false);
    else if (isReviewList(m_lastSelectionUID))
        setMenuFlags(true, false, isProjectLoad(m_loadflag) || m_loadflag == ListKind::Context, true, false);
    else if (isProjectLoad(m_loadflag))
        setMenuFlags(true, true, true, true, true);
    else if (m_loadflag == ListKind::Context)
        setMenuFlags(true, false, true, true, false);
    else
        setMenuFlags(true, false, false, true, false);

    // Emitted after the flags are stored, so a slot that reads them back sees the new state.
    emit filterCompletedMenuStatusChanged();
    emit filterTaskStructureMenuStatusChanged();
    emit filterInPlaceSubfoldersMenuStatusChanged();
    emit filterShareMenuStatusChanged();
    // The reload then follows the completed flag.
    scene->setEnabled(AIActionMapWidget::showCompletedToggleButton, true);
}

void AIActionDockWidget::setMenuFlags(bool completed, bool structure, bool subfolders, bool shareList,
                                      bool shareProject)
{
    m_showCompletedMenuEnabled = completed;
    m_showTaskStructureMenuEnabled = structure;
    m_showInPlaceSubfoldersMenuEnabled = subfolders;
    m_shareListMenuEnabled = shareList;
    m_shareProjectMenuEnabled = shareProject;
}

void AIActionDockWidget::updateDateSegment(int newseg)
{
    kdDebug() << "AIActionDockWidget::updateDateSegment" << newseg;
    // The range comes from the current picker selection; newseg is only logged, which is why
    // callers in code can pass -1.
    m_startfilter = m_mapWidget->getStartDateTimeForDayPickerSelection();
    m_endfilter = m_mapWidget->getEndDateTimeForDayPickerSelection();
    resetSearch(false);
    // The reload runs from the event loop, so the list still shows its old content when this
    // returns. Qt drops the call if the widget is destroyed first.
    QTimer::singleShot(kBarReloadDelay, this, &AIActionDockWidget::reloadAndRebuildFilter);
}

void AIActionDockWidget::updateDateSegment()
{
    updateDateSegment(-1);
}

void AIActionDockWidget::updateDurationSegment(int newseg)
{
    kdDebug() << "AIActionDockWidget::updateDurationSegment" << newseg;
    // Same path as updateDateSegment, but into the duration limits; the date span is left alone.
    m_durationstartfilter = m_mapWidget->getStartDurationForDurationPickerSelection();
    m_durationendfilter = m_mapWidget->getEndDurationForDurationPickerSelection();
    resetSearch(false);
    QTimer::singleShot(kBarReloadDelay, this, &AIActionDockWidget::reloadAndRebuildFilter);
}

void AIActionDockWidget::updateDurationSegment()
{
    updateDurationSegment(-1);
}

// The list keeps its span; only the bars follow the new day.
void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)
{
    Q_UNUSED(reloadListIfDisplayed)
    m_mapWidget->initPickerBarList();
    m_mapWidget->reloadCalendarBar();
    // The selection is found from the stored span and not from a remembered bar number, after the
    // bars have been rebuilt.
    m_mapWidget->setPickerBarSelectionByDate(m_startfilter, m_endfilter);
}

void AIActionDockWidget::dayBreakUpdate()
{
    dayBreakUpdate(false);
}
