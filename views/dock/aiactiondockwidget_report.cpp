/*
 * Fills an HTML template from the rows of the list shown, either into a string or into a file that
 * is then opened. For a file, the template is split and the path settled first, so a failure there
 * costs no walk through the list. fillReport then writes header, rows and footer, and
 * reportRowWriter chooses the section or item template for each row. While m_exportLookups is set,
 * loadReportLookups must run for a row before reportItemValues, because created dates and pills
 * come from what it has read. Without it they are read task by task.
 */
#include "views/dock/aiactiondockwidget.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "integration/kdexportmanager.h"
#include "platform/atomicfile.h"
#include "platform/htmlsanitizer.h"
#include "platform/privatefiles.h"
#include "platform/urlopener.h"
#include "views/dock/reporttemplate.h"
#include "views/kdqmlhelper.h"
#include "platform/viewclock.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// The list shown as an HTML report from a template. Values are escaped,
// notes cleaned of anything that could run or load in the browser, and the
// template is filled in one pass, so no value is read as a placeholder.

namespace {

// Opens a span that reportPills has to close after the role's name.
const QString kPillStart = QStringLiteral(
    "<span style=\"padding-left:6px; padding-right:6px; border: none; -webkit-border-radius: 6px; "
    "-moz-border-radius: 6px; border-radius: 6px; background-color:#d8dde6; color: black;\">");

QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// Converted first and escaped last, so that the text produced by the conversion is covered as
// well.
QString escapedDate(const QString &stored)
{
    return KDHelper::htmlEscaped(KDHelper::sqlDateToLocalDateTimeString(stored));
}

// An empty or unreadable column arrives as 0 and is shown as "Low", like any number outside 1 to
// 3.
QString priorityName(int priority)
{
    switch (priority) {
    case 1:
        return AIActionDockWidget::tr("Normal");
    case 2:
        return AIActionDockWidget::tr("Medium");
    case 3:
        return AIActionDockWidget::tr("High");
    default:
        return AIActionDockWidget::tr("Low");
    }
}

// Likewise, 0 and unknown numbers are shown as "Action".
QString taskTypeName(int taskType)
{
    switch (taskType) {
    case 1:
        return AIActionDockWidget::tr("Information");
    case 2:
        return AIActionDockWidget::tr("Decision");
    default:
        return AIActionDockWidget::tr("Action");
    }
}

// No separator, control character or ".." is left to lead elsewhere.
QString safeFileNamePart(const QString &title)
{
    QString name = KDDBHelper::fileNameSafeText(title);
    // "a...b" becomes "a_.b": a single dot may stay, a pair may not.
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    return name;
}

// Links are resolved on both sides before comparing. Only the directory of the path is resolved,
// so the file need not exist yet, but the folder must: a missing one has an empty canonical path
// and gives false. A file in a subfolder does not count as lying in the folder.
bool liesIn(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == canonicalFolder;
}

// Only the list's own recently completed tasks stay out of a report; a
// section's are written.
bool isRecentlyCompletedTopRow(const QModelIndex &index)
{
    return !index.parent().isValid() && cell(index, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted;
}

// Tasks whose lookups are read together.
const int kLookupBatch = 500;

// Climbs to the ancestor without a parent; a top row gives its own number.
int topRowOf(QModelIndex index)
{
    while (index.parent().isValid())
        index = index.parent();
    return index.row();
}

// Appends the tasks below parent, each before its own children. Headings are not added, but the
// rows under them are. The test for the recently completed row applies only when the walk starts
// at the root.
void collectTaskUIDs(const QAbstractItemModel *model, const QModelIndex &parent, QStringList *uids)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString uid = cell(index, ActionModel::UIDColumn);
        if (!parent.isValid() && uid == SpecialLists::InternalRecentlyCompleted)
            return;
        if (cell(index, ActionModel::TypeColumn) != QLatin1String("I"))
            uids->append(uid);
        collectTaskUIDs(model, index, uids);
    }
}

} // namespace

void AIActionDockWidget::exportWithManager()
{
    // Has no parent to free it, so the close attribute does; the pointer must not be kept beyond
    // this method.
    auto *manager = new KDExportManager(nullptr);
    manager->setAttribute(Qt::WA_DeleteOnClose);
    connect(manager, &KDExportManager::exportWithTemplateRequested, this,
            &AIActionDockWidget::exportWithTemplateRequested);
    KDQMLHelper::centreOnApplicationWindow(manager);
    manager->show();
    manager->loadTemplateList(-1);
}

