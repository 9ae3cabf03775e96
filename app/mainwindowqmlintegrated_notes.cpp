/*
 * Opens, saves and closes the editors for notes, in one of two modes that commentEditorInPlace()
 * chooses at each call. In window mode an open window sits in m_commentInspectors under its item's
 * uid; closing moves it to m_closedCommentInspectors, and _closeCommentInspector deletes it from
 * there. In the other mode the main window's QML loads a single editor, and the uid, type and text
 * are read back from that editor's properties when it is hidden. storeOpenNotes handles both.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/aicommentinspector.h"
#include "views/aicommentinspectorhandler.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QTimer>

// The notes of tasks, projects and contexts: one note window per uid, or
// (setting "displayCommentEditorInplace") one editor inside the main window.

namespace Note = MapDocuments::CommentInspector;

namespace {
// The numbers travel as plain ints: loadComment gets one and hideCommentInspector reads one back
// from the editor's kItemType property, so they must not be renumbered on one side.
enum ItemType { Task = 0, Project = 1, Context = 2 };
}

bool MainWindowQMLIntegrated::commentEditorInPlace()
{
    return PreferencesHandler::settingValue(QStringLiteral("displayCommentEditorInplace"), false).toBool();
}

void MainWindowQMLIntegrated::showCommentInspector(const QString &uid, int itemType)
{
    kdDebug() << "MainWindowQMLIntegrated::showCommentInspector" << uid << itemType;
    if (commentEditorInPlace()) {
        loadAppCommentInspector(uid, itemType);
        return;
    }
    // The key is the uid alone, so a second request for an item brings its window forward. An
    // entry whose window is gone reads as null and a new window takes its place.
    if (AICommentInspector *open = m_commentInspectors.value(uid)) {
        open->showActivated();
        return;
    }
    ActionModel *model = sceneController() ? sceneController()->activeModel() : nullptr;
    if (!model)
        return;
    auto *window = new AICommentInspector();
    connect(window, &AICommentInspector::closeRequested, this, &MainWindowQMLIntegrated::closeCommentInspector);
    connect(window, &AICommentInspector::taskCommentUpdated, this, &MainWindowQMLIntegrated::taskDataChanged);
    connect(window, &AICommentInspector::projectCommentUpdated, this,
            qOverload<const QString &>(&MainWindowQMLIntegrated::projectDataChanged));
    connect(window, &AICommentInspector::contextCommentUpdated, this, &MainWindowQMLIntegrated::contextDataChanged);
    window->setModel(model);
    if (itemType == Task)
        window->showForTask(uid, true);
    else if (itemType == Project)
        window->showForProject(uid, true);
    else if (itemType == Context)
        window->showForContext(uid, true);
    m_commentInspectors.insert(uid, window);
}

void MainWindowQMLIntegrated::showCommentInspector(const QString &uid)
{
    showCommentInspector(uid, Task);
}

void MainWindowQMLIntegrated::showCommentInspectorForProject(const QString &uid)
{
    showCommentInspector(uid, Project);
}

void MainWindowQMLIntegrated::showCommentInspectorForContext(const QString &uid)
{
    showCommentInspector(uid, Context);
}

void MainWindowQMLIntegrated::disconnectNoteWindow(AICommentInspector *window)
{
    disconnect(window, &AICommentInspector::closeRequested, this, nullptr);
    disconnect(window, &AICommentInspector::projectCommentUpdated, this, nullptr);
    disconnect(window, &AICommentInspector::contextCommentUpdated, this, nullptr);
}

void MainWindowQMLIntegrated::closeCommentInspector(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::closeCommentInspector" << uid;
    if (commentEditorInPlace()) {
        unloadAppCommentInspector();
        return;
    }
    // Taken out at once, so a request for the same note during the next 100 ms opens a new window
    // and not the one about to be deleted.
    QPointer<AICommentInspector> window = m_commentInspectors.take(uid);
    if (!window)
        return;
    // Saved before the disconnect, so that project and context updates sent while saving still
    // arrive.
    window->saveCachedUpdate();
    disconnectNoteWindow(window);
    m_closedCommentInspectors.insert(uid, window);
    // This slot is connected to the window's own closeRequested signal; deleting the sender here
    // would destroy it in the middle of its call, hence the delay.
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_closeCommentInspector);
}

void MainWindowQMLIntegrated::closeAllCommentInspectors()
{
    kdDebug() << "MainWindowQMLIntegrated::closeAllCommentInspectors";
    // The loop runs over a copy because hide() can lead back to closeCommentInspector, which takes
    // entries out of the member. A window then stored twice has the same uid as key, so it is
    // still deleted once.
    const auto open = m_commentInspectors;
    for (auto it = open.cbegin(); it != open.cend(); ++it) {
        if (!it.value())
            continue;
        // Hiding saves a pending edit and asks to be closed.
        it.value()->hide();
        disconnectNoteWindow(it.value());
        m_closedCommentInspectors.insert(it.key(), it.value());
    }
    m_commentInspectors.clear();
    _closeCommentInspector();
}

void MainWindowQMLIntegrated::storeOpenNotes()
{
    // The setting may have changed while note windows were open, so these are closed in either
    // mode.
    if (commentEditorInPlace())
        hideCommentInspector();
    closeAllCommentInspectors();
}

void MainWindowQMLIntegrated::_closeCommentInspector()
{
    kdDebug() << "MainWindowQMLIntegrated::_closeCommentInspector";
    // The member is emptied before the deletes, so a timer that fires later finds nothing to
    // delete again. A window already gone is a null pointer, and deleting null does nothing.
    const auto closed = m_closedCommentInspectors;
    m_closedCommentInspectors.clear();
    for (const QPointer<AICommentInspector> &window : closed)
        delete window.data();
}

void MainWindowQMLIntegrated::retargetNoteWindows(ActionModel *newModel)
{
    for (const QPointer<AICommentInspector> &window : qAsConst(m_commentInspectors)) {
        // A window whose item the new model does not hold keeps its former model.
        if (window && newModel->indexForUID(window->targetUID(), QString()).isValid())
            window->setModel(newModel);
    }
}

// --- the editor inside the main window ---

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid, int itemType)
{
    kdDebug() << "MainWindowQMLIntegrated::loadAppCommentInspector" << uid << itemType;
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!model || !m_rootObject)
        return;
    // Comes before the lookup below: the editor is the host's "item" and can be found only once
    // this call has loaded it.
    QMetaObject::invokeMethod(m_rootObject, "loadCommentInspector");
    QString comment;
    // Stays empty for a context, which is given no owning project here, so a context note is
    // editable.
    QString readOnlyProject;
    if (itemType == Task) {
        comment = model->getItemHTMLCommentForUID(uid);
        readOnlyProject = model->getProjectUIDForUID(uid);
    } else if (itemType == Project) {
        comment = model->getProjectCommentForProjectUID(uid);
        readOnlyProject = uid;
    } else if (itemType == Context) {
        comment = model->getContextCommentForContextUID(uid);
    }
    QObject *host = m_rootObject->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
    QObject *editor = host ? host->property("item").value<QObject *>() : nullptr;
    if (!editor)
        return;
    // Saved by hideCommentInspector here, not by a note window.
    editor->setProperty(Note::kDisplayInplace, true);
    m_commentHandler->setRootObject(editor);
    m_commentHandler->loadComment(comment, uid, itemType);
    const bool readOnly = !readOnlyProject.isEmpty() && KDHelper::isProjectReadOnly(model, true, readOnlyProject);
    editor->setProperty(Note::kItemIsReadOnly, readOnly);
    QMetaObject::invokeMethod(editor, Note::kActivateInputFocus);
    if (comment.isEmpty())
        QMetaObject::invokeMethod(editor, Note::kSetupInputForEmptyComment);
}

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid)
{
    loadAppCommentInspector(uid, Task);
}

// The note goes back by the uid the editor shows; a task row remembered at
// load time may be gone after a reload. A read-only item's note is not
// written.
void MainWindowQMLIntegrated::hideCommentInspector()
{
    kdDebug() << "MainWindowQMLIntegrated::hideCommentInspector";
    QObject *host = m_rootObject ? m_rootObject->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"))
                                 : nullptr;
    QObject *editor = host ? host->property("item").value<QObject *>() : nullptr;
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (editor && model && !editor->property(Note::kItemIsReadOnly).toBool()) {
        const int itemType = editor->property(Note::kItemType).toInt();
        const QString uid = editor->property(Note::kItemUID).toString();
        const QString comment = editor->property(Note::kItemComment).toString();
        AIActionMapWidget *scene = sceneController();
        // Each type is compared with the stored text first, so a note that was merely opened
        // causes no write and no inspector reload.
        if (itemType == Task && comment != model->getItemHTMLCommentForUID(uid)) {
            model->setRichCommentForUID(uid, comment);
        } else if (itemType == Project && comment != model->getProjectCommentForProjectUID(uid)) {
            model->setProjectCommentForProjectUID(uid, comment);
            if (scene)
                scene->reloadValuesForCurrentSettingsInspector();
        } else if (itemType == Context && comment != model->getContextCommentForContextUID(uid)) {
            model->setContextCommentForContextUID(uid, comment);
            if (scene)
                scene->reloadValuesForCurrentSettingsInspector();
        }
    }
    // Runs also when nothing was written. The delay lets this call return before the editor is
    // unloaded, which matters if the editor itself made it.
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::unloadAppCommentInspector);
}

void MainWindowQMLIntegrated::unloadAppCommentInspector()
{
    kdDebug() << "MainWindowQMLIntegrated::unloadAppCommentInspector";
    // Writes nothing back; an edit in the editor has to be stored by hideCommentInspector first.
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject, "unloadCommentInspector");
}
