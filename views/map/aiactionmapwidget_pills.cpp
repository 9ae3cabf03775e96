#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

using namespace MapDocuments;

// The context and role pills of a task node, of the task inspector and of
// the project inspector: one pill item per assignment in a named container.

namespace {
enum AssignmentColumn { ContextUID, RoleType, Subject };

QQuickItem *visualDescendant(const QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = visualDescendant(child, name))
            return found;
    }
    return nullptr;
}

// The old pills have run their remove; they and the contexts they were
// made in go once the event loop runs, the contexts first: a chip freed in
// a live context runs its bindings on the parent and ids it loses. A
// context a kept pill was made in stays.
void retirePills(AIActionMapWidget *scene, QQuickItem *container, const QList<QQuickItem *> &pills)
{
    QList<QQmlContext *> kept;
    for (QQuickItem *pill : container->childItems()) {
        if (!pills.contains(pill))
            kept << QQmlEngine::contextForObject(pill);
    }
    QList<QQmlContext *> contexts;
    for (QQuickItem *pill : pills) {
        scene->invokeOnItem(pill, ItemContextPill::kRemove);
        QQmlContext *context = QQmlEngine::contextForObject(pill);
        if (context && context->parent() == container && !contexts.contains(context) && !kept.contains(context))
            contexts << context;
    }
    for (QQmlContext *context : qAsConst(contexts))
        context->deleteLater();
    for (QQuickItem *pill : pills)
        pill->deleteLater();
}
}

int AIActionMapWidget::reloadContextsForNode(QQuickItem *item, const QString &uid, const QString &containerName,
                                             const QString &roleFilter, bool forTask, bool editable)
{
    return fillContextPills(item, uid, containerName, roleFilter, forTask, editable, false);
}

int AIActionMapWidget::fillContextPills(QQuickItem *item, const QString &uid, const QString &containerName,
                                        const QString &roleFilter, bool forTask, bool editable, bool reusePills)
{
    QQuickItem *container = item ? visualDescendant(item, containerName) : nullptr;
    if (!container || !_engine)
        return 0;
    const QList<QQuickItem *> held = container->childItems();
    if (!reusePills || !_model)
        retirePills(this, container, held);
    if (!_model)
        return 0;
    QList<QStringList> assignments;
    if (!forTask)
        assignments = _model->getContextRACIUIDListForProjectUID(uid, roleFilter);
    else if (m_buildLookups && m_buildLookups->model() == _model && roleFilter == QLatin1String("ALL"))
        assignments = m_buildLookups->contextAssignments(uid);
    else
        assignments = _model->getContextRACIUIDListForItemUID(uid, roleFilter);
    if (!reusePills)
        return placeContextPills(container, uid, assignments, forTask, editable);
    // A pill retired before and not freed yet is hidden: it goes as it is.
    QList<QQuickItem *> reusable;
    QList<QQuickItem *> extra;
    for (QQuickItem *pill : held) {
        if (pill->isVisible())
            (reusable.size() < assignments.size() ? reusable : extra) << pill;
    }
    retirePills(this, container, extra);
    return placeContextPills(container, uid, assignments, forTask, editable, reusable);
}

int AIActionMapWidget::placeContextPills(QQuickItem *container, const QString &uid,
                                         const QList<QStringList> &assignments, bool forTask, bool editable,
                                         const QList<QQuickItem *> &reusable)
{
    for (int i = 0; i < reusable.size(); ++i)
        loadPillValues(reusable.at(i), assignments.at(i), uid, forTask, editable);
    QQmlComponent *component = m_items.componentFor(_contextPillQML);
    // Most tasks have no pills: no context for them.
    if (!component || !component->isReady() || assignments.size() <= reusable.size())
        return reusable.size();
    auto *context = new QQmlContext(_engine->rootContext(), container);
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler));
    int count = reusable.size();
    for (const QStringList &assignment : assignments.mid(reusable.size())) {
        // Placed and filled before completion: the pill's bindings, its
        // size from the container's among them, run once.
        QObject *object = component->beginCreate(context);
        auto *pill = qobject_cast<QQuickItem *>(object);
        if (!pill) {
            if (object)
                component->completeCreate();
            delete object;
            continue;
        }
        SceneItems::placeInContainer(pill, container);
        loadPillValues(pill, assignment, uid, forTask, editable);
        component->completeCreate();
        ++count;
    }
    return count;
}

void AIActionMapWidget::loadPillValues(QQuickItem *pill, const QStringList &assignment, const QString &uid,
                                       bool forTask, bool editable)
{
    pill->setObjectName(assignment.value(ContextUID));
    loadOnItem(pill, ItemContextPill::kPillUID, assignment.value(ContextUID));
    loadOnItem(pill, ItemContextPill::kPillType, assignment.value(RoleType));
    loadOnItem(pill, ItemContextPill::kPillSubject, assignment.value(Subject));
    loadOnItem(pill, ItemContextPill::kDisplayForItemUID, forTask);
    loadOnItem(pill, ItemContextPill::kItemUID, uid);
    loadOnItem(pill, ItemContextPill::kPillActionEdit, editable);
}

// The builders' call for a node of the shown list's task. A row whose
// strip is hidden (by its preview lines or its header face, both loaded
// only when the row is made or reused) gets no pills.
void AIActionMapWidget::reloadContextsForNode(QQuickItem *node, const QString &pillArea, const QString &roleFilter,
                                              bool reusePills)
{
    if (!node)
        return;
    if (!node->property(TaskNode::kPillStripShown).toBool()) {
        if (QQuickItem *container = visualDescendant(node, pillArea))
            retirePills(this, container, container->childItems());
        loadOnItem(node, TaskItem::kContextPillCount, 0);
        return;
    }
    const QString uid = node->property(TaskItem::kItemUID).toString();
    loadOnItem(node, TaskItem::kContextPillCount,
               fillContextPills(node, uid, pillArea, roleFilter, true, false, reusePills));
}

// The task inspector's rows of contexts and of each role.
void AIActionMapWidget::reloadInspectorPills(QQuickItem *inspector, const QString &itemUID)
{
    static const struct
    {
        DocumentObject container;
        const char *filter;
        const char *count;
    } rows[] = {
        {InspectorContextsRow::kContextPills, "", TaskItem::kContextPillCount},
        {InspectorPeopleRow::kResponsiblePills, "R", MapExtInspector::kRaciRPillCount},
        {InspectorPeopleRow::kAccountablePills, "A", MapExtInspector::kRaciAPillCount},
        {InspectorPeopleRow::kConsultedPills, "C", MapExtInspector::kRaciCPillCount},
        {InspectorPeopleRow::kInformedPills, "I", MapExtInspector::kRaciIPillCount},
    };
    // One read for the five rows: each row takes the links of its role, in
    // the read's order.
    const QList<QStringList> links
        = _model ? _model->getContextRACIUIDListForItemUID(itemUID, QStringLiteral("ALL")) : QList<QStringList>();
    for (const auto &row : rows) {
        QQuickItem *container = inspector ? visualDescendant(inspector, row.container) : nullptr;
        int count = 0;
        if (container && _engine) {
            retirePills(this, container, container->childItems());
            QList<QStringList> ofRole;
            for (const QStringList &link : links) {
                if (link.value(RoleType) == QLatin1String(row.filter))
                    ofRole << link;
            }
            count = placeContextPills(container, itemUID, ofRole, true, true);
        }
        setOnItem(inspector, row.count, count);
    }
}
