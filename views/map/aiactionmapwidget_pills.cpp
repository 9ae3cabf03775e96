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
// a live context runs its bindings on the parent and ids it loses.
void retirePills(AIActionMapWidget *scene, QQuickItem *container)
{
    const QList<QQuickItem *> pills = container->childItems();
    QList<QQmlContext *> contexts;
    for (QQuickItem *pill : pills) {
        scene->invokeOnItem(pill, ItemContextPill::kRemove);
        QQmlContext *context = QQmlEngine::contextForObject(pill);
        if (context && context->parent() == container && !contexts.contains(context))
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
    QQuickItem *container = item ? visualDescendant(item, containerName) : nullptr;
    if (!container || !_engine)
        return 0;
    retirePills(this, container);
    if (!_model)
        return 0;
    QList<QStringList> assignments;
    if (!forTask)
        assignments = _model->getContextRACIUIDListForProjectUID(uid, roleFilter);
    else if (m_buildLookups && m_buildLookups->model() == _model && roleFilter == QLatin1String("ALL"))
        assignments = m_buildLookups->contextAssignments(uid);
    else
        assignments = _model->getContextRACIUIDListForItemUID(uid, roleFilter);
    return placeContextPills(container, uid, assignments, forTask, editable);
}

int AIActionMapWidget::placeContextPills(QQuickItem *container, const QString &uid,
                                         const QList<QStringList> &assignments, bool forTask, bool editable)
{
    QQmlComponent *component = m_items.componentFor(_contextPillQML);
    // Most tasks have no pills: no context for them.
    if (!component || !component->isReady() || assignments.isEmpty())
        return 0;
    auto *context = new QQmlContext(_engine->rootContext(), container);
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler));
    int count = 0;
    for (const QStringList &assignment : assignments) {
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
        pill->setObjectName(assignment.value(ContextUID));
        SceneItems::placeInContainer(pill, container);
        loadOnItem(pill, ItemContextPill::kPillUID, assignment.value(ContextUID));
        loadOnItem(pill, ItemContextPill::kPillType, assignment.value(RoleType));
        loadOnItem(pill, ItemContextPill::kPillSubject, assignment.value(Subject));
        loadOnItem(pill, ItemContextPill::kDisplayForItemUID, forTask);
        loadOnItem(pill, ItemContextPill::kItemUID, uid);
        loadOnItem(pill, ItemContextPill::kPillActionEdit, editable);
        component->completeCreate();
        ++count;
    }
    return count;
}

// The builders' call for a node of the shown list's task.
void AIActionMapWidget::reloadContextsForNode(QQuickItem *node, const QString &pillArea, const QString &roleFilter)
{
    if (!node)
        return;
    const QString uid = node->property(TaskItem::kItemUID).toString();
    loadOnItem(node, TaskItem::kContextPillCount, reloadContextsForNode(node, uid, pillArea, roleFilter, true, false));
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
            retirePills(this, container);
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
