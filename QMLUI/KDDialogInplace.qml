import QtQuick 2.10

// The message dialog drawn inside the window, for the touch windows.
// Not built yet: the platform look of the panel and its buttons; this form
// shows the plain dialog content centred over the window.
FocusScope {
    id: messageDialog_
    objectName: "messageDialog_"

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")

    signal rejected()
    signal accepted()
    signal help()

    function open() { visible = true }
    function close() { visible = false }

    visible: false

    KDDialogContent {
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        color: "white"
        dialog: messageDialog_
        informativeText: messageDialog_.informativeText
        onInfoClicked: messageDialog_.help()
        onCancelClicked: messageDialog_.rejected()
        onConfirmClicked: messageDialog_.accepted()
    }
}
