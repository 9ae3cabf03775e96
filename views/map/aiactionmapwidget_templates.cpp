#include "views/map/aiactionmapwidget.h"

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/pickers/templatemodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QUrl>

using namespace MapDocuments;

// New projects from built-in or saved templates, and the project selected
// in the library saved as a template in the user's template folder.

namespace {
const int kPickerDelay = 50;
const int kExportDelay = 1;
const int kReloadDelay = 50;
}

void AIActionMapWidget::addProjectFromTemplate()
{
    deferToTwin(kPickerDelay, &AIActionMapWidget::_addProjectFromTemplateOnMobile);
}

void AIActionMapWidget::_addProjectFromTemplateOnMobile()
{
    if (!_rootObject)
        return;
    invokeOnItem(_rootObject, MainWindow::kLoadTemplatePicker);
    QQuickItem *picker = _rootObject->findChild<QQuickItem *>(MainWindow::kTemplatePicker);
    if (!picker)
        return;
    // The picker holds one list at a time.
    if (m_templateModel)
        m_templateModel->deleteLater();
    m_templateModel = new TemplateModel(picker);
    setOnItem(picker, TemplateBrowser::kTemplateModel, QVariant::fromValue<QObject *>(m_templateModel));
    setOnItem(picker, TemplateBrowser::kUserDefinedTemplatesFolder, QString());
    const QString folder = KDDBHelper::getUDFTemplatePath();
    if (QFileInfo(folder).isDir()) {
        setOnItem(picker, TemplateBrowser::kUserDefinedTemplatesFolderExists, true);
        setOnItem(picker, TemplateBrowser::kUserDefinedTemplatesFolder, folder);
    }
    invokeOnItem(picker, TemplateBrowser::kShow);
}

// The project selected in the projects tab; with another tab shown the
// library switches to projects and the top level takes the new project, as
// it does when an archive row is selected.
QString AIActionMapWidget::templateImportTarget()
{
    if (selectedLibraryTab() == 1) {
        const QString uid = selectedLibraryUID();
        return SpecialLists::isBuiltInList(uid) ? QString() : uid;
    }
    selectLibraryTab(1);
    return QString();
}

void AIActionMapWidget::importProjectFromIncludedTemplateRequested(const QString &templateName)
{
    if (templateName.isEmpty())
        return;
    const bool imported = DBHandler().importProjectFromIncludedTemplateFile(templateImportTarget(), templateName);
    finishTemplateImport(imported, tr("Add Project from included Template failed"),
                         tr("There was an issue opening the template. Please check your installation or select a "
                            "different template."));
}

void AIActionMapWidget::importProjectFromTemplateFileRequested(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    const bool imported = DBHandler().importProjectFromTemplateFile(templateImportTarget(), fileName);
    finishTemplateImport(imported, tr("Add Project from Template failed"),
                         tr("The selected file does not seem to be a valid template. Please check your selection."));
}

// Everything reloads after an import; a failure is told and changes nothing.
void AIActionMapWidget::finishTemplateImport(bool imported, const QString &failedTitle, const QString &failedText)
{
    if (imported)
        deferToTwin(kReloadDelay, &AIActionMapWidget::_requestFullReload);
    else
        showWarning(failedTitle, failedTitle, failedText);
}

void AIActionMapWidget::exportSelectedProject()
{
    deferToTwin(kExportDelay, &AIActionMapWidget::_exportSelectedProject);
}

// The typed name becomes a plain file name inside the template folder,
// numbered when taken; the folder opens once the file is written.
void AIActionMapWidget::_exportSelectedProject()
{
    const QString uid = selectedLibraryUID();
    if (uid.isEmpty() || !_model)
        return;
    const QString name = askTemplateName(_model->getProjectNameForProjectUID(uid, true) + QLatin1Char(' ')
                                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    if (name.isEmpty())
        return;
    const QString folder = KDDBHelper::getUDFTemplatePath();
    QDir().mkpath(folder);
    const QString path = KDDBHelper::newUserTemplateFilePath(name);
    if (path.isEmpty())
        return;
    if (DBHandler().exportProjectToTemplateFile(uid, path)) {
        UrlOpener::open(QUrl::fromLocalFile(folder));
        return;
    }
    showWarning(tr("Save as Template failed"), tr("Save as Template failed"),
                tr("The selected project could not be saved as template. Please check your selection. ")
                    + KDHelper::htmlEscaped(path));
}

// A blank name is refused as a blank project name is, and asked for again;
// empty when the user cancels.
QString AIActionMapWidget::askTemplateName(const QString &preset) const
{
    MessageDialogRequest request;
    request.windowTitle = tr("Save Template");
    request.text = request.windowTitle;
    request.informativeText = tr("Enter the name of your new Project Template.");
    request.cancelButton = tr("Cancel");
    request.confirmButton = tr("Save Template");
    for (;;) {
        const InputDialogAnswer answer = DialogService::instance()->execInputDialog(request, preset);
        if (answer.code != DialogService::Confirm)
            return QString();
        if (!refusedAsBlank(answer.text, tr("Empty Template Name"), tr("Please enter a template name.")))
            return answer.text;
    }
}

void AIActionMapWidget::_requestFullReload()
{
    closeAllPickers();
    emit reloadAfterImportRequested();
}
