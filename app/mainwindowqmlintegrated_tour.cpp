/*
 * Drives the window through a scripted tour that imports a sample project, steps through several
 * views and saves a picture at each stop, and also holds the tutorial commands. The steps share
 * the scene, the dock and one output folder, and each builds on what the one before left behind:
 * the project views expect the import to be done. Between steps the script pumps events and
 * sleeps, so the interface can catch up before the next picture.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/templatemodel.h"
#include "data/tasks/actionmodel.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdtutorialmanager.h"
#include "views/map/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

// The guided tour: a scripted run through the window that builds a small
// sample and keeps a picture of each stop; and the tutorial commands.

int MainWindowQMLIntegrated::s_waitSecondMs = 1000;

void MainWindowQMLIntegrated::setWaitSecond(int milliseconds)
{
    // Negative values become 0, since the sleep takes an unsigned number and would turn -1 into an
    // enormous wait. At 0 the waits only process events.
    s_waitSecondMs = qMax(0, milliseconds);
}

// n times: the pending events, then one second; then the events once more.
void MainWindowQMLIntegrated::waitForProcessing(int cycles)
{
    for (int i = 0; i < cycles; ++i) {
        QCoreApplication::processEvents();
        // Sleeps on the calling thread, so anything that arrives meanwhile is handled by the next
        // round of events. Three cycles make three sleeps and four rounds.
        QThread::msleep(s_waitSecondMs);
    }
    QCoreApplication::processEvents();
}

QString MainWindowQMLIntegrated::tourFolder(const QDateTime &now, const QString &language)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The time uses dashes because Windows does not allow colons in file names. An empty language
    // ends the name in _en.
    return documents + QStringLiteral("/tour_") + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
        + QLatin1Char('_') + (language.isEmpty() ? QStringLiteral("en") : language);
}

void MainWindowQMLIntegrated::runTourRequested()
{
    kdDebug() << "MainWindowQMLIntegrated::runTourRequested";
    AIActionMapWidget *scene = sceneController();
    // The helper methods use the scene and the dock without checking them again, so this test has
    // to come before they are called.
    if (!scene || !m_actionDockWidget || !m_rootObject)
        return;
    {
        PreferencesHandler preferences;
        preferences.applyTheme(preferences.defaultThemeForEdition());
    }
    PreferencesHandler::storeSetting(QStringLiteral("defaultThemeAppliedForVersion"), 5);
    const QString folder = tourFolder(QDateTime::currentDateTime(), globalActiveLanguage());
    QDir().mkpath(folder);
    // A fixed position and size make the pictures of different runs comparable.
    m_rootObject->setProperty("x", 200);
    m_rootObject->setProperty("y", 200);
    m_rootObject->setProperty("width", 1440);
    m_rootObject->setProperty("height", 900);

    scene->viewAsList(-1);
    scene->selectLibraryTab(0);
    scene->setProjectDockVisible(true);
    scene->hideTaskInspector();
    waitForProcessing(3);
    scene->addProjectFromTemplate();
    saveScreenshot(QStringLiteral("05_ProjectFromTemplate"), folder);
    scene->hideProjectFromTemplatePicker();
    {
        TemplateModel templates;
        // Takes the first template, whichever that is. The picker shown for the picture is already
        // closed, and the import goes by name without it.
        const QString name = templates.data(templates.index(0, 0), TemplateModel::TemplateRole).toString();
        scene->importProjectFromIncludedTemplateRequested(name);
    }
    waitForProcessing(3);
    tourProjectViews(folder);
    tourNextSteps(folder);
    scene->revealFolder(folder);
}

// The sample project in the list and kanban styles; A and B are the
// second and third top-level rows of the project tree.
void MainWindowQMLIntegrated::tourProjectViews(const QString &folder)
{
    AIActionMapWidget *scene = sceneController();
    ProjectListModel *projects = scene->projectModel();
    const auto topLevelUID = [projects](int row) {
        return projects ? projects->index(row, 0).data(ProjectListModel::UIDRole).toString() : QString();
    };
    // Rows count from 0, so 1 and 2 are the second and third. UIDs are kept instead of indexes
    // because they do not depend on a row staying in place. Without a project model both are
    // empty.
    const QString a = topLevelUID(1);
    const QString b = topLevelUID(2);

    scene->selectLibraryTab(1);
    goToUID(b, QString(), false);
    scene->viewAsList(-1);
    waitForProcessing(3);
    if (ActionModel *model = m_actionDockWidget->model())
        scene->selectIndex(model->index(1, 0));
    scene->hideTaskInspector();
    waitForProcessing(3);
    // The numbers in the picture names do not follow the order of the stops: 05 is taken before
    // 01, and 06 before 03.
    saveScreenshot(QStringLiteral("01_TaskTree"), folder);
    scene->showTaskInspector();
    waitForProcessing(3);
    saveScreenshot(QStringLiteral("06_TaskInspector"), folder);

    scene->setProjectDockVisible(false);
    scene->hideTaskInspector();
    goToUID(a, QString(), false);
    scene->viewAsKanban(-1);
    waitForProcessing(3);
    saveScreenshot(QStringLiteral("03_KanbanView"), folder);
}

// Three new tasks in Today, the second one selected, two completed.
void MainWindowQMLIntegrated::tourNextSteps(const QString &folder)
{
    AIActionMapWidget *scene = sceneController();
    scene->selectLibraryTab(0);
    goToUID(QStringLiteral("INTERNAL REVIEW TODAY"), QString(), false);
    scene->setProjectDockVisible(false);
    scene->setPickerbarExpanded(false);
    scene->showTaskInspector();
    QStringList added;
    for (const QString &title : {tr("Pick up Beamer"), tr("Meeting with the Team"), tr("Prepare Tax Review")}) {
        const QString uid = m_actionDockWidget->addNewItem(0, 0, false);
        // The model is fetched again for each task, and the new row is found by UID, so nothing
        // depends on where the dock inserted it.
        ActionModel *model = m_actionDockWidget->model();
        const QModelIndex row = model ? model->indexForUID(uid, QString()) : QModelIndex();
        if (row.isValid())
            model->setData(row.sibling(row.row(), 0), title, Qt::EditRole);
        // Added even if the row was not found, so the list has three entries and the fixed
        // positions used below are in range.
        added << uid;
    }
    waitForProcessing(2);
    scene->selectItemByUID(added.at(1), false);
    saveScreenshot(QStringLiteral("08_NextSteps"), folder);
    scene->setPickerbarExpanded(true);
    waitForProcessing(2);
    saveScreenshot(QStringLiteral("08_NextSteps_Calendar"), folder);
    for (int i = 0; i < 2; ++i) {
        ActionModel *model = m_actionDockWidget->model();
        // Looked up again for each task, as completing the first may move the second. This comes
        // after the last picture, so the tasks appear there still open.
        const QModelIndex row = model ? model->indexForUID(added.at(i), QString()) : QModelIndex();
        if (row.isValid())
            scene->completeItemAtIndex(row, false);
    }
}

void MainWindowQMLIntegrated::createTutorial()
{
    kdDebug() << "MainWindowQMLIntegrated::createTutorial";
    // Without a tutorial manager the command does nothing beyond logging.
    if (m_tutorialManager)
        m_tutorialManager->checkAndCreateTutorial(0);
}

void MainWindowQMLIntegrated::showTutorial()
{
    kdDebug() << "MainWindowQMLIntegrated::showTutorial";
    if (m_tutorialManager)
        m_tutorialManager->showTutorial(0);
}
