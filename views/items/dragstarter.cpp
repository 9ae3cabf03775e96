/*
 * Keeps one drag runner for the whole process in a function-local static, made on first use with
 * the platform's runner and swapped through setInstance().
 */
#include "views/items/dragstarter.h"

#include <QDrag>

#include <memory>

namespace {
class PlatformDragStarter : public DragStarter
{
public:
    Qt::DropAction exec(QDrag *drag, Qt::DropActions supportedActions) override
    {
        return drag->exec(supportedActions);
    }
};

std::unique_ptr<DragStarter> &current()
{
    static std::unique_ptr<DragStarter> starter = std::make_unique<PlatformDragStarter>();
    return starter;
}
}

// The pointer is good only until the next setInstance(), which destroys the runner it names.
DragStarter *DragStarter::instance()
{
    return current().get();
}

void DragStarter::setInstance(DragStarter *starter)
{
    if (starter)
        current().reset(starter);
    else
        current() = std::make_unique<PlatformDragStarter>();
}
