/*
 * Hands the rows of DatePickerLists to the picker documents and turns what comes back into stored
 * date strings. Task picks, from the calendar, the review picker or its tumbler, all end in
 * writeCurrentTaskDate, which writes to the model of the current index; project picks end in
 * writeProjectDate, which writes to the shown model. In both paths an invalid QDateTime stands for
 * clearing. Both change the model first and emit their signal last, so listeners read the new
 * value.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/map/pickers/datepickerlists.h"

// The rows of the date, time and duration tumblers, and the picked dates
// written as task and project dates.

namespace {
// The documents pass these strings as fieldIndex, so the spelling has to match on both sides.
const QString kStartField = QStringLiteral("start_dt");
const QString kEndField = QStringLiteral("end_dt");
const QString kReviewField = QStringLiteral("review_dt");

// The calendar pickers choose a day; the time is always 09:00 local.
QDateTime pickedDayAtNine(int year, int zeroBasedMonth, int day)
{
    // QDate counts months from 1, the calendar from 0: month 0 is January. A day the month lacks,
    // such as month 1 with day 30, gives an invalid date.
    return QDateTime(QDate(year, zeroBasedMonth + 1, day), QTime(9, 0));
}
}

int AIActionMapWidget::dayPickerMaxDelta() const
{
    return DatePickerLists::maxDelta;
}

QStringList AIActionMapWidget::dayPickerModel() const
{
    // The rows start from the current time, and reviewDatePickerTumblerSetDate turns a row back
    // into a day with dayOfRow, also from the current time.
    return DatePickerLists::days(QDateTime::currentDateTime());
}

QStringList AIActionMapWidget::dayPickerModel_Years(int yearmin, int yearmax) const
{
    return DatePickerLists::years(yearmin, yearmax);
}

QStringList AIActionMapWidget::dayPickerModel_Months() const
{
    return DatePickerLists::months();
}

QStringList AIActionMapWidget::dayPickerModel_Days(int year, int month) const
{
    return DatePickerLists::daysOfMonth(year, month);
}

bool AIActionMapWidget::dayPickerModel_HasAMPM() const
{
    return DatePickerLists::hasAMPM();
}

QStringList AIActionMapWidget::dayPickerModel_Hours() const
{
    // The hour rows depend on whether the clock has AM and PM, so both questions go through the
    // same test.
    return DatePickerLists::hours(dayPickerModel_HasAMPM());
}

QStringList AIActionMapWidget::dayPickerModel_Minutes() const
{
    return DatePickerLists::minutes();
}

QStringList AIActionMapWidget::dayPickerModel_AMPM() const
{
    return DatePickerLists::ampm();
}

QStringList AIActionMapWidget::durationPickerModel_Days() const
{
    return DatePickerLists::durationDays();
}

QStringList AIActionMapWidget::durationPickerModel_Hours() const
{
    return DatePickerLists::durationHours();
}

QStringList AIActionMapWidget::durationPickerModel_Minutes() const
{
    // Durations use the same minute rows as the time of day.
    return DatePickerLists::minutes();
}

QString AIActionMapWidget::weekdayHRForCode(int code) const
{
    return DatePickerLists::weekdayName(code);
}

QString AIActionMapWidget::monthHRForCode(int code) const
{
    return DatePickerLists::monthName(code);
}

// --- picked dates of the current task ---

QString AIActionMapWidget::writableCurrentTaskUID() const
{
    const QString uid = currentUID();
    // An empty result covers three refusals at once: no current task, no model for its index, or a
    // task that may not be written. Callers need to test for empty only.
    return !uid.isEmpty() && modelOf(currentIndex()) && taskIsWritable(uid) ? uid : QString();
}

// An invalid date clears the field. Only the task's own project decides
// whether it may be written, whatever list shows it.
void AIActionMapWidget::writeCurrentTaskDate(const QString &field, const QDateTime &date)
{
    const QString uid = writableCurrentTaskUID();
    if (uid.isEmpty())
        return;
    // The model comes from the index, not from _model, because the current task can stand in a
    // list with a model of its own.
    ActionModel *model = modelOf(currentIndex());
    const QString stored = KDHelper::dateTimeToSQLString(date);
    if (field == kStartField)
        model->setStartDateForUID(stored, uid);
    else if (field == kEndField)
        model->setEndDateForUID(stored, uid);
    else if (field == kReviewField)
        model->setReviewDateForUID(stored, uid);
    dateChanged(field, stored, false);
    emit itemDateChanged();
}

void AIActionMapWidget::calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    writeCurrentTaskDate(fieldIndex, pickedDayAtNine(dateYear, dateMonth, dateDay));
}

void AIActionMapWidget::calendarPickerClearDate(const QString &fieldIndex)
{
    writeCurrentTaskDate(fieldIndex, QDateTime());
}

void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    // Unlike the calendar pickers, this month is already counted from 1 and goes to QDate
    // unchanged.
    writeCurrentTaskDate(kReviewField, QDateTime(QDate(year, month, day), QTime(hour, minutes)));
}

void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    QDateTime date = DatePickerLists::dayOfRow(QDateTime::currentDateTime(), dateIndex);
    // The indexes serve as the hour and minute themselves: 14 and 30 set 14:30.
    date.setTime(QTime(hourIndex, minuteIndex));
    writeCurrentTaskDate(kReviewField, date);
}

void AIActionMapWidget::reviewDatePickerClearDate()
{
    writeCurrentTaskDate(kReviewField, QDateTime());
}

// --- picked dates of the shown project ---

void AIActionMapWidget::writeProjectDate(const QString &field, const QDateTime &date)
{
    // The project needs its own guard, as writableCurrentTaskUID looks at the current task and
    // says nothing about the project.
    if (_readOnly || !_model)
        return;
    const QString stored = KDHelper::dateTimeToSQLString(date);
    if (field == kStartField)
        _model->setProjectStartDTSForProjectUID(_currentProjectUID, stored);
    else if (field == kEndField)
        _model->setProjectEndDTSForProjectUID(_currentProjectUID, stored);
    // The inspector is reloaded after the write so that it shows what the model now holds; a
    // cleared date reloads the RACI values as well.
    reloadValuesForProjectSettingsInspector();
    if (!date.isValid())
        loadRACIForProjectSettings(true);
    emit projectInvalidated(_currentProjectUID);
}

void AIActionMapWidget::calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth,
                                                     int dateDay)
{
    writeProjectDate(fieldIndex, pickedDayAtNine(dateYear, dateMonth, dateDay));
}

void AIActionMapWidget::calendarPickerProjectClearDate(const QString &fieldIndex)
{
    writeProjectDate(fieldIndex, QDateTime());
}
