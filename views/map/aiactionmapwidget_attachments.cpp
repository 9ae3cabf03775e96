/*
 * Handles the attachments of tasks from menu choice to result: it builds the picker rows, turns a
 * chosen action string into a call, and either does the work through the model or emits a signal
 * for it. Files reach the model through one shared step that checks, stores and reloads, whether
 * they come from the desktop dialog or as a given path. Adding a web link, removing and saving a
 * selection run in two halves: the first checks or remembers its input and the second, started by
 * a short timer, shows the dialog. A uid needed by the second half waits in a member field
 * meanwhile.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/pickeractionobject.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/localfileurl.h"
#include "platform/urlopener.h"
#include "views/map/pickers/attachmentoptionrows.h"
#include "views/map/documentnames.h"
#include "platform/viewtimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QStandardPaths>
#include <QUrl>

using namespace MapDocuments;

// Attachments of tasks: adding files and web links, the attachment lists
// and option picker, removing, and saving them into a folder. Thumbnails
// are in _thumbnails.cpp.

namespace {
// Lets the picker or inspector that asked close first.
const int kTwinDelayMs = 1;

QString firstLocation(QStandardPaths::StandardLocation location)
{
    // The list may be empty, and value(0) then gives an empty string where first() would be
    // invalid.
    return QStandardPaths::standardLocations(location).value(0);
}
}

QList<QObject *> AIActionMapWidget::attachmentModel(const QString &uid)
{
    if (uid.isEmpty() || !_model)
        return {};
    return _model->getAttachmentNameListForUID(uid);
}

QList<QObject *> AIActionMapWidget::addAttachmentActionPickerList()
{
    return {new PickerActionObject(tr("File"), QStringLiteral("FILE"), QString()),
            new PickerActionObject(tr("Web Link"), QStringLiteral("URL_INPUT"), QString())};
}

// Takes the action strings set in addAttachmentActionPickerList, so the two must change together.
// The result is 0 on every path, also for an unknown action, and tells the caller nothing about
// success.
int AIActionMapWidget::addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID)
{
    if (addToTaskUID.isEmpty())
        return 0;
    if (action == QLatin1String("FILE"))
        addAttachmentToItem(addToTaskUID);
    else if (action == QLatin1String("URL_INPUT"))
        addWebLinkToItem(addToTaskUID);
    return 0;
}

QList<QObject *> AIActionMapWidget::attachmentOptionsActionPickerList(const QString &attachmentUID)
{
    if (attachmentUID.isEmpty() || !_model)
        return {};
    // The kind and the link of the attachment together decide which rows are offered.
    const QString kind = _model->getAttachmentTypeForAttachmentUID(attachmentUID);
    const QString link = _model->getAttachmentLinkForAttachmentUID(attachmentUID);
    QList<QObject *> made;
    for (const AttachmentOptionRows::Row &row : AttachmentOptionRows::rows(kind, link)) {
        // A row not marked as translated shows its label as it stands, in every language.
        const QString label = row.translated ? tr(row.label) : QString::fromLatin1(row.label);
        made << new PickerActionObject(label, row.action, QString());
    }
    return made;
}

// An action that matches no branch is ignored. A new action needs a branch here as well as a row
// in AttachmentOptionRows.
int AIActionMapWidget::attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID)
{
    if (attachmentUID.isEmpty())
        return 0;
    if (action == QLatin1String("VIEW"))
        viewAttachment(attachmentUID);
    else if (action == QLatin1String("SHARE"))
        shareAttachment(attachmentUID);
    else if (action == QLatin1String("SAVE"))
        saveAttachment(attachmentUID);
    else if (action == QLatin1String("THUMBNAIL"))
        setAttachmentAsThumbnailForCurrentTask(attachmentUID);
    else if (action == QLatin1String("DELETE"))
        removeAttachment(attachmentUID);
    return 0;
}

// This method and the next ones for viewing, saving and sharing a single attachment do no work
// themselves. They emit a signal with the uid as given, even an empty one, and whatever is
// connected acts on it.
void AIActionMapWidget::openAttachment(const QString &uid)
{
    emit openAttachmentRequested(uid);
}

void AIActionMapWidget::openExternalViewerForAttachment(const QString &uid)
{
    emit openViewerForAttachment(uid);
}

void AIActionMapWidget::viewAttachment(const QString &uid)
{
    emit viewAttachmentRequested(uid);
}

void AIActionMapWidget::saveAttachment(const QString &uid)
{
    emit saveAttachmentRequested(uid);
}

void AIActionMapWidget::shareAttachment(const QString &uid)
{
    emit shareAttachmentRequested(uid);
}

// Works on the attachments of all selected tasks and runs the save in this class, unlike
// saveAttachment, which emits a signal for one.
void AIActionMapWidget::saveAllAttachments()
{
    saveAttachmentsForSelection();
}

void AIActionMapWidget::openUrl(const QString &url)
{
    UrlOpener::open(QUrl(url));
}

// --- adding ---

void AIActionMapWidget::selectTaskForAttachment(const QString &uid)
{
    // A selection of exactly one row is left alone; with none or several, the row of uid is
    // selected instead. The attachment itself follows the uid passed along, not the selection.
    if (selectionCount() != 1 && _model)
        changeSelectionByIndex(QString(), _model->indexForUID(uid, QString()), 0);
}

void AIActionMapWidget::addAttachmentToItem(const QString &uid)
{
    // Comes before the check, so open pickers close even when there is no task to add to.
    closeAllPickers();
    if (uid.isEmpty())
        return;
    selectTaskForAttachment(uid);
    _addAttachmentOnDesktopToItem(uid);
}

void AIActionMapWidget::addAttachmentToCurrentItem()
{
    const QString uid = currentUID();
    if (selectionCount() == 1 && !uid.isEmpty())
        addAttachmentToItem(uid);
}

void AIActionMapWidget::addAttachmentToSelection()
{
    const QString uid = currentUID();
    if (uid.isEmpty())
        return;
    addAttachmentToItem(uid);
    // Read after the add, because the dialog and the reload have run by then and an index taken
    // earlier could be out of date.
    const QModelIndex current = currentIndex();
    reloadNode(current);
    selectIndex(current);
}

void AIActionMapWidget::_addAttachmentOnDesktopToItem(const QString &uid)
{
    const QString path = DialogService::instance()->getOpenFileName(
        nullptr, tr("Add Attachment"), firstLocation(QStandardPaths::DocumentsLocation), tr("Files (*.*)"));
    // The path is empty when the user cancels, which ends the action without a message.
    if (path.isEmpty())
        return;
    // A "#", "%" or blank in the path stays part of the file's name.
    storeFileAttachment(LocalFileUrl::urlOf(path), uid, true);
}

// A "file:" address or a path; the file stored is the one it leads to now.
void AIActionMapWidget::_addAttachmentWithPathToItem(const QString &filename, const QString &uid)
{
    if (filename.isEmpty())
        return;
    const QString url = LocalFileUrl::canonicalUrl(filename);
    // When no canonical address results, the name goes on as given, so that the refusal message
    // can still show the user what was asked for.
    storeFileAttachment(url.isEmpty() ? filename : url, uid, false);
}

// The order matters: the file is checked before the model sees it, and the row is reloaded only
// after the model has accepted it. Both failures show a warning and leave the row as it was.
void AIActionMapWidget::storeFileAttachment(const QString &file, const QString &uid, bool fromDesktop)
{
    ActionModel *model = activeModel();
    if (!model)
        return;
    const QString refusal = localFileRefusal(file);
    if (!refusal.isEmpty()) {
        showWarning(tr("Error adding attachment"), tr("Error adding attachment"), refusal);
        return;
    }
    if (!model->addAttachmentToUID(file, uid)) {
        showAttachmentError(model, tr("Error adding attachment"));
        return;
    }
    // The flag does not affect what is stored; it only picks the way the row is reloaded.
    if (fromDesktop)
        reloadNodeAfterExternalValueChange(uid);
    else
        reloadNode(model->indexForUID(uid, QString()));
}

// Why the file cannot be attached; empty when it can. Only a regular file
// is read: a pipe or a device would block the program or never end.
QString AIActionMapWidget::localFileRefusal(const QString &file)
{
    const QString path = LocalFileUrl::localPath(file);
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone counts as missing. If no local path
    // could be made, the message shows the text that was passed in.
    if (path.isEmpty() || !info.exists())
        return tr("The file does not exist, or it is a link that leads to nothing: ") + (path.isEmpty() ? file : path);
    // isFile() follows links too: a link to a regular file passes, a link to a folder does not.
    if (!info.isFile())
        return tr("Only a file can be attached, not a folder, a pipe or a device: ") + path;
    return QString();
}

// The model's reason, then the model forgets it.
void AIActionMapWidget::showAttachmentError(ActionModel *model, const QString &title)
{
    // Escaped so that a character such as "<" in the model's text is shown and not read as markup.
    // The text must be read before the next line clears it.
    showWarning(title, title, KDHelper::htmlEscaped(model->lastErrorText()));
    model->setLastErrorText(QString());
}

void AIActionMapWidget::_addAttachmentOnMobileToItem(const QString &uid)
{
    showInWindowFilePicker(QStringLiteral("ADDFILEPICKER"), uid);
}

// The loader is invoked first, since the picker is looked up by name among the root object's
// children. Mode and uid are set before the picker is shown, so it opens with the values of this
// request.
void AIActionMapWidget::showInWindowFilePicker(const QString &mode, const QString &uid)
{
    invokeOnItem(_rootObject, MainWindow::kLoadFilePicker);
    QObject *picker = _rootObject ? _rootObject->findChild<QObject *>(MainWindow::kFilePicker) : nullptr;
    if (!picker)
        return;
    setOnItem(picker, FileBrowser::kOperationMode, mode);
    setOnItem(picker, FileBrowser::kItemUID, uid);
    invokeOnItem(picker, FileBrowser::kShow);
}

void AIActionMapWidget::addWebLinkToItem(const QString &uid)
{
    closeAllPickers();
    if (uid.isEmpty())
        return;
    selectTaskForAttachment(uid);
    // Kept in a field because the deferred method takes no arguments. A second request before the
    // timer fires replaces the first one's uid.
    _addWebLinkItemUID = uid;
    deferToTwin(kTwinDelayMs, &AIActionMapWidget::_addWebLinkToItem);
}

void AIActionMapWidget::_addWebLinkToItem()
{
    MessageDialogRequest request;
    request.windowTitle = tr("Add Web Link");
    request.text = tr("Add Web Link");
    request.informativeText = tr("Enter the URL of your Web Link.");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Add Web Link");
    const InputDialogAnswer answer = DialogService::instance()->execInputDialog(request, QStringLiteral("http://"));
    // Fetched after the dialog closes, so the link goes to the model that is active when the user
    // confirms.
    ActionModel *model = activeModel();
    if (answer.code != DialogService::Confirm || !model)
        return;
    // The preset scheme alone names no address.
    const QUrl link(answer.text.trimmed());
    const QString address = link.host().isEmpty() ? link.path() : link.host();
    if (refusedAsBlank(address, request.windowTitle, request.informativeText))
        return;
    if (model->addURLAttachmentToUID(answer.text, _addWebLinkItemUID))
        reloadNodeAfterExternalValueChange(_addWebLinkItemUID);
    else
        showAttachmentError(model, tr("Error adding web link attachment"));
}

void AIActionMapWidget::goToAttachmentForItem(const QString &uid)
{
    closeAllPickers();
    if (uid.isEmpty())
        return;
    selectTaskForAttachment(uid);
    emit goToAttachmentForItemRequested(uid);
}

// --- removing ---

void AIActionMapWidget::removeAttachment(const QString &uid)
{
    // Remembered for the deferred half, which asks the user before it deletes.
    _removeAttachmentUID = uid;
    deferToTwin(kTwinDelayMs, &AIActionMapWidget::_removeAttachment);
}

void AIActionMapWidget::_removeAttachment()
{
    closeAllPickers();
    if (_removeAttachmentUID.isEmpty() || !_model)
        return;
    const int answer = askQuestion(
        tr("Delete Attachment"), tr("Delete Attachment"),
        tr("Are you sure you want to permanently delete this attachment? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Delete"));
    // Any answer but the confirm button, closing the dialog included, keeps the attachment.
    if (answer != DialogService::Confirm)
        return;
    _model->removeAttachment(_removeAttachmentUID);
    attachmentsChangedForUID(currentUID());
}

// Reloads the current task whatever uid it is given.
void AIActionMapWidget::attachmentsChangedForUID(const QString &uid)
{
    Q_UNUSED(uid)
    reloadNode(currentIndex());
    // The inspector is filled separately from the row, so reloading the node alone would leave its
    // old values on show.
    loadInspectorValues();
}

// --- saving into a folder ---

QStringList AIActionMapWidget::getAttachmentListForSelection()
{
    QStringList attachments;
    ActionModel *model = activeModel();
    if (!model)
        return attachments;
    for (const QString &task : getUIDListForSelection()) {
        attachments << model->getAttachmentListForUID(task, false);
        // An attachment found under several tasks is kept once, at its first place: tasks with A,
        // B and B, C give A, B, C. Without this it would be saved and counted twice.
        attachments.removeDuplicates();
    }
    return attachments;
}

void AIActionMapWidget::saveAttachmentsForSelection()
{
    // With nothing to save, no folder dialog appears. The list itself is gathered again at the
    // time of saving, from the selection as it is then.
    if (!getAttachmentListForSelection().isEmpty())
        deferToTwin(kTwinDelayMs, &AIActionMapWidget::_saveAttachmentsForSelectionOnDesktop);
}

void AIActionMapWidget::_saveAttachmentsForSelectionOnDesktop()
{
    const QString folder = DialogService::instance()->getExistingDirectory(
        nullptr, tr("Save Attachments to"), firstLocation(QStandardPaths::DownloadLocation));
    if (folder.isEmpty())
        return;
    int written = 0;
    const int failed = saveSelectedAttachmentsTo(folder, &written);
    // Both parts can apply after one run: with 5 attachments and 2 failures, the folder opens for
    // the 3 written and the warning follows.
    if (written > 0)
        revealFolder(folder);
    if (failed > 0)
        askQuestion(tr("Save attachments"), tr("Error saving attachments"), saveAttachmentsErrorText(), QString(),
                    QString(), tr("Close"), QString(), DialogBadge::Warning);
}

// A "file:" address, as the in-window browser gives it, or a path; the
// files go into the folder it leads to.
void AIActionMapWidget::_saveAttachmentsForSelectionWithPath(const QString &dir)
{
    if (dir.isEmpty())
        return;
    const QString folder = LocalFileUrl::canonicalPath(dir);
    // The folder test comes first, so nothing is written when it fails. A single failure is enough
    // for the warning instead of the success message, though other files may have been written.
    if (!QFileInfo(folder).isDir() || saveSelectedAttachmentsTo(folder, nullptr) > 0) {
        showWarning(tr("Save attachments"), tr("Error saving attachments"), saveAttachmentsErrorText());
        return;
    }
    showDone(tr("Save attachments"), tr("Attachments saved"),
             tr("Your attachments have been saved successfully at ") + KDHelper::htmlEscaped(folder));
}

void AIActionMapWidget::_saveAttachmentsForSelectionOnMobile()
{
    // No uid is passed, because the files come from the selection and not from one task.
    showInWindowFilePicker(QStringLiteral("SAVETOFOLDERPICKER"), QString());
}

QString AIActionMapWidget::saveAttachmentsErrorText()
{
    return tr("An error occurred while saving attachments. Please check write privileges and available space.");
}

// The number of attachments that could not be written; written, when
// given, receives the number that were. The new files are the user's
// alone: attachments come by sync and from shared projects.
int AIActionMapWidget::saveSelectedAttachmentsTo(const QString &folder, int *written)
{
    ActionModel *model = activeModel();
    const QStringList attachments = getAttachmentListForSelection();
    int failed = 0;
    for (const QString &uid : attachments) {
        // An empty result from the model counts as a failure. The loop goes on, so one bad
        // attachment does not stop the rest.
        if (!model || model->saveAttachmentToFolderForUID(uid, folder, true).isEmpty())
            ++failed;
    }
    // Every attachment is either written or failed, so 5 in the list with 2 failures gives 3.
    // Without an active model the list is empty and both numbers are 0.
    if (written)
        *written = attachments.size() - failed;
    return failed;
}

void AIActionMapWidget::revealTemplateFolder()
{
    const QString folder = KDDBHelper::getUDFTemplatePath();
    // Creates the folder with any missing parents and changes nothing if it is there, so there is
    // a folder to reveal even before the first template is stored.
    QDir().mkpath(folder);
    revealFolder(folder);
}
