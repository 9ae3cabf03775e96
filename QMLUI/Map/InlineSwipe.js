.pragma library

// What the sidebars' inline mouse areas take for a sideways swipe.

// The press has moved sideways past the threshold, to either side.
function pastThreshold(mouse, origin, threshold) {
    return Math.abs(mouse.x - origin.x) > threshold
}

// A wheel or touchpad turn of more than 15 eighths of a degree toward the
// side: 1 the right, -1 the left.
function wheelSwipes(wheel, side) {
    return wheel.angleDelta.x * side > 15
}
