import QtQuick 2.10
import QtQuick.Dialogs 1.2
import com.kandrovell.KDTheme 1.0

// The modal rating dialog of the main window.
// Not built yet: the stars, the review and reply fields and the choice to
// rate in the store; this form shows the plain dialog content and keeps the
// values the window writes and reads.
Dialog {
    id: kdRatingInputDialog_
    objectName: "kdRatingInputDialog_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string replyValue: ""
    property string detailedText: ""
    property string reviewText: ""
    property string reviewValue: ""
    property int initialRating: 0
    property int currentRating: 5
    property bool forkRateOnAppStore: false
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property int _globalFontRenderType: Text.NativeRendering

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()

    // The info button reports on its own signal only: this dialog raises no help.
    contentItem: KDDialogContent {
        dialog: kdRatingInputDialog_
        informativeText: kdRatingInputDialog_.informativeTextForLocalReview
        onInfoClicked: kdRatingInputDialog_.infoButtonClicked()
        onCancelClicked: kdRatingInputDialog_.click(StandardButton.Cancel)
        onConfirmClicked: kdRatingInputDialog_.click(StandardButton.Ok)
    }
}
