import QtQuick 2.10
import "MainWindowFunctions.js" as Shared

// The three modal dialogs of the main window, through which the dialog
// helper asks the user; each reports to the handler the window holds for it.
// The window makes them on first use or once it has shown its first frame.
Item {
    id: dialogSet

    // The main window that makes them.
    property var mainWindow: null

    readonly property QtObject messageDialog: messageDialog_
    readonly property QtObject textInputDialog: textInputDialog_
    readonly property QtObject ratingInputDialog: ratingInputDialog_

    KDDialog {
        id: messageDialog_
        objectName: "messageDialog_"
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: dialogSet.mainWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: dialogSet.mainWindow.fontRenderType
        onRejected: Shared.reportTo(dialogSet.mainWindow.messageDialogHandler, "dialogCancelButtonClicked")
        onAccepted: Shared.reportTo(dialogSet.mainWindow.messageDialogHandler, "dialogConfirmButtonClicked")
        onHelp: {
            Shared.reportTo(dialogSet.mainWindow.messageDialogHandler, "dialogInfoButtonClicked")
            messageDialog_.close()
        }
    }

    KDTextInputDialog {
        id: textInputDialog_
        objectName: "textInputDialog_"
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: dialogSet.mainWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: dialogSet.mainWindow.fontRenderType
        onRejected: Shared.reportTo(dialogSet.mainWindow.messageInputHandler, "inputCancelButtonClicked")
        onAccepted: Shared.reportTo(dialogSet.mainWindow.messageInputHandler, "inputConfirmButtonClicked")
        onConfirmButtonClicked: Shared.reportTo(dialogSet.mainWindow.messageInputHandler, "inputConfirmButtonClicked")
        onHelp: {
            Shared.reportTo(dialogSet.mainWindow.messageInputHandler, "inputInfoButtonClicked")
            textInputDialog_.close()
        }
    }

    // Its info button raises infoButtonClicked, which this window leaves
    // unconnected; the help row below never runs for this dialog.
    KDRatingInputDialog {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: dialogSet.mainWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: dialogSet.mainWindow.fontRenderType
        onRejected: Shared.reportTo(dialogSet.mainWindow.messageRatingInputHandler, "ratingInputCancelButtonClicked")
        onAccepted: Shared.reportTo(dialogSet.mainWindow.messageRatingInputHandler, "ratingInputConfirmButtonClicked")
        onConfirmButtonClicked: Shared.reportTo(dialogSet.mainWindow.messageRatingInputHandler, "ratingInputConfirmButtonClicked")
        onHelp: {
            Shared.reportTo(dialogSet.mainWindow.messageRatingInputHandler, "ratingInputInfoButtonClicked")
            ratingInputDialog_.close()
        }
    }
}
