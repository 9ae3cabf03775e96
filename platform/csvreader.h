#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// CSV as RFC 4180 reads it: fields separated by commas, a field in double
// quotes may hold commas, line ends and doubled quotes (read as one). Text
// is UTF-8; a leading byte-order mark is dropped. A row ends at CR LF or LF,
// the last row also at the end of the text; a blank line is a row of one
// empty field. A quote left open runs to the end of the text: a file cut
// off inside a quoted field, which parseRows() tells.
class CsvReader
{
public:
    CsvReader() = delete;

    // Larger files are refused unread: the rows of one would not fit well
    // in memory.
    static const qint64 kMostFileBytes = qint64(256) * 1024 * 1024;

    // The text CsvWriter::textCell wrote as cell: without the apostrophe
    // that guards a formula's start.
    static QString textOfCell(const QString &cell);
    static QList<QStringList> parse(const QByteArray &bytes);
    static QList<QStringList> parse(const QString &text);
    // The text of a file's bytes: UTF-8, without its byte-order mark.
    static QString decode(const QByteArray &bytes);
    // Appends at most mostRows rows read from position from on; gives the
    // position after them (the text's size at its end). Reading on from
    // there gives the rows parse() gives. When the text ends inside a
    // quoted field, openQuote (if given) is set to the position of the
    // quote that opened it; it is left as it is otherwise.
    static int parseRows(const QString &text, int from, int mostRows, QList<QStringList> &rows,
                         int *openQuote = nullptr);
    // The line, counted from 1, that holds the position: after every line
    // feed, and every carriage return not followed by one.
    static int lineAt(const QString &text, int position);
    // No rows for a file that cannot be read or is larger than mostBytes.
    static QList<QStringList> read(const QString &path, qint64 mostBytes = kMostFileBytes);
};
