#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/progressmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QQuickItem>

using namespace MapDocuments;

// The values of one task model row in a node or in the task inspector:
// one property contract for both.

namespace {
const int kTodayDayIndex = 700;

QString column(const QModelIndex &index, int col)
{
    return index.isValid() ? index.sibling(index.row(), col).data().toString() : QString();
}

// 1 to 3 repeat pattern with a repeat date, repeat pattern only, instance
// of a repeating task; 0 otherwise.
int repeatIcon(const QString &pattern, const QString &repeatDate, const QString &repeatSuperUID)
{
    if (!pattern.isEmpty())
        return repeatDate.isEmpty() ? 2 : 3;
    return repeatSuperUID.isEmpty() ? 0 : 1;
}
}

NodeLookupCache *AIActionMapWidget::lookupsFor(ActionModel *model, NodeLookupCache &fallback) const
{
    if (m_buildLookups && m_buildLookups->model() == model)
        return m_buildLookups;
    return &fallback;
}

QString AIActionMapWidget::notePreviewOf(const QString &note)
{
    return KDDBHelper::flattenHTML(note, true).trimmed();
}

void AIActionMapWidget::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                         bool loadInspector)
{
    if (!node)
        return;
    if (loadInspector)
        setOnItem(node, MapExtInspector::kItemIsLoading, true);
    // The inspector outlives list switches: it holds its row as a persistent
    // index, which a freed model leaves invalid.
    setOnItem(node, TaskItem::kItemModelIndex,
              loadInspector ? QVariant::fromValue(QPersistentModelIndex(index)) : QVariant::fromValue(index));
    if (nodetype == QLatin1String("I")) {
        loadHeaderValues(node, index);
    } else if (nodetype.isEmpty()) {
        ActionModel *model = activeModel();
        NodeLookupCache single(model);
        loadTaskValues(node, index, loadInspector, *lookupsFor(model, single));
    }
    if (loadInspector) {
        invokeOnItem(node, MapExtInspector::kInitUIFromValues);
        setOnItem(node, MapExtInspector::kItemIsLoading, false);
    }
}

// The root of a list or a section header of it.
void AIActionMapWidget::loadHeaderValues(QQuickItem *node, const QModelIndex &index)
{
    if (!_model)
        return;
    const QString projectUID = index.isValid() ? column(index, ActionModel::ProjectUIDColumn)
                                               : _model->currentProjectUID();
    const bool recentlyCompleted = column(index, ActionModel::UIDColumn) == SpecialLists::InternalRecentlyCompleted;
    const ListKind loadflag = _model->currentLoadflag();
    QString type;
    if (recentlyCompleted)
        type = QStringLiteral("I");
    else if (loadflag == ListKind::Project || loadflag == ListKind::SharedProject)
        type = QStringLiteral("P");
    else if (loadflag == ListKind::Context)
        type = QStringLiteral("C");
    const bool context = type == QLatin1String("C");

    QString title;
    QString category;
    QString flag;
    int status = 0;
    int runstatus = 0;
    // The root's name is the one the top bar has just read for the build.
    const bool named = !index.isValid() && m_topBarReads.isFor(projectUID, loadflag);
    if (recentlyCompleted) {
        title = column(index, ActionModel::NameColumn);
    } else if (context) {
        title = named ? m_topBarReads.title : _model->getContextNameForContextUID(projectUID);
        category = QString::number(_model->getContextTypeForContextUID(projectUID));
        flag = _model->getContextFlaggedForContextUID(projectUID);
    } else {
        title = named ? m_topBarReads.title : _model->getProjectNameForProjectUID(projectUID, false);
        category = _model->getProjectCategoryForProjectUID(projectUID);
        flag = _model->getProjectFlaggedForProjectUID(projectUID);
        status = _model->getProjectStatusForProjectUID(projectUID);
        runstatus = _model->getProjectRunstatusForProjectUID(projectUID);
    }
    const QString icon = recentlyCompleted
        ? QString()
        : KDHelper::qrcIconPathForLibraryItem(projectUID, type, category, flag, 0, _nodeUIStyle != 1);

    loadOnItem(node, TaskItem::kItemProjectUID, projectUID);
    loadOnItem(node, TaskItem::kItemType, type);
    loadOnItem(node, TaskNode::kItemIconPathSelected, icon);
    loadOnItem(node, TaskItem::kItemNotePreview, notePreviewOf(_model->getProjectCommentForProjectUID(projectUID)));
    loadOnItem(node, TaskItem::kItemStartDTS,
               KDHelper::sqlDateToLocalDateTimeString(_model->getProjectStartDTSForProjectUID(projectUID)));
    loadOnItem(node, TaskItem::kItemEndDTS,
               KDHelper::sqlDateToLocalDateTimeString(_model->getProjectEndDTSForProjectUID(projectUID)));
    loadOnItem(node, TaskItem::kItemInformOnProgress, _model->getProjectShareAccessLevelForProjectUID(projectUID));
    invokeOnItem(node, TaskNode::kSetTitle, {title});
    invokeOnItem(node, TaskNode::kSetStatus, {status});
    invokeOnItem(node, TaskNode::kSetRunstatus, {runstatus});
}

