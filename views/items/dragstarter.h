#pragma once

#include <Qt>

class QDrag;

// The one place a platform drag is run. The platform's own loop blocks
// until the drop; tests install a recorder that answers at once.
class DragStarter
{
public:
    virtual ~DragStarter() = default;

    // The drop action the drag ended with.
    virtual Qt::DropAction exec(QDrag *drag, Qt::DropActions supportedActions) = 0;

    static DragStarter *instance();
    // Takes ownership; nullptr restores the platform drag.
    static void setInstance(DragStarter *starter);
};
