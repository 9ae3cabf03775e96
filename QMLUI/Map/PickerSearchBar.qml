import QtQuick 2.10

// The search-or-create field above a picker's list. Its colours, fonts and
// sizes are the holder's; Return, Enter and Escape go to the holder's key
// functions. Return and Enter are consumed, Escape only when it emptied
// the field.
Rectangle {
    id: filterBarFrame

    property Item holder
    property alias text: filterTextInput.text
    property alias input: filterTextInput
    // Some pickers hide their placeholder while the on-screen keyboard shows.
    property bool placeholderHidesForInputPanel: false

    signal editingFinished()

    readonly property real s: holder.pixelScaleFactor

    objectName: "filterBarFrame"
    anchors.top: parent.top
    anchors.topMargin: 2 * s
    anchors.left: parent.left
    anchors.leftMargin: 3 * s
    anchors.right: parent.right
    anchors.rightMargin: 3 * s
    height: (holder.desktopStyle ? 22 : 32) * s
    color: holder.filterBarFrameColor
    radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * s : 0

    MouseArea {
        anchors.fill: parent
        onClicked: filterTextInput.forceActiveFocus()
    }

    Image {
        objectName: "filterBarSearchIcon"
        anchors.left: parent.left
        anchors.leftMargin: 3 * filterBarFrame.s
        anchors.verticalCenter: parent.verticalCenter
        width: 12 * filterBarFrame.s
        height: 12 * filterBarFrame.s
        source: holder.darkBackgroundUIStyle
                ? "qrc:/IconSetScreenLight/Small/png/isbFindWhite" + holder.hidpi + ".png"
                : "qrc:/IconSetScreenDark/Small/png/isbFind" + holder.hidpi + ".png"

        MouseArea {
            anchors.fill: parent
            onClicked: filterTextInput.focus = true
        }
    }

    Text {
        objectName: "filterBarPlaceholder"
        anchors.left: parent.left
        anchors.leftMargin: 20 * filterBarFrame.s
        anchors.right: parent.right
        anchors.rightMargin: 20 * filterBarFrame.s
        anchors.verticalCenter: parent.verticalCenter
        visible: filterTextInput.text === ""
                 && !(filterBarFrame.placeholderHidesForInputPanel && Qt.inputMethod.visible)
        text: qsTr("Search or create...")
        font: holder.syleFont
        color: holder.filterBarPlaceholderColor
        renderType: holder._globalFontRenderType
    }

    // The field keeps its focus within the bar while the picker's root
    // holds the window's.
    FocusScope {
        anchors.fill: parent
        focus: true

        TextInput {
            id: filterTextInput
            objectName: "filterTextInput"
            anchors.left: parent.left
            anchors.leftMargin: 20 * filterBarFrame.s
            anchors.right: parent.right
            anchors.rightMargin: 20 * filterBarFrame.s
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            font: holder.syleFont
            color: holder.filterBarTextColor
            selectionColor: "#b9d4fe"
            selectByMouse: true
            clip: true
            cursorVisible: activeFocus
            renderType: holder._globalFontRenderType

            Keys.onReturnPressed: { event.accepted = true; holder.keyReturnPressed() }
            Keys.onEnterPressed: { event.accepted = true; holder.keyReturnPressed() }
            // Taken only to empty the field; else the pop-over closes.
            Keys.onEscapePressed: event.accepted = holder.keyEscapePressed() === true
            onEditingFinished: filterBarFrame.editingFinished()
        }
    }

    Image {
        objectName: "filterBarClearButton"
        anchors.right: parent.right
        anchors.rightMargin: 3 * filterBarFrame.s
        anchors.verticalCenter: parent.verticalCenter
        width: 15 * filterBarFrame.s
        height: 15 * filterBarFrame.s
        visible: filterTextInput.text !== ""
        source: "qrc:/Elements/png/SearchFieldClearButton15px" + holder.hidpi + ".png"

        MouseArea {
            anchors.fill: parent
            onClicked: filterTextInput.text = ""
        }
    }
}
