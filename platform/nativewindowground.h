#pragma once

class QColor;
class QWindow;

// The colour the windowing system fills a window with wherever the
// program has not drawn yet: on mapping, before the first frame, and in
// the parts a resize uncovers. Without it a new window shows black until
// its first frame. Makes the native window when it does not exist yet.
namespace NativeWindowGround {

// False where the windowing system keeps no such colour (offscreen).
bool set(QWindow *window, const QColor &color);

}
