#include "integration/kdwinsupport.h"

#include "data/values/kdhelper.h"
#include "platform/calendargateway.h"

#include <QColor>

namespace {
QString storedOrEmpty(const QDateTime &moment)
{
    return moment.isValid() ? KDHelper::dateTimeToSQLString(moment) : QString();
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
}

KDWinSupport::KDWinSupport(QObject *parent)
    : QObject(parent)
{
}

void KDWinSupport::registerEventStoreChangeHandler(bool enable)
{
    m_eventStoreHooks = enable;
}

void KDWinSupport::registerFileType(const QString &documentId, const QString &fileTypeName,
                                    const QString &fileExtension, qint32 appIconIndex, bool registerCommands)
{
    Q_UNUSED(documentId)
    Q_UNUSED(fileTypeName)
    Q_UNUSED(fileExtension)
    Q_UNUSED(appIconIndex)
    Q_UNUSED(registerCommands)
}

void KDWinSupport::registerURLProtocol(const QString &protocol, const QString &description, bool registerCommands)
{
    Q_UNUSED(protocol)
    Q_UNUSED(description)
    Q_UNUSED(registerCommands)
}

void KDWinSupport::enableDDEService()
{
}

void KDWinSupport::eventStoreHasChanged()
{
    emit eventStoreDidChange();
}

QVector<OutlookItem> KDWinSupport::currentOutlookSelection()
{
    return OutlookGateway::instance()->currentSelection();
}

QList<QStringList> KDWinSupport::outlookTasksStoreList(bool manualSelection)
{
    QList<QStringList> folders;
    for (const CalendarTaskFolder &folder : CalendarGateway::instance()->taskFolders(manualSelection))
        folders.append({folder.name, folder.folderId});
    return folders;
}

QList<CalendarItem *> KDWinSupport::outlookTaskListFromFolderId(const QString &folderId)
{
    QList<CalendarItem *> rows;
    for (const CalendarTask &task : CalendarGateway::instance()->tasks(folderId)) {
        rows.append(new CalendarItem(QVector<QVariant>{task.subject, QString(), task.entryId, task.entryId, task.body,
                                                       QString(), QString(), flag(task.complete),
                                                       storedOrEmpty(task.start), storedOrEmpty(task.due),
                                                       flag(task.reminder), QStringLiteral("0000"),
                                                       QColor(Qt::darkBlue)},
                                     nullptr));
    }
    return rows;
}
