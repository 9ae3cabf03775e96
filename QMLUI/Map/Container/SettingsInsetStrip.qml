import QtQuick 2.10

// The strip over the bottom inset of a touch screen.
Rectangle {
    // The settings hosts whose inset and colour the strip takes.
    property Item hosts: null

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    visible: hosts.navigationBarBottomInset > 0
    color: kdPlatformOS === "android" ? "black" : hosts.inspectorExpandedBackgroundColor
}
