import QtQuick 2.10

// The three dialogs of a touch main window, drawn inside it, through which
// the dialog helper asks the user. The window makes them on the first
// question, in a loader that fills it, and answers their signals: each
// answer closes the dialog and reaches the handler the window holds for
// its kind. A confirmation raises two signals; the helper takes the first.
Item {
    id: dialogSet

    // The main window that makes them.
    property var mainWindow: null

    readonly property QtObject messageDialog: messageDialog_
    readonly property QtObject textInputDialog: textInputDialog_
    readonly property QtObject ratingInputDialog: ratingInputDialog_

    KDDialogInplace {
        id: messageDialog_
        objectName: "messageDialog_"
        anchors.fill: parent
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: dialogSet.mainWindow.closeMessageDialogAndReport("dialogCancelButtonClicked")
        onAccepted: dialogSet.mainWindow.closeMessageDialogAndReport("dialogConfirmButtonClicked")
        onHelp: dialogSet.mainWindow.closeMessageDialogAndReport("dialogInfoButtonClicked")
    }

    KDTextInputDialogInplace {
        id: textInputDialog_
        objectName: "textInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: dialogSet.mainWindow.closeInputDialogAndReport("inputCancelButtonClicked")
        onAccepted: dialogSet.mainWindow.closeInputDialogAndReport("inputConfirmButtonClicked")
        onConfirmButtonClicked: dialogSet.mainWindow.closeInputDialogAndReport("inputConfirmButtonClicked")
        onHelp: dialogSet.mainWindow.closeInputDialogAndReport("inputInfoButtonClicked")
    }

    KDRatingInputDialogInplace {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: false
        onRejected: dialogSet.mainWindow.closeRatingDialogAndReport("ratingInputCancelButtonClicked")
        onAccepted: dialogSet.mainWindow.closeRatingDialogAndReport("ratingInputConfirmButtonClicked")
        onConfirmButtonClicked: reportButton("ratingInputConfirmButtonClicked")
        onHelp: reportButton("ratingInputInfoButtonClicked")

        function reportButton(slot) {
            dialogSet.mainWindow.closeAndReport(ratingInputDialog_, dialogSet.mainWindow.messageRatingInputHandler, slot)
        }
    }
}
