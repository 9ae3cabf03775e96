#pragma once

#include "data/db/connectionwatch.h"

// The connection watch's retry delays made short enough for a test, with
// the same doubling, and put back as the program has them at scope end.
class ShortRetries
{
public:
    ShortRetries(int first, int longest) { ConnectionWatch::instance()->setRetryDelays(first, longest); }
    ~ShortRetries() { ConnectionWatch::instance()->setRetryDelays(1000, 30000); }

    ShortRetries(const ShortRetries &) = delete;
    ShortRetries &operator=(const ShortRetries &) = delete;
};
