#include "views/items/kdquickitemviewdrag.h"

#include "platform/assignproperty.h"
#include "views/items/dragstarter.h"
#include "views/items/gesturerules.h"
#include "views/viewclock.h"
#include "views/viewtimer.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

KDQuickItemViewDrag::KDQuickItemViewDrag(QQuickItem *parent)
    : QQuickItem(parent)
    , m_lastRelease(ViewClock::elapsedMs())
    , m_longPressTimer(new ViewTimer(this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(m_longPressTimer, &ViewTimer::timeout, this, &KDQuickItemViewDrag::longPressTriggered);
}

void KDQuickItemViewDrag::setLabel(const QString &label)
{
    assignProperty(this, m_label, label, &KDQuickItemViewDrag::labelChanged);
}

void KDQuickItemViewDrag::setMultiSelection(bool on)
{
    assignProperty(this, m_multiSelection, on, &KDQuickItemViewDrag::multiSelectionChanged);
}

void KDQuickItemViewDrag::setInSwipeAction(bool on)
{
    assignProperty(this, m_inSwipeAction, on, &KDQuickItemViewDrag::inSwipeActionChanged);
}

void KDQuickItemViewDrag::setIndex(const QModelIndex &index)
{
    assignProperty(this, m_index, index, &KDQuickItemViewDrag::indexChanged);
}

void KDQuickItemViewDrag::setKeys(const QStringList &keys)
{
    assignProperty(this, m_keys, keys, &KDQuickItemViewDrag::keysChanged);
}

void KDQuickItemViewDrag::setMimeData(const QVariantMap &data)
{
    assignProperty(this, m_mimeData, data, &KDQuickItemViewDrag::mimeDataChanged);
}

void KDQuickItemViewDrag::setDragEnabled(bool on)
{
    assignProperty(this, m_dragEnabled, on, &KDQuickItemViewDrag::dragEnabledChanged);
}

bool KDQuickItemViewDrag::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QQuickItem::event(event);
}

void KDQuickItemViewDrag::mousePressEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    m_pressPosition = event->pos();
    emit pressDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    event->accept();
    m_longPressTimer->start(GestureRules::LongPressMs);
}

void KDQuickItemViewDrag::longPressTriggered()
{
    m_longPressTimer->stop();
    emit longPressDetected();
}

bool KDQuickItemViewDrag::mayStartDrag(QMouseEvent *event) const
{
    if (m_inSwipeAction || !m_dragEnabled || !(event->buttons() & Qt::LeftButton) || m_inDrag
        || m_pressPosition.x() <= 0)
        return false;
    const QPoint moved = event->pos() - m_pressPosition;
    return qAbs(moved.x()) >= GestureRules::DragDistance || qAbs(moved.y()) >= GestureRules::DragDistance;
}

void KDQuickItemViewDrag::mouseMoveEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    emit positionChangeDetected(int(event->modifiers()), event->pos().x(), event->pos().y());
    if (!mayStartDrag(event))
        return;
    runDrag();
    event->accept();
}

// The document fills mimeData while needsMimeDataForDrag is emitted; the
// drag carries what it holds then and offers moving only.
void KDQuickItemViewDrag::runDrag()
{
    emit needsMimeDataForDrag();
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeDataFromMap(m_mimeData));
    drag->setPixmap(composeDragIconForLabel(m_label, m_multiSelection ? 2 : 1));
    drag->setHotSpot(QPoint(GestureRules::scaled(-20), GestureRules::scaled(-10)));
    m_inDrag = true;
    emit dragStarted();
    QCoreApplication::processEvents();
    const Qt::DropAction action = DragStarter::instance()->exec(drag, Qt::MoveAction);
    drag->deleteLater();
    m_inDrag = false;
    m_pressPosition = GestureRules::parkedPressPosition();
    emit dragFinished(int(action));
}

void KDQuickItemViewDrag::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    emit longPressReleased();
    if (m_inSwipeAction) {
        event->ignore();
        return;
    }
    m_pressPosition = GestureRules::parkedPressPosition();
    const qint64 now = ViewClock::elapsedMs();
    if (GestureRules::isSingleClick(m_lastRelease, now))
        emit clicked(int(event->modifiers()));
    else
        emit doubleClicked(int(event->modifiers()));
    m_lastRelease = now;
    event->accept();
}

QMimeData *KDQuickItemViewDrag::mimeDataFromMap(const QVariantMap &data)
{
    auto *mime = new QMimeData;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        mime->setData(it.key(), it.value().toString().toUtf8());
    return mime;
}
