import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The command button of a ribbon panel: an icon and a one-line label side by
// side, optionally a drop-down marker, or the library glyph. The panel rows
// fit themselves by `fullWidth` and `showIconOnly`, so the width follows
// them at once. A click reports clicked(); the ribbon decides what it does.
Item {
    id: ribbonBarSmallButton

    property real pixelScaleFactor: 1.0
    property string label: ""
    property string iconSource: ""
    // Takes the place of the item's own flag: the pointer still lights the
    // button up, only clicked() is withheld.
    property bool enabled: true
    property bool selected: false
    property bool showDropMenuButton: false
    property bool dropMarkerIsWhite: false
    property bool showLibraryButton: false
    property bool settingsButton: false
    property bool showIconOnly: false
    property bool darkColorMode: true
    property color labelColor: "black"
    property color overBackColor: "#dddddddd"
    property color clickedBackColor: "#0068d8"
    property color selectedBackColor: "#4d9adf"
    property color deselectedBackColor: "transparent"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string dropMarkerColorTag: dropMarkerIsWhite ? "White" : ""
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int implicitLRIconButtonWidth: 32 * pixelScaleFactor
    property color indicatorColor: darkColorMode ? "black" : "white"
    property color activeBackColor: selected ? selectedBackColor : deselectedBackColor
    // By the picture asked for, not by what is on screen: a hidden button
    // measures as it would show, and the panel rows count hidden buttons.
    property int iconOnlyWidth: (iconSource !== "" ? buttonIcon.width : 0)
                                + (showDropMenuButton ? dropMenuIcon.width : 0) + 16 * pixelScaleFactor
    property int fullWidth: iconOnlyWidth + (label.length > 0 ? buttonLabel.implicitWidth + 16 * pixelScaleFactor : 0)

    signal clicked()

    height: 48 * pixelScaleFactor
    opacity: enabled ? 1 : 0.42
    implicitWidth: {
        if (showLibraryButton || settingsButton)
            return implicitLRIconButtonWidth
        if (showIconOnly && iconSource !== "")
            return iconOnlyWidth
        return fullWidth
    }

    Rectangle {
        id: backgroundOverlay_
        objectName: "backgroundOverlay_"
        anchors.fill: parent
        anchors.leftMargin: 2 * pixelScaleFactor
        anchors.topMargin: 2 * pixelScaleFactor
        anchors.rightMargin: 2 * pixelScaleFactor
        anchors.bottomMargin: 3 * pixelScaleFactor
        color: activeBackColor
    }

    Rectangle {
        id: hoverOverlay_
        objectName: "hoverOverlay_"
        anchors.fill: parent
        anchors.leftMargin: 1 * pixelScaleFactor
        anchors.topMargin: 1 * pixelScaleFactor
        anchors.rightMargin: 1 * pixelScaleFactor
        anchors.bottomMargin: 2 * pixelScaleFactor
        color: "transparent"
    }

    Image {
        id: buttonIcon
        objectName: "buttonIcon"

        // The size marker in the URL; 32-pixel artwork is drawn at 16.
        property int iconSize: {
            var found = function(marker) { return iconSource.indexOf(marker) > 0 }
            var size = 22
            if (iconSource === "")
                size = 0
            else if (found("20px"))
                size = 20
            else if (found("24px"))
                size = 24
            else if (found("18px"))
                size = 18
            else if (found("32px"))
                size = 16
            return size * pixelScaleFactor
        }

        x: 8 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: iconSize
        height: iconSize
        // Read while on screen: the panels out of sight read none.
        source: visible ? iconSource : ""
        visible: iconSource !== ""
    }

    Text {
        id: buttonLabel
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.leftMargin: iconSource !== "" ? buttonIcon.width + 16 * pixelScaleFactor : 8 * pixelScaleFactor
        anchors.right: showDropMenuButton ? dropMenuIcon.left : parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: label
        color: labelColor
        font: labelFont
        renderType: fontRenderType
        // A button without an icon keeps its label in icon-only mode.
        visible: !(showIconOnly && iconSource !== "")
    }

    Image {
        id: dropMenuIcon
        objectName: "dropMenuIcon"
        anchors.right: parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * pixelScaleFactor
        height: 19 * pixelScaleFactor
        // Read only while a button shows it.
        source: visible ? "qrc:/Elements/png/scopeBarExpandList" + dropMarkerColorTag + hidpi + ".png" : ""
        visible: showDropMenuButton
    }

    // A settings button keeps the settings values but shows no glyph.
    RibbonBarIndicatorGlyph {
        id: indicatorDotsAndLines
        objectName: "indicatorDotsAndLines"
        anchors.fill: parent
        active: showLibraryButton
        indicatorSpacing: (showLibraryButton && !settingsButton ? 2 : 4) * pixelScaleFactor
        indicatorHeight: (showLibraryButton && !settingsButton ? 1 : 4) * pixelScaleFactor
        indicatorWidth: (showLibraryButton && !settingsButton ? 16 : 4) * pixelScaleFactor
        indicatorColor: ribbonBarSmallButton.indicatorColor
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        hoverEnabled: KDTheme.uiFeatureMouseHoverSupported()
        onEntered: hoverOverlay_.color = overBackColor
        onExited: hoverOverlay_.color = "transparent"
        onPressed: hoverOverlay_.color = clickedBackColor
        onReleased: hoverOverlay_.color = "transparent"
        onClicked: {
            if (ribbonBarSmallButton.enabled)
                ribbonBarSmallButton.clicked()
        }
    }
}
