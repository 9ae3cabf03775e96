/*
 * Turns database rows into the JSON text of a push, and a removal into a body of just its table
 * and uid. forRows() collects columns by name, dates through dateValue() and the others through
 * columnValue(). Attachment size is checked on the way, and JSON is encoded only for a sendable
 * result.
 */
#include "sync/cloudpushbody.h"

#include "data/db/changetimes.h"
#include "data/values/json.h"
#include "data/values/kdhelper.h"

#include <QSet>
#include <QSqlField>
#include <QVariantMap>

namespace {

const QString kAttachment = QStringLiteral("attachment");

bool isDateColumn(const QString &column)
{
    static const QSet<QString> dates{QStringLiteral("start_dt"),     QStringLiteral("end_dt"),
                                     QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                     QStringLiteral("repeat_dt"),    QStringLiteral("created_dt"),
                                     QStringLiteral("deleted_dt")};
    return dates.contains(column);
}

bool isNumberType(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
           || type == QMetaType::ULongLong || type == QMetaType::Double;
}

// Numbers as numbers (a server's decimal may arrive as text), texts as
// strings, NULL as the empty string.
QVariant columnValue(const QSqlField &field)
{
    const QVariant value = field.value();
    if (value.isNull())
        return QString(QLatin1String(""));
    if (isNumberType(value.userType()))
        return value;
    if (value.userType() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    // The field's own type decides here: text "12.50" in a Double column becomes 12.5, while text
    // that does not parse falls through and stays text.
    if (isNumberType(field.type())) {
        bool number = false;
        const double parsed = value.toDouble(&number);
        if (number)
            return parsed;
    }
    return value.toString();
}

int attachmentLength(const QVariant &value)
{
    // Counts bytes, not characters: text is measured in UTF-8, where "é" takes two.
    return value.userType() == QMetaType::QByteArray ? value.toByteArray().size() : value.toString().toUtf8().size();
}

}

QString CloudPushBody::forRemoval(const QString &table, const QString &uid)
{
    return Json().encode({{QStringLiteral("table"), table}, {QStringLiteral("uid"), uid}});
}

QVariant CloudPushBody::dateValue(const QVariant &stored)
{
    // Parsing and writing out again gives dates the one form of dateTimeToSQLString(). An empty
    // result becomes an invalid QVariant, not the empty string that columnValue() gives for NULL.
    const QString text = KDHelper::dateTimeToSQLString(KDHelper::sqlStringToUTCDateTime(stored.toString()));
    return text.isEmpty() ? QVariant() : QVariant(text);
}

CloudPushBody::Built CloudPushBody::forRows(const QVector<QSqlRecord> &rows, const QString &changed)
{
    Built built;
    QVariantMap members;
    for (const QSqlRecord &row : rows) {
        built.sendable = true;
        for (int column = 0; column < row.count(); ++column) {
            const QSqlField field = row.field(column);
            const QString name = field.name();
            // An attachment of exactly kAttachmentLimit bytes still passes.
            if (name.compare(kAttachment, Qt::CaseInsensitive) == 0 && attachmentLength(field.value()) > kAttachmentLimit) {
                built.sendable = false;
                break;
            }
            // Only the date lookup uses the lower-case name; the JSON key keeps the column's own
            // spelling.
            members.insert(name, isDateColumn(name.toLower()) ? dateValue(field.value()) : columnValue(field));
        }
    }
    // Inserted after the columns, so this value replaces a column of the same name.
    if (!changed.isEmpty())
        members.insert(ChangeTimes::member(), changed);
    if (built.sendable)
        built.json = Json().encode(members);
    return built;
}
