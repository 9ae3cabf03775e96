#pragma once

// The web engine that renders linked pages into thumbnails. Its sandbox
// refuses to start for the root user (as test machines, CI and containers
// run), so for root, and only for root, it goes without one.
namespace WebEngineStart {

// Switches the engine's sandbox off when effectiveUser is root, with one
// trace line; for any other user the environment is left as it is.
void chooseSandbox(unsigned int effectiveUser);

// Before the application object: the sandbox choice for this process; the
// engine itself starts on first use.
void start();

}