void AIActionMapWidget::loadTaskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector,
                                       NodeLookupCache &lookups)
{
    const QString uid = column(index, ActionModel::UIDColumn);
    const QString projectUID = column(index, ActionModel::ProjectUIDColumn);
    const QString note = column(index, ActionModel::CommentColumn);
    const QString duration = column(index, ActionModel::DurationColumn);
    const QString laneUID = column(index, ActionModel::KanbanUIDColumn);

    loadOnItem(node, TaskItem::kItemIsReadOnly, lookups.projectIsReadOnly(projectUID));
    loadOnItem(node, TaskItem::kItemUID, uid);
    loadOnItem(node, TaskItem::kItemCurrentListUID, _currentProjectUID);
    loadOnItem(node, TaskItem::kItemTitle, column(index, ActionModel::NameColumn));
    loadOnItem(node, TaskItem::kItemCompleted, !column(index, ActionModel::CompletedDateColumn).isEmpty());
    loadOnItem(node, TaskItem::kItemDeleted, column(index, ActionModel::DeletedFlagColumn).toInt() == 1);
    loadOnItem(node, TaskItem::kItemSuperUID, column(index, ActionModel::SuperUIDColumn));
    loadOnItem(node, TaskItem::kItemProjectUID, projectUID);
    loadOnItem(node, TaskItem::kItemProjectName, lookups.projectName(projectUID));
    loadOnItem(node, TaskItem::kItemType, column(index, ActionModel::TypeColumn));
    loadOnItem(node, TaskItem::kItemKanbanUID, laneUID);
    loadOnItem(node, TaskItem::kItemKanbanName, lookups.swimLaneName(laneUID));
    loadOnItem(node, TaskItem::kItemFlag, column(index, ActionModel::FlaggedColumn).toInt());
    loadOnItem(node, TaskItem::kItemPriority, column(index, ActionModel::PriorityColumn).toInt());
    loadOnItem(node, TaskItem::kItemAIDType, column(index, ActionModel::TaskTypeColumn).toInt());
    loadOnItem(node, TaskItem::kItemAttachmentCount, lookups.attachmentCount(uid));
    loadOnItem(node, TaskItem::kItemHasNote, !note.isEmpty());
    loadOnItem(node, TaskItem::kItemNotePreview, notePreviewOf(note));
    loadOnItem(node, TaskItem::kItemNote, note);
    loadOnItem(node, TaskItem::kItemBackgroundColor, column(index, ActionModel::ConsultedColumn).toInt());
    loadOnItem(node, TaskItem::kItemProgress, column(index, ActionModel::ProgressPercentColumn).toInt());
    loadOnItem(node, TaskItem::kItemDuration, KDHelper::readableDurationString(duration, true));
    loadOnItem(node, TaskItem::kItemDurationInMinutes, duration.toInt());
    loadOnItem(node, TaskItem::kItemInformOnProgress, column(index, ActionModel::InformOnProgressColumn));
    loadOnItem(node, TaskItem::kItemHasChildren, lookups.hasOpenSubtasks(uid));
    loadOnItem(node, TaskItem::kItemProjectType, lookups.projectCategory(projectUID).toInt());
    loadTaskDates(node, index);
    loadOnItem(node, TaskItem::kItemCreatedDTS, KDHelper::sqlDateToLocaleString(lookups.createdDTS(uid)));
    if (loadInspector) {
        loadInspectorExtras(node, index);
        return;
    }
    // The completion chip's day, in the stored form.
    loadOnItem(node, TaskNode::kItemCompletedSQLDTS, column(index, ActionModel::CompletedDateColumn));
    // A build makes a node's pills and card thumbnail where it places the
    // node.
    if (!m_buildLookups) {
        reloadContextsForNode(node, TaskNode::kContextPills, QStringLiteral("ALL"));
        if (_mapStyle == ViewStyle::Kanban)
            loadThumbnailForTaskUIDInNode(node, uid);
    }
}

