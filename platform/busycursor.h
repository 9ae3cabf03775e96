#pragma once

// The wait cursor over the whole application while the object lives: for
// work on the interface thread that has no progress line of its own yet.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
