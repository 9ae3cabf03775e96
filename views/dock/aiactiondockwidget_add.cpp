/*
 * Creates tasks and then tells the rest of the window about them. The new-task command picks one
 * of four routes by the shown list and the view style. Quick add, shared items and links fill
 * their own requests. Most routes hand a request struct to TaskAdds over the current model, while
 * a few call the model's append methods directly. The uid that comes back drives the follow-up:
 * the row is looked up, selected and perhaps opened for editing, and signals let other views
 * recount. Since a reload can replace the model, rows are looked up by uid after the write and not
 * kept across it.
 */
#include "views/dock/aiactiondockwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskadds.h"
#include "data/values/kdhelper.h"
#include "views/dock/addlinkform.h"

#include <QSettings>
#include <QUrl>

// Adding tasks: the new-task command and its shortcuts, quick add, items
// shared by the system and the add links of the URL scheme. A new task and
// its first values are one call of the task adds, which write them in one
// transaction with their change-log rows.

namespace {

using namespace SpecialLists;

const QString kQuickAddTemplate = QStringLiteral("QUICK ADD TEMP");
// These values serve both as the addAtLevel argument and as the stored
// displayTaskListAddTaskBehaviour setting, so renumbering them would change what saved settings
// mean.
const int kAddAsChild = 0;
const int kAddAsSibling = 1;
const int kAddAtSectionTop = 2;

bool isPerspective(const QString &uid)
{
    // The literal has exactly eight characters, matching the length cut here. An empty or shorter
    // uid simply compares unequal.
    return uid.leftRef(8) == QLatin1String("INTERNAL");
}

QString uidOf(const QModelIndex &row)
{
    // The index may point at any column; the sibling call moves to the uid column of the same row.
    // An invalid index gives an empty string.
    return row.isValid() ? row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString() : QString();
}
}

// --- the date and duration of the view ---

QDateTime AIActionDockWidget::dropDateForCurrentView() const
{
    // Callers use an invalid date as the sign that no date applies, so the picker must not be
    // asked while another list is shown.
    if (m_lastSelectionUID != InternalReviewNextSteps)
        return QDateTime();
    return m_mapWidget->getDefaultDateTimeForDayPickerSelection();
}

QString AIActionDockWidget::dropDurationForCurrentView() const
{
    if (m_lastSelectionUID != InternalReviewDuration)
        return QString();
    return m_mapWidget->getDurationStringForDurationPickerSelection();
}

// --- the new-task command ---

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    // This route selects, announces and returns by itself; falling through to the code below would
    // announce the task a second time. The Kanban test comes before the project test, so a project
    // shown as lanes adds into a lane and ignores addAtLevel.
    if (m_lastSelectionUID == InternalReviewNextSteps)
        return addInDatePerspective(aidType, autoEdit);
    QString uid;
    if (m_mapWidget->mapStyle() == ViewStyle::Kanban)
        uid = addInKanbanLane(aidType);
    else if (showsProjectForAdding())
        uid = addAtLevelInProject(aidType, addAtLevel);
    else
        uid = addWithPerspectivePreset(aidType);
    announceNewTask(uid);
    updateAndSelect(uid, autoEdit);
    return uid;
}

// Filed in the Inbox, reviewed at 09:00 on the last day of the chosen
// period; its title editor opens when the caller asked for it.
QString AIActionDockWidget::addInDatePerspective(int aidType, bool autoEdit)
{
    TaskAdds::Beside request;
    request.anchor = m_model->index(0, 0, QModelIndex());
    request.aidType = aidType;
    request.fields = {{QStringLiteral("review_dt"), dropDateForCurrentView()},
                      {QStringLiteral("aiprojects_uid"), GlobalInbox}};
    const QString uid = TaskAdds(m_model).addBeside(request).uid();
    const QModelIndex row = m_model->indexForUID(uid);
    updateAndSelect(row, autoEdit);
    // The uid is read back from the row, so it is empty when the new task has no row in the model.
    emit itemCountInListChanged(uidOf(row), QString());
    emit deactivateFirstRun();
    return uid;
}

QString AIActionDockWidget::addInKanbanLane(int aidType)
{
    const QString current = m_mapWidget->currentUID();
    TaskAdds::Beside request;
    request.anchor = currentIndex();
    request.aidType = aidType;
    // The new card goes to the lane of the current one; without a current card the lane stays
    // empty.
    request.lane = current.isEmpty() ? QString() : m_model->getSwimLaneUIDForTaskUID(current);
    return TaskAdds(m_model).addBeside(request).uid();
}

// A project list (the Inbox too) with a current task.
bool AIActionDockWidget::showsProjectForAdding() const
{
    const QString &list = m_lastSelectionUID;
    // The completed and deleted lists are excluded by uid, whatever kind they were loaded with.
    // When this is false, addNewItem falls back to the perspective presets.
    return currentIndex().isValid() && (m_loadflag == ListKind::Project || m_loadflag == ListKind::SharedProject)
        && list.size() > 8 && !isPerspective(list) && list != GlobalCompleted && list != GlobalDeleted;
}