// Each stored date is read into local time once and shown in its forms.
void AIActionMapWidget::loadTaskDates(QQuickItem *node, const QModelIndex &index)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime reviewAt = KDHelper::sqlStringToDateTime(column(index, ActionModel::ReviewDateColumn));
    const bool hasReview = reviewAt.isValid();
    const QString reviewText = KDHelper::localeDateTimeString(reviewAt);
    loadOnItem(node, TaskItem::kItemReviewDTS, reviewText);
    loadOnItem(node, TaskItem::kItemReviewSQLDTS, KDHelper::localDateTimeString(reviewAt));
    loadOnItem(node, TaskItem::kItemReviewDayIndex,
               hasReview ? kTodayDayIndex + int(QDate::currentDate().daysTo(reviewAt.date())) : kTodayDayIndex);
    loadOnItem(node, TaskItem::kItemReviewHourIndex, hasReview ? reviewAt.time().hour() : 14);
    loadOnItem(node, TaskItem::kItemReviewMinuteIndex, hasReview ? reviewAt.time().minute() : 7);
    loadOnItem(node, TaskItem::kItemReviewDTSIsOverdue, KDHelper::openRunningLateState(reviewAt, now));
    loadOnItem(node, TaskItem::kItemReviewYear, hasReview ? reviewAt.date().year() : 2016);
    loadOnItem(node, TaskItem::kItemReviewMonth, hasReview ? reviewAt.date().month() : 1);
    loadOnItem(node, TaskItem::kItemReviewDay, hasReview ? reviewAt.date().day() : 1);
    loadOnItem(node, TaskItem::kItemReviewHour, hasReview ? reviewAt.time().hour() : 9);
    loadOnItem(node, TaskItem::kItemReviewMinutes, hasReview ? reviewAt.time().minute() : 0);

    // Start and due dates: months counted from 0, as the date pickers do.
    const struct
    {
        int column;
        const char *text, *stored, *year, *month, *day, *overdue;
    } spans[] = {
        {ActionModel::StartDateColumn, TaskItem::kItemStartDTS, TaskItem::kItemStartSQLDTS, TaskItem::kItemStartYear,
         TaskItem::kItemStartMonth, TaskItem::kItemStartDay, TaskItem::kItemStartDTSIsOverdue},
        {ActionModel::EndDateColumn, TaskItem::kItemEndDTS, TaskItem::kItemEndSQLDTS, TaskItem::kItemEndYear,
         TaskItem::kItemEndMonth, TaskItem::kItemEndDay, TaskItem::kItemEndDTSIsOverdue},
    };
    for (const auto &span : spans) {
        const QString stored = column(index, span.column);
        const QDateTime local = KDHelper::sqlStringToDateTime(stored);
        const QDate date = local.date();
        loadOnItem(node, span.text, KDHelper::localeDateTimeString(local, false, true));
        loadOnItem(node, span.stored, stored);
        loadOnItem(node, span.year, date.isValid() ? date.year() : 0);
        loadOnItem(node, span.month, date.isValid() ? date.month() - 1 : 0);
        loadOnItem(node, span.day, date.isValid() ? date.day() : 0);
        loadOnItem(node, span.overdue, KDHelper::openRunningLateState(local, now));
    }

    const QString pattern = column(index, ActionModel::RepeatColumn);
    const QString repeatSuperUID = column(index, ActionModel::RepeatSuperUIDColumn);
    QString repeatText;
    if (!pattern.isEmpty())
        repeatText = KDHelper::readableRepeatPattern(pattern);
    else if (!repeatSuperUID.isEmpty())
        repeatText = reviewText;
    loadOnItem(node, TaskItem::kItemRepeatPattern, pattern);
    loadOnItem(node, TaskItem::kItemRepeatReviewDTS, repeatText);
    loadOnItem(node, TaskItem::kItemRepeatReviewIcon,
               repeatIcon(pattern, column(index, ActionModel::RepeatDateColumn), repeatSuperUID));
    loadOnItem(node, TaskItem::kItemCompletedDTS,
               KDHelper::sqlDateToLocaleString(column(index, ActionModel::CompletedDateColumn)));
}

void AIActionMapWidget::loadInspectorExtras(QQuickItem *node, const QModelIndex &index)
{
    const int level = column(index, ActionModel::ProtectionLevelColumn).toInt();
    loadOnItem(node, MapExtInspector::kProtectionLevel, level);
    loadOnItem(node, MapExtInspector::kProtectionLevelHR,
               QStringLiteral("L%1: %2").arg(level).arg(KDHelper::displayNameForProtectionLevel(level)));
    // The history of the task shown before goes once the new one is set.
    for (ProgressModel *shown : node->findChildren<ProgressModel *>(QString(), Qt::FindDirectChildrenOnly))
        shown->deleteLater();
    auto *progress = new ProgressModel(KDDBHelper::masterDatabase(), column(index, ActionModel::UIDColumn), node);
    setOnItem(node, MapExtInspector::kProgressHistoryModel, QVariant::fromValue<QObject *>(progress));
    reloadInspectorPills(node, column(index, ActionModel::UIDColumn));
}
