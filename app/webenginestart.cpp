#include "app/webenginestart.h"

#include "data/db/kddebugstream.h"

#include <QtWebEngine/qtwebengineglobal.h>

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
    chooseSandbox(geteuid());
    QtWebEngine::initialize();
}

}
