#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "data/db/connectionwatch.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/writequeue.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/untitledtasks.h"
#include "data/values/kdhelper.h"
#include "integration/reminders/kdloadremindersfromdatabase.h"
#include "sync/aibonjourbrowser.h"
#include "sync/aibonjourregistrar.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "sync/syncserver.h"
#include "app/startupglobals.h"
#include "data/tasks/actionmodel.h"
#include "platform/busycursor.h"
#include "platform/nativewindowground.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "views/map/aiactionmapwidget.h"

#include <QHostInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QWindow>

// Settings changed while the program runs: the database, the proxy and the
// local-network server.

namespace {
const char kSyncServiceType[] = "_vantorelle1._tcp";
// Past so many tasks written after a wait the whole library is counted again.
const int kCountedTasksAfterWaiting = 20;

int intSetting(const char *key, int defaultValue)
{
    return PreferencesHandler::settingValue(QLatin1String(key), defaultValue).toInt();
}

QString textSetting(const char *key, const QString &defaultValue = QString())
{
    return PreferencesHandler::settingValue(QLatin1String(key), defaultValue).toString();
}

// The port row stores what was typed. Only digits naming a port count:
// anything else, a sign, a blank or a number too large for a port among
// them, gives port 0, so "70000" never wraps round to another port.
quint16 portFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const uint port = text.toUInt(&ok);
    return ok && port <= 65535 ? quint16(port) : 0;
}

// The password among them goes to and comes from the secret store.
const char *const kOpenDatabaseKeys[] = {"prefDBDatabaseSelection", "prefDBServerAddress", "prefDBDatabaseName",
                                          "prefDBLoginUser", "prefDBLoginPassword"};
}

void MainWindowQMLIntegrated::rememberOpenDatabase()
{
    m_openDatabaseSettings.clear();
    for (const char *key : kOpenDatabaseKeys)
        m_openDatabaseSettings.insert(QLatin1String(key), PreferencesHandler::settingValue(QLatin1String(key)));
}

// A setting that was absent is taken away again.
void MainWindowQMLIntegrated::restoreOpenDatabaseSettings()
{
    for (auto it = m_openDatabaseSettings.cbegin(); it != m_openDatabaseSettings.cend(); ++it) {
        if (it.value().isValid())
            PreferencesHandler::storeSetting(it.key(), it.value());
        else
            PreferencesHandler::removeSetting(it.key());
    }
}

// A file that cannot be opened does not leave the views on a closed
// connection: the database that was open before comes back, with the
// settings that name it.
void MainWindowQMLIntegrated::databasePreferencesChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::databasePreferencesChanged";
    // A note held in the inspector belongs to the database it was typed for.
    if (AIActionMapWidget *scene = sceneController())
        scene->saveCachedUpdate();
    closeAllCommentInspectors();
    // Records name rows of the database they were made on.
    clearUndoStacks();
    KDDBHelper::masterDatabase().close();
    DBHandler handler;
    if (handler.createAndOpenMasterDBConnection()) {
        kdDebug() << "database switched";
        rememberOpenDatabase();
    } else {
        kdDebug() << "database switch failed; reopening the previous database";
        restoreOpenDatabaseSettings();
        if (!handler.createAndOpenMasterDBConnection())
            kdDebug() << "previous database could not be reopened";
    }
    const QSqlDatabase master = KDDBHelper::masterDatabase();
    // The lists made from now on read the new database.
    if (m_actionDockWidget)
        m_actionDockWidget->setDatabase(master);
    if (AIActionMapWidget *scene = sceneController()) {
        scene->changeDB(master);
        reloadAfterSync();
        scene->setModel(m_actionDockWidget->model(), false);
    }
    if (m_syncServer)
        m_syncServer->setDatabase(master);
    if (m_cloudController)
        m_cloudController->setDatabase(master);
    remindOfOpenDatabase();
}

// The reminders of the database closed go from the screen, and those of the
// one open now are read as at start.
void MainWindowQMLIntegrated::remindOfOpenDatabase()
{
    if (m_reminders)
        m_reminders->closeAllPopups();
    reloadReminders();
}

void MainWindowQMLIntegrated::reloadNetworkSettings()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadNetworkSettings";
    switch (intSetting("networkUseSystemProxy", 1)) {
    case 0:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case 1:
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case 2: {
        const auto type = intSetting("networkManualProxyConnectionType", 0) == 0 ? QNetworkProxy::HttpProxy
                                                                                  : QNetworkProxy::Socks5Proxy;
        QNetworkProxy proxy(type, textSetting("networkManualProxyConnectionAddress"),
                            portFromText(textSetting("networkManualProxyConnectionPort")));
        if (intSetting("networkManualProxyConnectionNeedsAuthentication", 0) > 0) {
            proxy.setUser(textSetting("networkManualProxyConnectionUser"));
            proxy.setPassword(textSetting("networkManualProxyConnectionPassword"));
        }
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(proxy);
        break;
    }
    default:
        break;
    }
}

