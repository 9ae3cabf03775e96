#include "views/map/aiactionmapwidget.h"

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "views/map/documentnames.h"
#include "views/map/chrome/filterbarperiod.h"
#include "platform/viewclock.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

using namespace MapDocuments;

// The filter bar beside the task area: its date and duration buttons, the
// button or calendar day picked, the period and duration asked for by the
// list controller, and the buttons' counters.

namespace {
const QString kCalendarButtons = QStringLiteral("sideBarFilterCalendarButtonModel");
const QString kDurationButtons = QStringLiteral("sideBarFilterDurationButtonModel");
}

// --- the lists ---

// A row that would come out the same is kept: for a new one the filter bar
// makes its buttons again.
void AIActionMapWidget::replaceBarList(CalendarBarList *&list, int mode, const QString &property)
{
    const QDateTime now = ViewClock::currentDateTime();
    if (list && list->mode() == mode && list->holdsTheRowOf(now))
        return;
    CalendarBarList *replaced = list;
    list = new CalendarBarList(mode, now, this);
    if (_engine)
        _engine->rootContext()->setContextProperty(property, QVariant::fromValue<QObject *>(list));
    // Freed once the documents' bindings point to the new list.
    if (replaced)
        replaced->deleteLater();
}

void AIActionMapWidget::initPickerBarList()
{
    replaceBarList(_calendarBarList, CalendarBarList::DateEntries, kCalendarButtons);
    replaceBarList(_durationBarList, CalendarBarList::DurationEntries, kDurationButtons);
}

void AIActionMapWidget::reloadCalendarBar()
{
    replaceBarList(_calendarBarList, CalendarBarList::DateEntries, kCalendarButtons);
}

void AIActionMapWidget::reloadDurationBar()
{
    replaceBarList(_durationBarList, CalendarBarList::DurationEntries, kDurationButtons);
}

// --- what is picked ---

int AIActionMapWidget::pickerbarSelection() const
{
    QQuickItem *bar = itemWithName(MapFilterBar::kObject);
    const QVariant row = invokeOnItem(bar, MapFilterBar::kFilterBarPickerSelection);
    return bar && row.isValid() ? row.toInt() : -1;
}

void AIActionMapWidget::pickerbarSelectionChanged(const QString &action, int index)
{
    Q_UNUSED(action)
    m_filterBarChoice.forgetDay();
    const QString listUID = _model ? _model->currentProjectUID() : QString();
    if (listUID == SpecialLists::InternalReviewDuration) {
        m_filterBarChoice.setDurationRow(index);
        emit reloadByDurationBarSelection();
    } else if (FilterBarPeriod::showsDateButtons(listUID)) {
        m_filterBarChoice.setPeriodRow(index);
        emit reloadByDateBarSelection();
    }
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(const QString &dts)
{
    m_filterBarChoice.pickDay(dts);
    emit reloadByDateBarSelection();
}

void AIActionMapWidget::setPickerbarSelection(int selection)
{
    // The list controller picks a button for the list it opens: the day
    // of the calendar no longer applies.
    m_filterBarChoice.forgetDay();
    markPickerbarSelection(selection);
}

void AIActionMapWidget::markPickerbarSelection(int selection)
{
    m_filterBarChoice.markRow(selection);
    invokeOnItem(MapFilterBar::kObject, MapFilterBar::kSetFilterBarPickerSelection, {selection});
}

// The button of the span the list has already, after each reload and at the
// day break: a day chosen in the calendar stays chosen.
void AIActionMapWidget::setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter)
{
    markPickerbarSelection(FilterBarPeriod::rowForPeriod(_calendarBarList, startfilter, endfilter));
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    markPickerbarSelection(FilterBarPeriod::rowForDuration(_durationBarList, durationstartfilter, durationendfilter));
}

void AIActionMapWidget::setPickerbarExpanded(bool expanded)
{
    invokeOnItem(MapFilterBar::kObject, expanded ? MapFilterBar::kExpandFilterBar : MapFilterBar::kCollapseFilterBar,
                 {false, m_filterBarChoice.dayText()});
}

// --- the period and duration asked for ---

QDateTime AIActionMapWidget::getStartDateTimeForDayPickerSelection() const
{
    return FilterBarPeriod::start(_currentProjectUID, m_filterBarChoice.dayText(), _calendarBarList,
                                  pickerbarSelection());
}

QDateTime AIActionMapWidget::getEndDateTimeForDayPickerSelection() const
{
    return FilterBarPeriod::end(_currentProjectUID, m_filterBarChoice.dayText(), _calendarBarList,
                                pickerbarSelection());
}

int AIActionMapWidget::getStartDurationForDurationPickerSelection() const
{
    const CalendarBarObject *button = FilterBarPeriod::button(_durationBarList, pickerbarSelection());
    return button ? button->duration() : 0;
}

int AIActionMapWidget::getEndDurationForDurationPickerSelection() const
{
    const CalendarBarObject *button = FilterBarPeriod::button(_durationBarList, pickerbarSelection());
    return button ? button->durationEnd() : 0;
}

QDateTime AIActionMapWidget::getDefaultDateTimeForDayPickerSelection() const
{
    const QDateTime end = getEndDateTimeForDayPickerSelection();
    return end.isValid() ? QDateTime(end.date(), QTime(9, 0)) : QDateTime();
}

QString AIActionMapWidget::getDurationStringForDurationPickerSelection() const
{
    return QString::number(getEndDurationForDurationPickerSelection());
}

QString AIActionMapWidget::hrtextForDayPickerSelection() const
{
    if (!_model)
        return QString();
    return FilterBarPeriod::text(_model->fromDateTime().date(), _model->tillDateTime().date());
}

QString AIActionMapWidget::hrtextForDurationPickerSelection() const
{
    return getDurationStringForDurationPickerSelection() + QStringLiteral(" Mins");
}

// --- the counters ---

// Every date button with a period, counted in one statement.
void AIActionMapWidget::reloadCalendarBarCounters()
{
    if (!_model || !_calendarBarList)
        return;
    QVector<CalendarBarObject *> counted;
    QVector<QPair<QDateTime, QDateTime>> spans;
    for (CalendarBarObject *button : _calendarBarList->entries()) {
        if (button && button->start().isValid() && button->end().isValid()) {
            counted << button;
            spans << qMakePair(button->start(), button->end());
        }
    }
    const QVector<ActionModel::TimespanCounts> counts = _model->getItemCountsForTimespans(spans);
    for (int i = 0; i < counted.size() && i < counts.size(); ++i) {
        counted.at(i)->setCounter(counts.at(i).review);
        counted.at(i)->setLeftCounter(counts.at(i).start);
        counted.at(i)->setRightCounter(counts.at(i).end);
    }
}

// Every duration button counts the tasks its list shows: both bounds
// included, and "Open" every task with a duration.
void AIActionMapWidget::reloadDurationBarCounters()
{
    if (!_model || !_durationBarList)
        return;
    QVector<CalendarBarObject *> counted;
    QVector<QPair<int, int>> ranges;
    for (CalendarBarObject *button : _durationBarList->entries()) {
        if (button) {
            counted << button;
            ranges << qMakePair(button->duration(), button->durationEnd());
        }
    }
    const QVector<int> counts = _model->getItemCountsForDurations(ranges);
    for (int i = 0; i < counted.size() && i < counts.size(); ++i) {
        counted.at(i)->setCounter(counts.at(i));
        counted.at(i)->setLeftCounter(0);
        counted.at(i)->setRightCounter(0);
    }
}
