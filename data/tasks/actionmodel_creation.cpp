// New tasks: children and siblings of the open list's rows, copies of a
// task, tasks filed straight into a project, projects made from a task, and
// the context links and attachments a new task takes along.

#include "data/tasks/actionmodel.h"

#include "data/db/kddbhelper.h"
#include "data/db/namelimit.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/untitledtasks.h"
#include "data/db/sqltransaction.h"

#include <QSqlQuery>

using namespace SpecialLists;

namespace {

const QString kItems = QStringLiteral("aiitems");
const QString kProjects = QStringLiteral("aiprojects");
const QString kAttachments = QStringLiteral("aiattachments");
const QString kInsert = QStringLiteral("INSERT");

// The pointer is the TreeItem that indexOfNode() stored through createIndex(). An invalid index
// carries a null pointer, so callers test isValid() first.
TreeItem *nodeOf(const QModelIndex &index)
{
    return static_cast<TreeItem *>(index.internalPointer());
}

bool isSectionLike(const QString &kind)
{
    // InternalGroupingHeader is left out here; isGroupMarker() adds it where a marker must not be
    // taken for a task's uid.
    return kind == InternalSectionHeader || kind == InternalRepeatingTasks || kind == InternalRecentlyCompleted;
}

// Group rows hold a marker where a task holds its uid; no task is their child.
bool isGroupMarker(const QString &uid)
{
    return isSectionLike(uid) || uid == InternalGroupingHeader;
}

// New rows go above the sections and groups of their level.
int firstSectionLikeRow(const TreeItem *node)
{
    // With two tasks followed by a section the result is 2, so the new task lands between them and
    // the section. Without any section it is childCount(), which insertNode() treats as an append;
    // an empty node gives 0.
    for (int row = 0; row < node->childCount(); ++row) {
        if (isSectionLike(node->child(row)->data(ActionModel::UIDColumn).toString()))
            return row;
    }
    return node->childCount();
}

QString nowStored()
{
    return KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
}

// A null QString would be bound as SQL NULL. This turns it into an empty but non-null text for
// columns and cells that should hold ''.
QString textOf(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// A project default is one character; anything else counts as 0.
int projectDefault(const QString &text)
{
    // "3" gives 3, while "" and "12" fail the length test and give 0. A single non-digit such as
    // "x" passes it, but toInt() then yields 0 as well.
    return text.size() == 1 ? text.toInt() : 0;
}

// Nodes hold their numbers as text; an empty or non-numeric cell counts as 0.
int numberOf(const TreeItem *node, int column)
{
    return node->data(column).toString().toInt();
}

} // namespace

// The values of a new child or sibling row.
struct ActionModel::NewTask
{
    QString uid;
    QString project;
    QString name;
    // Empty for a task at the top level. While the placement is worked out it can briefly hold a
    // group marker, which has to be cleared before the insert.
    QString superUID;
    int taskType = 0;
    int priority = 0;
    int protection = 0;
    int flag = 0;
    QString url;
    // Comes from projectMarker() and is stored in informonprogress; empty when there is none.
    QString marker;
    QString review;

