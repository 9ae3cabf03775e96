#include "tests/support/recordinghandlers.h"

#include <QVariantMap>

QStringList RecordingObject::callNames() const
{
    QStringList names;
    for (const QVariant &call : m_calls)
        names << call.toMap().value(QStringLiteral("name")).toString();
    return names;
}

void RecordingObject::record(const QString &name, const QVariantList &args)
{
    m_calls << QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("args"), args}};
}
