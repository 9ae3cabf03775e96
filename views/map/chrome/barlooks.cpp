#include "views/map/chrome/barlooks.h"

namespace {
// The last round of bar style loads is enough to tell their order.
const int kKeptLoads = 8;
}

void BarLooks::noteLoad(const char *name)
{
    m_loads << QLatin1String(name);
    while (m_loads.size() > kKeptLoads)
        m_loads.removeFirst();
}
