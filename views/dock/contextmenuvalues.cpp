/*
 * Holds the entry texts of a task menu with the values they stand for, and turns a chosen text
 * back into its value. Texts stay untranslated in constant tables and are translated on every
 * call, so lists and lookups follow the translators installed at that moment. The list functions
 * return texts in table order; the lookups translate the entries again and compare them with the
 * chosen text. For colours and hours the position in the table is itself the value, while
 * durations and progress steps carry theirs beside the text.
 */
#include "views/dock/contextmenuvalues.h"

#include <QCoreApplication>

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below: the string extraction needs
// a literal there, and a different name here would leave the texts untranslated.
const char *const kContext = "AIActionDockContextMenuProxy";

struct TextValue
{
    const char *text;
    const char *value;
};

// The index is the marker number, so a new colour belongs at the end: placed before "Red" it would
// shift Red from 2 to 3 and the later ones too.
const char *const kColors[] = {
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "None"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Yellow"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Red"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Brown"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Green"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Blue"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Pink"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Magenta"),
};

// Values are minutes, with a day counted as 24 hours: "1,5 hours" is 90, "2 days" is 2 * 1440 =
// 2880 and "1 week" is 7 * 1440 = 10080.
const TextValue kDurations[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 min"), "10"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "15 min"), "15"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20 min"), "20"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30 min"), "30"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "45 min"), "45"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 hour"), "60"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1,5 hours"), "90"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 hours"), "120"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 hours"), "180"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "4 hours"), "240"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "6 hours"), "360"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 day"), "1440"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 days"), "2880"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 days"), "4320"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 week"), "10080"},
};

const TextValue kProgress[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "00% - Not started"), "0"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05% - Started"), "5"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10% - Ongoing"), "10"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20% - Ongoing"), "20"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30% - Ongoing"), "30"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "40% - Ongoing"), "40"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "50% - Half done"), "50"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "60% - Ongoing"), "60"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "70% - Ongoing"), "70"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "80% - Ongoing"), "80"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "90% - Nearly completed"), "90"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "95% - Finishing"), "95"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "100% - Completed"), "100"},
};

// Ordered by hour of the day, so "12 AM" is at 0, "12 PM" at 12 and "01 PM" at 13.
const char *const kHours[] = {
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "12 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "01 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "02 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "03 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "04 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "06 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "07 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "08 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "09 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 AM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "11 AM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "12 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "01 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "02 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "03 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "04 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "06 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "07 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "08 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "09 PM"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 PM"), QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "11 PM"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// Taking the array by reference keeps its size N, so a table can grow without a separate count;
// the overload below does the same for tables with values.
template <size_t N>
QStringList texts(const char *const (&table)[N])
{
    QStringList result;
    for (const char *text : table)
        result << translated(text);
    return result;
}

template <size_t N>
QStringList texts(const TextValue (&table)[N])
{
    QStringList result;
    for (const TextValue &entry : table)
        result << translated(entry.text);
    return result;
}

// The first entry whose translation matches wins, so two entries of a table must not share a
// translation. A text that matches no entry in the current language gives a null string.
template <size_t N>
QString valueForText(const TextValue (&table)[N], const QString &text)
{
    for (const TextValue &entry : table) {
        if (translated(entry.text) == text)
            return QString::fromLatin1(entry.value);
    }
    return QString();
}

} // namespace

QStringList ContextMenuValues::colorTexts()
{
    return texts(kColors);
}

int ContextMenuValues::colorMarkerForText(const QString &text)
{
    const int marker = colorTexts().indexOf(text);
    return marker < 0 ? 0 : marker;
}

QStringList ContextMenuValues::durationTexts()
{
    return texts(kDurations);
}

QString ContextMenuValues::durationForText(const QString &text)
{
    return valueForText(kDurations, text);
}

QStringList ContextMenuValues::progressTexts()
{
    return texts(kProgress);
}

int ContextMenuValues::progressForText(const QString &text)
{
    // toInt turns the null string of an unknown text into 0, which a caller can't tell from "00% -
    // Not started".
    return valueForText(kProgress, text).toInt();
}

QStringList ContextMenuValues::hourTexts()
{
    return texts(kHours);
}
