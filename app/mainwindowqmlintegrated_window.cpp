/*
 * Gives the main window its start-up rectangle, saves its geometry, dismisses open pickers before
 * window actions and ends the program in order. The rectangle is computed from the screen, the
 * scale and any stored size, moved to the stored position if that is still on the desktop, and set
 * as properties of the root object, where writeSettings later reads it back. If long work is
 * running, closingAppWindow only cancels it and sets m_closeAfterWork; a later call, made once
 * nothing runs, does the saving and quits. A shortcut action that arrives while m_startingUp is
 * set is kept instead of run.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddbhelper.h"
#include "data/db/writequeue.h"
#include "data/values/kdhelper.h"
#include "platform/temporarycopyfolder.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "views/aiquickaddinspector.h"
#include "data/values/productidentity.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

// Window state, geometry and the orderly shutdown.

namespace {
// As long as an edit may wait in the window.
const int kWaitingEditsAtExitMilliseconds = 30000;
// The same keys serve reading and writing, so renaming one makes the geometry users have already
// stored go unread.
const QString kWidthKey = QStringLiteral("MainWindow/width");
const QString kHeightKey = QStringLiteral("MainWindow/height");
const QString kXKey = QStringLiteral("MainWindow/x");
const QString kYKey = QStringLiteral("MainWindow/y");
const QString kProjectDockKey = QStringLiteral("MainWindow/projectDock");
}

// Without a valid stored size the window takes half the screen, raised to at least 1100 x 650
// times the scale, then is centred and lifted by 60 scaled pixels. On a 1920 x 1080 screen at
// scale 1, 960 x 540 becomes 1100 x 650, x is 960 - 550 = 410 and y is 540 - 325 - 60 = 155. The
// top never comes nearer to the screen's edge than 30 scaled pixels.
QRect MainWindowQMLIntegrated::startupWindowRect(const QSize &screen, double scale, const QSize &storedSize,
                                                 bool altHeld)
{
    // Single precision on purpose: the positions round as they always have.
    const float s = float(scale);
    const float screenWidth = float(screen.width());
    const float screenHeight = float(screen.height());
    float w = storedSize.isValid() ? float(storedSize.width()) : screenWidth * 0.5f;
    float h = storedSize.isValid() ? float(storedSize.height()) : screenHeight * 0.5f;
    w = qMax(w, 1100 * s);
    h = qMax(h, 650 * s);
    const float x = screenWidth * 0.5f - w * 0.5f;
    const float y = qMax(screenHeight * 0.5f - h * 0.5f - 60 * s, 30 * s);
    // Alt replaces the width and height only, with unscaled values; x and y still come from the
    // size computed above.
    if (altHeld) {
        w = 1366;
        h = 768;
    }
    return QRect(int(x), int(y), int(w), int(h));
}

// Keeps margins of 120 and 100 pixels, then caps the size by moving the right and bottom edges, so
// the top left corner stays put. A 1920 x 1080 screen at scale 1 leaves 1680 x 880, which is cut
// to 1480 x 880 at (120, 100).
QRect MainWindowQMLIntegrated::firstRunWindowRect(const QRect &screen, double scale)
{
    QRect rect = screen.adjusted(120, 100, -120, -100);
    rect.setWidth(qMin(rect.width(), int(1480 * scale)));
    rect.setHeight(qMin(rect.height(), int(880 * scale)));
    return rect;
}

QRect MainWindowQMLIntegrated::getStartupWindowRect()
{
    QSize stored;
    // Unless both keys exist, stored remains a default QSize, which is invalid and makes
    // startupWindowRect fall back to half the screen.
    if (hasStoredWindowGeometry())
        stored = QSize(PreferencesHandler::settingValue(kWidthKey).toInt(),
                       PreferencesHandler::settingValue(kHeightKey).toInt());
    // Asks the platform for the keys held right now, as no key event need have reached the program
    // yet. The comparison is exact: Alt together with Shift does not count.
    const bool altHeld = QGuiApplication::queryKeyboardModifiers() == Qt::AltModifier;
    const QRect rect = startupWindowRect(QGuiApplication::primaryScreen()->size(), KDHelper::pixelScaleFactor(),
                                         stored, altHeld);
    if (!PreferencesHandler::containsSetting(kXKey) || !PreferencesHandler::containsSetting(kYKey))
        return rect;
    const QPoint place(PreferencesHandler::settingValue(kXKey).toInt(), PreferencesHandler::settingValue(kYKey).toInt());
    // The virtual geometry spans all screens of the desktop, so a place on a second monitor, even
    // one with negative coordinates, can be accepted.
    return atStoredPlace(rect, place, QGuiApplication::primaryScreen()->virtualGeometry());
}

// The title bar's strip must be on the desktop, or the window could not be
// moved back; a place off every screen (a screen gone) is not taken.
QRect MainWindowQMLIntegrated::atStoredPlace(const QRect &rect, const QPoint &place, const QRect &desktop)
{
    // One shared pixel is enough: on a 1920 x 1080 desktop the place (100, 1070) is taken, while
    // (2000, 100) is refused and rect keeps its computed position.
    const int titleHeight = 30;
    if (!desktop.intersects(QRect(place, QSize(rect.width(), titleHeight))))
        return rect;
    return QRect(place, rect.size());
}

void MainWindowQMLIntegrated::setRootGeometry(const QRect &rect)
{
    if (!m_rootObject)
        return;
    m_rootObject->setProperty("x", rect.x());
    m_rootObject->setProperty("y", rect.y());
    m_rootObject->setProperty("width", rect.width());
    m_rootObject->setProperty("height", rect.height());
    // A window's items take its size only when it is shown, after the
    // start-up has built the first list: they take it now, so the first
    // frame shows that list at the window's width.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject))
        window->contentItem()->setSize(window->size());
}

bool MainWindowQMLIntegrated::hasStoredWindowGeometry()
{
    return PreferencesHandler::containsSetting(kWidthKey) && PreferencesHandler::containsSetting(kHeightKey);
}

void MainWindowQMLIntegrated::readWindowSettings()
{
    setRootGeometry(getStartupWindowRect());
}

void MainWindowQMLIntegrated::writeSettings()
{
    // Without a root object there is nothing to read, and the geometry stored earlier stays as it
    // is.
    if (!m_rootObject)
        return;
    PreferencesHandler::storeSetting(kWidthKey, m_rootObject->property("width").toInt());
    PreferencesHandler::storeSetting(kHeightKey, m_rootObject->property("height").toInt());
    PreferencesHandler::storeSetting(kXKey, m_rootObject->property("x").toInt());
    PreferencesHandler::storeSetting(kYKey, m_rootObject->property("y").toInt());
}

void MainWindowQMLIntegrated::readSidebarSettings()
{
    AIActionMapWidget *scene = sceneController();
    if (!scene)
        return;
    scene->loadProjectDockWidth(scene->getProjectDockWidthFromSettings());
    // With no stored choice the library's visibility is left untouched, rather than being forced
    // to the default.
    if (PreferencesHandler::containsSetting(kProjectDockKey))
        m_actionDockWidget->setLibraryVisible(PreferencesHandler::settingValue(kProjectDockKey, true).toBool());
}

void MainWindowQMLIntegrated::projectDockResized()
{
}

void MainWindowQMLIntegrated::setCalendarDockWidth(int width)
{
    Q_UNUSED(width)
}

void MainWindowQMLIntegrated::closeOpenPickers()
{
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
    if (m_actionDockWidget)
        m_actionDockWidget->closeActionBarPicker();
    if (sceneController())
        sceneController()->hideContextMenu();
}

// Only dismisses the pickers; the window's state is not changed here.
void MainWindowQMLIntegrated::maximizeToggle()
{
    closeOpenPickers();
}

void MainWindowQMLIntegrated::minimizeWindow()
{
    closeOpenPickers();
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "showMinimized");
}

void MainWindowQMLIntegrated::raise()
{
    closeOpenPickers();
    if (!m_rootObject)
        return;
    QMetaObject::invokeMethod(m_rootObject, "raise");
    // Raising changes the stacking order, while requestActivate asks for keyboard focus as well.
    // The cast yields null when the root is not a window.
    if (auto *window = qobject_cast<QWindow *>(m_rootObject))
        window->requestActivate();
}

void MainWindowQMLIntegrated::bringToFront()
{
    raise();
}

void MainWindowQMLIntegrated::minimizationChanged(bool minimized)
{
    PreferencesHandler::storeSetting(QStringLiteral("ribbonUIMinimized"), minimized);
}

void MainWindowQMLIntegrated::windowStateChanged(Qt::WindowState windowState)
{
    Q_UNUSED(windowState)
}

void MainWindowQMLIntegrated::enableFullScreenForWindow()
{
}

void MainWindowQMLIntegrated::setWindowTitleBarColor(const QColor &backgroundColor)
{
    Q_UNUSED(backgroundColor)
}

void MainWindowQMLIntegrated::resizeScreenOnOrientationChanged()
{
}

void MainWindowQMLIntegrated::resizeScreenOnOrientationChanged(int orientation)
{
    Q_UNUSED(orientation)
}

void MainWindowQMLIntegrated::resizeScreenOnOrientationChanged(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
}

void MainWindowQMLIntegrated::spaceDidChangeInfo()
{
}

QString MainWindowQMLIntegrated::windowTitle() const
{
    return productLabel();
}

void MainWindowQMLIntegrated::performActionForShortcutItem(const QString &action)
{
    if (action.isEmpty())
        return;
    // Only one action is held: a second one arriving during start-up replaces the first.
    if (m_startingUp) {
        m_pendingShortcutAction = action;
        return;
    }
    if (sceneController())
        sceneController()->hideMyDayPanel();
    // An action that matches none of these names has no effect beyond hiding the My Day panel.
    if (action == QLatin1String("addtask")) {
        goToInbox();
        if (m_actionDockWidget)
            m_actionDockWidget->addNewItem(-1, 2, true);
    } else if (action == QLatin1String("today")) {
        goToReviewNextStepsToday();
    } else if (action == QLatin1String("week")) {
        goToReviewNextStepsForCurrentWeek();
    } else if (action == QLatin1String("overdue")) {
        goToReviewOverdue();
    }
}

void MainWindowQMLIntegrated::newWindow()
{
    new MainWindowQMLIntegrated(this);
}

void MainWindowQMLIntegrated::releaseDocuments()
{
    // Notes are stored first, while the scene has not yet been retired.
    storeOpenNotes();
    if (AIActionMapWidget *scene = sceneController())
        scene->retireScene();
}

// Ending is cancelling: running work is cancelled and unwinds first (an
// import rolls back, a file goes), so what the closing writes and backs up
// holds none of it; the program ends once the work is gone.
void MainWindowQMLIntegrated::closingAppWindow()
{
    // The quit setting is remembered on the first request only. A second close while the work
    // unwinds would read back the false set below, and the original value would be lost.
    if (m_longWork->isRunning()) {
        // The closing quits by itself; the last window's close would end
        // the event loops before it could run.
        if (!m_closeAfterWork)
            m_quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_closeAfterWork = true;
        m_longWork->cancel();
        return;
    }
    if (m_quitOnLastWindowClosed)
        QGuiApplication::setQuitOnLastWindowClosed(true);
    m_cloudController->disableAutoUpdate();
    if (sceneController())
        sceneController()->saveCachedUpdate();
    // The geometry is read from the root object, so this comes before the windows are closed.
    writeSettings();
    if (m_quickAddInspector)
        m_quickAddInspector->close();
    // Storing the notes comes before the queue is finished, so a write they add to it is still
    // waited for.
    storeOpenNotes();
    // Edits that wait for another writer are written before the program ends, if it lets go in time.
    WriteQueue::instance()->finish(kWaitingEditsAtExitMilliseconds);
    if (m_settingsWindow)
        m_settingsWindow->close();
    for (const QString &path : qAsConst(m_temporaryFiles)) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    TemporaryCopyFolder::remove();
    // Value 1 asks for a backup at exit; a missing setting counts as 0 and makes none. It follows
    // the queue's finish so that edits written in time are in the copy.
    if (PreferencesHandler::settingValue(QStringLiteral("prefBackupFrequencySelection"), 0).toInt() == 1)
        KDDBHelper::backupDatabase();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

// May return with the program still going on: if long work is running, this only starts its
// cancellation.
void MainWindowQMLIntegrated::quit()
{
    closingAppWindow();
}

// Ends the event loop directly with code 0 and does not pass through closingAppWindow.
void MainWindowQMLIntegrated::close()
{
    closeAllCommentInspectors();
    QCoreApplication::exit(0);
}

void MainWindowQMLIntegrated::closeActiveWindow()
{
    // focusWindow is null when no window of this program has the focus; then the whole program is
    // ended through close().
    if (QWindow *window = QGuiApplication::focusWindow())
        window->close();
    else
        close();
}