    // Looks everything up by the project field, so project must have its final value before this
    // call. An aidType of 0 or more replaces the project's default task type; a negative one
    // leaves the default in force. Priority and protection always follow the project.
    void takeProjectDefaults(const ActionModel &model, int aidType)
    {
        taskType = aidType >= 0 ? aidType : projectDefault(model.getDefaultTaskTypeForProjectUID(project));
        priority = projectDefault(model.getDefaultTaskPriorityForProjectUID(project));
        protection = projectDefault(model.getDefaultTaskProtectionLevelForProjectUID(project));
        flag = 0;
    }
};

// Where a new node goes; no parent means no node, position -1 appends.
struct ActionModel::Placement
{
    TreeItem *parent = nullptr;
    int position = -1;
};

// --- children and siblings ---

QString ActionModel::appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag,
                                      const QString &url, const QString &nextReview, const QString &addToProject,
                                      bool addToCurrentView)
{
    Q_UNUSED(row)
    if (refusesAttachment(url))
        return QString();
    NewTask task;
    task.name = tag;
    task.url = url;
    task.review = nextReview;
    Placement at;
    bool parentCompleted = false;
    // The parent index decides place, supertask and project only when the task is to show in the
    // open list. Otherwise the placement keeps its null parent, superUID stays empty, and the
    // project comes from addToProject or the fallback.
    if (addToCurrentView && parent.isValid()) {
        const TreeItem *node = nodeOf(parent);
        at.parent = nodeOf(parent);
        task.superUID = node->data(UIDColumn).toString();
        task.project = node->data(ProjectUIDColumn).toString();
        // Grouping, Repeat Templates and Recently Completed rows hold a text here too.
        parentCompleted = !node->data(CompletedDateColumn).toString().isEmpty()
            && task.superUID != InternalSectionHeader;
    } else if (addToCurrentView) {
        at.parent = m_rootItem;
        task.project = m_selectedProjectUID;
    }
    // An explicit addToProject wins over the parent's or the list's project. The fallback is asked
    // only when neither gave one, and it may itself return an empty string for a list that shows a
    // real project.
    if (!addToProject.isEmpty())
        task.project = addToProject;
    else if (task.project.isEmpty())
        task.project = listFallbackProject();
    task.marker = projectMarker(task.project);
    // A section header is a parent in the tree only. Clearing superUID stores the task at the top
    // level, while its node still appears inside the section, above any section nested there.
    if (task.superUID == InternalSectionHeader) {
        task.superUID.clear();
        at.position = firstSectionLikeRow(at.parent);
    }
    // A completed task takes no new subtasks: the task goes to the list's top level.
    if (parentCompleted) {
        // Parent, position, supertask and project are replaced together, so the stored row and the
        // visible node agree. With superUID empty, the inherited context links further down are
        // skipped too.
        at.parent = m_rootItem;
        at.position = firstSectionLikeRow(m_rootItem);
        task.superUID.clear();
        task.project = m_selectedProjectUID;
    }
    // Runs after every branch that can set the project, since a list's selected uid may name a
    // perspective or a context. It has to precede the lookup of the defaults behaviour, which is
    // keyed by the final project.
    task.project = fileableProject(task.project);

    // With 2 the new task takes the project's defaults, with 1 it copies the values of the parent
    // row, and with any other value type, priority, protection and flag stay 0. For example, under
    // a parent of priority 3 the new task gets 3 with behaviour 1 and 0 with behaviour 0. The
    // aidType argument counts only with behaviour 2.
    const int behaviour = getProjectDefaultsBehaviourForProjectUID(task.project);
    if (behaviour == 2) {
        task.takeProjectDefaults(*this, aidType);
    } else if (behaviour == 1 && parent.isValid()) {
        const TreeItem *source = nodeOf(parent);
        task.taskType = numberOf(source, TaskTypeColumn);
        task.priority = numberOf(source, PriorityColumn);
        task.protection = numberOf(source, ProtectionLevelColumn);
        task.flag = numberOf(source, FlaggedColumn);
    }

    task.uid = KDHelper::createUID(QString());
    // The row is stored before anything else happens: the node must not show a task that the
    // database refused, and the context links and the attachment refer to the uid of an existing
    // task.
    if (insertNewTask(task)) {
        if (addToCurrentView)
            addNewTaskNode(at, task);
        // The links come from the same source as the values: from the project with behaviour 2,
        // from the supertask with behaviour 1. A task without a supertask inherits none.
        if (behaviour == 2)
            transferDefaultContextsToItemUID(task.project, task.uid);
        else if (behaviour == 1 && !task.superUID.isEmpty())
            transferInheritedContextsToItemUID(task.superUID, task.uid);
        if (!url.isEmpty())
            addAttachmentToUID(url, task.uid);
    }
    if (addToCurrentView)
        emit layoutChanged();
    _isFlatModelCheck();
    return task.uid;
}

