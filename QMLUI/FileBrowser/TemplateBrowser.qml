import QtQuick 2.10
import "../imports/KDComponents.2"

// The project template picker that the main window hosts.
// Not built yet: the lists of included and user-defined templates and
// creating a project from one; this form only shows itself and cancels.
Rectangle {
    id: templateBrowser_
    objectName: "templateBrowser_"

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: Text.NativeRendering
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property var templateModel
    property string userDefinedTemplatesFolder: ""
    property bool userDefinedTemplatesFolderExists: false
    property bool requstBackgroundShading: false

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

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
        objectName: "templateBrowserCancelButton_"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 12 * templateBrowser_.pixelScaleFactor }
        pixelScaleFactor: templateBrowser_.pixelScaleFactor
        text: qsTr("Cancel")
        onClicked: templateBrowser_.cancel()
    }
}
