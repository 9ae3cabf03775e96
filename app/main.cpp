#include "app/startup.h"
#include "app/webenginestart.h"

int main(int argc, char *argv[])
{
    // The engine starts before the application object, which run() makes.
    WebEngineStart::start();
    return Startup::run(argc, argv);
}