// Adds a task beside the row at index, or inside it when that row is a section header. Unlike
// appendRowAsChild(), it takes the project's defaults whatever the project's defaults behaviour
// says, and it links the context of an open context list.
QString ActionModel::appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType, const QString &tag,
                                        const QString &url, const QString &nextReview, const QString &addToProject,
                                        bool addToCurrentView)
{
    // Tested before a uid is made or a row written, so a refused attachment leaves nothing behind
    // and the caller gets an empty string.
    if (refusesAttachment(url))
        return QString();
    NewTask task;
    task.name = tag;
    task.url = url;
    task.review = nextReview;
    Placement at;
    if (addToCurrentView) {
        if (index.isValid()) {
            TreeItem *node = nodeOf(index);
            task.project = node->data(ProjectUIDColumn).toString();
            // A section header stands for its contents: the new node becomes its child, and
            // superUID stays empty because a section is no task.
            if (node->data(UIDColumn).toString() == InternalSectionHeader) {
                at.parent = node;
            } else {
                TreeItem *above = node->parentItem();
                at.parent = above ? above : m_rootItem;
                // The root has no uid to link to, so a sibling of a top-level row stays without a
                // supertask. Any other parent's uid is taken for now; if it turns out to be a
                // group marker it is cleared below.
                if (above && above != m_rootItem)
                    task.superUID = above->data(UIDColumn).toString();
            }
        } else {
            // Without a reference row the task goes to the root. The fallback is asked first, so
            // lists that are not projects file into GlobalInbox; only when it returns nothing is
            // the selected uid a project to use.
            at.parent = m_rootItem;
            task.project = listFallbackProject();
            if (task.project.isEmpty())
                task.project = m_selectedProjectUID;
        }
        // insertBeforeRow counts within at.parent, and a negative value means above the first
        // section. A value past the end is not caught here; insertNode() turns it into an append.
        at.position = insertBeforeRow >= 0 ? insertBeforeRow : firstSectionLikeRow(at.parent);
    }
    if (!addToProject.isEmpty())
        task.project = addToProject;
    else if (task.project.isEmpty())
        task.project = listFallbackProject();
    // The project must be settled before the two lookups that depend on it, the marker here and
    // the defaults below.
    task.project = fileableProject(task.project);
    task.marker = projectMarker(task.project);
    // A parent that is a section or grouping row left its marker text in superUID. Stored as
    // super_uid it would link the task to a supertask that does not exist.
    if (isGroupMarker(task.superUID))
        task.superUID.clear();
    task.takeProjectDefaults(*this, aidType);

    // A task added in a context list carries that context, or its section's.
    QString listContext;
    if (m_loadflag == ListKind::Context) {
        const QModelIndex section = sectionHeaderForIndex(index);
        // In a context list the section rows carry a context uid in the project column. A task
        // added under such a section gets that context; one outside any section gets the context
        // the list was opened for.
        listContext = section.isValid() ? nodeOf(section)->data(ProjectUIDColumn).toString() : m_selectedProjectUID;
    }

    task.uid = KDHelper::createUID(QString());
    if (insertNewTask(task)) {
        if (addToCurrentView)
            addNewTaskNode(at, task);
        if (!listContext.isEmpty())
            addContextToItemUID(listContext, task.uid, QStringLiteral(""));
        transferDefaultContextsToItemUID(task.project, task.uid);
        // A failed attach leaves its reason in the last error text.
        if (!url.isEmpty())
            addAttachmentToUID(url, task.uid);
    }
    if (addToCurrentView)
        emit layoutChanged();
    _isFlatModelCheck();
    return task.uid;
}

// Tells where a task goes when nothing else names a project. Lists that are not projects and
// internal perspectives give GlobalInbox. An empty result means that the open list is itself a
// project, and the caller decides what to use.
QString ActionModel::listFallbackProject() const
{
    if (m_loadflag != ListKind::Project && m_loadflag != ListKind::SharedProject)
        return GlobalInbox;
    // The prefix is eight characters long, so the size test asks for something after it: a uid
    // that is exactly "INTERNAL" does not count as a perspective here.
    if (m_selectedProjectUID.size() > 8 && m_selectedProjectUID.startsWith(QLatin1String("INTERNAL")))
        return GlobalInbox;
    return QString();
}

