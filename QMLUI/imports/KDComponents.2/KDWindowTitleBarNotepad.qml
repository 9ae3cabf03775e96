import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The pale-yellow title strip of the note editor. In its own window it moves
// the window through QtWindowHandler; in place it cannot be dragged and its
// close control reads "Done".
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string windowTitle: ""
    property bool windowGotFocus: false
    property int radius: 0
    property bool displayInplace: false
    property int fontRenderType: KDTheme.uiFeatureRenderStyle

    readonly property bool windowMode: (kdPlatformOS === "osx" || kdPlatformOS === "windows") && !displayInplace
    // The close control: "osx" window (A), "windows" window (B) or a "Done" text (C).
    readonly property string closeCase: !windowMode ? "C" : kdPlatformOS === "osx" ? "A" : "B"

    width: 300 * pixelScaleFactor
    height: (windowMode ? 19 : 32) * pixelScaleFactor

    function titleFontFamily() {
        var families = { "osx": "Helvetica Neue", "ios": "Lucida Grande", "windows": "Segoe UI Light",
                         "winrt": "Segoe UI" }
        return families[kdPlatformOS] || "Arial"
    }

    function closeFontFamily() {
        if (closeCase === "A")
            return "Helvetica Neue"
        var families = { "ios": "Helvetica Neue", "windows": "Segoe UI Light", "winrt": "Segoe UI" }
        return families[kdPlatformOS] || "Arial"
    }

    Item {
        id: background
        anchors.fill: parent
        clip: true

        Rectangle {
            id: titlebarBackgroundTop
            objectName: "titlebarBackgroundTop"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.round(maincomponent.height / 2)
            radius: maincomponent.radius
            smooth: true
            color: "#fdfdcf"
        }

        Rectangle {
            id: titlebarBackgroundBottom
            objectName: "titlebarBackgroundBottom"
            anchors.top: titlebarBackgroundTop.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            color: "#fdfdcf"
            clip: true
        }

        Rectangle {
            id: titleBarBackgroundActiveShade
            objectName: "titleBarBackgroundActiveShade"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: maincomponent.height
            radius: maincomponent.radius
            color: "#a0ffffff"
            visible: kdPlatformOS === "windows" && !maincomponent.windowGotFocus
        }

        MouseArea {
            id: titlebarDragArea
            objectName: "titlebarDragArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            visible: !maincomponent.displayInplace

            onPressed: {
                DocumentTrace.write("KDWindowTitleBarNotepad titlebarDragArea onPressed")
                QtWindowHandler.startMoveTrigger(mouse.x, mouse.y)
            }
            onPositionChanged: {
                DocumentTrace.write("KDWindowTitleBarNotepad titlebarDragArea onPositionChanged")
                QtWindowHandler.moveTrigger(mouse.x, mouse.y)
            }
        }
    }

    Text {
        id: labelWindowTitle
        objectName: "labelWindowTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 25 * maincomponent.pixelScaleFactor
        anchors.rightMargin: 25 * maincomponent.pixelScaleFactor
        anchors.topMargin: (maincomponent.windowMode ? 1 : 4) * maincomponent.pixelScaleFactor
        height: (maincomponent.windowMode ? 19 : 23) * maincomponent.pixelScaleFactor
        text: maincomponent.windowTitle
        // The title is a task's or list's name: shown as typed.
        textFormat: Text.PlainText
        color: maincomponent.displayInplace ? "#444444" : "black"
        font.family: maincomponent.titleFontFamily()
        font.pixelSize: (maincomponent.windowMode ? 11
                         : kdPlatformOS === "winrt" && !maincomponent.displayInplace ? 13 : 15)
                        * maincomponent.pixelScaleFactor
        font.bold: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        smooth: true
        opacity: 1
        renderType: maincomponent.fontRenderType
    }

    Rectangle {
        id: titlebarCloseFrame
        objectName: "titlebarCloseFrame"

        property bool isHovering: false
        readonly property string closeCase: maincomponent.closeCase
        readonly property real s: maincomponent.pixelScaleFactor

        x: closeCase === "A" ? 5 * s
                             : closeCase === "B" ? maincomponent.width - 40 * s
                                                 : maincomponent.width - 12 * s - titlebarCloseLabel.implicitWidth
        y: (closeCase === "B" ? 1 : 4) * s
        width: closeCase === "A" ? 12 * s : closeCase === "B" ? 36 * s : titlebarCloseLabel.implicitWidth
        height: (closeCase === "A" ? 12 : closeCase === "B" ? 18 : 23) * s
        radius: kdPlatformOS === "osx" ? 6 * s : 0
        color: {
            if (closeCase === "A")
                return isHovering || maincomponent.windowGotFocus ? "#ef5c54" : "#dddddd"
            if (closeCase === "B")
                return isHovering ? "#d7e2f3" : "transparent"
            return "transparent"
        }

        Text {
            id: titlebarCloseLabel
            objectName: "titlebarCloseLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: maincomponent.fontRenderType
            text: titlebarCloseFrame.closeCase === "C" ? qsTr("Done") : "X"
            visible: titlebarCloseFrame.closeCase !== "A" || titlebarCloseFrame.isHovering
            color: {
                if (titlebarCloseFrame.closeCase === "C")
                    return "#4d9ade"
                if (titlebarCloseFrame.closeCase === "B" && !titlebarCloseFrame.isHovering)
                    return "#777777"
                return "black"
            }
            font.pixelSize: (titlebarCloseFrame.closeCase === "C" ? 15 : 10) * titlebarCloseFrame.s
            font.family: maincomponent.closeFontFamily()
        }

        MouseArea {
            id: titlebarCloseImageMouseArea
            anchors.fill: parent
            hoverEnabled: true
            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                DocumentTrace.write("titlebarCloseImageMouseArea")
                QtWindowHandler.hideCommentInspector()
            }
        }
    }
}