// The report is filled a slice of rows at a time while the window shows
// the work; the file appears whole at the end, or not at all.
void AIActionDockWidget::exportWithTemplateRequested(const QString &html, const QString &exportdest)
{
    QString reason;
    ReportTemplate parts;
    if (!ReportTemplate::split(html, &parts, &reason)) {
        showExportMessage(tr("Report not created"), KDHelper::htmlEscaped(reason));
        return;
    }
    // An empty path is the sign of failure, and reason then holds the text to show.
    const QString path = reportFilePath(exportdest, &reason);
    if (path.isEmpty()) {
        showExportMessage(tr("Report not created"), KDHelper::htmlEscaped(reason));
        return;
    }
    QString report;
    // These three bytes are the UTF-8 byte order mark, which must come before any text of the
    // report.
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    // Each slice's text as UTF-8 at once: the whole at the end would hold
    // the window again.
    const auto takeSlice = [&] {
        // The report is emptied after each conversion, so the next slice adds only its own rows
        // and no text is written twice.
        bytes += report.toUtf8();
        report.clear();
    };
    const LongWork::Outcome ran = m_model ? fillReport(parts, false, &report, takeSlice) : LongWork::Completed;
    // A cancelled or busy run ends without a message, and nothing has been written by then.
    if (ran == LongWork::Cancelled || ran == LongWork::Busy)
        return;
    // The footer is added after the last slice was taken, so it needs this further call; without
    // it the file would end after the rows.
    takeSlice();
    bytes += '\n';
    // Set beforehand for a walk that did not complete: the write is then skipped by the short
    // circuit and cannot supply a reason of its own.
    reason = tr("the list changed while it was saved");
    if (ran != LongWork::Completed || !AtomicFile::write(path, bytes, &reason)) {
        showExportMessage(tr("Report not created"),
                          tr("The file \"%1\" could not be written: %2")
                              .arg(KDHelper::htmlEscaped(path), KDHelper::htmlEscaped(reason)));
        return;
    }
    UrlOpener::open(QUrl::fromLocalFile(path));
}

