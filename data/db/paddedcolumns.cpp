/*
 * Strips the padding blanks that fixed-width columns bring back. The set of such columns is built
 * once from the schema's definitions, and asWritten(), with unpad() on top of it, leaves the
 * values of other columns alone. In SQL, trimmed() does the same job without asking the set, so
 * its caller decides where it belongs.
 */
#include "data/db/paddedcolumns.h"

#include "data/db/dbhandler.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Lower-case "table|column" of every char(n) column of the schema.
const QSet<QString> &paddedColumns()
{
    static const QSet<QString> columns = [] {
        // The type must follow the name directly: "code char(8)" and "code CHARACTER (8)" match,
        // "code varchar(8)" does not.
        static const QRegularExpression fixedWidth(QStringLiteral("^(\\w+)\\s+char(acter)?\\s*\\("),
                                                   QRegularExpression::CaseInsensitiveOption);
        QSet<QString> found;
        for (const DBHandler::SchemaTable &table : DBHandler::schemaTables()) {
            for (const QString &definition : table.columns) {
                const QRegularExpressionMatch match = fixedWidth.match(definition);
                if (match.hasMatch())
                    found.insert((table.name + QLatin1Char('|') + match.captured(1)).toLower());
            }
        }
        return found;
    }();
    return columns;
}

QString withoutTrailingBlanks(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

}

bool PaddedColumns::isPadded(const QString &table, const QString &column)
{
    return paddedColumns().contains((table + QLatin1Char('|') + column).toLower());
}

QString PaddedColumns::trimmed(const QString &expression)
{
    return QStringLiteral("rtrim(%1)").arg(expression);
}

QVariant PaddedColumns::asWritten(const QString &table, const QString &column, const QVariant &value)
{
    // A null stays null instead of turning into an empty text, and numbers keep their type.
    if (value.isNull() || value.userType() != QMetaType::QString || !isPadded(table, column))
        return value;
    return withoutTrailingBlanks(value.toString());
}

void PaddedColumns::unpad(const QString &table, QSqlRecord &record)
{
    // Fields are looked up by their name in the record, so a column selected under another name is
    // not recognised.
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = record.value(i);
        const QVariant written = asWritten(table, record.fieldName(i), value);
        if (written != value)
            record.setValue(i, written);
    }
}