// Guards the aiprojects_uid column: what comes back is empty, a GLOBAL uid or the uid of a project
// found in aiprojects.
QString ActionModel::fileableProject(const QString &project) const
{
    // Empty and GLOBAL uids pass unchanged and without a database lookup, so a caller may still
    // get an empty project back.
    if (project.isEmpty() || project.startsWith(QLatin1String("GLOBAL")))
        return project;
    // Perspectives, group markers and the contexts of a context list name no project.
    if (project.startsWith(QLatin1String("INTERNAL")) || readField(kProjects, QStringLiteral("uid"), project).isNull())
        return GlobalInbox;
    return project;
}

// Writes one aiitems row from the finished NewTask and reports whether it was stored. It touches
// neither the tree nor the context links, which the callers add after success.
bool ActionModel::insertNewTask(const NewTask &task)
{
    // Columns and values are matched by position, so a field must be added to both lists at the
    // same place. Optional fields are appended to both at the end, as review_dt is.
    QStringList columns = {QStringLiteral("uid"),       QStringLiteral("aiprojects_uid"),   QStringLiteral("name"),
                           QStringLiteral("super_uid"), QStringLiteral("task_type"),        QStringLiteral("priority"),
                           QStringLiteral("protectionlevel"), QStringLiteral("flagged"),   QStringLiteral("url"),
                           QStringLiteral("informonprogress"), QStringLiteral("created_dt")};
    QVariantList values = {task.uid,      task.project,  task.name,       textOrNull(task.superUID),
                           task.taskType, task.priority, task.protection, task.flag,
                           textOf(task.url), textOrNull(task.marker), nowStored()};
    if (!task.review.isEmpty()) {
        columns << QStringLiteral("review_dt");
        values << task.review;
    }
    if (!insertTaskRow(columns, values, task.uid))
        return false;
    // Only tasks stored without a name are reported to UntitledTasks. The callback may run after
    // this method has returned, so it captures its own copy of the uid rather than the task
    // reference.
    if (task.name.isEmpty()) {
        const QString uid = task.uid;
        SqlTransaction::afterCommit(m_db, [uid] { UntitledTasks::instance()->added(uid); });
    }
    return true;
}

// Until the row is reloaded the node shows only what the insert knew.
void ActionModel::addNewTaskNode(const Placement &at, const NewTask &task)
{
    // Each cell starts as an empty, non-null text, so columns not set below read as blank. The
    // supertask is not among the values: the node's place in the tree expresses it.
    RowValues values(ColumnCount, QStringLiteral(""));
    // As the insert stores the name: on one line, a long one cut into the note.
    values[NameColumn] = NameLimit::cut(textOf(task.name));
    if (!NameLimit::fits(task.name))
        values[CommentColumn] = NameLimit::noteWith(QString(), false, task.name);
    values[UIDColumn] = task.uid;
    values[ProjectUIDColumn] = task.project;
    values[PriorityColumn] = QString::number(task.priority);
    values[FlaggedColumn] = QString::number(task.flag);
    values[TaskTypeColumn] = QString::number(task.taskType);
    values[ReviewDateColumn] = textOf(task.review);
    values[ProtectionLevelColumn] = QString::number(task.protection);
    insertNode(at, values);
}

// Common to new tasks and copies. A null parent means the root here, so callers that want no node
// must not call it.
void ActionModel::insertNode(const Placement &at, const RowValues &values)
{
    TreeItem *parent = at.parent ? at.parent : m_rootItem;
    const int count = parent->childCount();
    // Clamps the position to the valid range. With 5 children, position 2 stays 2, while -1 and 9
    // both become 5 and append.
    const int row = at.position < 0 || at.position > count ? count : at.position;
    // Qt requires this call before the tree changes and endInsertRows() after it. Otherwise
    // attached views and persistent indexes would lose track of the rows below the new one.
    beginInsertRows(indexOfNode(parent), row, row);
    parent->insertChild(row, new ActionItem(values, parent));
    endInsertRows();
}

