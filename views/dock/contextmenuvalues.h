#pragma once

#include <QString>
#include <QStringList>

// The value tables of the task context menu. Entry texts are translated in
// the context AIActionDockContextMenuProxy; a chosen entry's value is found
// by comparing its text with the translation of each entry.
class ContextMenuValues
{
public:
    ContextMenuValues() = delete;

    // "None", "Yellow" … "Magenta": markers 0 to 7.
    static QStringList colorTexts();
    // 0 for an unknown text.
    static int colorMarkerForText(const QString &text);

    // "10 min" … "1 week", fifteen entries.
    static QStringList durationTexts();
    // The minutes as text; empty for an unknown text.
    static QString durationForText(const QString &text);

    // "00% - Not started" … "100% - Completed", thirteen entries.
    static QStringList progressTexts();
    // 0 for an unknown text.
    static int progressForText(const QString &text);

    // "12 AM", "01 AM" … "11 PM": hours 0 to 23.
    static QStringList hourTexts();
};
