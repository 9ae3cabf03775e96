#pragma once

// The platform's drag loop stood in for: a row's drag data carried over a
// drop target by the test's own function, whose answer becomes the drop's
// action.

#include "views/items/dragstarter.h"

#include <QDrag>
#include <QMimeData>
#include <QVariantMap>

#include <functional>
#include <utility>

class CarriedDrag : public DragStarter
{
public:
    explicit CarriedDrag(std::function<bool(const QVariantMap &)> carry)
        : m_carry(std::move(carry))
    {
    }

    Qt::DropAction exec(QDrag *drag, Qt::DropActions) override
    {
        QVariantMap formats;
        for (const QString &format : drag->mimeData()->formats())
            formats.insert(format, QString::fromUtf8(drag->mimeData()->data(format)));
        return m_carry(formats) ? Qt::MoveAction : Qt::IgnoreAction;
    }

private:
    std::function<bool(const QVariantMap &)> m_carry;
};
