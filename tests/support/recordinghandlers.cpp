/*
 * Builds the call log and the answers that the header's inline methods rely on. Each logged call
 * goes through RecordingObject::record, which stores the entry before it signals it; the recorded
 * picker questions look up their answer after that. The pop-over methods also act on a window or
 * on a second handler, as long as one is there.
 */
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
    // A list set to empty is found and returned empty; a name without an entry gets the single
    // default row.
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

void RecordingPopOverHandler::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    invitationCall("acceptInvitation", aisyncmembers_uid, targetdbname);
}

void RecordingPopOverHandler::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    invitationCall("declineInvitation", aisyncmembers_uid, targetdbname);
}

void RecordingPopOverHandler::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    invitationCall("removeInvitation", aisyncmembers_uid, targetdbname);
}

void RecordingPopOverHandler::invitationCall(const char *name, const QString &aisyncmembers_uid,
                                             const QString &targetdbname)
{
    record(QLatin1String(name), {aisyncmembers_uid, targetdbname});
    // invokeMethod looks for this name with two QString parameters, so the handler must declare it
    // as a slot or invokable.
    if (m_invitations)
        QMetaObject::invokeMethod(m_invitations, name, Q_ARG(QString, aisyncmembers_uid),
                                  Q_ARG(QString, targetdbname));
}
