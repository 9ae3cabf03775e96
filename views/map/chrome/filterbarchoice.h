#pragma once

#include <QString>

// What the filter bar has picked: a day of its calendar (its text as the
// bar sends it, empty for none) and a button row, kept apart for the date
// buttons and the duration buttons.
class FilterBarChoice
{
public:
    const QString &dayText() const { return m_dayText; }
    // A whole date, as the calendar sends it, is at least ten characters.
    bool hasDay() const { return m_dayText.size() >= 10; }
    int periodRow() const { return m_periodRow; }
    int durationRow() const { return m_durationRow; }

    void pickDay(const QString &text) { m_dayText = text; }
    void forgetDay() { m_dayText.clear(); }
    void setPeriodRow(int row) { m_periodRow = row; }
    void setDurationRow(int row) { m_durationRow = row; }
    // The same row marked in both lists.
    void markRow(int row);

private:
    QString m_dayText;
    // The rows the settings give when they hold none.
    int m_periodRow = 5;
    int m_durationRow = 2;
};
