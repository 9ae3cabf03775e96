/*
 * Two routes turn the dock's model into mail text and meet in sendMail. The list route settles
 * subject and footer first, takes their encoded size off the byte limit, and lets
 * composeTextOutline fill what is left. The task route joins timeline, note and progress blocks,
 * leaving out a block that has nothing to tell. Both read m_model and m_mapWidget without
 * replacing either. sendMail measures the finished message once more, and a mail that cannot go
 * out ends in a notice to the user, not in a shortened text.
 */
#include "views/dock/aiactiondockwidget.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/progressmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "integration/kdsendmessage.h"
#include "views/dock/outlinewalk.h"

#include <QUrl>

// The list shown, or its current task, as a new plain-text message in the
// user's mail program. No recipient is set: the user picks them there.
// The list's headings are headings of the text, not tasks.

namespace {

using namespace SpecialLists;

// The index may stand in any column of the row, since the sibling is looked up. An invalid index
// yields an empty string.
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// Subjects of the lists that have one of their own.
QString fixedSubject(const QString &list)
{
    // Built once, on the first call. The texts are only marked for translation here and looked up
    // by tr() at each call, so the context named in each entry must stay the class whose tr() is
    // used below.
    static const QList<QPair<QString, const char *>> subjects{
        {InternalReviewFlagged, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your flagged Tasks")},
        {InternalReviewImportant, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your important Tasks")},
        {InternalReviewUrgent, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your urgent Tasks")},
        {InternalReviewUrgentAndImportant,
         QT_TRANSLATE_NOOP("AIActionDockWidget", "Your urgent and important Tasks")},
        {InternalReviewPriority, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your High Priority Tasks")},
        {InternalReviewRepeating, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your Repeating Tasks")},
        {InternalReviewEverything, QT_TRANSLATE_NOOP("AIActionDockWidget", "All your open tasks")},
        {InternalProjectDashboard, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your Project Dashboard")},
        {GlobalInbox, QT_TRANSLATE_NOOP("AIActionDockWidget", "Your Inbox tasks")},
    };
    for (const auto &subject : subjects) {
        if (subject.first == list)
            return AIActionDockWidget::tr(subject.second);
    }
    // An empty result sends listMailSubject on to the context and project names.
    return QString();
}

// The type column holds "I" for a heading row; this test alone decides between a heading line and
// a task line.
bool isHeading(const QModelIndex &index)
{
    return cell(index, ActionModel::TypeColumn) == QLatin1String("I");
}

// Counts the ancestors only, never the row itself, so that a task's depth can be reduced by the
// headings it stands under.
int headingsAbove(const QModelIndex &index)
{
    int headings = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        headings += isHeading(parent) ? 1 : 0;
    return headings;
}

// The host alone, without scheme or path; empty when the address has no host.
QString makerDomain()
{
    return QUrl(KDHelper::makerWebAddress()).host();
}

} // namespace

void AIActionDockWidget::sendCurrentListByEmail()
{
    if (!m_model)
        return;
    const QString subject = listMailSubject();
    const QString footer = tr("\n\n\nTasks forwarded from Kandrovell\nGet it from ") + KDHelper::makerWebAddress();
    QString body;
    // With a limit of 2000 bytes, a subject of 60 and a footer of 140, the outline may take 1800.
    // A negative room is no special case: the outline then reads no row and reports that it does
    // not fit.
    const int room = KDSendMessage::kMostAddressBytes - KDSendMessage::encodedSize(subject)
        - KDSendMessage::encodedSize(footer);
    if (!composeTextOutline(room, body)) {
        showListTooLong();
        return;
    }
    sendMail(subject, body + footer);
}

void AIActionDockWidget::showListTooLong() const
{
    showExportMessage(tr("Mail not sent"),
                      tr("This list is too long to send as mail text; export it as CSV or a report instead."));
}

QString AIActionDockWidget::listMailSubject() const
{
    // These two subjects depend on what is chosen in the picker, so they cannot stand in the fixed
    // table and are tested before it.
    if (m_lastSelectionUID == InternalReviewNextSteps)
        return tr("Your Tasks for ") + m_mapWidget->hrtextForDayPickerSelection();
    if (m_lastSelectionUID == InternalReviewDuration)
        return tr("Your Tasks for Duration ") + m_mapWidget->hrtextForDurationPickerSelection();
    const QString fixed = fixedSubject(m_lastSelectionUID);
    if (!fixed.isEmpty())
        return fixed;
    if (m_loadflag == ListKind::Context)
        return tr("Your tasks for ") + m_model->getContextNameForContextUID(m_lastSelectionUID);
    // Any list that is neither fixed nor a context is named as a project.
    return tr("Your tasks for ") + m_model->getProjectNameForProjectUID(m_lastSelectionUID, true);
}

// A line per task, indented by its depth below the headings; a heading (a
// section, the recently completed tasks) is no task: its name stands on a
// line of its own after an empty one. False, with the text left
// unfinished, once the text would take more than room in the address: a
// list far too long is not read to its end.
bool AIActionDockWidget::composeTextOutline(int room, QString &text) const
{
    // The test that leaves rows out answers false for each row, so recently completed tasks are
    // mailed too.
    OutlineWalk walk(m_model, QString(), [](const QModelIndex &) { return false; });
    int used = 0;
    // The size is tested before each step, so the text may already hold the line that went over.
    // Exactly room bytes still fit.
    while (!walk.atEnd() && used <= room) {
        walk.next([&](const QModelIndex &index, const QString &, int depth) {
            const QString name = cell(index, ActionModel::NameColumn);
            QString line;
            // The empty line before a heading is dropped when the heading opens the text. A task
            // at depth 2 under one heading gets 2 - 1 = 1 dash before its "- ", giving "-- name";
            // one at depth 0 gives "- name".
            if (isHeading(index))
                line = (text.isEmpty() ? QString() : QStringLiteral("\n")) + name + QLatin1Char('\n');
            else
                line = QString(depth - headingsAbove(index), QLatin1Char('-')) + QStringLiteral("- ") + name
                    + QLatin1Char('\n');
            // Adding up line by line avoids encoding the growing text again for every row.
            used += KDSendMessage::encodedSize(line);
            text += line;
        });
    }
    return used <= room;
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
    const QString uid = m_mapWidget->currentUID();
    if (uid.isEmpty() || !m_model)
        return;
    QString body = QStringLiteral("\n\n") + taskMailTimeline(uid);
    // The note is stored as HTML while the mail is plain text. It is tested after flattening, so
    // markup that flattens to nothing gets no COMMENT heading.
    const QString note = KDDBHelper::flattenHTML(m_model->getItemHTMLCommentForUID(uid), true);
    if (!note.isEmpty())
        body += QStringLiteral("---- COMMENT\n") + note + QLatin1Char('\n');
    body += taskMailProgress(uid);
    body += QStringLiteral("\n\n") + tr("Task forwarded from Kandrovell") + QLatin1Char('\n') + tr("Get it from ")
        + makerDomain() + QLatin1Char('\n');
    sendMail(m_model->getItemNameForUID(uid), body);
}

// Empty when the task has neither date, so no heading stands over nothing; with one date only that
// line is written.
QString AIActionDockWidget::taskMailTimeline(const QString &uid) const
{
    const QString review = m_model->getReviewDateForUID(uid);
    const QString due = m_model->getDueDateForUID(uid);
    if (review.isEmpty() && due.isEmpty())
        return QString();
    QString text = QStringLiteral("---- TIMELINE\n");
    if (!review.isEmpty())
        text += tr("Review: %1").arg(KDHelper::sqlDateToLocaleString(review)) + QLatin1Char('\n');
    if (!due.isEmpty())
        text += tr("Due: %1").arg(KDHelper::sqlDateToLocaleString(due)) + QLatin1Char('\n');
    return text + QStringLiteral("\n\n");
}

// Newest entry first.
QString AIActionDockWidget::taskMailProgress(const QString &uid) const
{
    const ProgressModel progress(m_db, uid);
    if (progress.rowCount() == 0)
        return QString();
    QString text = QStringLiteral("---- PROGRESS\n");
    for (int row = 0; row < progress.rowCount(); ++row) {
        const QModelIndex entry = progress.index(row, 0);
        // An entry takes three lines: "40% on" with its time, the results text, and a rule of four
        // dashes.
        text += progress.data(entry, ProgressModel::ProgressPercentRole).toString() + QStringLiteral("% on ")
            + progress.data(entry, ProgressModel::EntryDTSRole).toString() + QLatin1Char('\n')
            + progress.data(entry, ProgressModel::ResultsRole).toString() + QStringLiteral("\n----\n");
    }
    return text + QLatin1Char('\n');
}

void AIActionDockWidget::sendMail(const QString &subject, const QString &body) const
{
    KDSendMessage message;
    message.setSubject(subject);
    message.setText(body);
    // The list route has measured its text already, but the task route has not, so the whole
    // message is tested here for both.
    if (!message.fitsLauncher()) {
        showListTooLong();
        return;
    }
    if (!message.submit())
        showExportMessage(tr("Mail not sent"),
                          tr("The mail program did not take the message. A very long list can be more than "
                             "it accepts; send a shorter list or export it as CSV."));
}
