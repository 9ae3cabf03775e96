#pragma once

#include "platform/outlookgateway.h"

#include <QObject>
#include <QString>
#include <QVector>

// Desktop integration: the document type and URL scheme with the shell,
// and the calendar change hooks. Not built yet: it keeps the calendar hook
// switch and registers nothing with the desktop.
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

public slots:
    void eventStoreHasChanged();

signals:
    void eventStoreDidChange();

private:
    bool m_eventStoreHooks = false;
};
