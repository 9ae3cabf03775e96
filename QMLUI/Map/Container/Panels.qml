import QtQuick 2.10
import QtQuick.Window 2.2
import ".."

// The container's panels: appearance, authorise, cloud account and sharing,
// and above everything the band kept free for a device's status bar. The
// panels open centred in the container; only on "osx" do they point at
// their button, and the cloud panels opened from the action bar's buttons
// stand above the button and point at it. Their texts and controls are the components' own; the
// password and the cloud token pass straight through to the controllers and
// are never traced.
// A region made in a shown window makes its panels at once; the start-up's,
// made while the window is hidden, makes them when the window has shown its
// first frame (makePanels()) or when one is opened first. They are made in
// order as the region's last children, the inset band after them.
Item {
    id: panels

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property Item positioningTarget: null
    property int statusBarTopInset: 0
    // The library list with the appearance and cloud buttons.
    property Item library: null
    property int ribbonBottom: 0
    property bool topBarDarkColorMode: false

    readonly property bool anyShown: pickers().some(function(picker) { return picker && picker.visible })
    readonly property bool cloudLoginShown: cloudLoginPicker ? cloudLoginPicker.visible : false
    // Hung below the ribbon by the container at each opening; null until
    // the panels are made (madeAuthorizePanel() makes them).
    readonly property Item authorizePanel: authorizePicker

    // The panels, null until made.
    property Item uiStylePicker: null
    property Item authorizePicker: null
    property Item cloudLoginPicker: null
    property Item cloudSharePicker: null

    // The account panel's options button away from "osx".
    signal networkSettingsRequested()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    function pickers() {
        return [authorizePicker, uiStylePicker, cloudLoginPicker, cloudSharePicker]
    }

    function hideAll() {
        pickers().forEach(function(picker) {
            if (picker)
                picker.visible = false
        })
    }

    function makePanels() {
        if (uiStylePicker)
            return
        uiStylePicker = uiStylePanel.createObject(panels)
        authorizePicker = authorizePanel_.createObject(panels)
        cloudLoginPicker = cloudLoginPanel.createObject(panels)
        cloudSharePicker = cloudSharePanel.createObject(panels)
        insetBand.createObject(panels)
    }

    function madeAuthorizePanel() {
        makePanels()
        return authorizePicker
    }

    Component.onCompleted: {
        if (!Window.window || Window.window.visible)
            makePanels()
    }

    function showUIStylePicker() {
        makePanels()
        uiStylePicker.visible = true
    }

    // The last message goes and the library's level shows.
    function showAuthorizePicker() {
        makePanels()
        authorizePicker.message = ""
        authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
        authorizePicker.visible = true
    }

    // Both cloud panels follow the cloud login handler live, also after
    // they close; a second call makes equal bindings. Every call asks for
    // fresh invitations and activity, open or not.
    function showCloudLoginPicker() {
        trace("QML++ showCloudLoginPicker")
        makePanels()
        if (cloudLoginPicker.anchorPoint !== null) {
            cloudLoginPicker.anchorPoint = null
            cloudLoginPicker.y = Qt.binding(function() {
                return panels.height - cloudLoginPicker.height - 8 * pixelScaleFactor
            })
        }
        openCloudLoginPicker()
    }

    function showShareOnCloudPicker() {
        trace("QML++ showShareOnCloudPicker")
        makePanels()
        cloudSharePicker.anchorPoint = null
        openShareOnCloudPicker()
    }

    // Opened from a button outside the library (the action bar's), at the
    // button's point in the panels' coordinates.
    function showCloudLoginPickerAt(x, y) {
        makePanels()
        placeAbove(cloudLoginPicker, x, y)
        openCloudLoginPicker()
    }

    function showShareOnCloudPickerAt(x, y) {
        makePanels()
        placeAbove(cloudSharePicker, x, y)
        openShareOnCloudPicker()
    }

    // The panel stands above the point, inside the panels' width, its
    // pointer on the point; an opening from the library puts it back in
    // its own place.
    function placeAbove(picker, x, y) {
        picker.anchorPoint = Qt.point(x, y)
        picker.x = Math.max(0, Math.min(Math.round(x - picker.width / 2), panels.width - picker.width))
        picker.y = Math.round(y - picker.height)
    }

    function openCloudLoginPicker() {
        bindToCloudLoginHandler(cloudLoginPicker, ["baseEmail", "baseToken", "baseLoginMessage", "taskByMailAddress",
                                                   "invitationModel", "activityModel"])
        cloudLoginPicker.showPage("DEFAULT")
        cloudLoginPicker.visible = true
        QtCloudLoginHandler.setInvitationModelNeedsRefresh()
        QtCloudLoginHandler.setActivityModelNeedsRefresh()
    }

    function openShareOnCloudPicker() {
        bindToCloudLoginHandler(cloudSharePicker, ["baseEmail", "baseToken", "baseLoginMessage", "memberModel"])
        cloudSharePicker.visible = true
    }

    function bindToCloudLoginHandler(picker, names) {
        names.forEach(function(name) {
            picker[name] = Qt.binding(function() { return QtCloudLoginHandler[name] })
        })
    }

    // The authorise and cloud panels: "windows" is a little wider.
    function panelPickerWidth(scale) {
        return (kdPlatformOS === "windows" ? 330 : 320) * scale
    }

    // One support page for both panels, from the settings.
    function openSupportPage() {
        Qt.openUrlExternally(kdGlobalsHandler.serviceAddress("support"))
    }

    Component {
        id: uiStylePanel
        PickerUIStyle2 {
            objectName: "uiStylePicker"
            width: (kdPlatformOS === "windows" ? 330 : kdPlatformOS === "winrt" ? 340 : 320) * pixelScaleFactor
            height: 464 * pixelScaleFactor
            y: panels.height - height - 8 * pixelScaleFactor
            pointToX: library ? library.uiStyleButtonInsetX + library.uiStyleButtonWidth : 0
            pointToY: library ? panels.height - (library.height - library.uiStyleButtonInsetY)
                                + Math.floor(library.uiStyleButtonHeight / 2) : 0
            direction: 3
            showHandle: kdPlatformOS === "osx"
            pixelScaleFactor: panels.pixelScaleFactor
            fontRenderType: panels.fontRenderType
            positioningTarget: panels.positioningTarget
            visible: false
            onAutohidePicker: {
                if (kdPlatformOS === "ios" || kdPlatformOS === "android")
                    visible = false
            }
        }
    }
    Component {
        id: authorizePanel_
        PickerAuthorize {
            objectName: "authorizePicker"
            width: panelPickerWidth(pixelScaleFactor)
            height: 264 * pixelScaleFactor
            y: ribbonBottom
            direction: 0
            showHandle: kdPlatformOS === "osx"
            pixelScaleFactor: panels.pixelScaleFactor
            fontRenderType: panels.fontRenderType
            positioningTarget: panels.positioningTarget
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
            onSupportButtonPressed: openSupportPage()
        }
    }
    Component {
        id: cloudLoginPanel
        PickerCloudLogin {
            objectName: "cloudLoginPicker"
            // Where placeAbove() put the panel; null in its own place.
            property var anchorPoint: null
            width: panelPickerWidth(pixelScaleFactor)
            height: 464 * pixelScaleFactor
            y: panels.height - height - 8 * pixelScaleFactor
            pointToX: anchorPoint !== null ? anchorPoint.x
                      : library ? library.cloudLoginButtonInsetX + library.cloudLoginButtonWidth : 0
            pointToY: anchorPoint !== null ? anchorPoint.y
                      : library ? panels.height - (library.height - library.cloudLoginButtonInsetY)
                                  + Math.floor(library.cloudLoginButtonHeight / 2) : 0
            direction: anchorPoint !== null ? 1 : 3
            showHandle: anchorPoint !== null || kdPlatformOS === "osx"
            manualPositioning: anchorPoint !== null
            pixelScaleFactor: panels.pixelScaleFactor
            fontRenderType: panels.fontRenderType
            positioningTarget: panels.positioningTarget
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
                    panels.networkSettingsRequested()
            }
            onSupportButtonPressed: openSupportPage()
            onRetrieveTaskByMailAddressButtonPressed: QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed(email, token)
        }
    }
    Component {
        id: cloudSharePanel
        PickerCloudShare {
            objectName: "cloudSharePicker"
            property var anchorPoint: null
            width: panelPickerWidth(pixelScaleFactor)
            height: 464 * pixelScaleFactor
            pointToX: anchorPoint !== null ? anchorPoint.x : 0
            pointToY: anchorPoint !== null ? anchorPoint.y : 0
            direction: 1
            showHandle: anchorPoint !== null
            manualPositioning: anchorPoint !== null
            pixelScaleFactor: panels.pixelScaleFactor
            fontRenderType: panels.fontRenderType
            positioningTarget: panels.positioningTarget
            visible: false
            onInviteButtonPressed: QtCloudLoginHandler.inviteButtonPressed(name, email, memberType)
        }
    }

    // The band kept free for a device's status bar; nothing on the
    // desktop.
    Component {
        id: insetBand
        Rectangle {
            objectName: "statusBarTopInsetOverlay_"
            property bool darkColorMode: topBarDarkColorMode
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: statusBarTopInset
            color: "transparent"
        }
    }
}
