#include "app/mainwindowqmlintegrated.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "integration/kdprintmanager.h"
#include "platform/dialogservice.h"
#include "views/aiquickaddinspector.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QtPrintSupport/QPageSetupDialog>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

// Commands on the selected task or the list shown: the text clipboard,
// Paste as Task, Duplicate, Delete, Convert to Project, Move all Overdue to
// Today, printing, mail and a picture of the window. Most run 1 ms later,
// once the caller's event is over.

namespace {
int askUser(const QString &title, const QString &text, const QString &informativeText, const QString &cancel,
            const QString &confirm, DialogBadge badge = DialogBadge::None)
{
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = text;
    request.informativeText = informativeText;
    request.cancelButton = cancel;
    request.confirmButton = confirm;
    request.badge = badge;
    return DialogService::instance()->execMessageDialog(request);
}

// Why a command did nothing.
void tellUser(const QString &title, const QString &text, const QString &informativeText)
{
    const int answer = askUser(title, text, informativeText, QString(), MainWindowQMLIntegrated::tr("Close"),
                               DialogBadge::Warning);
    kdDebug() << "dialog answered" << answer;
}

// Title and note of a task made from clipboard text: the first line is the
// title; a text of several lines is kept whole as the note.
void splitPlainText(const QString &text, QString &title, QString &note)
{
    const int lineBreak = text.indexOf(QLatin1Char('\n'));
    if (lineBreak <= 0) {
        title = text;
        return;
    }
    title = text.left(lineBreak);
    // The note is rich text: the user's text must not turn into markup.
    note = text.toHtmlEscaped();
    note.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    note.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

void splitHtml(const QString &html, QString &title, QString &note)
{
    int lineBreak = -1;
    for (const char *tag : {"<br>", "<br />", "<br/>"}) {
        lineBreak = html.indexOf(QLatin1String(tag));
        if (lineBreak >= 0)
            break;
    }
    if (lineBreak <= 0) {
        title = KDDBHelper::flattenHTML(html, true);
        return;
    }
    title = KDDBHelper::flattenHTML(html.left(lineBreak), true);
    note = html;
}
}

// While one task's text is being edited, the commands work on that text.
bool MainWindowQMLIntegrated::isEditingOneTask() const
{
    AIActionMapWidget *scene = sceneController();
    return scene && m_actionDockWidget && m_actionDockWidget->selectedRows().size() == 1 && scene->isEditing();
}

// --- the text clipboard ---

void MainWindowQMLIntegrated::copy()
{
    kdDebug() << "MainWindowQMLIntegrated::copy";
    if (isEditingOneTask())
        sceneController()->copySelectedText();
}

void MainWindowQMLIntegrated::cut()
{
    kdDebug() << "MainWindowQMLIntegrated::cut";
    if (isEditingOneTask())
        sceneController()->cutSelectedText();
}

void MainWindowQMLIntegrated::paste()
{
    kdDebug() << "MainWindowQMLIntegrated::paste";
    if (isEditingOneTask())
        sceneController()->pasteText();
}

void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode mode)
{
    Q_UNUSED(mode)
    updateMenuEdit();
}

void MainWindowQMLIntegrated::clipboardDataChanged()
{
    readClipboardOffer();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::readClipboardOffer()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    m_clipboardOffer.urls = data && data->hasUrls();
    m_clipboardOffer.text = data && data->hasText();
    m_clipboardOffer.html = data && data->hasHtml();
}

QStringList MainWindowQMLIntegrated::pastedTitleAndNote(const QMimeData *data)
{
    QString title;
    QString note;
    if (data && data->hasText())
        splitPlainText(data->text(), title, note);
    else if (data && data->hasHtml())
        splitHtml(data->html(), title, note);
    return {title, note};
}

void MainWindowQMLIntegrated::pasteAsTask()
{
    kdDebug() << "MainWindowQMLIntegrated::pasteAsTask";
    if (!m_actionDockWidget)
        return;
    const QStringList pasted = pastedTitleAndNote(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    const QString &title = pasted.at(0);
    const QString &note = pasted.at(1);
    ActionModel *model = m_actionDockWidget->model();
    const QString list = model ? model->currentProjectUID() : QString();
    const QString uid =
        m_actionDockWidget->addNewQuickTask(list, tr("PASTED: ") + title, note, QString(), QString(), QString());
    if (uid.isEmpty())
        return;
    model = m_actionDockWidget->model();
    const QModelIndex index = model ? model->indexForUID(uid, QString()) : QModelIndex();
    if (index.isValid())
        m_actionDockWidget->updateAndSelect(index, true);
    raise();
}

// --- duplicate and delete ---

bool MainWindowQMLIntegrated::duplicate(bool autoEdit, bool autoEditInInspector)
{
    kdDebug() << "MainWindowQMLIntegrated::duplicate";
    m_duplicateAutoEdit = autoEdit;
    m_duplicateAutoEditInInspector = autoEditInInspector;
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_duplicate);
    return true;
}

bool MainWindowQMLIntegrated::duplicate(bool autoEdit)
{
    return duplicate(autoEdit, false);
}

