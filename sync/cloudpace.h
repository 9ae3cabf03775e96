#pragma once

// How fast the cloud engine goes: the pause between two steps of a chain
// and how long a transfer may stall before it fails as a network error.
// Tests and benchmarks shorten them; the program keeps these.
struct CloudPace
{
    int stepMs = 200;
    int transferTimeoutMs = 60 * 1000;
};
