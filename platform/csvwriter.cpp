#include "platform/csvwriter.h"

#include "platform/atomicfile.h"

namespace {
QString quoted(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}
}

QString CsvWriter::textCell(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !formulaStarts.contains(text.at(0)))
        return text;
    return QLatin1Char('\'') + text;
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
