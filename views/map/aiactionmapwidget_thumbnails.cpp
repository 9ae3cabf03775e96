#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/nodelookupcache.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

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

// The invisible page view answers through the loader slot once its page
// has loaded; a page that never loads never answers.
bool AIActionMapWidget::startThumbnailWebView(const QString &task, const QString &link)
{
    QQuickItem *container = itemWithName(QStringLiteral("mapContainer"));
    if (!_engine || !container)
        return false;
    QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml")));
    auto *context = new QQmlContext(_engine->rootContext());
    QObject *created = component.beginCreate(context);
    auto *view = qobject_cast<QQuickItem *>(created);
    if (!view) {
        qCWarning(lcScene) << "thumbnail view:" << component.errorString();
        delete created;
        delete context;
        return false;
    }
    context->setParent(view);
    view->setParent(container);
    view->setParentItem(container);
    component.completeCreate();
    view->setSize(QSizeF(kWebViewSide, kWebViewSide));
    setOnItem(view, "saveAsThumbnailForTaskUID", task);
    setOnItem(view, "url", QUrl(link));
    return true;
}

void AIActionMapWidget::_setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID,
                                                                            const QImage &thumbnail,
                                                                            const QVariant &item)
{
    auto *view = qobject_cast<QQuickItem *>(item.value<QObject *>());
    if (!thumbnail.isNull() && _model && _model->replaceThumbnailForUID(pngOf(thumbnail), taskUID))
        attachmentsChangedForUID(taskUID);
    if (view) {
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
    loadOnItem(node, "thumbnailImageSource", m_thumbnailSources.source(_model, taskUID, row));
}

void AIActionMapWidget::loadThumbnailForTaskUIDInNode(const QString &uid, QQuickItem *node)
{
    loadThumbnailForTaskUIDInNode(node, uid);
}
