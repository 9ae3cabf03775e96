/*
 * Builds the whole CSV text in memory and hands its bytes to AtomicFile in one piece. Formula
 * guarding is separate: compose() quotes fields as they come, so callers pass outside text through
 * textCell() first.
 */
#include "platform/csvwriter.h"

#include "platform/atomicfile.h"

namespace {
QString quoted(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}
}

bool CsvWriter::startsAsFormula(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    int at = 0;
    // Skips leading apostrophes, so '=1 counts as a formula start too: textCell() makes ''=1 of it
    // and CsvReader::textOfCell() gives back '=1. A text of apostrophes alone does not count.
    while (at < text.size() && text.at(at) == QLatin1Char('\''))
        ++at;
    return at < text.size() && formulaStarts.contains(text.at(at));
}

QString CsvWriter::textCell(const QString &text)
{
    return startsAsFormula(text) ? QLatin1Char('\'') + text : text;
}

QByteArray CsvWriter::compose(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += quoted(row.at(i));
        }
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

bool CsvWriter::write(const QString &path, const QList<QStringList> &rows, QString *errorText)
{
    return AtomicFile::write(path, compose(rows), errorText);
}