void MainWindowQMLIntegrated::duplicate()
{
    duplicate(true, false);
}

void MainWindowQMLIntegrated::duplicatePlain(bool autoEditInInspector)
{
    duplicate(autoEditInInspector, autoEditInInspector);
}

void MainWindowQMLIntegrated::duplicatePlain()
{
    duplicatePlain(true);
}

void MainWindowQMLIntegrated::_duplicate()
{
    kdDebug() << "MainWindowQMLIntegrated::_duplicate";
    AIActionMapWidget *scene = sceneController();
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!scene || !model)
        return;
    const int selected = scene->selectionCount();
    if (selected == 0) {
        tellUser(tr("No Task Selected"), tr("No Task Selected"),
                 tr("Select a task before pressing duplicate to create a copy."));
        return;
    }
    const QString uid = scene->currentUID();
    if (selected != 1 || uid.isEmpty())
        return;
    const QString copyUID = model->appendRowAsSiblingUsingTemplate(-1, model->indexForUID(uid, QString()), uid);
    itemCountInCurrentListChanged(uid, QString());
    scene->clearSelection();
    scene->reloadAndFocusDocument();
    if (QQuickItem *node = scene->nodeForUID(copyUID))
        scene->focusItem(node);
    if (!m_duplicateAutoEdit)
        return;
    if (m_duplicateAutoEditInInspector)
        scene->editInspectorTitle();
    else
        scene->edit();
}

void MainWindowQMLIntegrated::deleteItem()
{
    kdDebug() << "MainWindowQMLIntegrated::deleteItem";
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_deleteItem);
}

void MainWindowQMLIntegrated::_deleteItem()
{
    kdDebug() << "MainWindowQMLIntegrated::_deleteItem";
    AIActionMapWidget *scene = sceneController();
    if (!scene || !m_actionDockWidget)
        return;
    const int selected = m_actionDockWidget->selectedRows().size();
    if (selected == 1) {
        if (scene->isEditing())
            scene->selectAllText();
        else
            scene->delSelectedItem();
    } else if (selected > 1 || m_actionDockWidget->currentIndex().isValid()) {
        tellUser(tr("No Task Selected"), tr("No Task Selected"), tr("Select a task before pressing delete to remove it."));
    }
    updateMenuEdit();
}

// --- convert to project ---

void MainWindowQMLIntegrated::convertItemToProject(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::convertItemToProject" << uid;
    m_convertUID = uid;
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_prepConvertItemToProject);
}

void MainWindowQMLIntegrated::convertItemToProject()
{
    convertItemToProject(QString());
}

void MainWindowQMLIntegrated::_prepConvertItemToProject()
{
    kdDebug() << "MainWindowQMLIntegrated::_prepConvertItemToProject";
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!model || !sceneController())
        return;
    QString uid = m_convertUID;
    if (uid.isEmpty()) {
        if (m_actionDockWidget->displaysAsList() || m_actionDockWidget->displaysAsListWithPreview()) {
            const QStringList selected = m_actionDockWidget->getUIDListForSelection();
            if (selected.size() == 1)
                uid = selected.first();
        } else {
            uid = sceneController()->currentUID();
        }
    }
    if (uid.isEmpty()) {
        tellUser(tr("Convert to Project"), tr("Convert Tasks to Project"),
                 tr("You need to select the top level task that has to be converted to a project.<br/><br/>All "
                    "subtasks will be moved to the new project automatically."));
        return;
    }
    const bool subtasks = model->hasSubtasks(uid);
    const int answer = askUser(
        tr("Convert to Project"), subtasks ? tr("Convert Task with Subtasks to Project") : tr("Convert Task to Project"),
        subtasks ? tr("This action will convert the selected task into a new project and move all subtasks "
                      "(including completed and deleted) to the new Project. This action cannot be undone.")
                 : tr("This action will convert the selected task into a new project. This action cannot be undone."),
        tr("Cancel"), tr("Convert"));
    if (answer == DialogService::Confirm)
        _convertItemToProject(uid);
}

void MainWindowQMLIntegrated::_convertItemToProject(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::_convertItemToProject" << uid;
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!model)
        return;
    const QString project = model->convertUIDToProject(uid);
    reloadLibraryWithViewOptions(true, false);
    selectLibraryTab(1);
    projectSelectionChanged(QStringLiteral("P"), project, QString());
}

// --- move all overdue ---

void MainWindowQMLIntegrated::moveAllOverdueToToday()
{
    kdDebug() << "MainWindowQMLIntegrated::moveAllOverdueToToday";
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_moveAllOverdueToToday);
}

void MainWindowQMLIntegrated::_moveAllOverdueToToday()
{
    kdDebug() << "MainWindowQMLIntegrated::_moveAllOverdueToToday";
    const int answer = askUser(tr("Move all Overdue items to Today"), tr("Move all Overdue items to Today"),
                               tr("Do you really want to reschedule the next review of all overdue items for "
                                  "today? This action cannot be undone."),
                               tr("Cancel"), tr("Move to Today"));
    if (answer != DialogService::Confirm || !sceneController())
        return;
    sceneController()->moveAllOverdueToToday();
    emit requestUpdateAppBadgeOnUIThread();
}

