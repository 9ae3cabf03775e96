/*
 * Cuts a template's text at its markers and fills placeholders from a table of names and values.
 * split checks all markers before it writes to parts, so a failed call leaves parts as it was.
 */
#include "views/dock/reporttemplate.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const QStringList kMarkers{QStringLiteral("##SECTIONTITLE-START##"), QStringLiteral("##SECTIONTITLE-END##"),
                           QStringLiteral("##REPEAT-START##"), QStringLiteral("##REPEAT-END##")};
const QString kDelimiter = QStringLiteral("##");
}

bool ReportTemplate::split(const QString &html, ReportTemplate *parts, QString *errorText)
{
    QVector<int> at;
    for (const QString &marker : kMarkers) {
        // The search starts at the beginning of the text, so a marker's first occurrence counts,
        // and it must begin at or after the end of the marker before it.
        const int found = html.indexOf(marker);
        QString problem;
        if (found < 0)
            problem = QCoreApplication::translate("AIActionDockWidget", "The template has no marker %1.").arg(marker);
        else if (!at.isEmpty() && found < at.last() + kMarkers.at(at.size() - 1).size())
            problem = QCoreApplication::translate("AIActionDockWidget", "The marker %1 comes too early in the template.")
                          .arg(marker);
        if (!problem.isEmpty()) {
            if (errorText)
                *errorText = problem;
            return false;
        }
        at << found;
    }
    // The position just past marker i, so the markers themselves land in no part.
    const auto after = [&](int i) { return at.at(i) + kMarkers.at(i).size(); };
    parts->header = html.left(at.at(0));
    parts->section = html.mid(after(0), at.at(1) - after(0));
    parts->item = html.mid(after(2), at.at(3) - after(2));
    parts->footer = html.mid(after(3));
    return true;
}

QString ReportTemplate::fill(const QString &text, const QHash<QString, QString> &values)
{
    QString out;
    out.reserve(text.size() * 2);
    int from = 0;
    for (;;) {
        const int open = text.indexOf(kDelimiter, from);
        const int close = open < 0 ? -1 : text.indexOf(kDelimiter, open + kDelimiter.size());
        // An opening "##" with no partner ends the loop, and the rest is copied as it stands.
        if (close < 0)
            break;
        const auto value = values.constFind(text.mid(open + kDelimiter.size(), close - open - kDelimiter.size()));
        // With only NAME known, "a##X##NAME##b" first yields "a##X", then the value, then "b".
        if (value == values.constEnd()) {
            // The closing "##" may open the next placeholder.
            out += text.midRef(from, close - from);
            from = close;
            continue;
        }
        out += text.midRef(from, open - from);
        out += value.value();
        from = close + kDelimiter.size();
    }
    out += text.midRef(from);
    return out;
}
