/*
 * Turns a column's schema definition into a rule and holds arriving text to it. columnOf() derives
 * the rule, storedValue() applies it to one text and yields the value to bind, and refusal()
 * judges a record as a whole by its sizes. No state is kept between calls, so the order in which
 * they are made does not matter.
 */
#include "data/db/arrivingvalues.h"

#include "data/db/dbhandler.h"
#include "data/db/namelimit.h"
#include "data/values/base64.h"
#include "data/values/filelimits.h"
#include "data/values/kdhelper.h"
#include "data/values/pictureheader.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

const QString kAttachments = QStringLiteral("aiattachments");
const QString kContent = QStringLiteral("attachment");
const QString kKind = QStringLiteral("att_type");
const QString kThumbnail = QStringLiteral("Thumbnail");

// The bytes Base64 text stands for, counted without decoding it.
qint64 decodedBytes(const QString &base64)
{
    // Three bytes come from four characters once the padding is dropped: "TWE=" has three left,
    // and 3 * 3 / 4 gives 2. The count is 64-bit so that tripling the length of a huge text cannot
    // overflow.
    qint64 characters = base64.size();
    while (characters > 0 && base64.at(int(characters) - 1) == QLatin1Char('='))
        --characters;
    return characters * 3 / 4;
}

ArrivingValues::Column columnOfDefinition(const QString &name, const QString &definition)
{
    static const QRegularExpression number(QStringLiteral("^number\\((\\d+)(?:,(\\d+))?\\)"));
    // The first word of a definition is the column's name, the rest its type: "amount number(10,2)
    // not null" leaves "number(10,2) not null", which gives 10 - 2 = 8 whole digits. Without a
    // scale the second capture is empty and counts as 0.
    const QString type = definition.section(QLatin1Char(' '), 1).toLower();
    ArrivingValues::Column column;
    column.required = type.contains(QLatin1String("not null"));
    const QRegularExpressionMatch digits = number.match(type);
    if (type.startsWith(QLatin1String("integer")) || type.startsWith(QLatin1String("int "))
        || type == QLatin1String("int")) {
        // The suffix test minds case, so the name has to come in lower case, as columnOf() passes
        // it.
        column.kind = name.endsWith(QLatin1String("_flag")) ? ArrivingValues::Kind::Flag
                                                             : ArrivingValues::Kind::Integer;
    } else if (digits.hasMatch()) {
        column.kind = ArrivingValues::Kind::Number;
        column.wholeDigits = digits.captured(1).toInt() - digits.captured(2).toInt();
    } else if (type.startsWith(QLatin1String("datetime"))) {
        column.kind = ArrivingValues::Kind::Date;
    } else if (type.startsWith(QLatin1String("blob"))) {
        column.kind = ArrivingValues::Kind::Content;
    }
    // A type matched by no branch keeps the default kind, Text.
    return column;
}

} // namespace

QString ArrivingValues::valueOf(const Values &values, const QString &column)
{
    // The first match wins when a column is named twice.
    for (const auto &value : values) {
        if (value.first.compare(column, Qt::CaseInsensitive) == 0)
            return value.second;
    }
    return QString();
}

ArrivingValues::Column ArrivingValues::columnOf(const QString &table, const QString &column)
{
    const DBHandler::SchemaTable *definition = DBHandler::schemaTable(table);
    if (!definition)
        return Column();
    for (const QString &text : definition->columns) {
        const QString name = text.section(QLatin1Char(' '), 0, 0);
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return columnOfDefinition(name.toLower(), text);
    }
    return Column();
}

bool ArrivingValues::storedValue(const Column &column, const QString &text, QVariant *value)
{
    // The result has to be checked before the value is used: for an empty text in a required
    // column the value is set to a null and false returned.
    switch (column.kind) {
    case Kind::Text:
    case Kind::Content:
        // A null text would be bound as NULL.
        *value = text.isNull() ? QStringLiteral("") : text;
        return true;
    case Kind::Date:
        *value = KDHelper::sqlStringToUTCDateTime(text).isValid() ? QVariant(text) : QVariant(QVariant::String);
        return true;
    case Kind::Integer:
    case Kind::Flag:
        return integerValue(column, text, value);
    case Kind::Number:
        return numberValue(column, text, value);
    }
    return false;
}

bool ArrivingValues::integerValue(const Column &column, const QString &text, QVariant *value)
{
    // The null keeps its type, so an empty text binds as NULL and not as 0.
    if (text.trimmed().isEmpty()) {
        *value = QVariant(QVariant::LongLong);
        return !column.required;
    }
    bool ok = false;
    // Read as a double, so "3.0" and "1e3" pass as whole numbers while "2.5" fails the floor test.
    // "nan" fails it too, being unequal to itself, and an infinity fails the range. A double holds
    // each 32-bit integer exactly.
    const double number = text.trimmed().toDouble(&ok);
    // Both engines' integer columns hold 32 bits.
    if (!ok || number != std::floor(number) || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return false;
    if (column.kind == Kind::Flag && number != 0 && number != 1)
        return false;
    *value = qlonglong(number);
    return true;
}

bool ArrivingValues::numberValue(const Column &column, const QString &text, QVariant *value)
{
    if (text.trimmed().isEmpty()) {
        *value = QVariant(QVariant::Double);
        return !column.required;
    }
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    // With 8 whole digits 99999999.99 passes and 100000000 does not; digits after the point are
    // not checked. The test for finite numbers is needed because a NaN compares false with the
    // bound and would slip through.
    if (!ok || !std::isfinite(number) || std::fabs(number) >= std::pow(10.0, column.wholeDigits))
        return false;
    *value = number;
    return true;
}

bool ArrivingValues::isTextTooLong(const QString &text)
{
    // A character takes at most three UTF-8 bytes; only long texts are counted.
    return text.size() > kMostTextBytes || (text.size() > kMostTextBytes / 3 && text.toUtf8().size() > kMostTextBytes);
}

QString ArrivingValues::refusal(const QString &table, const Values &values)
{
    // The name column and an attachment's content are exempt from the general text limit; the
    // content has its own in contentRefusal(). The reason returned names the first column found
    // too long.
    const QString name = NameLimit::nameColumnOf(table);
    for (const auto &value : values) {
        const bool content = table == kAttachments && value.first.compare(kContent, Qt::CaseInsensitive) == 0;
        const bool isName = !name.isEmpty() && value.first.compare(name, Qt::CaseInsensitive) == 0;
        if (!content && !isName && isTextTooLong(value.second))
            return QStringLiteral("a text over 1 MiB in ") + value.first;
    }
    return table == kAttachments ? contentRefusal(values) : QString();
}

QString ArrivingValues::contentRefusal(const Values &values)
{
    const QString content = valueOf(values, kContent);
    // The size is judged first, from the length alone, so that content over the limit is never
    // decoded. Only a thumbnail within it is decoded, to read its picture's dimensions.
    if (decodedBytes(content) > FileLimits::kMostAttachmentBytes)
        return QStringLiteral("an attachment over the file limit");
    if (valueOf(values, kKind).compare(kThumbnail, Qt::CaseInsensitive) == 0
        && PictureHeader::isLargerThan(Base64::decode(content.toLatin1()), FileLimits::kMostThumbnailSide))
        return QStringLiteral("a thumbnail larger than its limit");
    return QString();
}
