import QtQuick 2.10

// The text-input dialog drawn inside the window, for the touch windows.
// Not built yet: the platform look of the panel and its buttons; this form
// shows the plain dialog content with its input field.
FocusScope {
    id: textInputDialog_
    objectName: "textInputDialog_"

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property alias inputValue: content.inputText

    signal rejected()
    signal accepted()
    signal help()
    signal confirmButtonClicked()

    function open() {
        content.showsInput = true
        visible = true
    }

    function close() {
        content.showsInput = false
        visible = false
    }

    visible: false

    KDDialogContent {
        id: content
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        color: "white"
        dialog: textInputDialog_
        informativeText: textInputDialog_.informativeText
        onInfoClicked: textInputDialog_.help()
        onCancelClicked: textInputDialog_.rejected()
        onConfirmClicked: {
            textInputDialog_.accepted()
            textInputDialog_.confirmButtonClicked()
        }
    }
}
