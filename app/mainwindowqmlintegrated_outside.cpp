/*
 * Turns requests from outside the task lists into new or completed tasks and brings the matching
 * list on screen. Text and files from the system run through addFromOSService, drops through
 * addNewDropItem, and scheme addresses through urlHandlerForCustomScheme, which branches on the
 * address path. m_actionDockWidget makes the tasks, and without it none is made; the scene from
 * sceneController is optional and is checked before use. The fading notices share one viewer, made
 * on first use.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/aidesktopinfoviewer.h"
#include "views/dock/addlinkform.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QDropEvent>

// Tasks that arrive from outside the task lists: a title, note or file the
// system hands over, drops on the window and its day frames, addresses of
// the URL scheme, and the new-task commands with their type and level.

namespace {
// addNewDropItem compares its target with the two review names by exact text, so a changed
// spelling here would turn a day-frame drop into a plain Inbox one. kInbox is also the destination
// handed on for drops and for items that come without a target.
const char kInbox[] = "GLOBAL INBOX";
const char kReviewToday[] = "INTERNAL REVIEW TODAY";
const char kReviewTomorrow[] = "INTERNAL REVIEW TOMORROW";
}

// --- the fading notice ---

AIDesktopInfoViewer *MainWindowQMLIntegrated::infoViewer()
{
    // Made at the first notice and kept in m_infoViewer, so later notices reuse the same object.
    if (!m_infoViewer)
        m_infoViewer = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
    return m_infoViewer;
}

// --- items the system hands over ---

void MainWindowQMLIntegrated::addItemRequestedByOSService(const QString &title, const QString &note)
{
    addItemRequestedByOSService(title, note, QLatin1String(kInbox), 0);
}

void MainWindowQMLIntegrated::addItemRequestedByOSService(const QString &title, const QString &note,
                                                          const QString &targetUID, int option)
{
    kdDebug() << "MainWindowQMLIntegrated::addItemRequestedByOSService" << targetUID << option;
    addFromOSService(title, note, targetUID, option, false);
}

// Takes the same route as a note, but the last argument marks the second string as a file
// location. The two mobile handlers below pass a URL string in filepath, not a bare path.
void MainWindowQMLIntegrated::addDroppedFileRequestedByOSService(const QString &title, const QString &filepath,
                                                                 const QString &targetUID, int option)
{
    kdDebug() << "MainWindowQMLIntegrated::addDroppedFileRequestedByOSService" << targetUID << option;
    addFromOSService(title, filepath, targetUID, option, true);
}

// The notice tells of a task only when one was made.
void MainWindowQMLIntegrated::addFromOSService(const QString &title, const QString &noteOrPath,
                                               const QString &targetUID, int option, bool isFile)
{
    if (!m_actionDockWidget)
        return;
    if (AIActionMapWidget *scene = sceneController())
        scene->selectLibraryTab(0);
    // The view moves to the Inbox before the task is made, whatever targetUID names; targetUID
    // goes to the dock widget alone.
    goToUID(QLatin1String(kInbox), QString(), false);
    const QString uid = m_actionDockWidget->addItemByOSService(title, noteOrPath, targetUID, option, isFile);
    if (!uid.isEmpty())
        infoViewer()->showToFade(tr("Task added to Inbox"));
}

// --- drops on the window and on its Today and Tomorrow frames ---

void MainWindowQMLIntegrated::addNewDropItem(QDropEvent *event, const QString &targetUID)
{
    kdDebug() << "MainWindowQMLIntegrated::addNewDropItem" << targetUID;
    if (!event || !m_actionDockWidget)
        return;
    // Stays invalid for a drop outside the two day frames, so no review time is handed on for it.
    QDateTime review;
    QString label = tr("Inbox");
    const bool today = targetUID == QLatin1String(kReviewToday);
    const bool tomorrow = targetUID == QLatin1String(kReviewTomorrow);
    if (today) {
        // The setting counts whole hours from now: 3 at 14:00 gives 17:00, and an absent setting
        // gives the present moment.
        review = QDateTime::currentDateTime().addSecs(
            3600 * PreferencesHandler::settingValue(QStringLiteral("dropFrameTimeOffsetToday"), 0).toInt());
        label = tr("Inbox for review today");
    } else if (tomorrow) {
        // Tomorrow has an offset of its own and then gains a calendar day: 2 at 15:00 gives 17:00
        // on the next date.
        review = QDateTime::currentDateTime()
                     .addSecs(3600
                              * PreferencesHandler::settingValue(QStringLiteral("dropFrameTimeOffsetTomorrow"), 0)
                                    .toInt())
                     .addDays(1);
        label = tr("Inbox for review tomorrow");
    }
    // Both frames file into the Inbox as well; the frame decides the review time and the label,
    // not the list.
    const int made = m_actionDockWidget->addNewDropItem(event, true, QLatin1String(kInbox), review, QString());
    // Reporting a copy tells the source of the drag to keep its original, where a move would let
    // it delete it. The event is accepted even when no item was made.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (made > 0) {
        AIDesktopInfoViewer *notice = infoViewer();
        // The size follows the screen scale and int cuts the fraction: a factor of 1.25 gives 30,
        // one of 1.1 gives 26.
        notice->setLabelFont(globalKDTheme()->ultraLightFont(int(KDHelper::pixelScaleFactor() * 24)));
        notice->showToFade(tr("URL added to ") + label);
    }
    if (today || tomorrow)
        m_actionDockWidget->dayBreakUpdate(true);
}

void MainWindowQMLIntegrated::addURLToDatabase(const QUrl &url)
{
    kdDebug() << "MainWindowQMLIntegrated::addURLToDatabase" << url.toString();
    const QString text = url.toString();
    if (!text.isEmpty() && m_actionDockWidget)
        m_actionDockWidget->addNewItem(url, text);
}

// --- the new-task commands ---

void MainWindowQMLIntegrated::addNewItemOfType(int aidType, int addAtLevel)
{
    // aidType is -1 for the default type, 0 for an action, 1 for information and 2 for a decision.
    // addAtLevel is 0 for a sublevel, 1 for the current level, 2 for the top level and -1 where
    // the command names no level. The wrappers below fix these codes, and the /addtask branch
    // passes -1 and 2 directly, so a new meaning must reach both places.
    if (m_actionDockWidget)
        m_actionDockWidget->addNewItem(aidType, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel) { addNewItemOfType(-1, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsAction(int addAtLevel) { addNewItemOfType(0, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsAction() { addNewItemOfType(0, -1); }
void MainWindowQMLIntegrated::addNewItemAsInformation(int addAtLevel) { addNewItemOfType(1, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsInformation() { addNewItemOfType(1, -1); }
void MainWindowQMLIntegrated::addNewItemAsDecision(int addAtLevel) { addNewItemOfType(2, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsDecision() { addNewItemOfType(2, -1); }
void MainWindowQMLIntegrated::addNewItemAtSublevelAsDefault() { addNewItemOfType(-1, 0); }
void MainWindowQMLIntegrated::addNewItemAtCurrentLevelAsDefault() { addNewItemOfType(-1, 1); }
void MainWindowQMLIntegrated::addNewItemAtTopLevelAsDefault() { addNewItemOfType(-1, 2); }

// --- the start-up parameter and the URL scheme ---

// Only an address of the scheme is acted on: a database path or any other
// argument opens nothing.
bool MainWindowQMLIntegrated::parseStartupParameter(const QString &parameter)
{
    kdDebug() << "MainWindowQMLIntegrated::parseStartupParameter";
    if (!AddLinkForm::isSchemeAddress(parameter))
        return false;
    // The text is left empty here, unlike in addURLToDatabase, which passes the address itself as
    // text. Tolerant parsing lets Qt repair small encoding slips such as a bare space.
    if (m_actionDockWidget)
        m_actionDockWidget->addNewItem(QUrl(parameter, QUrl::TolerantMode), QString());
    // True means that the parameter was an address of the scheme, even if no dock widget was there
    // to take it.
    return true;
}

void MainWindowQMLIntegrated::urlHandlerForCustomScheme(const QUrl &url)
{
    kdDebug() << "MainWindowQMLIntegrated::urlHandlerForCustomScheme" << url.toString();
    // An address that comes during start-up is dropped, not kept for later.
    if (m_startingUp || !m_actionDockWidget)
        return;
    // The decoded path is compared whole, so /open does not catch /openproject. An unlisted path
    // does nothing beyond hiding the My Day panel.
    const QString path = url.path(QUrl::FullyDecoded);
    if (AIActionMapWidget *scene = sceneController())
        scene->hideMyDayPanel();
    if (path == QLatin1String("/addtask")) {
        goToInbox();
        m_actionDockWidget->addNewItem(-1, 2, true);
    } else if (path == QLatin1String("/open")) {
        goToInbox();
    } else if (path == QLatin1String("/complete")) {
        completeTaskFromLink(AddLinkForm::uidOf(url));
    } else if (path == QLatin1String("/openproject")) {
        const QString uid = AddLinkForm::uidOf(url);
        if (uid.isEmpty())
            goToInbox();
        else
            goToProject(uid);
    }
}

// A task without a project opens the Inbox; otherwise its project opens and
// the task is completed when that list holds it.
void MainWindowQMLIntegrated::completeTaskFromLink(const QString &uid)
{
    // The dock widget must exist here; urlHandlerForCustomScheme checks it before calling.
    ActionModel *model = m_actionDockWidget->model();
    const QString project = uid.isEmpty() || !model ? QString() : model->getProjectUIDForUID(uid);
    if (project.isEmpty()) {
        goToInbox();
        return;
    }
    goToProject(project);
    // Asked for again after the switch, so that the row comes from the model the dock widget holds
    // now and not from one fetched earlier.
    model = m_actionDockWidget->model();
    const QModelIndex row = model ? model->indexForUID(uid, QString()) : QModelIndex();
    // Without a valid row the project stays open and nothing is completed; the reminders are read
    // again either way.
    if (row.isValid() && sceneController())
        sceneController()->completeItemAtIndex(row, false);
    reloadReminders();
}

void MainWindowQMLIntegrated::urlHandlerForMobile(const QUrl &url)
{
    kdDebug() << "MainWindowQMLIntegrated::urlHandlerForMobile" << url.toString();
    // The title takes the last part of the path: an address ending in /plan.pdf gives
    // "DROP:plan.pdf", one ending in a slash gives just "DROP:".
    addDroppedFileRequestedByOSService(QStringLiteral("DROP:") + url.fileName(QUrl::FullyDecoded), url.toString(),
                                       QLatin1String(kInbox), 0);
}

void MainWindowQMLIntegrated::fileHandlerForMobile(const QString &filePath)
{
    kdDebug() << "MainWindowQMLIntegrated::fileHandlerForMobile" << filePath;
    // Here the title carries the whole path, so /docs/plan.pdf gives "DROP:/docs/plan.pdf". The
    // path itself becomes a file URL, the form in which urlHandlerForMobile also passes its
    // location.
    addDroppedFileRequestedByOSService(QStringLiteral("DROP:") + filePath, QUrl::fromLocalFile(filePath).toString(),
                                       QLatin1String(kInbox), 0);
}
