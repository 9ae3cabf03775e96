import QtQuick 2.10
import ".."

// The authorise panel below the ribbon: the password that unlocks the
// library's protection levels passes straight to the controller.
// One of the container's panels (Panels.qml), which makes it; a document
// of its own, compiled only when the panels are made.
PickerAuthorize {
    // The Panels region that makes it, and names it.
    property Item region: null

    width: region.panelPickerWidth(pixelScaleFactor)
    height: 264 * pixelScaleFactor
    y: region.ribbonBottom
    direction: 0
    showHandle: kdPlatformOS === "osx"
    pixelScaleFactor: region.pixelScaleFactor
    fontRenderType: region.fontRenderType
    positioningTarget: region.positioningTarget
    visible: false
    onAuthorizeButtonPressed: {
        message = QtHandler.authorizeButtonPressed(password)
        resetInput()
        authenticationLevel = QtHandler.libraryAuthenticationLevel()
    }
    onDeauthorizeButtonPressed: {
        QtHandler.deauthorizeButtonPressed()
        message = ""
        resetInput()
        authenticationLevel = QtHandler.libraryAuthenticationLevel()
    }
    onSupportButtonPressed: region.openSupportPage()
}
