#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QBuffer>
#include <QImage>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QUrl>

using namespace MapDocuments;

// A task's thumbnail: made from an attachment (a linked web page is
// rendered into a picture first) or from the attachment browser, and
// given to the nodes that show it. The old thumbnail goes only when a new
// one is stored.

namespace {
const int kTwinDelayMs = 1;
const int kWebViewSide = 512;

QByteArray pngOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (buffer.open(QIODevice::WriteOnly))
        picture.save(&buffer, "PNG");
    return bytes;
}

// Only web pages are rendered: a synced or imported link to a local file
// must not turn that file into a synced picture.
bool isWebPage(const QString &link)
{
    const QString scheme = QUrl(link).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
}

void AIActionMapWidget::setAttachmentAsThumbnailForCurrentTask(const QString &uid)
{
    _thumbnailAttachmentUID = uid;
    deferToTwin(kTwinDelayMs, &AIActionMapWidget::_setAttachmentAsThumbnailForCurrentTask);
}

void AIActionMapWidget::_setAttachmentAsThumbnailForCurrentTask()
{
    closeAllPickers();
    const QString task = currentUID();
    if (_thumbnailAttachmentUID.isEmpty() || task.isEmpty() || !_model)
        return;
    if (_model->getAttachmentTypeForAttachmentUID(_thumbnailAttachmentUID) == QLatin1String("URL")) {
        const QString link = _model->getAttachmentLinkForAttachmentUID(_thumbnailAttachmentUID);
        if (isWebPage(link) && startThumbnailWebView(task, link))
            attachmentsChangedForUID(task);
        return;
    }
    const QVariant stored = _model->getAttachmentForUID(_thumbnailAttachmentUID);
    if (!stored.isValid() || stored.isNull())
        return;
    _model->replaceThumbnailForUID(QByteArray::fromBase64(stored.toByteArray()), task);
    attachmentsChangedForUID(task);
}

// The invisible page view answers through the loader slot once per
// attempt, with or without a picture.
bool AIActionMapWidget::startThumbnailWebView(const QString &task, const QString &link)
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    if (!_engine || !container)
        return false;
    QQmlComponent component(_engine, QUrl(QLatin1String(AIAttachmentsWebView::kDocument)));
    auto *context = new QQmlContext(_engine->rootContext());
    QObject *created = component.beginCreate(context);
    auto *view = qobject_cast<QQuickItem *>(created);
    if (!view) {
        qCWarning(lcScene).noquote() << "ERRORS LOADING urlThumbnailLoaderPath " << component.url().toString();
        for (const QQmlError &error : component.errors())
            qCWarning(lcScene).noquote() << "ERROR: " << error.toString();
        delete created;
        delete context;
        return false;
    }
    context->setParent(view);
    view->setParent(container);
    view->setParentItem(container);
    component.completeCreate();
    view->setSize(QSizeF(kWebViewSide, kWebViewSide));
    setOnItem(view, AIAttachmentsWebView::kSaveAsThumbnailForTaskUID, task);
    setOnItem(view, AIAttachmentsWebView::kUrl, QUrl(link));
    return true;
}

// Every attempt ends here: a picture replaces the thumbnail, no picture
// keeps the old one, and the view goes either way.
void AIActionMapWidget::_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID,
                                                                            const QVariant &thumbnail,
                                                                            const QVariant &item)
{
    auto *view = qobject_cast<QQuickItem *>(item.value<QObject *>());
    const QImage picture = thumbnail.value<QImage>();
    if (!picture.isNull() && _model && _model->replaceThumbnailForUID(pngOf(picture), taskUID))
        attachmentsChangedForUID(taskUID);
    if (view) {
        qCDebug(lcScene) << "qmlitem dimensions:" << view->width() << view->height();
        view->setVisible(false);
        view->deleteLater();
    }
}

void AIActionMapWidget::setThumbnailForCurrentTask(const QImage &thumbnail)
{
    const QString task = currentUID();
    if (thumbnail.isNull() || task.isEmpty() || !_model)
        return;
    if (!_model->replaceThumbnailForUID(pngOf(thumbnail), task))
        return;
    attachmentsChangedForUID(task);
    reloadKanbanBoard(true);
}

