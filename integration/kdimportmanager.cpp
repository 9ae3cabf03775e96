/*
 * Runs an import from the choice of a file to the stored records. Each start slot goes through
 * start, which calls the operation set for that format or else asks for a file and hands it to the
 * format's reader. The readers use readBeside to parse and write to store what they collected. An
 * empty uid means nothing was imported, and failures are reported through showError before it is
 * returned.
 */
#include "integration/kdimportmanager.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "platform/dialogservice.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct FileKind
{
    // Caption and filter are only marked for translation in the table; tr() looks them up when the
    // dialog opens.
    const char *caption;
    const char *filter;
    const char *ending;
};

// In the order of KDImportManager::Format.
const FileKind kKinds[] = {{QT_TRANSLATE_NOOP("KDImportManager", "Import"),
                            QT_TRANSLATE_NOOP("KDImportManager", "CSV File (*.csv)"), ".csv"},
                           {QT_TRANSLATE_NOOP("KDImportManager", "Select MindMap (*.mm)"),
                            QT_TRANSLATE_NOOP("KDImportManager", "MindMap (*.mm)"), ".mm"},
                           {QT_TRANSLATE_NOOP("KDImportManager", "Select MindMap (*.mmap)"),
                            QT_TRANSLATE_NOOP("KDImportManager", "MindMap (*.mmap)"), ".mmap"},
                           {QT_TRANSLATE_NOOP("KDImportManager", "Import"),
                            QT_TRANSLATE_NOOP("KDImportManager", "OmniFocus CSV Export (*.csv)"), ".csv"}};

} // namespace

KDImportManager::KDImportManager(QObject *parent)
    : QObject(parent)
{
}

void KDImportManager::setStartOperation(Format format, StartOperation operation)
{
    m_operations[format] = std::move(operation);
}

QString KDImportManager::startMindManagerMapImport()
{
    return start(MindManagerMapFile);
}

QString KDImportManager::startMindMapImport()
{
    return start(MindMapFile);
}

QString KDImportManager::startOmniFocusCSVImport()
{
    return start(OmniFocusCSVFile);
}

QString KDImportManager::startCSVImport()
{
    return start(CSVFile);
}

QString KDImportManager::start(Format format)
{
    // A set operation replaces the dialog and the import together, and its result is passed on as
    // the uid.
    return m_operations[format] ? m_operations[format]() : askAndImport(format);
}

QString KDImportManager::askAndImport(Format format)
{
    // The format is the index here and in m_operations, so a new one needs a row in kKinds, a slot
    // in that array and a case in importFile.
    const FileKind &kind = kKinds[format];
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    const QString path =
        DialogService::instance()->getOpenFileName(nullptr, tr(kind.caption), folder, tr(kind.filter));
    // The dialog's filter alone does not decide: plan.mmap chosen for a MindMapFile does not end
    // in ".mm" and gives the same silent empty result as a closed dialog.
    if (path.isEmpty() || !path.endsWith(QLatin1String(kind.ending), Qt::CaseInsensitive))
        return QString();
    return importFile(format, path);
}

QString KDImportManager::importFile(Format format, const QString &path)
{
    switch (format) {
    case CSVFile:
        return processCSVFile(path);
    case MindMapFile:
        return processMindMapFile(path);
    case MindManagerMapFile:
        return processMindManagerMapFile(path);
    case OmniFocusCSVFile:
        return processOmniFocusCSVFile(path);
    }
    return QString();
}

QString KDImportManager::write(const TaskImports::Records &records, bool announce)
{
    std::function<void()> committed;
    if (announce)
        committed = [this] { emit importCompleted(); };
    TaskImports imports(KDDBHelper::masterDatabase(), m_dispatcher);
    LongWork &work = longWork();
    // Must not start as Cancelled or Busy: when begin fails, run is skipped, and either value
    // would end the import below without an error message.
    LongWork::Outcome ran = LongWork::Broken;
    TaskImports::Outcome outcome;
    bool finished = false;
    if (imports.begin(records)) {
        ran = work.run(tr("Importing tasks"), imports.rowCount(), [&] {
            // The commit takes a turn of its own, after a frame.
            if (!imports.hasRowsLeft()) {
                // Marked as finished even if the commit fails, so that finish is not called a
                // second time below and its error is kept.
                outcome = imports.finish(committed);
                finished = true;
                return outcome.written ? LongWork::Finished : LongWork::Failed;
            }
            // The callback lets one call stop partway through the rows; More then asks for another
            // turn.
            if (!imports.writeSome([&work] { return work.sliceLeft(); }))
                return LongWork::Failed;
            work.setDone(imports.rowsWritten());
            return LongWork::More;
        });
    }
    // Cancelled: the open transaction is rolled back as imports ends.
    if (ran == LongWork::Cancelled || ran == LongWork::Busy)
        return QString();
    // Reached when begin or a step failed before the commit; finish then supplies the outcome
    // whose error is shown.
    if (!finished)
        outcome = imports.finish(committed);
    if (!outcome.written) {
        showError(outcome.error);
        return QString();
    }
    return outcome.root;
}

bool KDImportManager::readBeside(const QString &fileName, const std::function<bool()> &read, bool &cancelled)
{
    const LongWork::Outcome ran =
        longWork().runBeside(tr("Reading %1").arg(QFileInfo(fileName).fileName()), 0, read);
    // Busy counts as cancelled, so importCSV stays silent for both and reports a refusal only when
    // the reading itself failed.
    cancelled = ran == LongWork::Cancelled || ran == LongWork::Busy;
    return ran == LongWork::Completed;
}

void KDImportManager::showError(const QString &informativeText)
{
    showMessage(tr("Error"), informativeText);
}

QString KDImportManager::refuse(const QString &informativeText)
{
    showError(informativeText);
    return QString();
}

void KDImportManager::showMessage(const QString &title, const QString &informativeText)
{
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = title;
    request.informativeText = informativeText;
    request.confirmButton = tr("Close");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}
