#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/progressmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "data/values/kdhelper.h"
#include "views/map/nodelookupcache.h"

#include <QQuickItem>

// The values of one task model row in a node or in the task inspector:
// one property contract for both.

namespace {
const int kTodayDayIndex = 700;

QString column(const QModelIndex &index, int col)
{
    return index.isValid() ? index.sibling(index.row(), col).data().toString() : QString();
}

QString notePreview(const QString &note)
{
    return KDDBHelper::flattenHTML(note, true).trimmed();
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

void AIActionMapWidget::loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                         bool loadInspector)
{
    if (!node)
        return;
    if (loadInspector)
        setOnItem(node, "itemIsLoading", true);
    setOnItem(node, "itemModelIndex", QVariant::fromValue(index));
    if (nodetype == QLatin1String("I")) {
        loadHeaderValues(node, index);
    } else if (nodetype.isEmpty()) {
        ActionModel *model = activeModel();
        NodeLookupCache single(model);
        loadTaskValues(node, index, loadInspector, *lookupsFor(model, single));
    }
    if (loadInspector) {
        invokeOnItem(node, "initUIFromValues");
        setOnItem(node, "itemIsLoading", false);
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
    const int loadflag = _model->currentLoadflag();
    QString type;
    if (recentlyCompleted)
        type = QStringLiteral("I");
    else if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID)
        type = QStringLiteral("P");
    else if (loadflag == ActionModel::LoadByContextUID)
        type = QStringLiteral("C");
    const bool context = type == QLatin1String("C");

    QString title;
    QString category;
    QString flag;
    int status = 0;
    int runstatus = 0;
    if (recentlyCompleted) {
        title = column(index, ActionModel::NameColumn);
    } else if (context) {
        title = _model->getContextNameForContextUID(projectUID);
        category = QString::number(_model->getContextTypeForContextUID(projectUID));
        flag = _model->getContextFlaggedForContextUID(projectUID);
    } else {
        title = _model->getProjectNameForProjectUID(projectUID, false);
        category = _model->getProjectCategoryForProjectUID(projectUID);
        flag = _model->getProjectFlaggedForProjectUID(projectUID);
        status = _model->getProjectStatusForProjectUID(projectUID);
        runstatus = _model->getProjectRunstatusForProjectUID(projectUID);
    }
    const QString icon = recentlyCompleted
        ? QString()
        : KDHelper::qrcIconPathForLibraryItem(projectUID, type, category, flag, 0, _nodeUIStyle != 1);

    setOnItem(node, "itemProjectUID", projectUID);
    setOnItem(node, "itemType", type);
    setOnItem(node, "itemIconPathSelected", icon);
    setOnItem(node, "itemNotePreview", notePreview(_model->getProjectCommentForProjectUID(projectUID)));
    setOnItem(node, "itemStartDTS",
              KDHelper::sqlDateToLocalDateTimeString(_model->getProjectStartDTSForProjectUID(projectUID)));
    setOnItem(node, "itemEndDTS",
              KDHelper::sqlDateToLocalDateTimeString(_model->getProjectEndDTSForProjectUID(projectUID)));
    setOnItem(node, "itemInformOnProgress", _model->getProjectShareAccessLevelForProjectUID(projectUID));
    invokeOnItem(node, "setTitle", {title});
    invokeOnItem(node, "setStatus", {status});
    invokeOnItem(node, "setRunstatus", {runstatus});
}

void AIActionMapWidget::loadTaskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector,
                                       NodeLookupCache &lookups)
{
    const QString uid = column(index, ActionModel::UIDColumn);
    const QString projectUID = column(index, ActionModel::ProjectUIDColumn);
    const QString note = column(index, ActionModel::CommentColumn);
    const QString duration = column(index, ActionModel::DurationColumn);
    const QString laneUID = column(index, ActionModel::KanbanUIDColumn);

    setOnItem(node, "itemIsReadOnly", lookups.projectIsReadOnly(projectUID));
    setOnItem(node, "itemUID", uid);
    setOnItem(node, "itemCurrentListUID", _currentProjectUID);
    setOnItem(node, "itemTitle", column(index, ActionModel::NameColumn));
    setOnItem(node, "itemCompleted", !column(index, ActionModel::CompletedDateColumn).isEmpty());
    setOnItem(node, "itemDeleted", column(index, ActionModel::DeletedFlagColumn).toInt() == 1);
    setOnItem(node, "itemSuperUID", column(index, ActionModel::SuperUIDColumn));
    setOnItem(node, "itemProjectUID", projectUID);
    setOnItem(node, "itemProjectName", lookups.projectName(projectUID));
    setOnItem(node, "itemType", column(index, ActionModel::TypeColumn));
    setOnItem(node, "itemKanbanUID", laneUID);
    setOnItem(node, "itemKanbanName", lookups.swimLaneName(laneUID));
    setOnItem(node, "itemFlag", column(index, ActionModel::FlaggedColumn).toInt());
    setOnItem(node, "itemPriority", column(index, ActionModel::PriorityColumn).toInt());
    setOnItem(node, "itemAIDType", column(index, ActionModel::TaskTypeColumn).toInt());
    setOnItem(node, "itemAttachmentCount", lookups.attachmentCount(uid));
    setOnItem(node, "itemHasNote", !note.isEmpty());
    setOnItem(node, "itemNotePreview", notePreview(note));
    setOnItem(node, "itemNote", note);
    setOnItem(node, "itemBackgroundColor", column(index, ActionModel::ConsultedColumn).toInt());
    setOnItem(node, "itemProgress", column(index, ActionModel::ProgressPercentColumn).toInt());
    setOnItem(node, "itemDuration", KDHelper::readableDurationString(duration, true));
    setOnItem(node, "itemDurationInMinutes", duration.toInt());
    setOnItem(node, "itemInformOnProgress", column(index, ActionModel::InformOnProgressColumn));
    setOnItem(node, "itemHasChildren", lookups.hasOpenSubtasks(uid));
    setOnItem(node, "itemProjectType", lookups.projectCategory(projectUID).toInt());
    loadTaskDates(node, index);
    setOnItem(node, "itemCreatedDTS", KDHelper::sqlDateToLocaleString(lookups.createdDTS(uid)));
    // Not built yet: the kanban thumbnail. A build makes a node's pills
    // where it places the node.
    if (loadInspector)
        loadInspectorExtras(node, index);
    else if (!m_buildLookups)
        reloadContextsForNode(node, QStringLiteral("contextPillRect"), QStringLiteral("ALL"));
}

