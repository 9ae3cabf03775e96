import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The frame of a frameless tool window: background, title strip, close button
// and the drag area that moves the window through QtHandler.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string windowTitle: ""
    property string windowGotFocus: "0"
    property bool windowDrawBorder: false
    property color titleBarActivatedBackgroundColor: "#303030"
    property color titleBarDeactivatedBackgroundColor: "black"
    property color titleBarActivatedBottomLineColor: "#4e4e4e"
    property color titleBarDeactivatedBottomLineColor: "black"
    property color windowBackgroundColor: isWindows ? "black" : "#ea0e0e0e"
    property int windowRadius: isWindows ? 0 : 6 * pixelScaleFactor
    property alias radius: titlebarBackgroundTop.radius

    readonly property bool isWindows: kdPlatformOS === "windows"
    readonly property bool isOsx: kdPlatformOS === "osx"
    readonly property bool isFocused: windowGotFocus === "1"
    readonly property color stripColor: isFocused ? titleBarActivatedBackgroundColor
                                                  : titleBarDeactivatedBackgroundColor

    anchors.fill: parent

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.windowBackgroundColor
        radius: maincomponent.windowRadius
        smooth: true
        clip: true
        border.width: maincomponent.windowDrawBorder ? 1 : 0
        border.color: !maincomponent.isWindows ? "white" : maincomponent.isFocused ? "black" : "#333333"

        Item {
            id: titlebarBackgroundTopClip
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 10 * maincomponent.pixelScaleFactor
            clip: true

            // Taller than its clip, so only the rounded top corners show.
            Rectangle {
                id: titlebarBackgroundTop
                objectName: "titlebarBackgroundTop"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 19 * maincomponent.pixelScaleFactor
                radius: maincomponent.windowRadius
                smooth: true
                visible: !maincomponent.isWindows
                color: maincomponent.stripColor
            }
        }

        Rectangle {
            id: titlebarBackgroundBottom
            objectName: "titlebarBackgroundBottom"
            anchors.top: parent.top
            anchors.topMargin: 10 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 11 * maincomponent.pixelScaleFactor
            visible: !maincomponent.isWindows
            color: maincomponent.stripColor
        }

        Rectangle {
            id: titlebarBottomLine
            objectName: "titlebarBottomLine"
            anchors.top: parent.top
            anchors.topMargin: 21 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * maincomponent.pixelScaleFactor
            color: maincomponent.isFocused ? maincomponent.titleBarActivatedBottomLineColor
                                           : maincomponent.titleBarDeactivatedBottomLineColor
        }

        MouseArea {
            id: titlebarDragArea
            objectName: "titlebarDragArea"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 19 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            hoverEnabled: false

            onPressed: {
                DocumentTrace.write("KDWindowTitleBar titlebarDragArea onPressed")
                QtHandler.startMoveTrigger(mouse.x, mouse.y)
            }
            onPositionChanged: {
                DocumentTrace.write("KDWindowTitleBar titlebarDragArea onPositionChanged")
                QtHandler.moveTrigger(mouse.x, mouse.y)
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
        height: 19 * maincomponent.pixelScaleFactor
        text: maincomponent.windowTitle
        // The title is a task's or list's name: shown as typed.
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 11 * maincomponent.pixelScaleFactor
        font.bold: false
        font.family: maincomponent.isOsx ? "Lucida Grande" : "MS Shell Dlg 2"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        smooth: true
        opacity: 1
    }

    Rectangle {
        id: titlebarCloseFrame
        objectName: "titlebarCloseFrame"

        property bool isHovering: false

        x: maincomponent.isOsx ? 5 * maincomponent.pixelScaleFactor
                               : maincomponent.width - 40 * maincomponent.pixelScaleFactor
        y: (maincomponent.isOsx ? 4 : 1) * maincomponent.pixelScaleFactor
        width: (maincomponent.isOsx ? 12 : 36) * maincomponent.pixelScaleFactor
        height: (maincomponent.isOsx ? 12 : 18) * maincomponent.pixelScaleFactor
        radius: maincomponent.isOsx ? 6 * maincomponent.pixelScaleFactor : 0
        color: {
            if (maincomponent.isOsx)
                return maincomponent.isFocused ? "#ef5c54" : "#dddddd"
            return isHovering ? "#d7e2f3" : "transparent"
        }

        Text {
            objectName: "titlebarCloseLabel"
            anchors.fill: parent
            text: "X"
            font.family: "Arial"
            font.pixelSize: 10 * maincomponent.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: maincomponent.isWindows || titlebarCloseFrame.isHovering
            color: maincomponent.isWindows && !titlebarCloseFrame.isHovering ? "white" : "black"
        }

        MouseArea {
            id: titlebarCloseImageMouseArea
            anchors.fill: parent
            hoverEnabled: true
            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                DocumentTrace.write("KDWindowTitleBar titlebarCloseImageMouseArea onClicked")
                QtHandler.reviewDataChanged()
                QtHandler.hide()
            }
        }
    }
}
