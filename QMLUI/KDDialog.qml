import QtQuick 2.10
import QtQuick.Dialogs 1.2
import com.kandrovell.KDTheme 1.0
import "imports/KDComponents.2"

// The modal message dialog of the main window.
// Not built yet: the badge, the platform button-bar styles and the narrow
// layout; this form shows the plain dialog content.
Dialog {
    id: kdDialog_
    objectName: "kdDialog_"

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

    // The helper that waits for this dialog is a property of the window
    // that holds it; a dialog created elsewhere reports to nobody.
    function waitingHandler() {
        return typeof messageDialogHandler !== "undefined" ? messageDialogHandler : null
    }

    onRejected: {
        var handler = waitingHandler()
        if (handler)
            handler.dialogCancelButtonClicked()
    }
    onAccepted: {
        var handler = waitingHandler()
        if (handler)
            handler.dialogConfirmButtonClicked()
    }
    onHelp: {
        var handler = waitingHandler()
        if (handler)
            handler.dialogInfoButtonClicked()
        close()
    }

    contentItem: KDDialogContent {
        dialog: kdDialog_
        informativeText: kdDialog_.informativeText
        onInfoClicked: kdDialog_.click(StandardButton.Help)
        onCancelClicked: kdDialog_.click(StandardButton.Cancel)
        onConfirmClicked: kdDialog_.click(StandardButton.Ok)
    }
}