void MainWindowQMLIntegrated::reloadWiFiSettings()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadWiFiSettings";
    if (!m_syncServer)
        return;
    const bool wanted = intSetting("enableWiFiServer", 0) != 0;
    if (wanted && !m_syncServer->isListening()) {
        registerBonjourService();
        enableBonjourBrowser();
    } else if (!wanted && m_syncServer->isListening()) {
        deregisterBonjourService();
        disableBonjourBrowser();
    }
}

void MainWindowQMLIntegrated::registerBonjourService()
{
    kdDebug() << "MainWindowQMLIntegrated::registerBonjourService";
    if (!m_syncServer)
        return;
    m_syncServer->setDatabase(KDDBHelper::masterDatabase());
    if (!m_syncServer->listen(QHostAddress::Any, 0)) {
        KDQMLHelper().quickInfoDialog(
            tr("Sync Server not started"),
            tr("The WiFi Sync Server has not been started. Please check that no firewall or security solution is "
               "blocking Tollibar from waiting for incoming network connections or turn off the WiFi Sync Server.")
                + QStringLiteral("<br><br>") + tr("Error: ") + KDHelper::htmlEscaped(m_syncServer->errorString()),
            tr("Close"), DialogBadge::Warning);
        return;
    }
    m_bonjourRegistrar = new AIBonjourRegistrar(this);
    const AIBonjourRecord record{tr("Tollibar:Win %1").arg(QHostInfo::localHostName()),
                                 QLatin1String(kSyncServiceType), QString()};
    m_bonjourRegistrar->registerService(record, m_syncServer->serverPort());
}

void MainWindowQMLIntegrated::deregisterBonjourService()
{
    kdDebug() << "MainWindowQMLIntegrated::deregisterBonjourService";
    if (!m_bonjourRegistrar) {
        kdDebug() << "bonjour registrar not running";
        return;
    }
    m_bonjourRegistrar->deregisterService();
    // An open exchange ends with the server: off means off.
    if (m_syncServer)
        m_syncServer->stop();
    delete m_bonjourRegistrar;
    m_bonjourRegistrar = nullptr;
}

void MainWindowQMLIntegrated::enableBonjourBrowser()
{
    kdDebug() << "MainWindowQMLIntegrated::enableBonjourBrowser";
    if (m_bonjourBrowser)
        return;
    m_bonjourBrowser = new AIBonjourBrowser(this);
    connect(m_bonjourBrowser, &AIBonjourBrowser::currentBonjourRecordsChanged, this,
            &MainWindowQMLIntegrated::updateBonjourBrowserRecords);
    m_bonjourBrowser->browseForServiceType(QLatin1String(kSyncServiceType));
}

void MainWindowQMLIntegrated::disableBonjourBrowser()
{
    kdDebug() << "MainWindowQMLIntegrated::disableBonjourBrowser";
    if (!m_bonjourBrowser)
        return;
    m_bonjourBrowser->disconnect(this);
    delete m_bonjourBrowser;
    m_bonjourBrowser = nullptr;
}

void MainWindowQMLIntegrated::updateBonjourBrowserRecords(const QList<AIBonjourRecord> &records)
{
    for (const AIBonjourRecord &record : records)
        kdDebug() << "bonjour record" << record.serviceName << record.registeredType << record.replyDomain;
}

void MainWindowQMLIntegrated::newSyncConnection()
{
    kdDebug() << "MainWindowQMLIntegrated::newSyncConnection";
}

void MainWindowQMLIntegrated::closeSyncConnection()
{
    kdDebug() << "MainWindowQMLIntegrated::closeSyncConnection";
    reloadAfterSync();
}

// Told once for each time the address is turned away.
void MainWindowQMLIntegrated::syncStrangerRefused(const QString &address)
{
    infoViewer()->showToFade(tr("A device at %1 tried to synchronise without being paired.").arg(address));
}

void MainWindowQMLIntegrated::reviewSettingsChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::reviewSettingsChanged";
    if (m_actionDockWidget) {
        m_actionDockWidget->setRescheduleDisplayBarType(intSetting("rescheduleReview", 0));
        m_actionDockWidget->dayBreakUpdate(true);
    }
    setItemSorting(-1);
    loadTaskListSettings();
    updateAppBadge();
    if (globalIsMyDayViewVisible())
        globalMyDayHandler()->updateModelForMyDay();
}

