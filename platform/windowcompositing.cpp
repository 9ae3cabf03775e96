/*
 * Only X11 without a running compositing manager answers false.
 */
#include "platform/windowcompositing.h"

#include <QX11Info>

namespace WindowCompositing {

bool showsTranslucentWindows()
{
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

}
