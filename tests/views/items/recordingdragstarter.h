/*
 * Lets a test start a drag without blocking: exec copies the drag's data into a list, returns the
 * preset answer at once, and the test inspects the list afterwards.
 */
#pragma once

#include "views/items/dragstarter.h"

#include <QDrag>
#include <QList>
#include <QMap>
#include <QMimeData>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// Records every drag instead of running the platform's drag loop, and ends
// it with a chosen drop action.
class RecordingDragStarter : public DragStarter
{
public:
    struct Drag
    {
        QMap<QString, QByteArray> formats;
        QSize pictureSize;
        QPoint hotSpot;
        // Not owned; usable only while the source object lives.
        QObject *source = nullptr;
        Qt::DropActions supportedActions;
    };

    Qt::DropAction exec(QDrag *drag, Qt::DropActions supportedActions) override
    {
        // Values are copied because the QDrag owns its mime data, and neither need outlive this
        // call.
        Drag recorded;
        for (const QString &format : drag->mimeData()->formats())
            recorded.formats.insert(format, drag->mimeData()->data(format));
        recorded.pictureSize = drag->pixmap().size();
        recorded.hotSpot = drag->hotSpot();
        recorded.source = drag->source();
        recorded.supportedActions = supportedActions;
        drags.append(recorded);
        return answer;
    }

    QList<Drag> drags;
    // Returned by every exec until changed, so set it before the drag starts.
    Qt::DropAction answer = Qt::MoveAction;
};
