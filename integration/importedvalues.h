#pragma once

#include <QString>
#include <QVariant>

// Dates and durations of imported CSV rows in the stored forms.
class ImportedValues
{
public:
    ImportedValues() = delete;

    // The column's bound: number(9,2).
    static const int kMostMinutes = 9999999;

    // A date-time with an offset is that instant; one without is local
    // time, as the list's CSV export writes it; a date alone is its local
    // midnight; so are the day-month and month-day forms spreadsheets
    // write in the user's locale (LocaleDates). The stored UTC text, or the
    // empty text for anything else.
    static QString storedDateTime(const QString &text);
    // Minutes: a plain number as it stands (the list's export writes
    // minutes); otherwise a number and a unit character, "h" for hours and
    // any other for minutes, a number that does not read giving 0. Null,
    // for no duration, below two characters.
    static QVariant minutes(const QString &text);
};
