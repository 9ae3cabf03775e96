import QtQuick 2.10
import ".."

// The cloud account panel over the library's bottom bar, or above the
// button outside the library that opened it.
// One of the container's panels (Panels.qml), which makes it; a document
// of its own, compiled only when the panels are made.
PickerCloudLogin {
    // The Panels region that makes it, and names it.
    property Item region: null

    // Where placeAbove() put the panel; null in its own place.
    property var anchorPoint: null
    width: region.panelPickerWidth(pixelScaleFactor)
    height: 464 * pixelScaleFactor
    y: region.height - height - 8 * pixelScaleFactor
    pointToX: anchorPoint !== null ? anchorPoint.x
              : region.library ? region.library.cloudLoginButtonInsetX + region.library.cloudLoginButtonWidth : 0
    pointToY: anchorPoint !== null ? anchorPoint.y
              : region.library ? region.height - (region.library.height - region.library.cloudLoginButtonInsetY)
                                 + Math.floor(region.library.cloudLoginButtonHeight / 2) : 0
    direction: anchorPoint !== null ? 1 : 3
    showHandle: anchorPoint !== null || kdPlatformOS === "osx"
    manualPositioning: anchorPoint !== null
    pixelScaleFactor: region.pixelScaleFactor
    fontRenderType: region.fontRenderType
    positioningTarget: region.positioningTarget
    visible: false
    onSignupButtonPressed: QtCloudLoginHandler.signupButtonPressed(email, password)
    onLoginButtonPressed: QtCloudLoginHandler.loginButtonPressed(email, password)
    onLogoutButtonPressed: {
        visible = false
        QtCloudLoginHandler.logoutButtonPressed()
    }
    onOptionsButtonPressed: {
        visible = false
        if (kdPlatformOS === "osx")
            QtCloudLoginHandler.optionsButtonPressed()
        else
            region.networkSettingsRequested()
    }
    onSupportButtonPressed: region.openSupportPage()
    onRetrieveTaskByMailAddressButtonPressed: QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed(email, token)
}
