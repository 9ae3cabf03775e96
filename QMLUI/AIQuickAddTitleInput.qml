import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The title field of the quick-add window: a box with a placeholder that a
// click turns into a one-line input with a clear button. Return or Enter
// announces the title (addTask); Escape or the "X" empties it and brings
// the placeholder back. It stores nothing: the host reads text.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1
    property font baseFont
    property color baseColor: "transparent"
    property color textColor: "white"
    property color placeholderColor: KDTheme.addAlphaToColor(textColor, 136)
    property color borderColor: KDTheme.addAlphaToColor(textColor, 64)
    property color boxFillColor: KDTheme.addAlphaToColor(textColor, 20)
    property bool showPlaceholder: true
    property int platformFontAdjust: {
        var adjust = { "osx": 0, "windows": -1, "android": 2, "ios": 1, "winrt": 1 }
        return adjust[kdPlatformOS] || 0
    }
    property int _globalFontRenderType: Text.NativeRendering
    property alias text: addInput_.text

    signal addTask()

    function initComponent() {
        baseFont = KDTheme.lightFont(Math.floor((13 + platformFontAdjust) * pixelScaleFactor))
    }

    // A composition still open would come back after the text is emptied.
    // The keys the hidden input held stay with the field, so an Escape
    // after it reaches the window.
    function clearTask() {
        var hadKeys = addInput_.activeFocus
        Qt.inputMethod.commit()
        addInput_.text = ""
        showPlaceholder = true
        if (hadKeys)
            forceActiveFocus()
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()

    Rectangle {
        anchors.fill: parent
        color: maincomponent.baseColor
    }

    Rectangle {
        id: box
        objectName: "titleInputBox"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
        height: 32 * maincomponent.pixelScaleFactor
        color: maincomponent.boxFillColor
        border.width: 1
        border.color: maincomponent.borderColor
        radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * maincomponent.pixelScaleFactor : 0

        MouseArea {
            objectName: "titleInputBoxArea"
            anchors.fill: parent
            onClicked: {
                if (!maincomponent.showPlaceholder)
                    return
                maincomponent.showPlaceholder = false
                addInput_.forceActiveFocus()
            }
        }

        Text {
            objectName: "titleInputPlaceholder"
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: maincomponent.showPlaceholder
            text: kdPlatformOS === "ios" || kdPlatformOS === "android" ? qsTr("Tap to add task")
                                                                       : qsTr("Click to add task")
            color: maincomponent.placeholderColor
            font: maincomponent.baseFont
            renderType: maincomponent._globalFontRenderType
        }

        TextInput {
            id: addInput_
            objectName: "addInput_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.right: clearAction_.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: !maincomponent.showPlaceholder
            enabled: !maincomponent.showPlaceholder
            color: maincomponent.textColor
            font: maincomponent.baseFont
            clip: true
            selectByMouse: true
            selectionColor: "#006cdd"
            // A title is stored as a name.
            maximumLength: kdMostNameCharacters

            Keys.onReturnPressed: {
                event.accepted = true
                maincomponent.addTask()
            }
            Keys.onEnterPressed: {
                event.accepted = true
                maincomponent.addTask()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                maincomponent.clearTask()
            }
        }

        Text {
            id: clearAction_
            objectName: "clearAction_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 24 * maincomponent.pixelScaleFactor
            visible: !maincomponent.showPlaceholder
            text: qsTr("X")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: maincomponent.textColor
            font: maincomponent.baseFont
            renderType: maincomponent._globalFontRenderType

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: maincomponent.borderColor
            }

            MouseArea {
                objectName: "clearActionArea"
                anchors.fill: parent
                onClicked: maincomponent.clearTask()
            }
        }
    }
}
