/*
 * Turns CSV bytes or text into rows of fields in one forward pass. read() loads a bounded file,
 * decode() makes text of it, and parseRows() walks that text, handing each quoted stretch to
 * readQuoted(). No state is kept between calls: a caller reading in portions passes the returned
 * position back in as the next start.
 */
#include "platform/csvreader.h"

#include "platform/csvwriter.h"

#include <QFile>

#include <limits>

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kSeparator = QLatin1Char(',');
const QChar kLineFeed = QLatin1Char('\n');
const QChar kReturn = QLatin1Char('\r');

// A carriage return counts only with a line feed right after it; a lone one stays in the field as
// text.
bool isLineEndAt(const QString &text, int at)
{
    const QChar c = text.at(at);
    return c == kLineFeed || (c == kReturn && at + 1 < text.size() && text.at(at + 1) == kLineFeed);
}

// Past the quoted part that opens at from: the field gets its text with
// doubled quotes read as one; closed says whether a quote ended it.
int readQuoted(const QString &text, int from, QString &field, bool &closed)
{
    closed = true;
    int at = from + 1;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c != kQuote) {
            field += c;
            ++at;
            continue;
        }
        // Looks one character ahead: in "a""b" the pair gives one quote and reading goes on, while
        // a quote followed by anything else ends the part.
        if (at + 1 < text.size() && text.at(at + 1) == kQuote) {
            field += kQuote;
            at += 2;
            continue;
        }
        return at + 1;
    }
    // The text ran out before a closing quote; what was gathered stays in the field and the
    // position is the text's size.
    closed = false;
    return at;
}

} // namespace

QString CsvReader::textOfCell(const QString &cell)
{
    // Both tests are needed: '=1 becomes =1, while 'abc keeps its apostrophe because no formula
    // start follows it.
    const bool guarded = cell.startsWith(QLatin1Char('\'')) && CsvWriter::startsAsFormula(cell);
    return guarded ? cell.mid(1) : cell;
}

QList<QStringList> CsvReader::parse(const QByteArray &bytes)
{
    return parse(decode(bytes));
}

QString CsvReader::decode(const QByteArray &bytes)
{
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(marked ? bytes.mid(3) : bytes);
}

QList<QStringList> CsvReader::parse(const QString &text)
{
    QList<QStringList> rows;
    parseRows(text, 0, std::numeric_limits<int>::max(), rows);
    return rows;
}

int CsvReader::parseRows(const QString &text, int from, int mostRows, QList<QStringList> &rows, int *openQuote)
{
    // Also covers the empty text, for which the look at the last character further down would be
    // out of range.
    if (from >= text.size())
        return text.size();
    QStringList row;
    QString field;
    int at = from;
    int made = 0;
    while (at < text.size() && made < mostRows) {
        const QChar c = text.at(at);
        // A quote opens a quoted part only while the field is still empty; in a"b it is plain
        // text. Characters after the closing quote are added to the same field, so "a"b reads as
        // ab.
        if (c == kQuote && field.isEmpty()) {
            bool closed = true;
            const int opened = at;
            at = readQuoted(text, at, field, closed);
            if (!closed && openQuote)
                *openQuote = opened;
        } else if (c == kSeparator) {
            row << field;
            field.clear();
            ++at;
        } else if (isLineEndAt(text, at)) {
            row << field;
            field.clear();
            rows << row;
            row.clear();
            ++made;
            // Steps over both characters of CR LF, or over the single line feed.
            at += c == kReturn ? 2 : 1;
        } else {
            field += c;
            ++at;
        }
    }
    // The last row without a line end.
    if (at >= text.size() && (!row.isEmpty() || !field.isEmpty() || !isLineEndAt(text, text.size() - 1))) {
        row << field;
        rows << row;
    }
    return at;
}

int CsvReader::lineAt(const QString &text, int position)
{
    int line = 1;
    const int end = qMin(position, text.size());
    for (int at = 0; at < end; ++at) {
        const QChar c = text.at(at);
        if (c == kLineFeed || (c == kReturn && (at + 1 >= text.size() || text.at(at + 1) != kLineFeed)))
            ++line;
    }
    return line;
}

QList<QStringList> CsvReader::read(const QString &path, qint64 mostBytes)
{
    QFile file(path);
    if (file.size() > mostBytes || !file.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte more than allowed, so a file that grew after the size check, or reports no
    // true size, is still noticed and refused instead of being cut short.
    const QByteArray bytes = file.read(mostBytes + 1);
    if (bytes.size() > mostBytes)
        return {};
    return parse(bytes);
}
