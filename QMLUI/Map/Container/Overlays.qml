import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import ".."

// The container's overlays over the task area and the bars: the keyboard
// shortcuts, the File backstage, and the shade that catches the first press
// beside an open picker. They fill the container.
Item {
    id: overlays

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property int statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property int deviceMarginLeftInset: 0
    property int deviceMarginRightInset: 0
    property color popoverShadeOverlayColor: "transparent"
    // Whether any picker of the container is open.
    property bool pickerShown: false

    // A press on the picker shade; the container closes every picker.
    signal pickerShadePressed()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    // A second load keeps the overlay and shows the new text.
    function loadHelpOverlay() {
        trace("MapExtContainer loadHelpOverlay()")
        helpOverlayLoader_.helpText = QtHandler.shortCutHelpText()
        helpOverlayLoader_.sourceComponent = helpOverlayComponent_
        helpOverlayLoader_.visible = true
    }

    function unloadHelpOverlay() {
        trace("MapExtContainer unloadHelpOverlay()")
        helpOverlayLoader_.visible = false
        helpOverlayLoader_.sourceComponent = undefined
    }

    // The backstage document is made in the background, once; later calls
    // only change whether it shows when ready.
    // Only a backstage nobody asked for yet is made hidden: one asked for
    // shows when made, even while the preload comes on top of it.
    function preloadRibbonBackstage() {
        trace("MapExtContainer preloadRibbonBackstage")
        if (mapExtRibbonBackstageLoader_.status !== Loader.Null)
            return
        mapExtRibbonBackstageLoader_.visibleOnLoaded = false
        mapExtRibbonBackstageLoader_.source = "../RibbonBackstage.qml"
    }

    function loadRibbonBackstage() {
        trace("MapExtContainer loadRibbonBackstage")
        mapExtRibbonBackstageLoader_.visibleOnLoaded = true
        mapExtRibbonBackstageLoader_.source = "../RibbonBackstage.qml"
    }

    function isRibbonBackstageVisible() {
        return mapExtRibbonBackstageLoader_.visible
    }

    function showRibbonBackstage() {
        if (mapExtRibbonBackstageLoader_.status == Loader.Ready)
            mapExtRibbonBackstageLoader_.visible = true
        else
            loadRibbonBackstage()
        mapExtRibbonBackstageLoader_.visible = true
        QtHandler.updateNativeStatusBarColor()
    }

    // A backstage still loading keeps the section and applies it once made.
    function showRibbonBackstageSettings(settingsSection) {
        showRibbonBackstage()
        var backstage = mapExtRibbonBackstageLoader_.item
        if (mapExtRibbonBackstageLoader_.status === Loader.Ready && backstage) {
            backstage.preselectSection("SETTINGS")
            backstage.preselectSettingsSection(settingsSection)
        } else {
            mapExtRibbonBackstageLoader_.pendingSettingsSection = settingsSection
        }
    }

    function hideRibbonBackstage() {
        mapExtRibbonBackstageLoader_.visible = false
        QtHandler.updateNativeStatusBarColor()
    }

    // The keyboard shortcuts over a dark shade; made when asked for and
    // gone when closed.
    Loader {
        id: helpOverlayLoader_
        objectName: "helpOverlayLoader_"
        property string helpText: ""
        anchors.fill: parent
        asynchronous: false
    }

    Component {
        id: helpOverlayComponent_

        Rectangle {
            id: helpOverlay_
            objectName: "helpOverlay_"
            anchors.fill: parent
            color: "#a0000000"

            MouseArea {
                anchors.fill: parent
                propagateComposedEvents: false
                preventStealing: true
                hoverEnabled: true
                onPressed: trace("QML::MapExtContainer::helpOverlay_ onPressed")
                onClicked: unloadHelpOverlay()
                onWheel: wheel.accepted = true
            }

            Rectangle {
                id: helpOverlayContentFrame_
                objectName: "helpOverlayContentFrame_"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: pixelScaleFactor * 96
                anchors.bottomMargin: pixelScaleFactor * 96
                anchors.horizontalCenter: parent.horizontalCenter
                width: pixelScaleFactor * 640
                border.width: pixelScaleFactor * 1
                border.color: "#d9d9d9"
                color: "white"
                clip: true

                Flickable {
                    id: helpOverlayFlickable_
                    objectName: "helpOverlayFlickable_"
                    anchors.fill: parent
                    anchors.margins: pixelScaleFactor * 8
                    clip: true
                    pixelAligned: true
                    contentHeight: helpOverlayText_.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    ScrollBar.vertical: helpOverlayVerticalScrollbar_.enabled ? helpOverlayVerticalScrollbar_ : null

                    // On the flickable itself, not its content, so that
                    // it stands at the right edge.
                    ScrollBar {
                        id: helpOverlayVerticalScrollbar_
                        objectName: "helpOverlayVerticalScrollbar_"
                        parent: helpOverlayFlickable_
                        enabled: !KDTheme.uiFeatureTouchOptimized()
                        visible: enabled
                        interactive: enabled
                    }

                    Text {
                        id: helpOverlayText_
                        objectName: "helpOverlayText_"
                        width: 600
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        color: "black"
                        text: helpOverlayLoader_.helpText
                        renderType: fontRenderType
                    }
                }
            }
        }
    }

    // The File backstage, made in the background and then only shown
    // and hidden. Its scale is taken once; its insets follow.
    Loader {
        id: mapExtRibbonBackstageLoader_
        objectName: "mapExtRibbonBackstageLoader_"

        property bool visibleOnLoaded: false
        property alias globalStatusBarTopInset: overlays.statusBarTopInset
        property int globalNavigationBarBottomInset: kdPlatformOS === "ios" ? 0 : navigationBarBottomInset
        property alias globalDeviceMarginLeftInset: overlays.deviceMarginLeftInset
        property alias globalDeviceMarginRightInset: overlays.deviceMarginRightInset
        // A settings section asked for while the backstage was still
        // being made; applied once it is there.
        property var pendingSettingsSection: undefined

        anchors.fill: parent
        visible: false
        asynchronous: true

        onLoaded: {
            trace("MapExtContainer mapExtRibbonBackstageLoader_ onLoaded")
            trace(" with statusBarTopInset=" + statusBarTopInset)
            trace(" with navigationBarBottomInset=" + navigationBarBottomInset)
            item.objectName = "mapExtRibbonBackstage"
            item.pixelScaleFactor = overlays.pixelScaleFactor
            item._statusBarTopInset = globalStatusBarTopInset
            item._navigationBarBottomInset = globalNavigationBarBottomInset
            item._deviceMarginLeftInset = globalDeviceMarginLeftInset
            item._deviceMarginRightInset = deviceMarginRightInset
            if (pendingSettingsSection !== undefined) {
                item.preselectSection("SETTINGS")
                item.preselectSettingsSection(pendingSettingsSection)
                pendingSettingsSection = undefined
            }
            visible = visibleOnLoaded
            // Made hidden, its texts ask for their glyphs in a frame that
            // draws nothing; one drawn now uploads them, not the frame of
            // the user's next click.
            if (!visibleOnLoaded && Window.window)
                Window.window.update()
        }

        function copyInset(signalName, property, value) {
            trace("MapExtContainer mapExtRibbonBackstageLoader_ " + signalName)
            if (status === Loader.Ready)
                item[property] = value
        }

        onGlobalStatusBarTopInsetChanged: copyInset("onGlobalStatusBarTopInsetChanged", "_statusBarTopInset",
                                                    globalStatusBarTopInset)
        onGlobalNavigationBarBottomInsetChanged: copyInset("onGlobalNavigationBarBottomInsetChanged",
                                                           "_navigationBarBottomInset",
                                                           globalNavigationBarBottomInset)
        onGlobalDeviceMarginLeftInsetChanged: copyInset("onGlobalDeviceMarginLeftInsetChanged",
                                                        "_deviceMarginLeftInset", globalDeviceMarginLeftInset)
        onGlobalDeviceMarginRightInsetChanged: copyInset("onGlobalDeviceMarginRightInsetChanged",
                                                         "_deviceMarginRightInset", deviceMarginRightInset)

        Connections {
            target: mapExtRibbonBackstageLoader_.item
            ignoreUnknownSignals: true
            function onHideBackstage() {
                trace("MapExtContainer mapExtRibbonBackstageLoader_ onHideBackstage")
                hideRibbonBackstage()
            }
        }
    }

    // Shown while a picker is open: the first press outside the pickers
    // closes them and goes on to what lies beneath, as its click would
    // without them; the wheel ends here. Nothing is darkened.
    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "pickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        color: popoverShadeOverlayColor
        visible: pickerShown

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
            hoverEnabled: true
            Accessible.name: "MapExtContainerBackgroundTapToHidePicker"
            Accessible.role: Accessible.Button
            Accessible.onPressAction: closePickers()
            onPressed: {
                closePickers()
                mouse.accepted = false
            }
            onWheel: wheel.accepted = true

            function closePickers() {
                trace("MapExtContainer pickerBackgroundOverlay")
                overlays.pickerShadePressed()
            }
        }
    }
}