QModelIndex ActionModel::indexOfNode(TreeItem *node) const
{
    // Item models represent the invisible root by an invalid index, so beginInsertRows() gets the
    // right parent for top-level rows.
    if (!node || node == m_rootItem)
        return QModelIndex();
    return createIndex(node->row(), 0, node);
}

// --- copies ---

QString ActionModel::appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID)
{
    Q_UNUSED(row)
    if (templateUID.isEmpty())
        return QString();
    QVariantList values = loadItemByUID(templateUID);
    // The values are addressed by column number below, so anything but one value per column ends
    // the copy before a row is written.
    if (values.size() != ColumnCount)
        return QString();
    Placement at;
    at.parent = m_rootItem;
    if (index.isValid()) {
        const TreeItem *node = nodeOf(index);
        at.parent = node->parentItem() ? node->parentItem() : m_rootItem;
        // The copy goes directly below the row at index, under the same parent. Without a valid
        // index the position stays -1 and the copy is appended to the root.
        at.position = node->row() + 1;
    }
    const QString uid = KDHelper::createUID(QString());
    // Replaced before the values are bound, so the stored row and the node both carry the new uid.
    // Every other column keeps the template's value, including its project and supertask.
    values[UIDColumn] = uid;
    QStringList columns;
    QVariantList bound;
    for (int column = 0; column < ColumnCount; ++column) {
        columns << getFieldNameForColumnIndex(column);
        bound << textOrNull(values.at(column));
    }
    // The creation time is set apart from the copied columns: the copy counts as created now, not
    // when the template was.
    columns << QStringLiteral("created_dt");
    bound << nowStored();
    QString result;
    if (insertTaskRow(columns, bound, uid)) {
        insertNode(at, values.toVector());
        // getContextUIDListForItemUID() is asked for one link type at a time, so each type needs
        // its own pass. The empty string stands for links without a type.
        for (const QString &letter : {QStringLiteral(""), QStringLiteral("R"), QStringLiteral("A"),
                                      QStringLiteral("C"), QStringLiteral("I")})
            transferTemplateContextsToItemUID(templateUID, uid, letter);
        transferTemplateAttachmentsToItemUID(templateUID, uid);
        result = uid;
    }
    if (index.isValid())
        emit layoutChanged();
    // Empty unless the row was inserted. Links and attachments are copied after that and do not
    // affect the result.
    return result;
}

// --- tasks filed into a collection ---

QString ActionModel::appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                           const QString &nextReview, const QString &startdts, const QString &enddts,
                                           const QString &comment, const QString &superuid)
{
    // Stores the task without touching the tree, so the open list does not show it through this
    // call. The collection uid is stored as given, and its defaults are used for type, priority
    // and protection.
    const QString uid = KDHelper::createUID(QString());
    QStringList columns = {QStringLiteral("uid"),       QStringLiteral("aiprojects_uid"),
                           QStringLiteral("name"),      QStringLiteral("url"),
                           QStringLiteral("task_type"), QStringLiteral("priority"),
                           QStringLiteral("protectionlevel"), QStringLiteral("created_dt")};
    QVariantList values = {uid,
                           textOf(collectionUID),
                           textOf(tag),
                           textOf(url),
                           projectDefault(getDefaultTaskTypeForProjectUID(collectionUID)),
                           projectDefault(getDefaultTaskPriorityForProjectUID(collectionUID)),
                           projectDefault(getDefaultTaskProtectionLevelForProjectUID(collectionUID)),
                           nowStored()};
    const QList<QPair<QString, QString>> optional = {{QStringLiteral("review_dt"), nextReview},
                                                     {QStringLiteral("start_dt"), startdts},
                                                     {QStringLiteral("end_dt"), enddts},
                                                     {QStringLiteral("comment"), comment},
                                                     {QStringLiteral("super_uid"), superuid}};
    // An empty optional value leaves its column out of the statement altogether, so the database's
    // own default applies instead of an empty text in a date or link column.
    for (const auto &field : optional) {
        if (field.second.isEmpty())
            continue;
        columns << field.first;
        values << field.second;
    }
    // Notes arrive as HTML.
    if (!comment.isEmpty()) {
        columns << QStringLiteral("delegatedto");
        values << 1;
    }
    if (insertTaskRow(columns, values, uid)) {
        if (!url.isEmpty())
            addURLAttachmentToUID(url, uid);
        transferDefaultContextsToItemUID(collectionUID, uid);
    }
    return uid;
}

