#pragma once

struct xcb_connection_t;

namespace XcbConnection {

// The program's own connection to the X server; null on other platforms.
xcb_connection_t *current();

}
