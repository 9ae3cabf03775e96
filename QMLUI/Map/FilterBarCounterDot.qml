import QtQuick 2.10

// A counter dot of a filter bar entry: filled while its count is above
// zero, a ring otherwise.
Rectangle {
    property int count: 0
    // The entry's scale and colours.
    property real pixelScaleFactor: 1
    property color counterColor: "black"
    property color ringColor: "black"

    width: 6 * pixelScaleFactor
    height: width
    radius: height
    color: count === 0 ? "transparent" : counterColor
    border.width: count > 0 ? 0 : 1
    border.color: ringColor
}