// --- projects made from tasks ---

QString ActionModel::createProjectWithName(const QString &name)
{
    const QString uid = KDHelper::createUID(QString());
    insertProjectRecord(uid, name);
    return uid;
}

// Creates a project without a parent. The return value lets convertUIDToProject() stop before it
// moves or deletes anything.
bool ActionModel::insertProjectRecord(const QString &uid, const QString &name)
{
    const QStringList columns = {QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("super_uid")};
    return runWithChangeLog(
        insertStatement(kProjects, columns, {uid, textOf(name), KDDBHelper::parentLinkValue(QString())}), kInsert,
        kProjects, {uid});
}

// Turns a task into a project and its subtasks into tasks of that project. An empty result means
// no project was made. A project uid alone does not prove that the conversion finished, because a
// later step that fails returns it too, with the original task kept.
QString ActionModel::convertUIDToProject(const QString &uid)
{
    if (readField(kItems, QStringLiteral("uid"), uid).isNull())
        return QString();
    // The whole subtree is listed up front, while the super_uid links that define it are still
    // intact.
    const QStringList descendants = hasSubtasks(uid) ? getSubtasksUIDListForTaskUID(uid, QString()) : QStringList();
    const QString project = KDHelper::createUID(QString());
    // Without the project the subtasks would move nowhere and the task would be lost.
    if (!insertProjectRecord(project, getItemNameForUID(uid)))
        return QString();
    // Each later step needs the ones before: a failure keeps the task.
    if (!copyTaskValuesToProject(uid, project))
        return project;
    for (const QString &descendant : descendants) {
        if (!setProjectUIDForUID(descendant, project, false))
            return project;
    }
    // Only the direct subtasks lose their supertask. If A has the subtask B and B has C, both move
    // to the project, B becomes a top-level task there and C stays under B.
    if (!descendants.isEmpty() && !detachDirectSubtasks(uid))
        return project;
    // Comes last, when the values are copied and no subtask refers to the task any more.
    checkAndMarkAsDeleted(uid);
    return project;
}

bool ActionModel::copyTaskValuesToProject(const QString &taskuid, const QString &projectuid)
{
    SqlStatement select;
    select.add(QStringLiteral("select name, task_type, priority, protectionlevel, flagged, consulted, comment, "
                              "start_dt, end_dt from aiitems where uid=? order by id"),
               {taskuid});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, select))
        return false;
    QVariantList task;
    while (query.next()) {
        // Cleared for each row, so if several rows share the uid, the one with the highest id
        // supplies the values.
        task.clear();
        for (int column = 0; column < 9; ++column)
            task << query.value(column);
    }
    // No row to copy from counts as success; only a failed statement stops the conversion.
    if (task.isEmpty())
        return true;
    // Numbers and dates that the task lacks stay NULL: an empty text is no number.
    const QVariantList values = {textOf(task.at(0)),     textOrNull(task.at(1)), textOrNull(task.at(2)),
                                 textOrNull(task.at(3)), textOrNull(task.at(4)), textOf(task.at(5)),
                                 textOf(task.at(6)),     textOrNull(task.at(7)), textOrNull(task.at(8)),
                                 projectuid};
    // The placeholders follow the order of the select above, with the project uid last for the
    // where clause. The task's consulted value ends up in the project's viewsettings.
    SqlStatement update;
    update.add(QStringLiteral("update aiprojects set name=?, task_type=?, task_priority=?, task_protectionlevel=?, "
                              "flagged=?, viewsettings=?, comment=?, start_dt=?, end_dt=? where uid=?"),
               values);
    return runWithChangeLog(update, QStringLiteral("UPDATE"), kProjects, {projectuid});
}

