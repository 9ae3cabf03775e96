#include "app/mainwindowqmlintegrated.h"

#include "app/kdupdatemanager.h"
#include "views/map/aiactionmapwidget.h"


// Slots the start-up wiring and the documents reach that forward to the
// object doing the work, or that are empty on purpose (each says why).

// --- settings changes ---

// The list controller hands the sync's start, end and connection to the
// scene, which shows them; the window itself shows nothing of the sync.
void MainWindowQMLIntegrated::privatecloudSyncStarted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted() {}
void MainWindowQMLIntegrated::privatecloudSyncCompleted(int) {}
void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged() {}

// --- attachments ---

// The scene asks for the file and stores it; the desktop window has nothing to add.
void MainWindowQMLIntegrated::addAttachmentToItem(const QString &) {}

void MainWindowQMLIntegrated::saveAttachmentsForSelection()
{
    if (AIActionMapWidget *scene = sceneController())
        scene->saveAttachmentsForSelection();
}

void MainWindowQMLIntegrated::checkForUpdate()
{
    if (m_updateManager)
        m_updateManager->checkForUpdate(true);
}
