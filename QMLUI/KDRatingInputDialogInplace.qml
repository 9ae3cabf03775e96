import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "DialogFunctions.js" as DialogFunctions

// The rating dialog drawn inside a touch window: five stars, a review and
// a reply address, or, for a rating the controller wants in the store, a
// store text instead, on a panel near the top of the window. The
// controller decides the mode for each rating; without a controller the
// dialog stays local. Showing it gives the review field the keyboard;
// closing it disables both inputs and keeps their texts. Each answer is
// emitted twice: accepted, rejected and help, then their button twins.
KDDialogInplaceFrame {
    id: messageRatingInputDialog_

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string iconPath: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px" + hidpi + ".png"
    property bool editMode: false
    property bool forkRateOnAppStore: DialogFunctions.askController("processRatingForkOnAppStore", currentRating)
    property bool linkAppStore: DialogFunctions.askController("processRatingLinkAppStore")
    property string uid: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property int initialRating: 0
    property int currentRating: 5
    property bool desktopStyle: ["ios", "android", "winrt"].indexOf(kdPlatformOS) < 0
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    property alias inputField: dialogReviewInput
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    infoButtonLabel: !forkRateOnAppStore && linkAppStore ? qsTr("AppStore") : ""
    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: !forkRateOnAppStore ? qsTr("Rate") : kdPlatformOS === "winrt" ? qsTr("Store") : qsTr("AppStore")
    panelHeight: panelHeightFor(height)
    focusOnShowing: dialogReviewInput
    traceName: "KDRatingInputDialogInplace"

    // The touch platforms give the panel what the window leaves.
    function panelHeightFor(windowHeight) {
        var s = pixelScaleFactor
        if (kdPlatformOS === "ios" || kdPlatformOS === "android")
            return Math.min(420, Math.max(310, windowHeight / s - 340)) * s
        return 324 * s
    }

    function enableInputByRate() {
        dialogReviewInput.enabled = !forkRateOnAppStore
        dialogReplyInput.enabled = !forkRateOnAppStore
    }

    function open() {
        enableInputByRate()
        visible = true
    }

    // The texts, the rating and the mode stay for the host to read.
    function close() {
        dialogReviewInput.enabled = false
        dialogReplyInput.enabled = false
        visible = false
    }

    onInitialRatingChanged: currentRating = initialRating
    onForkRateOnAppStoreChanged: enableInputByRate()
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    Binding {
        target: messageRatingInputDialog_.titleLabel
        property: "renderType"
        value: messageRatingInputDialog_._globalFontRenderType
    }

    KDRatingStars {
        id: dialogRatingInput
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: messageRatingInputDialog_.titleLabel.bottom
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.topMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
        starSpacing: 4 * messageRatingInputDialog_.pixelScaleFactor
        currentRating: messageRatingInputDialog_.currentRating
        frozen: messageRatingInputDialog_.forkRateOnAppStore
        showsHover: messageRatingInputDialog_.desktopStyle
        keepsHover: true
        starColor: messageRatingInputDialog_.starColor
        starHoverColor: messageRatingInputDialog_.starHoverColor
        starActiveColor: messageRatingInputDialog_.starActiveColor
        onRatingChosen: messageRatingInputDialog_.currentRating = rating
    }

    Text {
        id: dialogInformationLabel
        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogRatingInput.bottom
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
        text: messageRatingInputDialog_.forkRateOnAppStore ? messageRatingInputDialog_.informativeTextForAppStoreReview
                                                           : messageRatingInputDialog_.informativeTextForLocalReview
        textFormat: Text.StyledText
        font: messageRatingInputDialog_.infoFont
        wrapMode: Text.WordWrap
        renderType: messageRatingInputDialog_._globalFontRenderType
        visible: text.length > 0
    }

    Text {
        id: dialogReviewText
        objectName: "dialogReviewText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.visible ? dialogInformationLabel.bottom : dialogRatingInput.bottom
        anchors.bottom: messageRatingInputDialog_.buttonBar.top
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
        anchors.bottomMargin: 20 * messageRatingInputDialog_.pixelScaleFactor
        textFormat: Text.StyledText
        font: messageRatingInputDialog_.infoFont
        wrapMode: Text.WordWrap
        renderType: messageRatingInputDialog_._globalFontRenderType
        visible: messageRatingInputDialog_.forkRateOnAppStore
    }

    Rectangle {
        id: flickableFrame
        objectName: "flickableFrame"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.bottom
        anchors.bottom: dialogReplyLabel.top
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
        anchors.bottomMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        color: "transparent"
        border.width: 1
        border.color: "#909090"
        visible: !messageRatingInputDialog_.forkRateOnAppStore

        Flickable {
            id: flickable
            objectName: "flickable"
            anchors.fill: parent
            anchors.margins: 1
            pixelAligned: true
            clip: true

            TextArea.flickable: TextArea {
                id: dialogReviewInput
                objectName: "dialogReviewInput"
                visible: !messageRatingInputDialog_.forkRateOnAppStore
                enabled: visible
                color: "black"
                selectionColor: "#52a2ff"
                selectedTextColor: "black"
                selectByMouse: true
                selectByKeyboard: true
                wrapMode: TextArea.WrapAtWordBoundaryOrAnywhere
                font: messageRatingInputDialog_.infoFont
            }

            ScrollBar.vertical: ScrollBar {
                id: verticalScrollbar_
                objectName: "verticalScrollbar_"
                enabled: !KDTheme.uiFeatureTouchOptimized()
                visible: enabled
                interactive: enabled
            }
        }
    }

    Text {
        id: dialogReplyLabel
        objectName: "dialogReplyLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: dialogReplyInputFrame.top
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.bottomMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
        text: messageRatingInputDialog_.replyText
        textFormat: Text.StyledText
        font: messageRatingInputDialog_.infoFont
        wrapMode: Text.WordWrap
        renderType: messageRatingInputDialog_._globalFontRenderType
        visible: !messageRatingInputDialog_.forkRateOnAppStore
    }

    Rectangle {
        id: dialogReplyInputFrame
        objectName: "dialogReplyInputFrame"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: messageRatingInputDialog_.buttonBar.top
        anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
        anchors.bottomMargin: 20 * messageRatingInputDialog_.pixelScaleFactor
        height: dialogReplyInput.implicitHeight + 8 * messageRatingInputDialog_.pixelScaleFactor
        color: "transparent"
        border.width: 1 * messageRatingInputDialog_.pixelScaleFactor
        border.color: "#909090"
        radius: [1, 4].indexOf(messageRatingInputDialog_.buttonBarStyle) >= 0
                ? 2 * messageRatingInputDialog_.pixelScaleFactor : 0
        visible: !messageRatingInputDialog_.forkRateOnAppStore

        // Return here leaves the field: it confirms the dialog.
        TextInput {
            id: dialogReplyInput
            objectName: "dialogReplyInput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 8 * messageRatingInputDialog_.pixelScaleFactor
            anchors.rightMargin: 8 * messageRatingInputDialog_.pixelScaleFactor
            clip: true
            selectByMouse: true
            selectionColor: "#b9d4fe"
            selectedTextColor: "white"
            font: messageRatingInputDialog_.infoFont
            renderType: messageRatingInputDialog_._globalFontRenderType
        }
    }
}
