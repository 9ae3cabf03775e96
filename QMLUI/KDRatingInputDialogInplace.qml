import QtQuick 2.10

// The rating dialog drawn inside the window, for the touch windows.
// Not built yet: the stars, the review and reply fields and the choice to
// rate in the store; this form shows the plain dialog content and keeps the
// values the window writes and reads.
FocusScope {
    id: ratingInputDialog_
    objectName: "ratingInputDialog_"

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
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

    signal rejected()
    signal accepted()
    signal help()
    signal confirmButtonClicked()

    function open() { visible = true }
    function close() { visible = false }

    visible: false

    KDDialogContent {
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        color: "white"
        dialog: ratingInputDialog_
        informativeText: ratingInputDialog_.informativeTextForLocalReview
        onInfoClicked: ratingInputDialog_.help()
        onCancelClicked: ratingInputDialog_.rejected()
        onConfirmClicked: {
            ratingInputDialog_.accepted()
            ratingInputDialog_.confirmButtonClicked()
        }
    }
}
