#pragma once

#include <QString>
#include <QVariantMap>

// Conversion between a map of values and JSON text for the web services.
class Json
{
public:
    QString encode(const QVariantMap &map) const;
    QVariantMap rawdecode(const QString &text) const;
};