void MainWindowQMLIntegrated::taskListSettingsChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::taskListSettingsChanged";
    if (!m_actionDockWidget)
        return;
    ActionModel *model = m_actionDockWidget->model();
    const QString uid = model ? model->currentProjectUID() : QString();
    m_actionDockWidget->loadDefaultViewStyle(uid);
    m_actionDockWidget->loadDefaultGroupingStyle(uid);
    m_actionDockWidget->reloadWithFilterApplied(false, false);
}

void MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested(int mergeType)
{
    kdDebug() << "MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested" << mergeType;
    if (!m_cloudController)
        return;
    m_cloudController->disableAutoUpdate();
    if (m_cloudController->reloadSyncConnection()) {
        if (mergeType == 0) {
            m_cloudController->enableAutoUpdate(10000);
            m_cloudController->checkCloudForUpdates();
        } else if (mergeType == 1) {
            m_cloudController->processCloudMergeList();
        }
    } else if (mergeType == -1) {
        m_cloudController->clearSyncBacklog();
        m_cloudController->resetSyncMember();
        m_cloudController->removeSharedProjects();
        // The library and the list showed the removed projects.
        reloadAfterSync();
    }
}

// While the database cannot be reached the window says so; once it is back
// the shown list and the library are read again, once.
void MainWindowQMLIntegrated::connectDatabaseWatch()
{
    ConnectionWatch *watch = ConnectionWatch::instance();
    connect(watch, &ConnectionWatch::reachableChanged, this, &MainWindowQMLIntegrated::databaseNoticeChanged);
    connect(watch, &ConnectionWatch::writableChanged, this, &MainWindowQMLIntegrated::databaseNoticeChanged);
    connect(watch, &ConnectionWatch::reconnected, this, &MainWindowQMLIntegrated::databaseIsBack);
    connect(UntitledTasks::instance(), &UntitledTasks::changed, this, &MainWindowQMLIntegrated::databaseNoticeChanged);
    // Edits that waited for another writer: given up ones are told and the
    // rows shown as stored; once all are written the counts follow them.
    WriteQueue *queue = WriteQueue::instance();
    connect(queue, &WriteQueue::notStoredChanged, this, &MainWindowQMLIntegrated::databaseNoticeChanged);
    connect(queue, &WriteQueue::refused, this, &MainWindowQMLIntegrated::reloadAfterReconnect);
    connect(queue, &WriteQueue::written, this, &MainWindowQMLIntegrated::waitingEditsWritten);
    // A write refused under a deleted project: the lists show what is left.
    LiveParents *parents = LiveParents::instance();
    connect(parents, &LiveParents::refusedChanged, this, &MainWindowQMLIntegrated::databaseNoticeChanged);
    connect(parents, &LiveParents::refused, this, &MainWindowQMLIntegrated::reloadAfterSync);
}

// A new task whose title was lost goes before the lists are read again,
// so that no blank row is shown or left behind.
void MainWindowQMLIntegrated::databaseIsBack()
{
    if (m_actionDockWidget)
        UntitledTasks::instance()->removeLeft(m_actionDockWidget->model());
    reloadAfterReconnect();
}

// A blank task whose title waited in vain goes, and the counters of the
// written tasks' lists follow them (the list reads itself again if it had
// to wait).
void MainWindowQMLIntegrated::waitingEditsWritten(const QStringList &tasks)
{
    if (m_actionDockWidget)
        UntitledTasks::instance()->removeLeft(m_actionDockWidget->model());
    if (tasks.size() > kCountedTasksAfterWaiting) {
        if (AIActionMapWidget *scene = sceneController())
            scene->reloadLibrary();
        return;
    }
    for (const QString &uid : tasks)
        itemCountInCurrentListChanged(uid);
}

// A write refused for rights stays refused: told once, for as long as the database is open.
QString MainWindowQMLIntegrated::databaseNotice() const
{
    const ConnectionWatch *watch = ConnectionWatch::instance();
    const bool listUnread = m_actionDockWidget && m_actionDockWidget->isListUnreadable();
    if (!watch->isReachable() && listUnread)
        return tr("The database server cannot be reached; this list cannot be read until it is back.");
    if (!watch->isReachable())
        return tr("The database server cannot be reached; changes are not stored and lists may be out of date until "
                  "it is back.")
            + lostTitlesNotice(false);
    if (!watch->isWritable())
        return tr("You may only read this database; changes are not stored.");
    if (LiveParents::instance()->refusedFor() == LiveParents::TaskGone)
        return tr("This task was deleted on another computer.");
    if (LiveParents::instance()->hasRefused())
        return tr("This project was deleted on another computer.");
    const QStringList notStored = WriteQueue::instance()->notStored();
    return (notStored.join(QLatin1Char(' ')) + lostTitlesNotice(true)).trimmed();
}

