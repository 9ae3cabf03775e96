#include "views/dock/taskdragdata.h"

#include <QMimeData>

namespace {
const QString kTaskFormat = QStringLiteral("vantorelle/aiitems_id");
const QString kAction = QStringLiteral("kd-action");
const QString kCount = QStringLiteral("kd-uidcount");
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
    return mime && mime->hasFormat(kAction) && mime->hasFormat(kCount);
}

QStringList TaskDragData::multiTaskUIDs(const QMimeData *mime)
{
    QStringList uids;
    if (!isMultiTaskDrag(mime))
        return uids;
    // A text that is no number counts as 0.
    const int count = QString::fromUtf8(mime->data(kCount)).trimmed().toInt();
    const int limit = qMin(count, mime->formats().size());
    for (int i = 0; i < limit; ++i) {
        const QString key = QStringLiteral("kd-uid-%1").arg(i);
        if (mime->hasFormat(key))
            uids << QString::fromUtf8(mime->data(key));
    }
    return uids;
}
