#include "integration/kdwinsupport.h"

#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/shellregistrar.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <functional>

namespace {

const QString kTaskClass = QStringLiteral("IPM.Task");

QString storedOrEmpty(const QDateTime &moment)
{
    return moment.isValid() ? KDHelper::dateTimeToSQLString(moment) : QString();
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The one hook on the calendar for the whole process, and the object whose
// slot it calls.
struct CalendarHook
{
    bool hooked = false;
    QPointer<KDWinSupport> target;
};

CalendarHook &calendarHook()
{
    static CalendarHook hook;
    return hook;
}

bool isReadClass(int objectClass)
{
    // mail, appointment, task, note, contact
    return objectClass == 43 || objectClass == 26 || objectClass == 48 || objectClass == 44 || objectClass == 40;
}

}

KDWinSupport::KDWinSupport(QObject *parent)
    : QObject(parent)
    , m_appAtomName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
{
}

QString KDWinSupport::executablePath() const
{
    return QDir::toNativeSeparators(m_executablePath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                               : m_executablePath);
}

QString KDWinSupport::iconValue(int appIconIndex) const
{
    return quoted(executablePath()) + QLatin1Char(',') + QString::number(appIconIndex);
}

bool KDWinSupport::setRegistryValue(const QString &key, const QString &value, const QString &valueName)
{
    QString error;
    const ShellRegistrar::Status status = ShellRegistrar::instance()->setValue(key, valueName, value, &error);
    if (status == ShellRegistrar::Written)
        return true;
    if (status == ShellRegistrar::KeyFailed)
        showRegistryWarning(error);
    else
        showRegistryWarning(tr("registration database update failed for key '%s'.")
                                .replace(QLatin1String("%s"), QLatin1String("Software\\Classes\\") + key));
    return false;
}

void KDWinSupport::registerFileType(const QString &documentId, const QString &fileTypeName,
                                    const QString &fileExtension, int appIconIndex, bool registerDDE, int commands)
{
    writeFileType(documentId, fileTypeName, fileExtension, appIconIndex, registerDDE, commands);
    commitRegistration();
}

void KDWinSupport::registerURLProtocol(const QString &scheme, const QString &description, int appIconIndex,
                                       bool registerDDE, int commands)
{
    writeURLProtocol(scheme, description, appIconIndex, registerDDE, commands);
    commitRegistration();
}

// What was written before a failure stays and takes effect.
void KDWinSupport::commitRegistration()
{
    QString error;
    if (!ShellRegistrar::instance()->commit(&error))
        showRegistryWarning(error);
}

void KDWinSupport::registerProgram()
{
    registerFileType(QStringLiteral("Tollibar.Document"), QStringLiteral("Tollibar Database Document"),
                     QStringLiteral(".tdb"), 0, false, Open);
    registerURLProtocol(QStringLiteral("tollibar"), QStringLiteral("URL:Tollibar Protocol Handler"), 0, false, Open);
}

void KDWinSupport::showRegistryWarning(const QString &text)
{
    if (m_warningHandler)
        m_warningHandler(text);
    else
        showRegistryWarningDialog(text);
}

void KDWinSupport::showRegistryWarningDialog(const QString &text)
{
    MessageDialogRequest request;
    request.windowTitle = tr("Error in setting Registry values");
    request.text = text;
    request.confirmButton = tr("OK");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}

void KDWinSupport::writeFileType(const QString &documentId, const QString &fileTypeName,
                                 const QString &fileExtension, int appIconIndex, bool registerDDE, int commands)
{
    if (!setRegistryValue(documentId, fileTypeName, QString())
        || !setRegistryValue(documentId + QLatin1String("\\DefaultIcon"), iconValue(appIconIndex), QString()))
        return;
    m_registerDDE = registerDDE;
    const QString file = quoted(QStringLiteral("%1"));
    if (commands & Open)
        registerCommand(QStringLiteral("Open"), documentId, file, QStringLiteral("[open(") + file + QLatin1String(")]"));
    if (commands & New)
        registerCommand(QStringLiteral("New"), documentId, QStringLiteral("-new ") + file,
                        QStringLiteral("[new(") + file + QLatin1String(")]"));
    if (commands & Print)
        registerCommand(QStringLiteral("Print"), documentId, QStringLiteral("-print ") + file,
                        QStringLiteral("[print(") + file + QLatin1String(")]"));
    // An extension another program owns stays with it.
    const QString owner = ShellRegistrar::instance()->classDefault(fileExtension);
    if (!owner.isEmpty() && owner != documentId)
        return;
    if (!setRegistryValue(fileExtension, documentId, QString()))
        return;
    setRegistryValue(fileExtension + QLatin1String("\\ShellNew"), QString(), QStringLiteral("NullFile"));
}

void KDWinSupport::writeURLProtocol(const QString &scheme, const QString &description, int appIconIndex,
                                    bool registerDDE, int commands)
{
    if (!setRegistryValue(scheme, description, QString())
        || !setRegistryValue(scheme, QString(), QStringLiteral("URL Protocol"))
        || !setRegistryValue(scheme + QLatin1String("\\DefaultIcon"), iconValue(appIconIndex), QString()))
        return;
    m_registerDDE = registerDDE;
    const QString file = quoted(QStringLiteral("%1"));
    if (commands & Open)
        registerCommand(QStringLiteral("Open"), scheme, file, QStringLiteral("[open(") + file + QLatin1String(")]"));
}

void KDWinSupport::registerCommand(const QString &command, const QString &documentId,
                                   const QString &commandLineArgument, const QString &ddeCommand)
{
    QString text = quoted(executablePath());
    if (!commandLineArgument.isEmpty())
        text += QLatin1Char(' ') + commandLineArgument;
    const QString key = documentId + QLatin1String("\\shell\\") + command;
    if (!setRegistryValue(key + QLatin1String("\\command"), text, QString()) || !m_registerDDE)
        return;
    const QString dde = key + QLatin1String("\\ddeexec");
    if (setRegistryValue(dde, ddeCommand, QString())
        && setRegistryValue(dde + QLatin1String("\\application"), m_appAtomName, QString()))
        setRegistryValue(dde + QLatin1String("\\topic"), m_topicName, QString());
}

// The atoms are the only trace of the service: no conversation is served.
void KDWinSupport::enableDDEService()
{
    if (m_appAtom != 0 || m_topicAtom != 0)
        return;
    m_appAtom = ShellRegistrar::instance()->addGlobalAtom(m_appAtomName);
    m_topicAtom = ShellRegistrar::instance()->addGlobalAtom(m_topicName);
}

void KDWinSupport::registerEventStoreChangeHandler(bool enable)
{
    CalendarHook &hook = calendarHook();
    CalendarGateway *gateway = CalendarGateway::instance();
    if (!enable) {
        if (hook.hooked)
            gateway->setChangeListener({});
        hook = CalendarHook();
        return;
    }
    if (!gateway->isAvailable())
        return;
    hook.target = this;
    if (!hook.hooked) {
        hook.hooked = gateway->setChangeListener([] {
            if (KDWinSupport *target = calendarHook().target)
                target->eventStoreHasChanged();
        });
    }
}

bool KDWinSupport::eventStoreChangeHandlerEnabled() const
{
    return calendarHook().hooked && calendarHook().target == this;
}

void KDWinSupport::eventStoreHasChanged()
{
    emit eventStoreDidChange();
}

QVector<OutlookItem> KDWinSupport::currentOutlookSelection()
{
    QVector<OutlookItem> rows;
    const CalendarGateway *gateway = CalendarGateway::instance();
    if (!gateway->isAvailable())
        return rows;
    for (const OutlookItem &item : gateway->currentSelection()) {
        if (isReadClass(item.objectClass))
            rows.append(item);
    }
    return rows;
}

void KDWinSupport::dumpOutlookSelection()
{
    currentOutlookSelection();
}

QList<QStringList> KDWinSupport::outlookTasksStoreList(bool enableManualFolderSelection)
{
    QList<QStringList> folders;
    const CalendarGateway *gateway = CalendarGateway::instance();
    if (!gateway->isAvailable())
        return folders;
    const CalendarTaskFolder root = enableManualFolderSelection ? gateway->pickFolder() : gateway->defaultTaskFolder();
    if (root.folderId.isEmpty())
        return folders;
    if (root.defaultMessageClass == kTaskClass)
        folders.append({root.name, root.folderId});
    folders += outlookTasksStoreListForParent(root.folderId);
    return folders;
}

// Depth first, in the program's order; a cycle in the store cannot loop,
// since each folder is walked once.
QList<QStringList> KDWinSupport::outlookTasksStoreListForParent(const QString &parentId) const
{
    QList<QStringList> folders;
    QSet<QString> walked{parentId};
    std::function<void(const QString &)> walk = [&](const QString &id) {
        for (const CalendarTaskFolder &folder : CalendarGateway::instance()->subfolders(id)) {
            if (folder.folderId.isEmpty() || walked.contains(folder.folderId))
                continue;
            walked.insert(folder.folderId);
            if (folder.defaultMessageClass == kTaskClass)
                folders.append({folder.name, folder.folderId});
            walk(folder.folderId);
        }
    };
    walk(parentId);
    return folders;
}

QList<CalendarItem *> KDWinSupport::outlookTaskListFromFolderId(const QString &folderId)
{
    QList<CalendarItem *> rows;
    const CalendarGateway *gateway = CalendarGateway::instance();
    if (!gateway->isAvailable())
        return rows;
    const CalendarTaskFolder folder = gateway->folderFromId(folderId);
    if (folder.folderId.isEmpty())
        return rows;
    for (const CalendarTask &task : gateway->folderItems(folder.folderId)) {
        rows.append(new CalendarItem(QVector<QVariant>{task.subject, folder.name, task.entryId, task.entryId, task.body,
                                                       QString(), QString(), flag(task.complete),
                                                       storedOrEmpty(task.start), storedOrEmpty(task.due),
                                                       flag(task.reminder), QStringLiteral("0000"), QColor()},
                                     nullptr));
    }
    return rows;
}
