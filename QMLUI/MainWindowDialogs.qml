import QtQuick 2.10
import QtQuick.Window 2.10
import "MainWindowFunctions.js" as Shared
import com.kandrovell.DocumentTrace 1.0

// The three modal dialogs of the main window, through which the dialog
// helper asks the user; each reports to the handler the window holds for it.
// The window makes them on first use or once it has shown its first frame.
Item {
    id: dialogSet

    // The main window that makes them.
    property var mainWindow: null
    // The macOS window hears the rating dialog through its own button
    // signals, the info button included; the others through its dialog
    // signals and help.
    property bool ratingReportsItsButtons: false

    readonly property QtObject messageDialog: messageDialog_
    readonly property QtObject textInputDialog: textInputDialog_
    readonly property QtObject ratingInputDialog: ratingInputDialog_

    // Each dialog names the main window, on which it opens centred
    // (MainWindowFunctions.js centreOnHost).

    KDDialog {
        id: messageDialog_
        objectName: "messageDialog_"
        property var hostWindow: dialogSet.Window.window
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
        property var hostWindow: dialogSet.Window.window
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

    KDRatingInputDialog {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        property var hostWindow: dialogSet.Window.window
        pixelScaleFactor: dialogSet.mainWindow.pixelScaleFactor
        wideDisplaySize: dialogSet.mainWindow.isWideForDialog(pixelScaleFactor)
        _globalFontRenderType: dialogSet.mainWindow.fontRenderType
        onRejected: reportUnlessButtons("ratingInputCancelButtonClicked")
        onAccepted: reportUnlessButtons("ratingInputConfirmButtonClicked")
        onConfirmButtonClicked: report("ratingInputConfirmButtonClicked")
        onCancelButtonClicked: {
            if (dialogSet.ratingReportsItsButtons)
                report("ratingInputCancelButtonClicked")
        }
        onHelp: {
            if (dialogSet.ratingReportsItsButtons)
                return
            report("ratingInputInfoButtonClicked")
            ratingInputDialog_.close()
        }
        onInfoButtonClicked: {
            if (!dialogSet.ratingReportsItsButtons)
                return
            report("ratingInputInfoButtonClicked")
            ratingInputDialog_.close()
        }

        function report(slot) {
            Shared.reportTo(dialogSet.mainWindow.messageRatingInputHandler, slot)
        }

        function reportUnlessButtons(slot) {
            if (!dialogSet.ratingReportsItsButtons)
                report(slot)
        }
    }
}
