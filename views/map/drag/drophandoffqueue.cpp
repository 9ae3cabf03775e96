/*
 * Keeps rebuilt drops first in, first out: enqueue() wraps the data in an event, and
 * handOnOldest() delivers one drop per call.
 */
#include "views/map/drag/drophandoffqueue.h"

#include <QDropEvent>
#include <QMimeData>

struct DropHandOffQueue::Pending
{
    // The event only points to its data, so the data is declared first and thereby destroyed after
    // it.
    std::unique_ptr<QMimeData> data;
    std::unique_ptr<QDropEvent> event;
    DropOverrides overrides;
};

DropHandOffQueue::DropHandOffQueue() = default;

DropHandOffQueue::~DropHandOffQueue() = default;

void DropHandOffQueue::enqueue(QMimeData *data, QPointF pos, Qt::DropActions actions,
                               const DropOverrides &overrides)
{
    auto pending = std::make_unique<Pending>();
    pending->data.reset(data);
    pending->event = std::make_unique<QDropEvent>(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
    pending->overrides = overrides;
    m_pending.push_back(std::move(pending));
}

bool DropHandOffQueue::handOnOldest(const std::function<void(QDropEvent *, const DropOverrides &)> &handOn)
{
    if (m_pending.empty())
        return false;
    // Out of the queue first: the handler may queue another drop.
    std::unique_ptr<Pending> oldest = std::move(m_pending.front());
    m_pending.pop_front();
    // The local pointer keeps the event and its data alive throughout the call, even if the
    // handler clears the queue.
    handOn(oldest->event.get(), oldest->overrides);
    return true;
}

void DropHandOffQueue::clear()
{
    m_pending.clear();
}
