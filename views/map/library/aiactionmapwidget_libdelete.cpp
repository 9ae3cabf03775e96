/*
 * Takes a project or context out of the library in stages: an entry point puts the work off
 * through deferToTwin(), the deferred step decides whether a question is needed, and the
 * underscore methods then carry the deletion out. LibraryDeletion hands back an outcome that says
 * which rows to recount, whether to reload the tree and which lists are gone. The trees are
 * brought up to date from it first, and the shown list is settled last. Entry points that are
 * given a uid keep it in a member until the deferred step reads it.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/library/librarydeletion.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// Deleting a project with its sub-projects and their tasks, or a context
// with its sub-contexts and links, from the library; the Inbox is shown
// afterwards when the open list was deleted. Neither can be undone.

namespace {
const int kLibraryDelay = 50;
const QString kBreak = QStringLiteral("<br><br>");

// Tells by prefix alone, case included. An empty uid is not fixed and passes on to the delete
// methods, which return on it.
bool isFixedList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}
}

// The delete methods have checked _model before they come here, so they read the action model's
// database; the master database serves callers without one.
QSqlDatabase AIActionMapWidget::libraryDatabase() const
{
    return _model ? _model->database() : KDDBHelper::masterDatabase();
}

// The question, titled with the action and the record's name, with the text
// of what the deletion takes along; true to go on. The dialog shows its
// title line as styled text, the window title as it stands.
bool AIActionMapWidget::confirmLibraryDelete(const QString &action, const QString &name, const QString &question,
                                             const QString &caseText, const QString &confirmButton) const
{
    // The name goes in plain here and escaped below: a "<" in it would otherwise start a tag in
    // the styled title, while the window title would show the escape itself.
    const QString windowTitle = action + QStringLiteral(" '") + name + QLatin1Char('\'');
    const QString title = action + QStringLiteral(" '") + KDHelper::htmlEscaped(name) + QLatin1Char('\'');
    // Joined without a separator, so the question handed in has to end with a space, as both
    // callers' texts do.
    const QString informative = question + tr("This action cannot be undone.") + kBreak + caseText;
    return askQuestion(windowTitle, title, informative, QString(), QString(), tr("Cancel"), confirmButton)
        == DialogService::Confirm;
}

void AIActionMapWidget::deleteProject(const QString &uid)
{
    // A read-only project is turned down here without a question or a message.
    if (!projectModel() || !_model || uid.isEmpty() || KDHelper::isProjectReadOnly(_model, false, uid))
        return;
    // Both lists serve only to choose the question; the deletion is given the uid alone. With both
    // empty nothing else is lost, and the project goes unasked.
    const QStringList tasks = projectModel()->getUndeletedTasksForProjectUID(uid);
    const QStringList children = ProjectListModel::getSubprojectUIDListForProjectUID(uid, libraryDatabase());
    if (tasks.isEmpty() && children.isEmpty()) {
        _deleteProject(uid);
        return;
    }
    QString caseText;
    // Both lists being empty was dealt with above, so three cases remain: 0 tasks and 2
    // sub-projects give the first text, 5 tasks and 2 sub-projects the second, 5 tasks and none
    // the last.
    if (tasks.isEmpty())
        caseText = tr("This Project contains Sub-Projects that will also be deleted.");
    else if (!children.isEmpty())
        caseText = tr("This Project still has items and Sub-Projects. All items in this project and all "
                      "Sub-Projects will also be deleted.");
    else
        caseText = tr("This Project still has items. All items in this project will also be deleted.");
    if (confirmLibraryDelete(tr("Delete Project"), _model->getProjectNameForProjectUID(uid, true),
                             tr("Do you really want to permanently delete the selected Project? "), caseText,
                             tr("Delete Project")))
        _deleteProject(uid);
}

// Asks nothing: the question belongs to deleteProject().
void AIActionMapWidget::_deleteProject(const QString &uid)
{
    if (!projectModel())
        return;
    const LibraryDeletion::Outcome deleted = LibraryDeletion(projectModel()).deleteProject(uid);
    for (const QString &list : deleted.recount)
        projectModel()->recountRow(list);
    if (deleted.reloadLibrary)
        projectModel()->fullReloadFromDB();
    // Reloaded whatever the outcome says, unlike the project tree above.
    if (_focusModel)
        _focusModel->reloadFocuses();
    // Comes last, so that the trees are up to date when the Inbox is selected or the list is read
    // again.
    showListAfterLibraryDeletion(deleted.removed, deleted.written, ListKind::Project);
}

void AIActionMapWidget::deleteContext(const QString &uid)
{
    if (!contextModel() || !_model || uid.isEmpty())
        return;
    // The tasks here are only linked to the context: they make the question necessary but outlive
    // the deletion, as the texts below tell the user.
    const QStringList tasks = ProjectListModel::getTasksUIDListForContextUID(uid, libraryDatabase());
    const QStringList children = contextModel()->getSubcontextUIDListForContextUID(uid);
    if (tasks.isEmpty() && children.isEmpty()) {
        _deleteContext(uid);
        return;
    }
    QString caseText;
    if (tasks.isEmpty())
        caseText = tr("This Context contains Sub-Contexts that will also be deleted.");
    else if (!children.isEmpty())
        caseText = tr("This Context is still assigned to Items and has Sub-Contexts. The context assignments will "
                      "be removed and Sub-Contexts deleted. The items can still be accessed through their Project.");
    else
        caseText = tr("This Context is still assigned to Items. The context assignments will also be removed. The "
                      "items can still be accessed through their Project.");
    if (confirmLibraryDelete(tr("Delete Context"), _model->getContextNameForContextUID(uid),
                             tr("Do you really want to permanently delete the selected Context? "), caseText,
                             tr("Delete Context")))
        _deleteContext(uid);
}

void AIActionMapWidget::_deleteContext(const QString &uid)
{
    if (!contextModel())
        return;
    const LibraryDeletion::Outcome deleted = LibraryDeletion(contextModel()).deleteContext(uid);
    // Only logged: the call at the end is still made and returns at once for an unwritten
    // deletion, leaving the shown list alone.
    if (!deleted.written)
        qCDebug(lcScene) << "deleteContext: not written" << uid;
    if (deleted.reloadLibrary)
        contextModel()->fullReloadFromDB();
    showListAfterLibraryDeletion(deleted.removed, deleted.written, ListKind::Context);
}

// The open list went, or the one it lies under: the Inbox shows. Any other
// list stays where it was, with its selection, read again for the tasks
// and links the deletion took from it. A deletion not written leaves all.
void AIActionMapWidget::showListAfterLibraryDeletion(const QStringList &removed, bool written, ListKind kind)
{
    if (!written)
        return;
    // Without a model the shown list counts as a project's.
    const ListKind shown = _model ? _model->currentLoadflag() : ListKind::Project;
    // Every list that is not a context's counts as the project kind. Deleting a context while a
    // project list is open gives false, so that list is only read again and stays selected.
    const bool sameKind = kind == ListKind::Context ? shown == ListKind::Context : shown != ListKind::Context;
    if (sameKind && removed.contains(_currentProjectUID))
        projectSelectionChanged(SpecialLists::GlobalInbox, false);
    else
        emit shownListReloadRequested();
}

void AIActionMapWidget::deleteProjectFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    // The deferred step takes no arguments, so the uid waits in this member and has to be set
    // before the step is put off.
    _deleteProjectUID = uid;
    deferToTwin(kLibraryDelay, &AIActionMapWidget::_deleteProjectFromLibrary);
}

void AIActionMapWidget::_deleteProjectFromLibrary()
{
    // Returns nothing, so the signal and the end of edit mode below follow a cancelled question
    // too.
    deleteProject(_deleteProjectUID);
    emit projectInvalidated(_deleteProjectUID);
    invokeOnItem(_sceneRoot, MapExtContainer::kEndEditMode);
}

void AIActionMapWidget::deleteContextFromLibrary(const QString &uid)
{
    if (uid.isEmpty())
        return;
    _deleteContextUID = uid;
    deferToTwin(kLibraryDelay, &AIActionMapWidget::_deleteContextFromLibrary);
}

void AIActionMapWidget::_deleteContextFromLibrary()
{
    deleteContext(_deleteContextUID);
    invokeOnItem(_sceneRoot, MapExtContainer::kEndEditMode);
}

void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    // No uid is kept here: the selection is read when the deferred step runs.
    deferToTwin(kLibraryDelay, &AIActionMapWidget::_deleteSelectedItemFromLibrary);
}

// The Inbox, the Trash, the perspectives and the other fixed lists stay.
void AIActionMapWidget::_deleteSelectedItemFromLibrary()
{
    const QString uid = selectedLibraryUID();
    // Only the context tab gives "C"; the focus tab counts as projects, which is why the fixed
    // lists have to be sorted out below.
    if (selectedLibraryTabType() == QLatin1String("C"))
        deleteContext(uid);
    else if (!isFixedList(uid))
        deleteProject(uid);
    invokeOnItem(_sceneRoot, MapExtContainer::kEndEditMode);
}

void AIActionMapWidget::deleteLibraryRow(const QString &uid, const QString &kind)
{
    // Works on the row named by the caller, whatever is selected, and defers once more through the
    // entry points that keep a uid.
    if (kind == QLatin1String("C"))
        deleteContextFromLibrary(uid);
    else if (!isFixedList(uid))
        deleteProjectFromLibrary(uid);
}
