#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// CSV as RFC 4180 writes it: every field in double quotes (inner quotes
// doubled), fields separated by commas, every row ending in CR LF, UTF-8
// without a byte-order mark. A row without fields is an empty line.
class CsvWriter
{
public:
    CsvWriter() = delete;

    static QByteArray compose(const QList<QStringList> &rows);
    // A text from the user or from outside as a cell: one that a spreadsheet
    // would run as a formula (starting with "=", "+", "-", "@", a tab or a
    // carriage return) gets a leading apostrophe, which spreadsheets show as
    // text; so does one whose apostrophes come before such a character, so
    // that CsvReader::textOfCell takes off exactly the one added. Numbers
    // and dates the program writes itself need no guard.
    static QString textCell(const QString &text);
    // Whether the text, past its leading apostrophes, starts as a formula.
    static bool startsAsFormula(const QString &text);
    // Replaces the file as a whole; on failure the old file stays and
    // errorText names the reason.
    static bool write(const QString &path, const QList<QStringList> &rows, QString *errorText = nullptr);
};
