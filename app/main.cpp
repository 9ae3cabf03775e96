#include "app/firstframeprobe.h"
#include "app/startup.h"
#include "app/webenginestart.h"

int main(int argc, char *argv[])
{
    FirstFrameProbe::stepReached("main");
    // What the web engine needs comes before the application object, which
    // run() makes.
    WebEngineStart::start();
    return Startup::run(argc, argv);
}
