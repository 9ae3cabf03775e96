#pragma once

#include <QHash>
#include <QString>

// A report template cut at its four markers: the header (filled once), the
// section template (once per header row), the item template (once per task)
// and the footer (as it stands). What lies between the section's end and
// the item's start is not written.
class ReportTemplate
{
public:
    // False, with the reason in errorText, when a marker is missing or the
    // markers are out of order.
    static bool split(const QString &html, ReportTemplate *parts, QString *errorText = nullptr);
    // Replaces every "##NAME##" whose NAME the table holds, in one pass:
    // a value is never searched for placeholders itself.
    static QString fill(const QString &text, const QHash<QString, QString> &values);

    QString header;
    QString section;
    QString item;
    QString footer;
};
