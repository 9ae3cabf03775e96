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
        uiStylePicker = makePanel("AppearancePanel.qml", { objectName: "uiStylePicker" })
        authorizePicker = makePanel("AuthorizePanel.qml", { objectName: "authorizePicker" })
        cloudLoginPicker = makePanel("CloudLoginPanel.qml", { objectName: "cloudLoginPicker" })
        cloudSharePicker = makePanel("CloudSharePanel.qml", { objectName: "cloudSharePicker" })
        insetBand.createObject(panels)
    }

    function makePanel(document, properties) {
        properties.region = panels
        return Qt.createComponent(Qt.resolvedUrl(document)).createObject(panels, properties)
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

    // At a point in the coordinates of another item.
    function showCloudLoginPickerFrom(item, x, y) {
        var p = item.mapToItem(panels, x, y)
        showCloudLoginPickerAt(p.x, p.y)
    }

    function showShareOnCloudPickerFrom(item, x, y) {
        var p = item.mapToItem(panels, x, y)
        showShareOnCloudPickerAt(p.x, p.y)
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
        bindToCloudLoginHandler(cloudLoginPicker, ["baseEmail", "baseToken", "baseLoginMessage",
                                                   "baseLoginMessageIsNotice", "taskByMailAddress",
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
