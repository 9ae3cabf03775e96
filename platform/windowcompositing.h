#pragma once

// Whether the screen shows a translucent window as such. An X server blends
// a window with an alpha channel into what lies beneath only while a
// compositing manager runs; without one the window's clear pixels show
// black, so such a window is better made opaque. Elsewhere (offscreen, no
// X server) translucency is kept.
namespace WindowCompositing {

bool showsTranslucentWindows();

}
