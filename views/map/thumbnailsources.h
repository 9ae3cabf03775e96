#pragma once

#include "data/tasks/actionmodel.h"

#include <QHash>
#include <QSet>
#include <QString>

// The data addresses the cards show their thumbnails by
// ("data:image/png;base64," and the stored text), kept from one build to
// the next: while a task's thumbnail row is unchanged, its card gets the
// address made before, shared rather than read and made again.
class ThumbnailSources
{
public:
    // The address of the picture in row of taskUID's thumbnail, "" without
    // a row or when the stored text is not a PNG's of a thumbnail's size.
    QString source(ActionModel *model, const QString &taskUID, const ActionModel::ThumbnailRow &row);
    // Drops the addresses of tasks not asked for since the last sweep.
    void sweep();
    int heldCount() const { return m_held.size(); }

    // "data:image/png;base64," and the stored text, "" when that does not
    // start as a PNG's Base64 or its header declares a side longer than a
    // thumbnail's.
    static QString dataAddress(const QByteArray &storedBase64);

private:
    struct Held
    {
        ActionModel::ThumbnailRow row;
        QString source;
    };
    QString m_database;
    QHash<QString, Held> m_held;
    QSet<QString> m_asked;
};