// The typed titles, so that the user can add them again.
QString MainWindowQMLIntegrated::lostTitlesNotice(bool reachable) const
{
    QString notice;
    for (const QString &title : UntitledTasks::instance()->lostTitles()) {
        notice += QLatin1Char(' ')
            + (reachable ? tr("The new task \"%1\" was not stored while the database server could not be reached.")
                         : tr("The new task \"%1\" is not stored."))
                  .arg(title);
    }
    return notice;
}

void MainWindowQMLIntegrated::reloadAfterSync()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadAfterSync";
    reloadShownData(false);
}

// The user was not asked: what they had selected stays selected.
void MainWindowQMLIntegrated::reloadAfterReconnect()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadAfterReconnect";
    reloadShownData(true);
}

void MainWindowQMLIntegrated::reloadShownData(bool keepPlace)
{
    if (m_startingUp)
        return;
    // What waited for the database goes in before anything is read.
    WriteQueue::instance()->flush();
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadLibrary();
    if (m_actionDockWidget && keepPlace)
        m_actionDockWidget->reloadKeepingPlace();
    else if (m_actionDockWidget)
        m_actionDockWidget->reloadWithFilterApplied(true, true);
    if (globalIsMyDayViewVisible())
        globalMyDayHandler()->reloadModelRequested(QString());
}

// --- looks of the library, the task area and the bars ---

void MainWindowQMLIntegrated::displaySettingsChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::displaySettingsChanged";
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->setLibraryUIStyle(intSetting("displayLibraryUIWindowsStyleV5Selection", 5));
    scene->setLibraryUISize(intSetting("displayLibraryUITabSize5Selection", 1),
                            intSetting("displayLibraryUIFontSize5Selection", 1));
    scene->setBackgroundColor(QColor(textSetting("displayUIBackgroundColorCode5Selection", QStringLiteral("#ffffff"))));
    scene->setBackgroundFromIntegratedImage(textSetting("displayUIBackgroundImageIntegrated5Selection"));
    // Until its first frame, and where a resize uncovers it, the window
    // shows the theme's ground instead of black.
    NativeWindowGround::set(qobject_cast<QWindow *>(m_rootObject), scene->backgroundColor());
}

void MainWindowQMLIntegrated::inspectorSettingsChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::inspectorSettingsChanged";
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->loadInspectorUIBackgroundStyle();
    scene->loadInspectorUIStyle();
    scene->loadFilterBarUIBackgroundStyle();
    scene->loadFilterBarUIStyle();
    scene->loadTopBarUIBackgroundStyle();
    scene->loadTopBarUIStyle();
    scene->loadActionBarUIBackgroundStyle();
    scene->loadActionBarUIStyle();
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    kdDebug() << "MainWindowQMLIntegrated::calSidebarSettingsChanged";
    initCalendarAccess();
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->reloadBackstageSettingsForCalendar();
    if (scene->currentProjectUID() == QLatin1String("INTERNAL REVIEW NEXT STEPS"))
        scene->reload();
}

int MainWindowQMLIntegrated::onStartupShowLibraryStyle() const
{
    return intSetting("displayLibraryUIShowOnStartup", 2);
}

// --- database maintenance ---

void MainWindowQMLIntegrated::cleanUpDatabaseRequested()
{
    kdDebug() << "MainWindowQMLIntegrated::cleanUpDatabaseRequested";
    const BusyCursor busy;
    if (!DBHandler().cleanUpDatabase(KDDBHelper::masterDatabase()))
        kdDebug() << "database clean-up failed";
    showInboxAfterMaintenance();
}

void MainWindowQMLIntegrated::resetAllTablesRequested()
{
    kdDebug() << "MainWindowQMLIntegrated::resetAllTablesRequested";
    // A large database takes seconds to empty and the Inbox to show again.
    const BusyCursor busy;
    if (!DBHandler().resetAllTables(KDDBHelper::masterDatabase()))
        kdDebug() << "database reset failed";
    clearUndoStacks();
    showInboxAfterMaintenance();
    remindOfOpenDatabase();
}

void MainWindowQMLIntegrated::showInboxAfterMaintenance()
{
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->dbConnectionDidChange();
    projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"), QString());
    for (const char *uid : {"GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED"})
        scene->updateProjectCounterForUID(QLatin1String(uid));
}

void MainWindowQMLIntegrated::resetSyncWithPartnerRequested(const QString &syncPartnerUID)
{
    kdDebug() << "MainWindowQMLIntegrated::resetSyncWithPartnerRequested";
    // Its secret goes with its state, and an open exchange of it ends.
    if (m_syncServer) {
        m_syncServer->setDatabase(KDDBHelper::masterDatabase());
        m_syncServer->removePartner(syncPartnerUID);
    } else {
        DBHandler().resetSyncWithPartner(KDDBHelper::masterDatabase(), syncPartnerUID);
    }
}