// Each stored date is read into local time once and shown in its forms.
void AIActionMapWidget::loadTaskDates(QQuickItem *node, const QModelIndex &index)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime reviewAt = KDHelper::sqlStringToDateTime(column(index, ActionModel::ReviewDateColumn));
    const bool hasReview = reviewAt.isValid();
    const QString reviewText = KDHelper::localeDateTimeString(reviewAt);
    setOnItem(node, "itemReviewDTS", reviewText);
    setOnItem(node, "itemReviewSQLDTS", KDHelper::localDateTimeString(reviewAt));
    setOnItem(node, "itemReviewDayIndex",
              hasReview ? kTodayDayIndex + int(QDate::currentDate().daysTo(reviewAt.date())) : kTodayDayIndex);
    setOnItem(node, "itemReviewHourIndex", hasReview ? reviewAt.time().hour() : 14);
    setOnItem(node, "itemReviewMinuteIndex", hasReview ? reviewAt.time().minute() : 7);
    setOnItem(node, "itemReviewDTSIsOverdue", KDHelper::openRunningLateState(reviewAt, now));
    setOnItem(node, "itemReviewYear", hasReview ? reviewAt.date().year() : 2016);
    setOnItem(node, "itemReviewMonth", hasReview ? reviewAt.date().month() : 1);
    setOnItem(node, "itemReviewDay", hasReview ? reviewAt.date().day() : 1);
    setOnItem(node, "itemReviewHour", hasReview ? reviewAt.time().hour() : 9);
    setOnItem(node, "itemReviewMinutes", hasReview ? reviewAt.time().minute() : 0);

    // Start and due dates: months counted from 0, as the date pickers do.
    const struct
    {
        int column;
        const char *text, *stored, *year, *month, *day, *overdue;
    } spans[] = {
        {ActionModel::StartDateColumn, "itemStartDTS", "itemStartSQLDTS", "itemStartYear", "itemStartMonth",
         "itemStartDay", "itemStartDTSIsOverdue"},
        {ActionModel::EndDateColumn, "itemEndDTS", "itemEndSQLDTS", "itemEndYear", "itemEndMonth", "itemEndDay",
         "itemEndDTSIsOverdue"},
    };
    for (const auto &span : spans) {
        const QString stored = column(index, span.column);
        const QDateTime local = KDHelper::sqlStringToDateTime(stored);
        const QDate date = local.date();
        setOnItem(node, span.text, KDHelper::localeDateTimeString(local, false, true));
        setOnItem(node, span.stored, stored);
        setOnItem(node, span.year, date.isValid() ? date.year() : 0);
        setOnItem(node, span.month, date.isValid() ? date.month() - 1 : 0);
        setOnItem(node, span.day, date.isValid() ? date.day() : 0);
        setOnItem(node, span.overdue, KDHelper::openRunningLateState(local, now));
    }

    const QString pattern = column(index, ActionModel::RepeatColumn);
    const QString repeatSuperUID = column(index, ActionModel::RepeatSuperUIDColumn);
    QString repeatText;
    if (!pattern.isEmpty())
        repeatText = KDHelper::readableRepeatPattern(pattern);
    else if (!repeatSuperUID.isEmpty())
        repeatText = reviewText;
    setOnItem(node, "itemRepeatPattern", pattern);
    setOnItem(node, "itemRepeatReviewDTS", repeatText);
    setOnItem(node, "itemRepeatReviewIcon",
              repeatIcon(pattern, column(index, ActionModel::RepeatDateColumn), repeatSuperUID));
    setOnItem(node, "itemCompletedDTS",
              KDHelper::sqlDateToLocaleString(column(index, ActionModel::CompletedDateColumn)));
}

void AIActionMapWidget::loadInspectorExtras(QQuickItem *node, const QModelIndex &index)
{
    const int level = column(index, ActionModel::ProtectionLevelColumn).toInt();
    setOnItem(node, "protectionLevel", level);
    setOnItem(node, "protectionLevelHR",
              QStringLiteral("L%1: %2").arg(level).arg(KDHelper::displayNameForProtectionLevel(level)));
    auto *progress = new ProgressModel(KDDBHelper::masterDatabase(), column(index, ActionModel::UIDColumn), node);
    setOnItem(node, "progressHistoryModel", QVariant::fromValue<QObject *>(progress));
    reloadInspectorPills(node, column(index, ActionModel::UIDColumn));
}
