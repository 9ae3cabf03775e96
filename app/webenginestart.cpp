#include "app/webenginestart.h"

#include "data/db/kddebugstream.h"

#include <QCoreApplication>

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
    // All the engine needs before the application object: contexts that
    // share with the one the application then makes. Its library loads with
    // the page view, the first time a link's thumbnail is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}