QString AIActionDockWidget::addAtLevelInProject(int aidType, int addAtLevel)
{
    // A negative level means the stored choice, and a missing setting means child. With -1 and a
    // stored 1 the task becomes a sibling; addTopLevelAndEdit passes 2, so the setting is not
    // read.
    int behaviour = addAtLevel;
    if (behaviour < 0) {
        const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        behaviour = settings.value(QStringLiteral("displayTaskListAddTaskBehaviour"), kAddAsChild).toInt();
    }
    const QModelIndex current = currentIndex();
    switch (behaviour) {
    case kAddAsChild:
        return m_model->appendRowAsChild(1, current, aidType, QString(), QString(), QString(), QString(), true);
    case kAddAsSibling:
        return m_model->appendRowAsSibling(-1, current, aidType, QString(), QString(), QString(), QString(), true);
    case kAddAtSectionTop:
        // Using the section header as the anchor makes the task a sibling of the header, not of
        // the current task.
        return m_model->appendRowAsSibling(-1, m_model->sectionHeaderForIndex(current), aidType, QString(),
                                           QString(), QString(), QString(), true);
    default:
        // A level outside 0 to 2, such as a stored 3, adds nothing and gives an empty uid.
        return QString();
    }
}

// Context lists add in the current task's section; the perspectives give
// the new task what they show.
QString AIActionDockWidget::addWithPerspectivePreset(int aidType)
{
    TaskAdds::Beside request;
    request.anchor = m_loadflag == ListKind::Context ? m_model->sectionHeaderForIndex(currentIndex()) : QModelIndex();
    request.aidType = aidType;
    const KDHelper::ListPreset preset = KDHelper::markingPresetForList(m_lastSelectionUID);
    const QString duration = dropDurationForCurrentView();
    // At most one field is preset: the list's marking wins, and the duration is used only when
    // there is none.
    if (!preset.field.isEmpty())
        request.fields = {{preset.field, preset.value}};
    else if (!duration.isEmpty())
        request.fields = {{QStringLiteral("duration"), duration}};
    return TaskAdds(m_model).addBeside(request).uid();
}

// The library recounts the task's project and every context it carries.
void AIActionDockWidget::announceNewTask(const QString &uid)
{
    emit itemCountInListChanged(uid, m_model->getProjectUIDForUID(uid));
    emit deactivateFirstRun();
    for (const QString &context : m_model->getContextUIDListForItemUID(uid, QStringLiteral("ALL")))
        emit itemCountForContextUIDChanged(context);
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    // Editing in the list is turned off here so that the title opens in the inspector alone, and
    // only when a task was made.
    const QString uid = addNewItem(-1, -1, false);
    if (!uid.isEmpty() && autoEditInInspector)
        m_mapWidget->editInspectorTitle();
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    // The level counts only on the project route; the date, Kanban and preset routes place the
    // task their own way.
    addNewItem(-1, kAddAtSectionTop, true);
}

void AIActionDockWidget::addNewSubitem()
{
    const QModelIndex current = currentIndex();
    // Goes straight to the model, so neither the stored level nor the view style matters, and the
    // new row is not selected.
    m_model->appendRowAsChild(1, current, 0, QString(), QString(), QString(), QString(), true);
    emit itemCountInListChanged(QString(), QString());
}

// --- quick add ---

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                                            const QString &review_dts, const QString &start_dts,
                                            const QString &end_dts)
{
    // The duration needs both the requested and the shown list to be the duration perspective,
    // because the helper checks the shown one. A quick add aimed there while a project is shown
    // gets no duration.
    const QString duration = projectuid == InternalReviewDuration ? dropDurationForCurrentView() : QString();
    TaskAdds::Filing filing;
    // A perspective is a view and cannot hold tasks, so its tasks are filed in the Inbox.
    filing.project = isPerspective(projectuid) ? GlobalInbox : projectuid;
    TaskAdds::FiledTask task;
    task.name = title;
    task.review = review_dts;
    task.start = start_dts;
    task.end = end_dts;
    task.comment = comment;
    filing.tasks = {task};
    filing.templateUID = kQuickAddTemplate;
    if (!duration.isEmpty())
        filing.fields = {{QStringLiteral("duration"), duration}};
    const TaskAdds::Outcome outcome = TaskAdds(m_model).file(filing);
    // The reload may swap in another model; the contexts and the uid used afterwards come from the
    // outcome, which does not depend on it.
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), GlobalInbox);
    emit deactivateFirstRun();
    for (const QString &context : outcome.contexts)
        emit itemCountForContextUIDChanged(context);
    return outcome.uid();
}

