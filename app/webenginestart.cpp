#include "app/webenginestart.h"

#include "data/db/kddebugstream.h"

#include <unistd.h>

namespace WebEngineStart {

void chooseSandbox(unsigned int effectiveUser)
{
    if (effectiveUser != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    kdDebug() << "running as root: the web engine starts without its sandbox";
}

void start()
{
    // The context the engine shares comes from SharedGlContext once the
    // application object exists; its library loads with the page view, the
    // first time a link's thumbnail is made.
    chooseSandbox(geteuid());
}

}
