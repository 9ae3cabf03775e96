/*
 * Turns a map of values into indented JSON text and back; date-times written by encode come back
 * from rawdecode as plain strings.
 */
#include "data/values/json.h"

#include "data/values/kdhelper.h"

#include <QJsonDocument>
#include <QJsonObject>

QString Json::encode(const QVariantMap &map) const
{
    QVariantMap copy = map;
    // Only top-level dates take the stored UTC form; nested values keep Qt's own.
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        if (it.value().type() == QVariant::DateTime && !it.value().toDateTime().isNull())
            it.value() = KDHelper::dateTimeToSQLString(it.value().toDateTime());
    }
    const QJsonDocument doc(QJsonObject::fromVariantMap(copy));
    return QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
}

QVariantMap Json::rawdecode(const QString &text) const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Malformed or empty text and a top-level array all give the empty map, the same result as for
    // "{}".
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object().toVariantMap();
}
