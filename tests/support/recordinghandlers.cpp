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
    emit recorded(name, args);
}

QVariantList RecordingQtHandler::pickerList(const QString &name, const QVariantList &args)
{
    record(name, args);
    return boundPickerList(name);
}

QVariantList RecordingQtHandler::boundPickerList(const QString &name) const
{
    return m_pickerLists.value(name, {name + QStringLiteral(" row")});
}

int RecordingQtHandler::pickerSelection(const QString &name)
{
    record(name);
    return m_pickerSelections.value(name, -1);
}

void RecordingPopOverHandler::hide()
{
    record(QStringLiteral("hide"));
    if (m_window)
        m_window->hide();
}
