import QtQuick 2.10
import QtQuick.Dialogs 1.2
import com.kandrovell.KDTheme 1.0

// The modal text-input dialog of the main window.
// Not built yet: the badge, the platform button-bar styles and the narrow
// layout; this form shows the plain dialog content with its input field.
Dialog {
    id: kdTextInputDialog_
    objectName: "kdTextInputDialog_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property int _globalFontRenderType: Text.NativeRendering
    property alias inputValue: content.inputText

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    contentItem: KDDialogContent {
        id: content
        dialog: kdTextInputDialog_
        informativeText: kdTextInputDialog_.informativeText
        showsInput: true
        onInfoClicked: kdTextInputDialog_.click(StandardButton.Help)
        onCancelClicked: kdTextInputDialog_.click(StandardButton.Cancel)
        onConfirmClicked: kdTextInputDialog_.click(StandardButton.Ok)
    }
}
