import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "DialogFunctions.js" as DialogFunctions
import "imports/KDComponents.2"

// The modal dialog in which the user rates this version: five stars, a
// review and a reply address, or, for a rating the controller wants in the
// store, a store text instead. The controller decides the mode for each
// rating; without a controller the dialog stays in the local mode. The
// chosen rating and the review stay from one showing to the next.
Dialog {
    id: ratingDialog_
    objectName: "ratingDialog_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    // A question carries no badge: a tick would read as done.
    property string iconPath: ""
    property bool editMode: false
    property bool forkRateOnAppStore: DialogFunctions.askController("processRatingForkOnAppStore", currentRating)
    property bool linkAppStore: DialogFunctions.askController("processRatingLinkAppStore")
    property string uid: ""
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    property alias inputField: dialogReviewInput
    property string infoButtonLabel: !forkRateOnAppStore && linkAppStore ? qsTr("AppStore") : ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: !forkRateOnAppStore ? qsTr("Rate")
                                        : kdPlatformOS === "winrt" ? qsTr("Rate on Store") : qsTr("Rate on AppStore")
    property int initialRating: 0
    property int currentRating: 5
    property font titleFont: KDTheme.headerFontForDialog()
    property font infoFont: KDTheme.infoLabelFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property int buttonBarStyle: ({ "ios": 1, "android": 2, "windows": 3, "osx": 4 })[kdPlatformOS] || 3
    property int buttonBarHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 42 : 36) * pixelScaleFactor
    property int buttonHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 48 : 26) * pixelScaleFactor
    property bool desktopStyle: ["ios", "android", "winrt"].indexOf(kdPlatformOS) < 0
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle

    readonly property bool _touchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"

    // The dialog's window takes the content's size.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function zeroPad(num, places) {
        return DialogFunctions.zeroPad(num, places)
    }

    onInitialRatingChanged: currentRating = initialRating
    onVisibleChanged: {
        DocumentTrace.write("KDRatingInputDialog visible " + visible + " " + pixelScaleFactor)
        if (visible)
            dialogReviewInput.forceActiveFocus()
    }
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    contentItem: Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"

        readonly property real s: ratingDialog_.pixelScaleFactor

        implicitWidth: (ratingDialog_.wideDisplaySize ? 460 : 320) * s
        implicitHeight: (ratingDialog_.wideDisplaySize ? 316 : 396) * s
        color: ratingDialog_._touchPlatform ? "white" : "transparent"

        // The review field keeps Return for its line breaks.
        Keys.enabled: true
        Keys.onReturnPressed: ratingDialog_.accept()
        Keys.onEnterPressed: ratingDialog_.accept()
        Keys.onEscapePressed: ratingDialog_.reject()
        Keys.onBackPressed: ratingDialog_.reject()

        KDDialogWindowClose {
            dialog: ratingDialog_
            content: dialogContentFrame_
        }

        Rectangle {
            id: dialogContentContainer_
            objectName: "dialogContentContainer_"
            anchors.fill: parent
            anchors.topMargin: kdPlatformOS === "osx" ? -1 : 0
            color: "transparent"
            border.width: 0
            border.color: "#848384"

            Rectangle {
                id: dialogContentInnerFrame_
                objectName: "dialogContentInnerFrame_"
                anchors.fill: parent
                anchors.margins: 8 * dialogContentFrame_.s
                color: "transparent"
                clip: true

                KDDialogBadge {
                    id: dialogIcon
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: 12 * dialogContentFrame_.s
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    pixelScaleFactor: dialogContentFrame_.s
                    source: ratingDialog_.iconPath
                }

                Text {
                    id: dialogTitleLabel
                    objectName: "dialogTitleLabel"
                    anchors.left: dialogIcon.visible ? dialogIcon.right : parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 12 * dialogContentFrame_.s
                    anchors.rightMargin: 12 * dialogContentFrame_.s
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    text: ratingDialog_.text
                    textFormat: Text.StyledText
                    font: ratingDialog_.titleFont
                    elide: Text.ElideRight
                    renderType: ratingDialog_._globalFontRenderType
                }

                KDRatingStars {
                    id: dialogRatingInput
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogTitleLabel.bottom
                    anchors.topMargin: 4 * dialogContentFrame_.s
                    pixelScaleFactor: dialogContentFrame_.s
                    currentRating: ratingDialog_.currentRating
                    frozen: ratingDialog_.forkRateOnAppStore
                    starColor: ratingDialog_.starColor
                    starHoverColor: ratingDialog_.starHoverColor
                    starActiveColor: ratingDialog_.starActiveColor
                    onRatingChosen: ratingDialog_.currentRating = rating
                }

                Text {
                    id: dialogInformationLabel
                    objectName: "dialogInformationLabel"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogRatingInput.bottom
                    anchors.topMargin: 4 * dialogContentFrame_.s
                    text: ratingDialog_.forkRateOnAppStore ? ratingDialog_.informativeTextForAppStoreReview
                                                           : ratingDialog_.informativeTextForLocalReview
                    textFormat: Text.StyledText
                    font: ratingDialog_.infoFont
                    wrapMode: Text.WordWrap
                    renderType: ratingDialog_._globalFontRenderType
                    visible: text.length > 0
                }

                Text {
                    id: dialogReviewText
                    objectName: "dialogReviewText"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogInformationLabel.visible ? dialogInformationLabel.bottom : dialogRatingInput.bottom
                    anchors.topMargin: 4 * dialogContentFrame_.s
                    anchors.bottom: dialogButtonRow.top
                    anchors.bottomMargin: 20 * dialogContentFrame_.s
                    textFormat: Text.StyledText
                    font: ratingDialog_.infoFont
                    wrapMode: Text.WordWrap
                    renderType: ratingDialog_._globalFontRenderType
                    visible: ratingDialog_.forkRateOnAppStore
                }

                Rectangle {
                    id: flickableFrame
                    objectName: "flickableFrame"
                    anchors.fill: flickable
                    color: "transparent"
                    border.width: 1
                    border.color: "#909090"
                    visible: !ratingDialog_.forkRateOnAppStore
                }

                Flickable {
                    id: flickable
                    objectName: "flickable"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogInformationLabel.bottom
                    anchors.topMargin: 4 * dialogContentFrame_.s
                    anchors.bottom: dialogReplyLabel.top
                    anchors.bottomMargin: 12 * dialogContentFrame_.s
                    pixelAligned: true
                    clip: true

                    TextArea.flickable: TextArea {
                        id: dialogReviewInput
                        objectName: "dialogReviewInput"
                        visible: !ratingDialog_.forkRateOnAppStore
                        enabled: visible
                        color: "black"
                        selectionColor: "#52a2ff"
                        selectedTextColor: "black"
                        selectByMouse: true
                        selectByKeyboard: true
                        wrapMode: TextArea.WrapAtWordBoundaryOrAnywhere
                        font: ratingDialog_.infoFont
                    }

                    ScrollBar.vertical: ScrollBar {
                        id: verticalScrollbar_
                        objectName: "verticalScrollbar_"
                        enabled: !KDTheme.uiFeatureTouchOptimized()
                        visible: enabled
                        interactive: enabled
                    }
                }

                Text {
                    id: dialogReplyLabel
                    objectName: "dialogReplyLabel"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.bottom: dialogReplyInput.top
                    anchors.bottomMargin: 4 * dialogContentFrame_.s
                    text: ratingDialog_.replyText
                    textFormat: Text.StyledText
                    font: ratingDialog_.infoFont
                    wrapMode: Text.WordWrap
                    renderType: ratingDialog_._globalFontRenderType
                    visible: !ratingDialog_.forkRateOnAppStore
                }

                TextField {
                    id: dialogReplyInput
                    objectName: "dialogReplyInput"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.bottom: dialogButtonRow.top
                    anchors.bottomMargin: 20 * dialogContentFrame_.s
                    height: 32 * dialogContentFrame_.s
                    visible: !ratingDialog_.forkRateOnAppStore
                    enabled: visible
                    font: ratingDialog_.infoFont
                    selectByMouse: true
                    selectionColor: "#52a2ff"
                    selectedTextColor: "black"
                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: "#909090"
                    }
                }

                KDDialogButtonRow {
                    id: dialogButtonRow
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: (ratingDialog_._touchPlatform ? 42 : 26) * dialogContentFrame_.s
                    pixelScaleFactor: dialogContentFrame_.s
                    wideDisplaySize: ratingDialog_.wideDisplaySize
                    fontRenderType: ratingDialog_._globalFontRenderType
                    infoLabel: ratingDialog_.infoButtonLabel
                    cancelLabel: ratingDialog_.cancelButtonLabel
                    confirmLabel: ratingDialog_.confirmButtonLabel
                    gapFills: ratingDialog_._touchPlatform
                    areaWidth: dialogContentInnerFrame_.width
                    onInfoClicked: ratingDialog_.click(StandardButton.Help)
                    onCancelClicked: ratingDialog_.reject()
                    onConfirmClicked: ratingDialog_.accept()
                }
            }
        }
    }
}
