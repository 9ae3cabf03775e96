.pragma library

// The room a stand-alone pop-over's content leaves for the pointer of its
// background: on the pointer's side only, 8 units for a top or bottom
// pointer and 16 for a side one. Sides are numbered as the directions:
// 1 top, 2 bottom, 3 left, 4 right.
function margin(side, showHandle, direction, unit) {
    if (!showHandle || direction !== side)
        return 0
    return (side <= 2 ? 8 : 16) * unit
}
