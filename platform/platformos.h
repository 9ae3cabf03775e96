#pragma once

#include <QString>

// The documents branch on the platform name only through this value, so
// tests can exercise the other branches with TOLLIBAR_PLATFORM_OS.
namespace PlatformOS {
QString name();
}
