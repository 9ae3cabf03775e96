#pragma once

#include "data/tasks/treeitem.h"
#include "platform/calendargateway.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Desktop integration: the document type and URL scheme with the shell
// (through the shell registrar), the calendar program's task folders and
// selection, and the hook on its calendar.
class KDWinSupport : public QObject
{
    Q_OBJECT

public:
    // The command set of a registration.
    enum Command { Open = 1, New = 2, Print = 4 };

    explicit KDWinSupport(QObject *parent = nullptr);

    // One text value under the user's classes; a failure is shown to the
    // user and gives false.
    bool setRegistryValue(const QString &key, const QString &value, const QString &valueName);
    void registerFileType(const QString &documentId, const QString &fileTypeName, const QString &fileExtension,
                          int appIconIndex, bool registerDDE, int commands);
    void registerURLProtocol(const QString &scheme, const QString &description, int appIconIndex,
                             bool registerDDE, int commands);
    void registerCommand(const QString &command, const QString &documentId, const QString &commandLineArgument,
                         const QString &ddeCommand);
    void enableDDEService();
    // The program's own registration: its document type and its URL scheme.
    void registerProgram();

    // Where a registration's warnings go instead of a message dialog; a
    // registration on another thread collects them there. Empty restores
    // the dialog.
    void setWarningHandler(std::function<void(const QString &)> handler) { m_warningHandler = std::move(handler); }
    // The message dialog of a registration's warning.
    static void showRegistryWarningDialog(const QString &text);

    // The program the shell's commands start; the running one unless set.
    void setExecutablePath(const QString &path) { m_executablePath = path; }
    QString executablePath() const;
    QString appAtomName() const { return m_appAtomName; }

    void registerEventStoreChangeHandler(bool enable);
    bool eventStoreChangeHandlerEnabled() const;

    // The items selected in the calendar program's active window that are
    // mail, appointments, tasks, notes or contacts, in order.
    static QVector<OutlookItem> currentOutlookSelection();

    // [folder name, folder id] of the default task folder (or the one the
    // user picks) and of every task folder below it, depth first; folders
    // of other kinds are not listed, but what they hold is.
    QList<QStringList> outlookTasksStoreList(bool enableManualFolderSelection);
    // One new row (the caller's to delete) of 13 values per item of the
    // folder: 0 subject, 1 folder name, 2 and 3 entry id, 4 body, 5 and 6
    // empty, 7 complete "1" or "0", 8 start and 9 due date as stored UTC
    // text (empty when unset), 10 reminder flag, 11 "0000", 12 an invalid
    // colour. Empty when the folder is not found.
    QList<CalendarItem *> outlookTaskListFromFolderId(const QString &folderId);

public slots:
    void eventStoreHasChanged();
    void dumpOutlookSelection();

signals:
    void eventStoreDidChange();
    void addItemRequestedByOSService(const QString &title, const QString &note, const QString &targetUID,
                                     int option);

private:
    void writeFileType(const QString &documentId, const QString &fileTypeName, const QString &fileExtension,
                       int appIconIndex, bool registerDDE, int commands);
    void writeURLProtocol(const QString &scheme, const QString &description, int appIconIndex, bool registerDDE,
                          int commands);
    void commitRegistration();
    void showRegistryWarning(const QString &text);
    QString iconValue(int appIconIndex) const;
    QList<QStringList> outlookTasksStoreListForParent(const QString &parentId) const;

    bool m_registerDDE = false;
    QString m_appAtomName;
    QString m_topicName;
    quint16 m_appAtom = 0;
    quint16 m_topicAtom = 0;
    QString m_executablePath;
    std::function<void(const QString &)> m_warningHandler;
};
