#pragma once

#include <QHash>
#include <QString>
#include <QVector>

// The entries of the property lists the program ships (template lists,
// tutorial rows): a "plist" root (version "1.0" when it names one) whose
// "array" children hold one "dict" per entry of alternating key and value
// elements.
class PlistReader
{
public:
    PlistReader() = delete;

    // The key-value texts of each entry, in document order; false for a
    // text that is no such list.
    static bool readEntries(const QString &text, QVector<QHash<QString, QString>> *entries);
};
