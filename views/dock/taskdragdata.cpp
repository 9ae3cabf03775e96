/*
 * Reads a single task's uid from its own MIME format and leaves multiple selections to
 * DropFormats; for the single task, null drag data gives false or an empty uid.
 */
#include "views/dock/taskdragdata.h"

#include "views/items/dropformats.h"

#include <QMimeData>

namespace {
const QString kTaskFormat = QStringLiteral("vantorelle/aiitems_id");
}

bool TaskDragData::carriesTask(const QMimeData *mime)
{
    return mime && mime->hasFormat(kTaskFormat);
}

QString TaskDragData::taskUID(const QMimeData *mime)
{
    return mime ? QString::fromUtf8(mime->data(kTaskFormat)) : QString();
}

bool TaskDragData::isMultiTaskDrag(const QMimeData *mime)
{
    return DropFormats::carriesSelection(mime);
}

QStringList TaskDragData::multiTaskUIDs(const QMimeData *mime)
{
    return DropFormats::selectionUIDs(mime);
}
