#pragma once

#include "views/items/dragstarter.h"
#include "platform/viewclock.h"

#include <QDateTime>
#include <QDrag>
#include <QEventLoop>
#include <QMimeData>
#include <QObject>
#include <QPixmap>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

// The seams of the row gestures for the QML tests, as `qmlGestureSeams`:
// the views clock, frozen and moved on by hand, so that a click and a
// double click are told apart without waiting; and platform drags that are
// recorded and end with a chosen drop action, optionally after a span in
// which the event loop runs as it does inside a real drag.
class GestureSeams : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GestureSeams() override { stopRecordingDrags(); }

    Q_INVOKABLE void freezeClock() { ViewClock::freezeAt(QDateTime::currentDateTimeUtc()); }
    Q_INVOKABLE void advanceClock(int ms) { ViewClock::advance(ms); }
    Q_INVOKABLE void releaseClock() { ViewClock::release(); }

    Q_INVOKABLE void recordDrags(int dropAction, int spanMs)
    {
        auto *recorder = new Recorder;
        recorder->answer = Qt::DropAction(dropAction);
        recorder->spanMs = spanMs;
        m_recorder = recorder;
        DragStarter::setInstance(recorder);
    }

    Q_INVOKABLE void stopRecordingDrags()
    {
        if (!m_recorder)
            return;
        m_recorder = nullptr;
        DragStarter::setInstance(nullptr);
    }

    // Each drag as { formats: [names in the order the drag holds them],
    // data: { name: text }, cards: the picture's height in card steps }.
    Q_INVOKABLE QVariantList recordedDrags() const { return m_recorder ? m_recorder->drags : QVariantList(); }

private:
    struct Recorder : DragStarter
    {
        Qt::DropAction exec(QDrag *drag, Qt::DropActions) override
        {
            QVariantMap data;
            const QStringList formats = drag->mimeData()->formats();
            for (const QString &format : formats)
                data.insert(format, QString::fromUtf8(drag->mimeData()->data(format)));
            drags.append(QVariantMap{{QStringLiteral("formats"), formats},
                                     {QStringLiteral("data"), data},
                                     {QStringLiteral("pictureHeight"), drag->pixmap().height()}});
            if (spanMs > 0) {
                QEventLoop loop;
                QTimer::singleShot(spanMs, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return answer;
        }

        QVariantList drags;
        Qt::DropAction answer = Qt::MoveAction;
        int spanMs = 0;
    };

    Recorder *m_recorder = nullptr;
};