bool ActionModel::detachDirectSubtasks(const QString &uid)
{
    SqlStatement select;
    select.add(QStringLiteral("select uid from aiitems where super_uid=? order by id"), {uid});
    QStringList children;
    if (!readColumn(select, children))
        return false;
    children.removeDuplicates();
    // A QVariant of type String without a value is null, so super_uid becomes NULL and not an
    // empty text.
    return writeFields(kItems, {{QStringLiteral("super_uid"), QVariant(QVariant::String)}}, children);
}

// --- ancestors ---

QStringList ActionModel::supertaskListForUID(const QString &uid) const
{
    // Nearest ancestor first: for C under B under A the result is B, A. A repeated uid ends the
    // walk, so looping links cannot hang it. If A and B are each other's parent, starting at A
    // gives B, A, which includes the starting task itself.
    QStringList ancestors;
    QString current = uid;
    for (;;) {
        const QString parent = getSuperUIDForUID(current);
        if (parent.isEmpty() || ancestors.contains(parent))
            return ancestors;
        ancestors << parent;
        current = parent;
    }
}

// --- context links and attachments of new tasks ---

void ActionModel::transferDefaultContextsToItemUID(const QString &projectuid, const QString &itemuid)
{
    SqlStatement links;
    // Links marked as deleted are skipped, and a missing flag counts as not deleted. A NULL type
    // becomes an empty one, and blanks around a type are removed.
    links.add(QStringLiteral("select contextuid, coalesce(trim(type), '') from aiprojectcontext "
                             "where projectuid=? and coalesce(deleted_flag, 0) = 0 order by id"),
              {projectuid});
    transferContextLinks(links, itemuid);
}

void ActionModel::transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid)
{
    SqlStatement links;
    // Same shape as the project query, but it reads the links of another task, so
    // transferContextLinks() can handle both.
    links.add(QStringLiteral("select contextuid, coalesce(trim(type), '') from aiitemcontext "
                             "where itemuid=? and coalesce(deleted_flag, 0) = 0 order by id"),
              {templatetaskuid});
    transferContextLinks(links, itemuid);
}

void ActionModel::transferContextLinks(const SqlStatement &links, const QString &itemuid)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, links))
        return;
    // All links are read and the query is finished before the first one is written, so no open
    // read cursor on the same connection gets in the way of the inserts.
    QList<QPair<QString, QString>> found;
    while (query.next())
        found.append({query.value(0).toString(), query.value(1).toString()});
    query.finish();
    // A failed link does not stop the others.
    for (const auto &link : qAsConst(found))
        addContextToItemUID(link.first, itemuid, link.second);
}

void ActionModel::transferTemplateContextsToItemUID(const QString &templateuid, const QString &itemuid,
                                                    const QString &type)
{
    for (const QString &context : getContextUIDListForItemUID(templateuid, type))
        addContextToItemUID(context, itemuid, type);
}

void ActionModel::transferTemplateAttachmentsToItemUID(const QString &templateUID, const QString &newuid)
{
    SqlStatement select;
    select.add(QStringLiteral("select link, rating, comment, att_type, attachment from aiattachments "
                              "where itemuid=? order by id"),
               {templateUID});
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, select))
        return;
    // Collected in full before the inserts begin, as with the context links.
    QList<QVariantList> rows;
    while (query.next())
        rows.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4)});
    query.finish();
    const QStringList columns = {QStringLiteral("uid"),     QStringLiteral("itemuid"),  QStringLiteral("link"),
                                 QStringLiteral("rating"),  QStringLiteral("comment"),  QStringLiteral("att_type"),
                                 QStringLiteral("attachment")};
    // The content is copied as stored; no file is read.
    for (const QVariantList &row : qAsConst(rows)) {
        // Each copy gets a uid of its own, then the new task's uid, then the five selected values.
        // The select must therefore list its columns in the same order as the insert does after
        // itemuid.
        const QString uid = KDHelper::createUID(QString());
        runWithChangeLog(insertStatement(kAttachments, columns, QVariantList{uid, newuid} + row), kInsert,
                         kAttachments, {uid});
    }
}
