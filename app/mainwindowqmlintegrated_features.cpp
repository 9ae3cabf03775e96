#include "app/mainwindowqmlintegrated.h"

#include "app/kdupdatemanager.h"
#include "views/map/aiactionmapwidget.h"


// Slots the start-up wiring and the documents already reach but whose
// features are not built yet: preference windows, new items, attachments
// and imports. Each keeps its final signature;
// the few that only forward or signal do so already.

// --- settings changes ---

void MainWindowQMLIntegrated::runTourRequested() {}
void MainWindowQMLIntegrated::hidePreferencesRequested() {}
void MainWindowQMLIntegrated::privatecloudSyncStarted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted(int) {}
void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged() {}
void MainWindowQMLIntegrated::showPreferences(const QString &) {}
void MainWindowQMLIntegrated::hidePreferences() {}
void MainWindowQMLIntegrated::showCalendarPreferences() {}
void MainWindowQMLIntegrated::showCloudSyncPreferences() {}
void MainWindowQMLIntegrated::about() {}

// --- new items, attachments, imports, notes ---

void MainWindowQMLIntegrated::addNewItemAsAction() {}
void MainWindowQMLIntegrated::addNewItemAsInformation() {}
void MainWindowQMLIntegrated::addNewItemAsDecision() {}
void MainWindowQMLIntegrated::addAttachmentToItem(const QString &) {}
void MainWindowQMLIntegrated::saveAttachmentsForSelection() {}
void MainWindowQMLIntegrated::openViewerForAttachment(const QString &) {}
void MainWindowQMLIntegrated::saveAttachment(const QString &) {}
void MainWindowQMLIntegrated::openAttachment(const QString &) {}
void MainWindowQMLIntegrated::viewAttachment(const QString &) {}
void MainWindowQMLIntegrated::shareAttachment(const QString &) {}
void MainWindowQMLIntegrated::importFromOSXReminders() {}
void MainWindowQMLIntegrated::importFromIOSReminders() {}
void MainWindowQMLIntegrated::importFromOutlookTasks() {}
void MainWindowQMLIntegrated::importFromGoogleTasks() {}
void MainWindowQMLIntegrated::importMindMap() {}
void MainWindowQMLIntegrated::importMindManagerMap() {}
void MainWindowQMLIntegrated::importTaskListCSV() {}
void MainWindowQMLIntegrated::importTaskListJSON() {}
void MainWindowQMLIntegrated::importTaskListXML() {}
void MainWindowQMLIntegrated::showOnlineManual() {}
void MainWindowQMLIntegrated::showOnlineSupportSystem() {}

void MainWindowQMLIntegrated::checkForUpdate()
{
    if (m_updateManager)
        m_updateManager->checkForUpdate(true);
}


bool MainWindowQMLIntegrated::parseStartupParameter(const QString &)
{
    return false;
}
