#pragma once

#include "data/tasks/treeitem.h"
#include "platform/outlookgateway.h"

#include <QList>

#include <QObject>
#include <QString>
#include <QVector>

// Desktop integration: the document type and URL scheme with the shell,
// the calendar change hooks and the Outlook task folders (through the
// calendar gateway). Not built yet: it keeps the calendar hook switch and
// registers nothing with the desktop.
class KDWinSupport : public QObject
{
    Q_OBJECT

public:
    explicit KDWinSupport(QObject *parent = nullptr);

    void registerEventStoreChangeHandler(bool enable);
    bool eventStoreChangeHandlerEnabled() const { return m_eventStoreHooks; }

    void registerFileType(const QString &documentId, const QString &fileTypeName, const QString &fileExtension,
                          qint32 appIconIndex, bool registerCommands = true);
    void registerURLProtocol(const QString &protocol, const QString &description, bool registerCommands = true);
    void enableDDEService();

    // The items selected in the running Outlook, through the Outlook gateway.
    static QVector<OutlookItem> currentOutlookSelection();

    // [folder name, folder id] of each task folder; empty without Outlook.
    QList<QStringList> outlookTasksStoreList(bool manualSelection);
    // One new row (the caller's to delete) of 13 values per task item of
    // the folder: 0 subject, 2 and 3 entry id, 4 body, 6 empty, 7 complete
    // "1" or "0", 8 start and 9 due date as stored UTC text (empty when
    // unset), 10 reminder flag, 11 "0000", 12 a default colour; 1 and 5
    // empty. Empty when the folder is not found.
    QList<CalendarItem *> outlookTaskListFromFolderId(const QString &folderId);

public slots:
    void eventStoreHasChanged();

signals:
    void eventStoreDidChange();

private:
    bool m_eventStoreHooks = false;
};