// The folder is made when missing, readable by this user alone as the
// database's is: reports hold the same task data. The title cannot lead
// out of it.
QString AIActionDockWidget::reportFilePath(const QString &folder, QString *errorText) const
{
    // A folder name of blanks alone counts as not set.
    if (folder.trimmed().isEmpty()) {
        *errorText = tr("No report folder is set.");
        return QString();
    }
    if (!PrivateFiles::makeFolders(folder)) {
        *errorText = tr("The report folder \"%1\" could not be created.").arg(folder);
        return QString();
    }
    // The time goes down to the second, so two exports of the same title within one second get the
    // same path.
    QString name = ViewClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
        + QStringLiteral("_export_") + safeFileNamePart(m_mapWidget->currentTitle());
    // Compared without regard to case, so a title ending in ".HTML" gets no second ending.
    if (!name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        name += QStringLiteral(".html");
    const QString path = QDir(folder).filePath(name);
    // Has to follow makeFolders, because liesIn answers false for a folder that does not exist.
    if (!liesIn(path, folder)) {
        *errorText = tr("The report would be written outside the folder \"%1\".").arg(folder);
        return QString();
    }
    return path;
}

// Empty when the template cannot be split or there is no model. The outcome of fillReport is not
// needed here: without a slice callback it is always Completed.
QString AIActionDockWidget::composeHTMLFromTemplate(const QString &html, bool removeCommentFormatting)
{
    ReportTemplate parts;
    if (!ReportTemplate::split(html, &parts) || !m_model)
        return QString();
    QString report;
    fillReport(parts, removeCommentFormatting, &report, nullptr);
    return report;
}

QString AIActionDockWidget::composeHTMLFromTemplate(const QString &html)
{
    return composeHTMLFromTemplate(html, false);
}

// The report of the list shown; with sliceDone a slice of rows at a time
// while the progress line shows the work, without it at once.
LongWork::Outcome AIActionDockWidget::fillReport(const ReportTemplate &parts, bool removeCommentFormatting,
                                                 QString *report, const std::function<void()> &sliceDone)
{
    ExportScope scope(this);
    *report = ReportTemplate::fill(parts.header,
                                   {{QStringLiteral("TITLE"), KDHelper::htmlEscaped(m_mapWidget->currentTitle())}});
    OutlineWalk walk(m_model, QString(), isRecentlyCompletedTopRow);
    // The writer keeps a reference to parts and the pointer to report, so both must outlive the
    // walk.
    const OutlineWalk::Visit write = reportRowWriter(parts, removeCommentFormatting, report);
    LongWork::Outcome ran = LongWork::Completed;
    // The callback may empty report between slices, so afterwards report holds only what was added
    // since the last one. The footer is added whatever the outcome; the caller decides whether the
    // text is used.
    if (sliceDone) {
        ran = walkInSteps(tr("Saving the report"), walk, write, sliceDone);
    } else {
        while (!walk.atEnd())
            walk.next(write);
    }
    *report += parts.footer;
    return ran;
}

// A header row fills the section template, a task the item template; the
// rows under either follow.
OutlineWalk::Visit AIActionDockWidget::reportRowWriter(const ReportTemplate &parts, bool removeCommentFormatting,
                                                       QString *report)
{
    return [this, &parts, removeCommentFormatting, report](const QModelIndex &index, const QString &, int) {
        // Called for every row, but it returns at once while the row's top row is already covered.
        loadReportLookups(index);
        if (cell(index, ActionModel::TypeColumn) == QLatin1String("I"))
            *report += ReportTemplate::fill(
                parts.section, {{QStringLiteral("SECTIONTITLE"), KDHelper::htmlEscaped(cell(index, ActionModel::NameColumn))}});
        else
            *report += ReportTemplate::fill(parts.item, reportItemValues(index, removeCommentFormatting));
    };
}

// The keys are the placeholder names of the item template. Most values are escaped here; the note,
// the link and the pills arrive as HTML made ready for insertion, and escaping them again would
// show their markup as text.
QHash<QString, QString> AIActionDockWidget::reportItemValues(const QModelIndex &index, bool removeCommentFormatting)
{
    const QString uid = cell(index, ActionModel::UIDColumn);
    const QString title = cell(index, ActionModel::NameColumn);
    const QString comment = cell(index, ActionModel::CommentColumn);
    // In this report a "1" in this column means that the comment is HTML; anything else makes it
    // plain text.
    const bool rich = cell(index, ActionModel::DelegatedToColumn) == QLatin1String("1");
    const auto escaped = [](const QString &text) { return KDHelper::htmlEscaped(text); };
    QString note;
    // Flattened text can still contain "<" or "&" as ordinary characters, so it is escaped after
    // flattening. Otherwise rich notes keep their formatting through the sanitizer, and plain ones
    // are escaped.
    if (removeCommentFormatting)
        note = escaped(KDDBHelper::flattenHTML(noteAsHTML(index), true));
    else
        note = rich ? HtmlSanitizer::sanitize(comment) : escaped(comment);
    return {
        {QStringLiteral("ACTIONTITLE"), escaped(title)},
        {QStringLiteral("ACTIONREVIEWDTS"), escapedDate(cell(index, ActionModel::ReviewDateColumn))},
        {QStringLiteral("ACTIONSTARTDTS"), escapedDate(cell(index, ActionModel::StartDateColumn))},
        {QStringLiteral("ACTIONENDDTS"), escapedDate(cell(index, ActionModel::EndDateColumn))},
        {QStringLiteral("ACTIONREPEAT"), escaped(KDHelper::readableRepeatPattern(cell(index, ActionModel::RepeatColumn)))},
        {QStringLiteral("ACTIONDURATION"),
         escaped(KDHelper::readableDurationString(cell(index, ActionModel::DurationColumn), true))},
        {QStringLiteral("ACTIONCREATEDDTS"), escapedDate(reportCreatedDTS(uid))},
        {QStringLiteral("ACTIONCOMPLETEDDTS"), escapedDate(cell(index, ActionModel::CompletedDateColumn))},
        {QStringLiteral("ACTIONPROGRESSPERCENT"),
         escaped(QString::number(cell(index, ActionModel::ProgressPercentColumn).toInt()))},
        {QStringLiteral("ACTIONLOCATION"), escaped(cell(index, ActionModel::LocationColumn))},
        {QStringLiteral("ACTIONFLAGTAG"),
         escaped(cell(index, ActionModel::FlaggedColumn).toInt() != 0 ? tr("Flagged") : QString())},
        {QStringLiteral("ACTIONPRIORITY"), escaped(priorityName(cell(index, ActionModel::PriorityColumn).toInt()))},
        {QStringLiteral("ACTIONAIDTAG"), escaped(taskTypeName(cell(index, ActionModel::TaskTypeColumn).toInt()))},
        {QStringLiteral("ACTIONCOMMENT"), note},
        {QStringLiteral("ADDITEMHREF"), composeAddItemHref(title, comment, rich)},
        {QStringLiteral("ACTIONPROJECT"), escaped(projectDisplayName(taskProjectUID(index)))},
        {QStringLiteral("ACTIONRACIPILLS"), reportPills(uid)},
    };
}

// The created dates and context roles of the tasks, read for a batch of top
// rows as the report reaches them: one read for a long list would hold the
// window far longer than a slice.
void AIActionDockWidget::loadReportLookups(const QModelIndex &index)
{
    if (!m_exportLookups)
        return;
    int next = topRowOf(index);
    // topRowsLoaded is a count, so it is also the first top row not yet read. With 120 loaded,
    // anything under top rows 0 to 119 returns here and top row 120 starts the next batch.
    if (next < m_exportLookups->topRowsLoaded)
        return;
    QStringList uids;
    // The limit is tested between top rows only, so a top row is taken with everything beneath it.
    // With 499 tasks gathered, a task with 40 below it brings the batch to 540. Splitting it would
    // leave rows without lookups, since progress is counted in top rows.
    for (; next < m_model->rowCount() && uids.size() < kLookupBatch; ++next) {
        const QModelIndex row = m_model->index(next, 0);
        if (cell(row, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted) {
            // Counts all top rows as loaded, so that no further batch is read.
            next = m_model->rowCount();
            break;
        }
        if (cell(row, ActionModel::TypeColumn) != QLatin1String("I"))
            uids.append(cell(row, ActionModel::UIDColumn));
        collectTaskUIDs(m_model, row, &uids);
    }
    // Added to the earlier batches, not put in their place.
    m_exportLookups->createdDTS.insert(m_model->getCreatedDTSForUIDs(uids));
    m_exportLookups->contextRoles.insert(m_model->getContextRACIUIDListsForUIDs(uids));
    m_exportLookups->topRowsLoaded = next;
    m_exportLookups->rowsLoaded = true;
}

QString AIActionDockWidget::reportCreatedDTS(const QString &uid) const
{
    // Once a batch has been read, the lookups alone answer: a task missing from them gets an empty
    // date, not a read of its own.
    if (m_exportLookups && m_exportLookups->rowsLoaded)
        return m_exportLookups->createdDTS.value(uid);
    return m_model->getCreatedDTSForUID(uid);
}

QString AIActionDockWidget::reportPills(const QString &uid) const
{
    const QList<QStringList> roles = m_exportLookups && m_exportLookups->rowsLoaded
        ? m_exportLookups->contextRoles.value(uid)
        : m_model->getContextRACIUIDListForItemUID(uid, QStringLiteral("ALL"));
    QString pills;
    for (const QStringList &role : roles) {
        // The name is taken from the third entry, so a shorter role is passed over.
        if (role.size() < 3)
            continue;
        if (!pills.isEmpty())
            pills += QLatin1Char(' ');
        pills += kPillStart;
        // A role with "R" and "Home" in its second and third entries gives a pill with a coloured
        // "R " before "Home"; with the second empty, only "Home" is shown.
        if (!role.at(1).isEmpty())
            pills += QStringLiteral("<span style=\"color:#7c9be4;\">") + KDHelper::htmlEscaped(role.at(1))
                + QStringLiteral(" </span>");
        pills += KDHelper::htmlEscaped(role.at(2)) + QStringLiteral("</span>");
    }
    // The placeholder is never filled with empty text: a task without roles gets a non-breaking
    // space.
    return pills.isEmpty() ? QStringLiteral("&nbsp;") : pills;
}

// Inside the template's HTML the query separators are written as "&amp;".
QString AIActionDockWidget::composeAddItemHref(const QString &title, const QString &note, bool isHTML)
{
    if (title.isEmpty())
        return QString();
    // Percent encoding keeps the title's own separators apart from those of the query: "Tea &
    // milk" becomes "Tea%20%26%20milk". The encoded bytes are plain ASCII, so reading them as
    // Latin-1 loses nothing.
    QString href = QStringLiteral("tollibar:///add?name=") + QString::fromLatin1(QUrl::toPercentEncoding(title));
    if (!note.isEmpty()) {
        href += QStringLiteral("&amp;note=") + QString::fromLatin1(QUrl::toPercentEncoding(note));
        // The type describes the note, so it is written only together with one.
        href += isHTML ? QStringLiteral("&amp;type=HTML") : QStringLiteral("&amp;type=TEXT");
    }
    return href;
}
