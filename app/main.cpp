#include "app/firstframeprobe.h"
#include "app/startup.h"
#include "app/webenginestart.h"
#include "sync/dnssdlibrary.h"

int main(int argc, char *argv[])
{
    FirstFrameProbe::stepReached("main");
    // What the web engine needs comes before the application object, which
    // run() makes.
    WebEngineStart::start();
    // Service discovery's library is loaded before the start-up and freed at exit.
    DnsSdLibrary::load();
    const int code = Startup::run(argc, argv);
    DnsSdLibrary::unload();
    return code;
}
