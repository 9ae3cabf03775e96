#include "platform/standinbuild.h"

// The libraries carry the shipped answer as a weak definition; a test
// program links this file built with TOLLIBAR_STANDIN_BUILD as an object
// of its own (tollibar_use_standin_build), whose definition takes its place.
#ifdef TOLLIBAR_STANDIN_BUILD
bool StandInBuild::isOn()
{
    return true;
}
#else
__attribute__((weak)) bool StandInBuild::isOn()
{
    return false;
}
#endif