// --- small forwarding commands ---

void MainWindowQMLIntegrated::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                           const QString &projectUID, int modelType, const QString &comment)
{
    kdDebug() << "MainWindowQMLIntegrated::dropURLOnMap";
    if (AIActionMapWidget *scene = sceneController())
        scene->dropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}

void MainWindowQMLIntegrated::reloadContexts()
{
    kdDebug() << "MainWindowQMLIntegrated::reloadContexts";
    if (AIActionMapWidget *scene = sceneController())
        scene->reloadContext(QString());
}

void MainWindowQMLIntegrated::selectLibraryTab(int tab)
{
    kdDebug() << "MainWindowQMLIntegrated::selectLibraryTab" << tab;
    if (AIActionMapWidget *scene = sceneController())
        scene->selectLibraryTab(tab == 1 || tab == 2 ? tab : 0);
}

void MainWindowQMLIntegrated::closeInputPicker()
{
    kdDebug() << "MainWindowQMLIntegrated::closeInputPicker";
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
    if (m_actionDockWidget)
        m_actionDockWidget->closeActionBarPicker();
    if (AIActionMapWidget *scene = sceneController())
        scene->hideContextMenu();
}

void MainWindowQMLIntegrated::sendCurrentItemByEmail()
{
    kdDebug() << "MainWindowQMLIntegrated::sendCurrentItemByEmail";
    if (m_actionDockWidget && m_actionDockWidget->currentIndex().isValid())
        KDHelper::sendItemByEmail(m_actionDockWidget->currentIndex());
}

// --- printing ---

// The print manager prints a copy of the list shown; the copy it had
// before goes when it gets a new one.
void MainWindowQMLIntegrated::handListToPrintManager()
{
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!m_printManager || !model)
        return;
    ActionModel *copy = model->duplicateModel(false);
    m_printManager->setModel(copy);
    delete m_printModel;
    m_printModel = copy;
}

void MainWindowQMLIntegrated::print()
{
    kdDebug() << "MainWindowQMLIntegrated::print";
    handListToPrintManager();
    if (m_printManager)
        m_printManager->showPrintPreview();
}

void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    kdDebug() << "MainWindowQMLIntegrated::printCurrentList";
    handListToPrintManager();
    if (m_printManager)
        m_printManager->printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

void MainWindowQMLIntegrated::printPageSetup()
{
    kdDebug() << "MainWindowQMLIntegrated::printPageSetup";
    auto *dialog = new QPageSetupDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}

// --- a picture of the window ---

// Only a plain file name in a folder that exists: the name comes from the
// documents and the tour, and must not reach another folder.
QString MainWindowQMLIntegrated::screenshotPath(const QString &filename, const QString &path)
{
    if (path.isEmpty() || filename.isEmpty() || filename == QLatin1String("..") || filename == QLatin1String(".")
        || filename.contains(QLatin1Char('/')) || filename.contains(QLatin1Char('\\')))
        return QString();
    if (!QFileInfo(path).isDir())
        return QString();
    return QDir(path).filePath(filename + QLatin1String(".png"));
}

void MainWindowQMLIntegrated::saveScreenshot(const QString &filename, const QString &path)
{
    kdDebug() << "MainWindowQMLIntegrated::saveScreenshot" << filename;
    // The interface settles for about three seconds first.
    waitForProcessing(3);
    const QString target = screenshotPath(filename, path);
    auto *window = qobject_cast<QQuickWindow *>(m_rootObject);
    if (target.isEmpty() || !window)
        return;
    const QImage picture = window->grabWindow();
    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG"))
        file.commit();
}

void MainWindowQMLIntegrated::saveScreenshot(const QString &filename)
{
    saveScreenshot(filename, QString());
}

// --- the quick-add pop-over ---

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    kdDebug() << "MainWindowQMLIntegrated::toggleQuickAddPopover";
    m_quickAddPopoverPoint = QPoint(x, y);
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_toggleQuickAddPopover);
}

// The ribbon's quick-add popover adds single tasks only.
void MainWindowQMLIntegrated::_toggleQuickAddPopover()
{
    kdDebug() << "MainWindowQMLIntegrated::_toggleQuickAddPopover";
    if (!m_quickAddPopover) {
        m_quickAddPopover = new AIQuickAddInspector(AIQuickAddInspector::PopoverStyle);
        m_quickAddPopover->setObjectName(QStringLiteral("quickAddPopover"));
        if (m_actionDockWidget)
            connect(m_quickAddPopover, &AIQuickAddInspector::quickAddTask, m_actionDockWidget,
                    &AIActionDockWidget::addNewQuickTask);
    }
    if (m_quickAddPopover->isVisible()) {
        m_quickAddPopover->hide();
        return;
    }
    m_quickAddPopover->setModel(m_actionDockWidget ? m_actionDockWidget->model() : nullptr);
    m_quickAddPopover->showForProject(QStringLiteral("GLOBAL INBOX"), true, m_quickAddPopoverPoint.x(),
                                      m_quickAddPopoverPoint.y(), true);
}
