import QtQuick 2.10
import ".."

// The cloud sharing panel, above the button that opened it.
// One of the container's panels (Panels.qml), which makes it; a document
// of its own, compiled only when the panels are made.
PickerCloudShare {
    // The Panels region that makes it, and names it.
    property Item region: null

    property var anchorPoint: null
    width: region.panelPickerWidth(pixelScaleFactor)
    height: 464 * pixelScaleFactor
    pointToX: anchorPoint !== null ? anchorPoint.x : 0
    pointToY: anchorPoint !== null ? anchorPoint.y : 0
    direction: 1
    showHandle: anchorPoint !== null
    manualPositioning: anchorPoint !== null
    pixelScaleFactor: region.pixelScaleFactor
    fontRenderType: region.fontRenderType
    positioningTarget: region.positioningTarget
    visible: false
    // The member type leaves the pop-over as its code in text.
    onInviteButtonPressed: QtCloudLoginHandler.inviteButtonPressed(name, email, parseInt(memberType, 10))
}
