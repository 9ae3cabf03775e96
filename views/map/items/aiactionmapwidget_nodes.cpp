#include "views/map/aiactionmapwidget.h"

#include "data/pickers/kdcalendarmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/documenttrace.h"
#include "views/kdgraphicslineitem.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace MapDocuments;

// The node, connector line and calendar preview items of the scene.

namespace {
bool startsWithBuiltInList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// The node's trace-only handlers, connected while the documents' trace is
// on rather than declared in the document for every node.
void connectTraceHandlers(QQuickItem *node)
{
    if (DocumentTrace::isOn() && node->metaObject()->indexOfMethod("traceWidthChange()") >= 0)
        QObject::connect(node, SIGNAL(widthChanged()), node, SLOT(traceWidthChange()));
}
}

// What a node's document finds in its context.
QVariantMap AIActionMapWidget::nodeContextProperties(QQuickItem *container)
{
    return {
        {QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler)},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(_sceneRoot ? _sceneRoot->window() : nullptr)},
        {QStringLiteral("qtInputDisplayDateSetting"), m_displayDateSetting},
        {QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(container)},
    };
}

QQuickItem *AIActionMapWidget::createMapNode(const QModelIndex &index, const QString &uid,
                                             const QString &projectUID, const QString &type,
                                             const QString &title, int x, int y)
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    QQmlComponent *component = m_items.componentFor(_nodeQML);
    QObject *object = m_items.beginInContext(component, nodeContextProperties(container));
    auto *node = qobject_cast<QQuickItem *>(object);
    if (!node) {
        if (object)
            component->completeCreate();
        delete object;
        return nullptr;
    }
    loadNodeValues(node, container, index, uid, type);
    // The task's values and the list's styles are in: the row's bindings
    // run now, once. Its functions are called once it is complete.
    component->completeCreate();
    connectTraceHandlers(node);
    layOutNode(node, type, projectUID, title, x, y);
    return node;
}

// A list's node let go shows another task of the same list: its values are
// written again over those of its last task, and it is laid out anew.
void AIActionMapWidget::reuseMapNode(QQuickItem *node, const QModelIndex &index, const QString &uid,
                                     const QString &projectUID, const QString &title, int x, int y)
{
    if (node->property(TaskNode::kIsSelected).toBool())
        invokeOnItem(node, TaskNode::kDeselect);
    loadNodeValues(node, itemWithName(MapContainer::kObject), index, uid, QString());
    layOutNode(node, QString(), projectUID, title, x, y);
}

void AIActionMapWidget::loadNodeValues(QQuickItem *node, QQuickItem *container, const QModelIndex &index,
                                       const QString &uid, const QString &type)
{
    const auto *model = qobject_cast<const ActionModel *>(index.model());
    node->setObjectName(uid);
    loadOnItem(node, TaskItem::kItemUID, uid);
    loadOnItem(node, TaskNode::kIsFlatModel, model && model->isFlatModel());
    SceneItems::placeInContainer(node, container);
    loadOnItem(node, TaskNode::kPixelScaleFactor, m_pixelScaleFactor * _scaleFactor);
    loadOnItem(node, TaskNode::kNumberOfPreviewLines, _numberOfPreviewLines);
    loadValuesInNode(node, type, index, false);
    loadOnItem(node, TaskNode::kCurrentProjectType, int(model ? model->currentLoadflag() : ListKind::Project));
    loadOnItem(node, TaskNode::kMapStyle, int(_mapStyle));
    loadOnItem(node, TaskNode::kNodeStyle, _nodeUIStyle);
    loadOnItem(node, TaskNode::kColorMarkerStyle, _colorMarkerStyle);
    loadOnItem(node, TaskNode::kTextColorStyle, _textColorStyle);
}

void AIActionMapWidget::layOutNode(QQuickItem *node, const QString &type, const QString &projectUID,
                                   const QString &title, int x, int y)
{
    // The diagram node binds its scale to the scene's, and that binding has
    // just run over the zoomed scale written above.
    loadOnItem(node, TaskNode::kPixelScaleFactor, m_pixelScaleFactor * _scaleFactor);
    invokeOnItem(node, TaskNode::kUpdateNodeLayout);
    if (_mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS)
        invokeOnItem(node, TaskNode::kSetCollapsedIndicatorStyle, {1});
    invokeOnItem(node, TaskNode::kSetTitle, {title});
    applyNodeEditModes(node, type, projectUID);
    NodeLookupCache single(_model);
    loadOnItem(node, TaskItem::kItemIsReadOnly, lookupsFor(_model, single)->projectIsReadOnly(projectUID));
    node->setX(x);
    node->setY(y);
    _itemHeight = int(node->height());
    _itemWidth = int(node->width());
}

// Read-only lists take no edits, drags or drops; built-in lists keep their
// headers' names; finished and removed tasks accept no drops.
void AIActionMapWidget::applyNodeEditModes(QQuickItem *node, const QString &type, const QString &projectUID)
{
    if (_readOnly) {
        invokeOnItem(node, TaskNode::kDisableEditMode);
        invokeOnItem(node, TaskNode::kDisableDragMode);
        invokeOnItem(node, TaskNode::kDisableDropMode);
        return;
    }
    if (!type.isEmpty() && startsWithBuiltInList(projectUID))
        invokeOnItem(node, TaskNode::kDisableEditMode);
    if (type.isEmpty() && _currentProjectUID.startsWith(QLatin1String("GLOBAL"))
        && _currentProjectUID != QLatin1String("GLOBAL INBOX"))
        invokeOnItem(node, TaskNode::kDisableDropMode);
}

KDGraphicsLineItem *AIActionMapWidget::createMapConnection(int startX, int startY, int endX, int endY, int lineStyle)
{
    auto *line = m_items.makeItem<KDGraphicsLineItem>(_connectionQML);
    if (!line)
        return nullptr;
    SceneItems::placeInContainer(line, itemWithName(MapContainer::kObject));
    line->setX(startX);
    line->setY(startY);
    // The build's scale, read once for all its lines.
    line->setLineWidth(float(m_pixelScaleFactor));
    line->setSize(QSizeF(endX - startX, endY - startY));
    line->setLineStyle(lineStyle);
    return line;
}

QQuickItem *AIActionMapWidget::createOSCalendarPreview(const QDateTime &start, const QDateTime &end)
{
    auto *calendar = new KDCalendarModel(start, end);
    calendar->setEventStore(nullptr);
    const QVariantMap contextProperties = {
        {QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler)},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("calendarSelectionModel"), QVariant::fromValue<QObject *>(calendar)},
    };
    QObject *object = m_items.createInContext(m_items.componentFor(_calendarPreviewQML), contextProperties);
    auto *preview = qobject_cast<QQuickItem *>(object);
    if (!preview) {
        delete object;
        delete calendar;
        return nullptr;
    }
    // The calendar goes with the preview.
    calendar->setParent(preview);
    SceneItems::placeInContainer(preview, itemWithName(MapContainer::kObject));
    setOnItem(MapContainer::kObject, MapContainer::kDocumentPixelScaleFactor, m_pixelScaleFactor * _scaleFactor);
    return preview;
}

void AIActionMapWidget::beginBuildLookups()
{
    endBuildLookups();
    m_buildLookups = new NodeLookupCache(_model);
}

void AIActionMapWidget::endBuildLookups()
{
    delete m_buildLookups;
    m_buildLookups = nullptr;
}
