import QtQuick 2.10
import "../imports/KDComponents.2"

// The file and folder picker that the main window hosts.
// Not built yet: the folder list, navigation and choosing a file or folder;
// this form only shows itself and can be cancelled, which ends the shading.
Rectangle {
    id: fileBrowser_
    objectName: "fileBrowser_"

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: Text.NativeRendering
    property int _statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property int navigationBarRightInset: 0
    property string operationMode: "UNKNOWN"
    property string itemUID: ""
    property bool requstBackgroundShading: false

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    function show() {
        visible = true
        requstBackgroundShading = true
    }

    function hide() {
        visible = false
        requstBackgroundShading = false
    }

    visible: false
    color: "white"
    border.color: "#c8c7cc"

    KDDialogButton {
        objectName: "fileBrowserCancelButton_"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 12 * fileBrowser_.pixelScaleFactor }
        pixelScaleFactor: fileBrowser_.pixelScaleFactor
        text: qsTr("Cancel")
        onClicked: fileBrowser_.hide()
    }
}
