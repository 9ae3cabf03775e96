import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "DialogFunctions.js" as DialogFunctions
import "imports/KDComponents.2"

// The modal dialog that asks for one line of text: a badge, the header, the
// field, an information text and up to three buttons. Return in the field
// confirms, whatever it holds; the caller judges the text. The header and
// the information text are styled text, like the message dialog's.
Dialog {
    id: messageDialog_
    objectName: "kdTextInputDialog_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    // A question carries no badge: a tick would read as done.
    property string iconPath: ""
    property bool editMode: false
    property string uid: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    property font titleFont: KDTheme.headerFontForDialog()
    property font infoFont: KDTheme.infoLabelFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property int buttonBarStyle: ({ "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 })[kdPlatformOS] || 3
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property alias inputField: dialogInput
    property alias inputValue: dialogInput.text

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

    // The value stands unselected, the cursor behind it.
    onVisibleChanged: {
        DocumentTrace.write("KDTextInputDialog visible " + visible + " " + pixelScaleFactor)
        if (visible)
            dialogInput.forceActiveFocus()
    }
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    contentItem: Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"

        readonly property real s: messageDialog_.pixelScaleFactor

        implicitWidth: (messageDialog_.wideDisplaySize ? 460 : 320) * s
        implicitHeight: (messageDialog_.wideDisplaySize ? 188 : 268) * s
        color: messageDialog_._touchPlatform ? "white" : "transparent"

        Keys.enabled: true
        Keys.onReturnPressed: messageDialog_.accept()
        Keys.onEnterPressed: messageDialog_.accept()
        Keys.onEscapePressed: messageDialog_.reject()
        Keys.onBackPressed: messageDialog_.reject()

        KDDialogWindowClose {
            dialog: messageDialog_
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
                    source: messageDialog_.iconPath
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
                    height: messageDialog_.titleFont.pixelSize + 4 * dialogContentFrame_.s
                    text: messageDialog_.text
                    textFormat: Text.StyledText
                    font: messageDialog_.titleFont
                    elide: Text.ElideRight
                    renderType: messageDialog_._globalFontRenderType
                }

                TextField {
                    id: dialogInput
                    objectName: "dialogInput"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogTitleLabel.bottom
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    height: messageDialog_.infoFont.pixelSize + 16 * dialogContentFrame_.s
                    font: messageDialog_.infoFont
                    selectByMouse: true
                    selectionColor: "#52a2ff"
                    selectedTextColor: "black"
                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: "#909090"
                    }
                }

                Text {
                    id: dialogInformationLabel
                    objectName: "dialogInformationLabel"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogInput.bottom
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    text: messageDialog_.informativeText
                    textFormat: Text.StyledText
                    font: messageDialog_.infoFont
                    wrapMode: Text.WordWrap
                    renderType: messageDialog_._globalFontRenderType
                }

                KDDialogButtonRow {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: (messageDialog_._touchPlatform ? 42 : 26) * dialogContentFrame_.s
                    pixelScaleFactor: dialogContentFrame_.s
                    wideDisplaySize: messageDialog_.wideDisplaySize
                    fontRenderType: messageDialog_._globalFontRenderType
                    infoLabel: messageDialog_.infoButtonLabel
                    cancelLabel: messageDialog_.cancelButtonLabel
                    confirmLabel: messageDialog_.confirmButtonLabel
                    gapFills: messageDialog_._touchPlatform
                    areaWidth: dialogContentInnerFrame_.width
                    onInfoClicked: messageDialog_.click(StandardButton.Help)
                    onCancelClicked: messageDialog_.click(StandardButton.Abort)
                    onConfirmClicked: messageDialog_.accept()
                }
            }
        }
    }
}