// The stored PNG goes to the node as it is, without being decoded.
void AIActionMapWidget::loadThumbnailForTaskUIDInNode(QQuickItem *node, const QString &taskUID)
{
    if (!node)
        return;
    NodeLookupCache single(_model);
    const ActionModel::ThumbnailRow row = lookupsFor(_model, single)->thumbnailRow(taskUID);
    m_thumbnailsNotShown.remove(taskUID);
    showCardThumbnail(node, m_thumbnailSources.source(_model, taskUID, row));
}

// A card keeps the picture's room while it waits for the picture; once the
// address is there, the address alone decides.
void AIActionMapWidget::showCardThumbnail(QQuickItem *card, const QString &source)
{
    loadOnItem(card, ItemViewKanban::kThumbnailImageSource, source);
    loadOnItem(card, ItemViewKanban::kHasThumbnail, !source.isEmpty());
}

void AIActionMapWidget::loadThumbnailForTaskUIDInNode(const QString &uid, QQuickItem *node)
{
    loadThumbnailForTaskUIDInNode(node, uid);
}

// An address holds the whole picture (700 KB of text for a 512 x 512 one)
// and most cards of a long board are never scrolled to: a build leaves a
// card's picture for later, and the cards get theirs once they lie in or
// near the view; a card that waits for one keeps its room meanwhile, so
// the lanes do not jump when it comes. A card placed outside a build gets
// it at once.
void AIActionMapWidget::placeCardThumbnail(QQuickItem *card)
{
    const QString uid = readOnItem(card, TaskItem::kItemUID).toString();
    if (!m_buildLookups) {
        loadThumbnailForTaskUIDInNode(card, uid);
        return;
    }
    const bool waits = m_buildLookups->thumbnailRow(uid).id > 0;
    loadOnItem(card, ItemViewKanban::kThumbnailImageSource, QString());
    loadOnItem(card, ItemViewKanban::kHasThumbnail, waits);
    if (waits)
        m_thumbnailsNotShown.insert(uid);
}

// Without a task area every card counts as in view.
CardReach::View AIActionMapWidget::boardView() const
{
    const double everything = 1e12;
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    if (!scrollView)
        return {0, 0, everything, everything};
    return {double(mapOffset(MapScrollView::kMapX)), double(mapOffset(MapScrollView::kMapY)),
            readOnItem(scrollView, MapScrollView::kViewportWidth).toDouble(),
            readOnItem(scrollView, MapScrollView::kViewportHeight).toDouble()};
}

void AIActionMapWidget::showThumbnailsNearView()
{
    if (m_thumbnailsNotShown.isEmpty() || _mapStyle != ViewStyle::Kanban || _reloadIsRunning || !_model)
        return;
    const CardReach::View view = boardView();
    // The lane's header lies above its cards.
    const double header = 48 * m_pixelScaleFactor;
    QList<QQuickItem *> cards;
    QStringList uids;
    for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
        QQuickItem *content = laneContent(lane);
        if (!content)
            continue;
        const CardReach::Lane place{lane->x(), lane->width(), lane->y() + header,
                                    readOnItem(content, SwimLaneContent::kKanbanSwimLaneContentY).toDouble()};
        if (!CardReach::laneIsNear(view, place))
            continue;
        for (QQuickItem *card : content->childItems()) {
            if (!CardReach::cardIsNear(view, place, card->y(), card->height()))
                continue;
            const QString uid = readOnItem(card, TaskItem::kItemUID).toString();
            if (m_thumbnailsNotShown.contains(uid)) {
                cards << card;
                uids << uid;
            }
        }
    }
    if (cards.isEmpty())
        return;
    // Read now: the picture may have changed since the build.
    const QHash<QString, ActionModel::ThumbnailRow> rows = _model->getThumbnailRowsForUIDs(uids);
    for (int i = 0; i < cards.size(); ++i) {
        m_thumbnailsNotShown.remove(uids.at(i));
        showCardThumbnail(cards.at(i), m_thumbnailSources.source(_model, uids.at(i), rows.value(uids.at(i))));
    }
}

// Every change of property on item may bring rows not made and waiting
// cards near the view.
void AIActionMapWidget::followViewWhenChanged(QObject *item, const char *property)
{
    const QMetaObject *meta = item ? item->metaObject() : nullptr;
    const int index = meta ? meta->indexOfProperty(property) : -1;
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("followPanelViews()"));
    connect(item, meta->property(index).notifySignal(), this, slot, Qt::UniqueConnection);
}
