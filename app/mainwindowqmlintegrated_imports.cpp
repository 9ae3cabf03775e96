#include "app/mainwindowqmlintegrated.h"

#include "app/startupglobals.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listreadbeside.h"
#include "data/tasks/taskadds.h"
#include "integration/google/kdgoogletasksimportmanager.h"
#include "integration/kdimportmanager.h"
#include "integration/kdwinsupport.h"
#include "platform/dialogservice.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"
#include "views/map/aiactionmapwidget.h"

#include <QPointer>
#include <QTimer>

// Imports started from the window: files through the import manager,
// Google Tasks in its own window, Outlook task folders into new projects;
// then the library shows what arrived.

namespace {
enum OutlookColumn { Subject = 0, Body = 4, Link = 6, Complete = 7, Due = 9 };

QString column(const CalendarItem *row, int index)
{
    return row->data(index).toString();
}
}

// --- file imports ---

void MainWindowQMLIntegrated::showImportedProject(const QString &projectUID)
{
    AIActionMapWidget *scene = sceneController();
    if (projectUID.isEmpty() || !scene)
        return;
    // A frame after the import's commit, then the list's first frame: the
    // library's reload counts every project's tasks again, which a large
    // import makes slow.
    scene->afterNextFrame([window = QPointer<MainWindowQMLIntegrated>(this), projectUID] {
        AIActionMapWidget *scene = window ? window->sceneController() : nullptr;
        if (!scene)
            return;
        window->showListReadBeside(projectUID);
        scene->afterNextFrame([scene = QPointer<AIActionMapWidget>(scene), projectUID] {
            if (!scene)
                return;
            scene->reloadProject(QString());
            scene->selectLibraryTab(1);
            scene->updateProjectCounterForUID(projectUID);
            if (globalIsMyDayViewVisible())
                globalMyDayHandler()->reloadModelRequested(QString());
        });
    });
}

// The imported list's rows are read on a thread of their own while the
// window draws; the list then only builds its rows and shows them.
void MainWindowQMLIntegrated::showListReadBeside(const QString &projectUID)
{
    const QString title = tr("Opening the imported list");
    ListReadBeside beside([work = m_longWork, title](const ListReadBeside::Work &read) {
        bool ok = false;
        if (work)
            work->runBeside(title, 0, [&] { return ok = read(); });
        return ok;
    });
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

// The file imports started here show what they stored themselves, after
// their commit; a commit of any other import reloads what is shown.
void MainWindowQMLIntegrated::reloadAfterImport()
{
    if (m_fileImportRunning)
        m_fileImportStored = true;
    else
        reloadAfterSync();
}

void MainWindowQMLIntegrated::runFileImport(const std::function<QString()> &import)
{
    m_fileImportRunning = true;
    m_fileImportStored = false;
    const QString root = import();
    m_fileImportRunning = false;
    if (!root.isEmpty())
        showImportedProject(root);
    else if (m_fileImportStored)
        reloadAfterSync();
}

void MainWindowQMLIntegrated::importTaskListCSV()
{
    kdDebug() << "MainWindowQMLIntegrated::importTaskListCSV";
    if (m_importManager)
        runFileImport([this] { return m_importManager->startCSVImport(); });
}

void MainWindowQMLIntegrated::importMindMap()
{
    kdDebug() << "MainWindowQMLIntegrated::importMindMap";
    if (m_importManager)
        runFileImport([this] { return m_importManager->startMindMapImport(); });
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    kdDebug() << "MainWindowQMLIntegrated::importMindManagerMap";
    if (m_importManager)
        runFileImport([this] { return m_importManager->startMindManagerMapImport(); });
}

void MainWindowQMLIntegrated::importTaskListJSON()
{
    kdDebug() << "MainWindowQMLIntegrated::importTaskListJSON";
    importMindManagerMap();
}

void MainWindowQMLIntegrated::importTaskListXML()
{
    kdDebug() << "MainWindowQMLIntegrated::importTaskListXML";
    importMindManagerMap();
}

void MainWindowQMLIntegrated::importFromIOSReminders()
{
    kdDebug() << "MainWindowQMLIntegrated::importFromIOSReminders";
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_importFromIOSReminders);
}

