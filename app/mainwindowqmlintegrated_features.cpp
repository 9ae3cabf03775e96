#include "app/mainwindowqmlintegrated.h"

#include "app/kdupdatemanager.h"
#include "views/map/aiactionmapwidget.h"


// Slots the start-up wiring and the documents already reach but whose
// features are not built yet: preference windows, new items, attachments
// and imports. Each keeps its final signature;
// the few that only forward or signal do so already.

// --- settings changes ---

void MainWindowQMLIntegrated::privatecloudSyncStarted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted(int) {}
void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged() {}

// --- new items, attachments, imports, notes ---

void MainWindowQMLIntegrated::addAttachmentToItem(const QString &) {}
void MainWindowQMLIntegrated::saveAttachmentsForSelection() {}

void MainWindowQMLIntegrated::checkForUpdate()
{
    if (m_updateManager)
        m_updateManager->checkForUpdate(true);
}

