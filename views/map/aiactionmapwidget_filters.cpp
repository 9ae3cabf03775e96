#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"

#include <QItemSelectionModel>
#include <QQuickItem>

// What the list controller reaches: the filter bar's date and duration
// bars, search and scope state, the top bar's history counts, the action
// bar's buttons and the item commands it forwards.

namespace {
const CalendarBarObject *barAt(const CalendarBarList *list, int index)
{
    if (!list || index < 0 || index >= list->entries().size())
        return nullptr;
    return list->entries().at(index);
}

// The day picked in the filter bar's calendar while a day list is shown;
// invalid otherwise.
QDate pickedDay(const QString &shownList, const QString &dts)
{
    const bool dayList =
        shownList == SpecialLists::InternalReviewNextSteps || shownList == SpecialLists::InternalReviewSomeday;
    if (!dayList || dts.size() < 10)
        return QDate();
    return QDate::fromString(dts.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Bars are replaced, not changed: a document may still show the old list.
void retireBarList(CalendarBarList *list)
{
    if (list)
        list->deleteLater();
}
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
}

void AIActionMapWidget::setScopeBarSelection(int selector, int index, const QStringList &projectUIDs,
                                             const QStringList &contextUIDs)
{
    _currentFilterSelector = selector;
    _currentFilterIndex = index;
    _projectFilterUIDs = projectUIDs;
    _contextFilterUIDs = contextUIDs;
}

void AIActionMapWidget::setSearchText(const QString &text)
{
    _searchText = text;
    if (!text.isEmpty())
        _searchFieldActive = true;
}

void AIActionMapWidget::setSearchFilters(const QMap<QString, int> &filters, int limitRows)
{
    _searchFilters = filters;
    _searchFilterLimitRows = limitRows;
}

void AIActionMapWidget::initTopBar()
{
}

void AIActionMapWidget::updateTopViewTotals()
{
}

void AIActionMapWidget::setPickerbarSelection(int index)
{
    // A bar replaces the day picked in the filter bar's calendar.
    _pickerbarCalendarDTS.clear();
    _pickerbarSelection = index;
}

void AIActionMapWidget::setPickerBarSelectionByDate(const QDateTime &startfilter, const QDateTime &endfilter)
{
    _pickerbarSelection = -1;
    for (int i = 0; _calendarBarList && i < _calendarBarList->entries().size(); ++i) {
        const CalendarBarObject *bar = _calendarBarList->entries().at(i);
        if (bar->start() == startfilter && bar->end() == endfilter)
            _pickerbarSelection = i;
    }
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    _pickerbarSelection = -1;
    for (int i = 0; _durationBarList && i < _durationBarList->entries().size(); ++i) {
        const CalendarBarObject *bar = _durationBarList->entries().at(i);
        if (bar->duration() == durationstartfilter && bar->durationEnd() == durationendfilter)
            _pickerbarSelection = i;
    }
}

void AIActionMapWidget::reloadCalendarBar()
{
    retireBarList(_calendarBarList);
    _calendarBarList = new CalendarBarList(CalendarBarList::DateEntries, this);
}

void AIActionMapWidget::reloadDurationBar()
{
    retireBarList(_durationBarList);
    _durationBarList = new CalendarBarList(CalendarBarList::DurationEntries, this);
}

QDateTime AIActionMapWidget::getStartDateTimeForDayPickerSelection() const
{
    const QDate day = pickedDay(_currentProjectUID, _pickerbarCalendarDTS);
    if (day.isValid())
        return QDateTime(day, QTime(0, 0));
    const CalendarBarObject *bar = barAt(_calendarBarList, _pickerbarSelection);
    return bar ? bar->start() : QDateTime();
}

QDateTime AIActionMapWidget::getEndDateTimeForDayPickerSelection() const
{
    const QDate day = pickedDay(_currentProjectUID, _pickerbarCalendarDTS);
    if (day.isValid())
        return QDateTime(day, QTime(23, 59));
    const CalendarBarObject *bar = barAt(_calendarBarList, _pickerbarSelection);
    return bar ? bar->end() : QDateTime();
}

int AIActionMapWidget::getStartDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bar = barAt(_durationBarList, _pickerbarSelection);
    return bar ? bar->duration() : 0;
}

int AIActionMapWidget::getEndDurationForDurationPickerSelection() const
{
    const CalendarBarObject *bar = barAt(_durationBarList, _pickerbarSelection);
    return bar ? bar->durationEnd() : 0;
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
    const QDate from = _model->fromDateTime().date();
    const QDate till = _model->tillDateTime().date();
    if (from == till)
        return from.toString(Qt::TextDate);
    return from.toString(Qt::TextDate) + QStringLiteral(" - ") + till.toString(Qt::TextDate);
}

QString AIActionMapWidget::hrtextForDurationPickerSelection() const
{
    return getDurationStringForDurationPickerSelection() + QStringLiteral(" Mins");
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(const QString &dts)
{
    _pickerbarCalendarDTS = dts;
    emit reloadByDateBarSelection();
}

void AIActionMapWidget::privateCloudSyncStarted()
{
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int done, int total)
{
    Q_UNUSED(done)
    Q_UNUSED(total)
}
