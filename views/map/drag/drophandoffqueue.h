#pragma once

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QDropEvent;
class QMimeData;

// What a handed-on drop tells the list controller besides its data: the
// list it goes to ("" the list it landed in), a review date and a duration
// in minutes for the tasks it makes (invalid and 0: none), and whether it
// goes to the top of the view rather than to the row under the point.
struct DropOverrides
{
    QString project;
    QDateTime review;
    int duration = 0;
    bool dropOnTopView = false;

    // The duration as the list controller reads it: "" for none.
    QString durationText() const { return duration != 0 ? QString::number(duration) : QString(); }
};

// Drops rebuilt by the scene controller, waiting to be handed on in the
// order they came, each with its own overrides. The queue owns every event
// and its data until the event has been handed on.
class DropHandOffQueue
{
public:
    DropHandOffQueue();
    ~DropHandOffQueue();
    DropHandOffQueue(const DropHandOffQueue &) = delete;
    DropHandOffQueue &operator=(const DropHandOffQueue &) = delete;

    // A left-button drop event at pos, without modifiers; takes data.
    void enqueue(QMimeData *data, QPointF pos, Qt::DropActions actions, const DropOverrides &overrides);
    // Passes the oldest drop to handOn and frees it once handOn returns;
    // false when none waits.
    bool handOnOldest(const std::function<void(QDropEvent *, const DropOverrides &)> &handOn);
    int size() const { return int(m_pending.size()); }
    void clear();

private:
    struct Pending;
    std::deque<std::unique_ptr<Pending>> m_pending;
};