// No reminders application on this platform.
void MainWindowQMLIntegrated::_importFromIOSReminders() {}

void MainWindowQMLIntegrated::importFromOSXReminders()
{
    kdDebug() << "MainWindowQMLIntegrated::importFromOSXReminders";
}

// --- Google Tasks ---

void MainWindowQMLIntegrated::importFromGoogleTasks()
{
    kdDebug() << "MainWindowQMLIntegrated::importFromGoogleTasks";
    if (!m_googleTasksImportManager) {
        m_googleTasksImportManager = new KDGoogleTasksImportManager();
        connect(m_googleTasksImportManager, &KDGoogleTasksImportManager::reloadAfterImport, this,
                &MainWindowQMLIntegrated::reloadAfterSync);
    }
    if (AIActionMapWidget *scene = sceneController())
        m_googleTasksImportManager->setProjectModel(scene->projectModel());
    if (m_actionDockWidget)
        m_googleTasksImportManager->setActionModel(m_actionDockWidget->model());
    m_googleTasksImportManager->show();
    m_googleTasksImportManager->startLogin();
}

// No window document loads an import manager of its own: the shell's
// window takes the command then.
void MainWindowQMLIntegrated::_importFromGoogleTasks()
{
    kdDebug() << "MainWindowQMLIntegrated::_importFromGoogleTasks";
    if (KDQMLHelper::hasFunction(m_rootObject, "loadImportManager"))
        QMetaObject::invokeMethod(m_rootObject, "loadImportManager");
    else
        importFromGoogleTasks();
}

// --- Outlook task folders ---

void MainWindowQMLIntegrated::importFromOutlookTasks()
{
    kdDebug() << "MainWindowQMLIntegrated::importFromOutlookTasks";
    AIActionMapWidget *scene = sceneController();
    if (!m_winSupport || !scene || !m_actionDockWidget)
        return;
    MessageDialogRequest request;
    request.windowTitle = tr("Import Outlook Tasks");
    request.text = tr("Import Outlook Tasks");
    request.informativeText =
        tr("Click 'Import Default' to import from the Outlook default tasks folder. If you created your own task "
           "folders, click 'Select Folder' and switch to Outlook to select your top level task folder. All "
           "subfolders are automatically imported.");
    request.infoButton = tr("Select Folder");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Import Default");
    const int answer = DialogService::instance()->execMessageDialog(request);
    if (answer == DialogService::Cancel)
        return;
    const QList<QStringList> folders = m_winSupport->outlookTasksStoreList(answer == DialogService::Info);
    if (folders.isEmpty())
        return;
    const QString importUID =
        scene->addSubprojectForProject(QStringLiteral("INTERNAL PROJECTS"), tr("Outlook Tasks Import"));
    if (importUID.isEmpty())
        return;
    for (const QStringList &folder : folders) {
        const QString projectUID = scene->addSubprojectForProject(importUID, folder.value(0));
        if (projectUID.isEmpty())
            continue;
        importOutlookFolder(folder.value(1), projectUID);
        scene->updateProjectCounterForUID(projectUID);
    }
    scene->updateProjectCounterForUID(importUID);
    projectSelectionChanged(QStringLiteral("P"), importUID, QString());
}

// One transaction per folder: its tasks and their change-log rows. The row
// carries no completion date, so a completed task is completed now.
void MainWindowQMLIntegrated::importOutlookFolder(const QString &folderId, const QString &projectUID)
{
    ActionModel *model = m_actionDockWidget->model();
    if (!model)
        return;
    const QList<CalendarItem *> rows = m_winSupport->outlookTaskListFromFolderId(folderId);
    TaskAdds::Filing filing;
    filing.project = projectUID;
    for (const CalendarItem *row : rows) {
        TaskAdds::FiledTask task;
        task.name = column(row, Subject);
        task.url = column(row, Link);
        task.end = column(row, Due);
        task.comment = column(row, Body);
        task.completed = column(row, Complete) == QLatin1String("1");
        filing.tasks << task;
    }
    qDeleteAll(rows);
    if (!filing.tasks.isEmpty() && !TaskAdds(model).file(filing).written)
        kdDebug() << "MainWindowQMLIntegrated::importOutlookFolder: not written" << folderId;
}
