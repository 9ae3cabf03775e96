#include "views/dock/aiactiondockwidget.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "integration/wholefile.h"
#include "views/dock/outlinewalk.h"
#include "platform/csvwriter.h"
#include "platform/dialogservice.h"

#include <QFileInfo>
#include <QStandardPaths>

// Saving the list shown as a CSV file or as a picture of the window. The
// rows follow the loaded task tree depth first; the recently completed
// tasks, of the list and of its sections, are not exported.

namespace {

struct ExportType
{
    QString suffix;
    QString filter;
    QString caption;
};

ExportType exportTypeFor(const QString &fileType)
{
    if (fileType == QLatin1String("PNG"))
        return {QStringLiteral(".png"), AIActionDockWidget::tr("PNG (*.png)"), AIActionDockWidget::tr("PNG Image")};
    return {QStringLiteral(".csv"), AIActionDockWidget::tr("CSV (*.csv)"),
            AIActionDockWidget::tr("CSV (Comma separated)")};
}

QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

bool isRecentlyCompletedGroup(const QModelIndex &index)
{
    return cell(index, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted;
}

// Every line break as a line feed, as the import reads them back: a note
// from another system may break its lines with CR LF or a lone CR. An HTML
// note is read so too, as browsers read its source.
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList csvHeader()
{
    return {QStringLiteral("Task ID"), QStringLiteral("Type"), QStringLiteral("Name"),
            QStringLiteral("Status"), QStringLiteral("Project"), QStringLiteral("Context"),
            QStringLiteral("Start Date"), QStringLiteral("Due Date"), QStringLiteral("Completion Date"),
            QStringLiteral("Duration"), QStringLiteral("Flagged"), QStringLiteral("Notes")};
}

} // namespace

AIActionDockWidget::ExportScope::ExportScope(AIActionDockWidget *list)
    : m_list(list)
    , m_outermost(!list->m_exportLookups)
{
    if (m_outermost)
        list->m_exportLookups = &m_lookups;
}

AIActionDockWidget::ExportScope::~ExportScope()
{
    if (m_outermost)
        m_list->m_exportLookups = nullptr;
}

void AIActionDockWidget::exportCurrentListAs(const QString &fileType, int style)
{
    Q_UNUSED(style)
    if (fileType != QLatin1String("PNG") && fileType != QLatin1String("CSV")) {
        // Nothing writes these; asking for a file name first would end in
        // a file that never appears.
        showExportMessage(tr("Export not available"),
                          tr("Lists cannot be saved as %1 files. Save them as CSV, as a picture or as a "
                             "report.")
                              .arg(fileType.isEmpty() ? QStringLiteral("PDF") : fileType));
        return;
    }
    const ExportType type = exportTypeFor(fileType);
    const QString defaultPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/TaskList Snapshot") + type.suffix;
    QString fileName = DialogService::instance()->getSaveFileName(nullptr, type.caption, defaultPath, type.filter);
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + fileType;
    if (fileType == QLatin1String("PNG"))
        m_mapWidget->grabWindowToFile(fileName);
    else
        grabCSVToFile(fileName);
}

void AIActionDockWidget::exportCurrentListAs(const QString &fileType)
{
    exportCurrentListAs(fileType, 0);
}

void AIActionDockWidget::exportCurrentListAsImage(int style)
{
    exportCurrentListAs(QStringLiteral("PNG"), style);
}

void AIActionDockWidget::exportCurrentListAsImage()
{
    exportCurrentListAsImage(0);
}

void AIActionDockWidget::exportCurrentListAsCSV(int style)
{
    exportCurrentListAs(QStringLiteral("CSV"), style);
}

void AIActionDockWidget::exportCurrentListAsCSV()
{
    exportCurrentListAsCSV(0);
}

void AIActionDockWidget::exportCurrentListAsXML(int style)
{
    exportCurrentListAs(QStringLiteral("XML"), style);
}

void AIActionDockWidget::exportCurrentListAsXML()
{
    exportCurrentListAsXML(0);
}

void AIActionDockWidget::exportCurrentListAsJSON(int style)
{
    exportCurrentListAs(QStringLiteral("JSON"), style);
}

void AIActionDockWidget::exportCurrentListAsJSON()
{
    exportCurrentListAsJSON(0);
}

// The rows are made and written a slice at a time while the window shows
// the work; the file appears whole at the end, or not at all.
bool AIActionDockWidget::grabCSVToFile(const QString &fileName)
{
    ExportScope scope(this);
    QList<QStringList> rows = csvHeadRows();
    QByteArrayList pieces;
    OutlineWalk walk(m_model, QStringLiteral("1"), isRecentlyCompletedGroup);
    const LongWork::Outcome ran = walkInSteps(
        tr("Saving the list as CSV"), walk,
        [&](const QModelIndex &index, const QString &number, int) { rows << _composeCSVForItem(index, number); },
        [&] {
            pieces << CsvWriter::compose(rows);
            rows.clear();
        });
    if (ran == LongWork::Cancelled || ran == LongWork::Busy)
        return false;
    QString reason = tr("the list changed while it was saved");
    const LongWork::Outcome saved = ran == LongWork::Completed
        ? WholeFile::save(longWork(), tr("Saving the list as CSV"), pieces, fileName, &reason)
        : LongWork::Broken;
    if (saved == LongWork::Completed)
        return true;
    if (saved == LongWork::Cancelled)
        return false;
    showExportMessage(tr("Export failed"), tr("The file \"%1\" could not be written: %2")
                                          .arg(KDHelper::htmlEscaped(fileName), KDHelper::htmlEscaped(reason)));
    return false;
}

LongWork::Outcome AIActionDockWidget::walkInSteps(const QString &title, OutlineWalk &walk,
                                                  const OutlineWalk::Visit &visit,
                                                  const std::function<void()> &sliceDone)
{
    LongWork &work = longWork();
    // The end is told a turn after the last slice, so a frame comes
    // between that slice and what the caller does with the whole.
    return work.run(title, walk.topRowCount(), [&] {
        if (walk.isBroken())
            return LongWork::Failed;
        if (walk.atEnd())
            return LongWork::Finished;
        while (!walk.atEnd() && work.sliceLeft())
            walk.next(visit);
        sliceDone();
        work.setDone(walk.topRowsDone());
        return LongWork::More;
    });
}

QList<QStringList> AIActionDockWidget::composeCSVList()
{
    ExportScope scope(this);
    QList<QStringList> rows = csvHeadRows();
    OutlineWalk walk(m_model, QStringLiteral("1"), isRecentlyCompletedGroup);
    while (!walk.atEnd())
        walk.next([&](const QModelIndex &index, const QString &number, int) { rows << _composeCSVForItem(index, number); });
    return rows;
}

// The header, and the row of the list itself when one is shown.
QList<QStringList> AIActionDockWidget::csvHeadRows()
{
    QList<QStringList> rows{csvHeader()};
    if (!m_model)
        return rows;
    rows << QStringList{QStringLiteral("1"), QStringLiteral("PROJECT"),
                        CsvWriter::textCell(projectDisplayName(m_model->currentProjectUID())),
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("0"), QString()};
    return rows;
}

QStringList AIActionDockWidget::_composeCSVForItem(const QModelIndex &index, const QString &prefix)
{
    if (!index.isValid() || cell(index, ActionModel::TypeColumn) == QLatin1String("I"))
        return {};
    ExportScope scope(this);
    return {prefix,
            QStringLiteral("ACTION"),
            CsvWriter::textCell(cell(index, ActionModel::NameColumn)),
            QString(),
            CsvWriter::textCell(projectDisplayName(taskProjectUID(index))),
            QString(),
            KDHelper::sqlDateToLocalDateTimeString(cell(index, ActionModel::StartDateColumn)),
            KDHelper::sqlDateToLocalDateTimeString(cell(index, ActionModel::EndDateColumn)),
            KDHelper::sqlDateToLocalDateTimeString(cell(index, ActionModel::CompletedDateColumn)),
            durationCell(cell(index, ActionModel::DurationColumn)),
            QString::number(cell(index, ActionModel::FlaggedColumn).toInt()),
            CsvWriter::textCell(noteAsText(index))};
}

// A number as the spreadsheet reads one, or nothing: a stored text (the
// file engine keeps whatever was written) is never handed on as a cell.
QString AIActionDockWidget::durationCell(const QString &stored)
{
    bool ok = false;
    const double minutes = stored.trimmed().toDouble(&ok);
    return ok && qIsFinite(minutes) ? QString::number(minutes, 'g', 12) : QString();
}

// The note as HTML: a rich-text note as stored, a plain one escaped.
QString AIActionDockWidget::noteAsHTML(const QModelIndex &index)
{
    const QString comment = cell(index, ActionModel::CommentColumn);
    if (cell(index, ActionModel::DelegatedToColumn) == QLatin1String("1"))
        return comment;
    return KDHelper::htmlEscaped(comment);
}

// The note as plain text with its line breaks, each a line feed: a plain
// note as stored, a rich one with a line per paragraph.
QString AIActionDockWidget::noteAsText(const QModelIndex &index)
{
    const QString comment = withLineFeeds(cell(index, ActionModel::CommentColumn));
    if (cell(index, ActionModel::DelegatedToColumn) == QLatin1String("1"))
        return KDDBHelper::flattenHTML(comment, false);
    return comment.trimmed();
}

QString AIActionDockWidget::taskProjectUID(const QModelIndex &index) const
{
    const QString project = cell(index, ActionModel::ProjectUIDColumn);
    return project.isEmpty() ? m_model->getProjectUIDForUID(cell(index, ActionModel::UIDColumn)) : project;
}

// Names are read once per export: a list of thousands of tasks holds few
// projects.
QString AIActionDockWidget::projectDisplayName(const QString &projectUID)
{
    if (!m_model)
        return QString();
    if (!m_exportLookups)
        return m_model->getProjectNameForProjectUID(projectUID, true);
    QHash<QString, QString> &names = m_exportLookups->projectNames;
    auto found = names.constFind(projectUID);
    if (found == names.constEnd())
        found = names.insert(projectUID, m_model->getProjectNameForProjectUID(projectUID, true));
    return found.value();
}

void AIActionDockWidget::showExportMessage(const QString &title, const QString &reason) const
{
    m_mapWidget->showWarning(title, title, reason);
}