// One task per non-empty line, all written in one transaction.
void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &text)
{
    if (text.isEmpty())
        return;
    TaskAdds::Filing filing;
    filing.project = isPerspective(projectuid) ? GlobalInbox : projectuid;
    // The text "a", an empty line and "b" gives two tasks.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        TaskAdds::FiledTask task;
        task.name = line;
        filing.tasks << task;
    }
    const QDateTime review = projectuid == InternalReviewNextSteps ? dropDateForCurrentView() : QDateTime();
    const QString duration = projectuid == InternalReviewDuration ? dropDurationForCurrentView() : QString();
    const KDHelper::ListPreset preset = KDHelper::markingPresetForList(projectuid);
    // The uid names one list, so date and duration never compete. The marking preset is reached
    // only when neither applies.
    if (review.isValid())
        filing.review = review;
    else if (!duration.isEmpty())
        filing.fields = {{QStringLiteral("duration"), duration}};
    else if (!preset.field.isEmpty())
        filing.fields = {{preset.field, preset.value}};
    TaskAdds(m_model).file(filing);
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), GlobalInbox);
    emit deactivateFirstRun();
}

// --- items shared by the system ---

QString AIActionDockWidget::addItemByOSService(const QString &title, const QString &note, const QString &targetUID,
                                               int option, bool parseNoteAsFilepath)
{
    Q_UNUSED(option)
    if (KDHelper::isProjectReadOnly(m_model, true, targetUID))
        return QString();
    // This comparison decides how the task is added and also whether the view is reloaded and the
    // new row selected below.
    const bool shown = targetUID == m_lastSelectionUID;
    TaskAdds::Beside request;
    request.name = title;
    request.project = targetUID;
    request.shown = shown;
    // Through the shown row when the list shows the task, so the view follows.
    if (!parseNoteAsFilepath)
        request.note = note;
    // A note that is really a path is left out of the request; the attachment follows separately
    // because it needs the uid of the written task.
    const QString uid = TaskAdds(m_model).addBeside(request).uid();
    // The task stays when its file cannot be attached.
    if (!uid.isEmpty() && parseNoteAsFilepath)
        attachSharedFile(note, uid);
    if (!shown) {
        emit itemCountInListChanged(QString(), GlobalInbox);
        return uid;
    }
    // The reload comes before the lookup, so the selected index belongs to the refreshed view.
    m_mapWidget->reload(true);
    const QModelIndex row = m_model->indexForUID(uid);
    m_mapWidget->selectIndex(row);
    emit itemSelectionChanged(row, true, false);
    emit itemCountInListChanged(QString(), targetUID);
    return uid;
}

// The system hands over a path; the model reads files addressed as URLs.
// A failure shows the model's reason and clears it.
void AIActionDockWidget::attachSharedFile(const QString &path, const QString &uid)
{
    const QString link = path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
        ? path
        : QUrl::fromLocalFile(path).toString();
    // Cleared first, so that a text found after a failure comes from this attempt and not from an
    // earlier one.
    m_model->setLastErrorText(QString());
    if (m_model->addAttachmentToUID(link, uid))
        return;
    if (m_model->lastErrorText().isEmpty())
        m_model->setLastErrorText(tr("The file could not be attached: %1").arg(path));
    KDHelper::showAndClearModelError(m_model, tr("Error adding attachment"));
}

// --- links of the URL scheme and other addresses ---

void AIActionDockWidget::addNewItem(const QUrl &url, const QString &title)
{
    const AddLinkForm form = AddLinkForm::parse(url);
    switch (form.kind) {
    case AddLinkForm::AddForm:
        // A form that makes no task ends here without any signal.
        if (form.makesATask())
            addFromLinkForm(form);
        return;
    case AddLinkForm::IgnoredLink:
        return;
    case AddLinkForm::OtherLink:
        addTaskWithLink(url, title);
        return;
    }
}

// The task always goes to the Inbox.
void AIActionDockWidget::addFromLinkForm(const AddLinkForm &form)
{
    TaskAdds::Beside request = form.task();
    // With the Inbox shown, the task is added at the current row and opened for editing. Otherwise
    // it is written as not shown, and the current list and selection are left alone.
    if (m_lastSelectionUID == GlobalInbox) {
        request.anchor = currentIndex();
        const QString uid = TaskAdds(m_model).addBeside(request).uid();
        const QModelIndex row = m_model->indexForUID(uid);
        if (row.isValid())
            updateAndSelect(row, true);
        emit itemCountInListChanged(QString(), QString());
        emit itemSelectionChanged(m_model->indexForUID(uid), true, false);
        return;
    }
    request.project = GlobalInbox;
    request.shown = false;
    TaskAdds(m_model).addBeside(request);
    emit itemCountInListChanged(QString(), GlobalInbox);
}

void AIActionDockWidget::addTaskWithLink(const QUrl &url, const QString &title)
{
    const QString text = url.toString();
    // Without a title the address doubles as the name; the address is passed on separately in both
    // cases.
    const QString name = title.isEmpty() ? text : title;
    const QString uid = m_model->appendRowAsSibling(-1, currentIndex(), -1, name, text, QString(), QString(), true);
    KDHelper::showAndClearModelError(m_model, tr("Error Processing Drop"));
    emit itemCountInListChanged(QString(), QString());
    emit itemSelectionChanged(m_model->indexForUID(uid), true, true);
}
