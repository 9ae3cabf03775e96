import QtQuick 2.10
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1
import QtQuick.Window 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "imports/KDComponents.2"

// The modal message dialog of the main window: a badge, a title line, the
// information text and up to three buttons. It reports each answer to the
// dialog helper its host keeps in messageDialogHandler; the host reports
// too, and the helper takes the first report only. The two texts are
// styled text, since the controllers put line breaks into them: a caller
// escapes a record's name before it puts it in.
Dialog {
    id: kdDialog_
    objectName: "kdDialog_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    // "warning" for an error or a warning, "done" for a finished job; a
    // question or a notice carries no badge, a tick would read as done.
    property string badge: ""
    property string iconPath: badge === "" ? ""
                              : "qrc:/DialogAndEditorIcons/png/" + (badge === "warning" ? "WarningWhite75px"
                                                                                          : "CheckmarkWhite75px")
                                + hidpi + ".png"
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property int buttonBarStyle: ({ "ios": 1, "android": 2, "windows": 3, "osx": 4 })[kdPlatformOS] || 3
    property color divisionLineColor: buttonBarStyle === 1 ? "#bbc1c2" : "#353535"
    property font titleFont: KDTheme.headerFontForDialog()
    property font infoFont: KDTheme.infoLabelFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property int buttonBarHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 56 : 36) * pixelScaleFactor
    property int buttonHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 48 : 26) * pixelScaleFactor
    property int _globalFontRenderType: Text.NativeRendering

    readonly property bool _touchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"

    // The dialog's window takes the content's size.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight

    // The helper waiting for this dialog, a root property of the window
    // that holds it; none elsewhere.
    function waitingHandler() {
        return typeof messageDialogHandler !== "undefined" && messageDialogHandler ? messageDialogHandler : null
    }

    function report(slot) {
        var handler = waitingHandler()
        if (handler)
            handler[slot]()
    }

    // Shown over another modal window (the Report Manager) the dialog
    // takes the keyboard, so Return and Escape answer it.
    function takeKeyboard() {
        var window = dialogContentFrame_.Window.window
        if (visible && window)
            window.requestActivate()
        dialogContentFrame_.forceActiveFocus()
    }

    onVisibleChanged: {
        DocumentTrace.write("KDDialog visible " + visible + " " + pixelScaleFactor)
        if (visible)
            Qt.callLater(takeKeyboard)
    }
    onAccepted: report("dialogConfirmButtonClicked")
    onRejected: report("dialogCancelButtonClicked")
    onHelp: {
        report("dialogInfoButtonClicked")
        close()
    }

    contentItem: Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"

        readonly property real s: kdDialog_.pixelScaleFactor

        implicitWidth: (kdDialog_.wideDisplaySize ? 460 : 320) * s
        implicitHeight: (kdDialog_.wideDisplaySize ? 232 : 268) * s
        color: kdDialog_._touchPlatform ? "white" : "transparent"

        Keys.enabled: true
        Keys.onReturnPressed: kdDialog_.accept()
        Keys.onEnterPressed: kdDialog_.accept()
        Keys.onEscapePressed: kdDialog_.reject()
        Keys.onBackPressed: kdDialog_.reject()

        KDDialogWindowClose {
            dialog: kdDialog_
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
                anchors.margins: kdDialog_.buttonBarStyle === 1 ? 0 : 8 * dialogContentFrame_.s
                color: "transparent"
                clip: true

                KDDialogBadge {
                    id: dialogIcon
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: 12 * dialogContentFrame_.s
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    pixelScaleFactor: dialogContentFrame_.s
                    source: kdDialog_.iconPath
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
                    text: kdDialog_.text
                    textFormat: Text.StyledText
                    font: kdDialog_.titleFont
                    elide: Text.ElideRight
                    horizontalAlignment: kdDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                    renderType: kdDialog_._globalFontRenderType
                }

                Text {
                    id: dialogInformationLabel
                    objectName: "dialogInformationLabel"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogTitleLabel.bottom
                    anchors.topMargin: 12 * dialogContentFrame_.s
                    text: kdDialog_.informativeText
                    textFormat: Text.StyledText
                    font: kdDialog_.infoFont
                    wrapMode: Text.WordWrap
                    renderType: kdDialog_._globalFontRenderType
                }

                Rectangle {
                    id: buttonBar
                    objectName: "buttonBar"

                    property int buttonCount: (kdDialog_.infoButtonLabel.length > 0 ? 1 : 0)
                                              + (kdDialog_.cancelButtonLabel.length > 0 ? 1 : 0)
                                              + (kdDialog_.confirmButtonLabel.length > 0 ? 1 : 0)
                    // Shared after one pixel for each line between two buttons.
                    property int buttonWidth: buttonCount > 0 ? Math.floor((width - (buttonCount - 1)) / buttonCount) : 0

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: kdDialog_.buttonBarHeight
                    color: kdDialog_.buttonBarStyle === 2 ? "white" : "transparent"

                    Rectangle {
                        objectName: "buttonBarTopLine"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: 1
                        color: kdDialog_.divisionLineColor
                        visible: kdDialog_.buttonBarStyle === 1
                    }

                    KDDialogButtonRow {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: kdDialog_.buttonHeight
                        pixelScaleFactor: dialogContentFrame_.s
                        wideDisplaySize: kdDialog_.wideDisplaySize
                        fontRenderType: kdDialog_._globalFontRenderType
                        buttonStyle: kdDialog_.buttonBarStyle
                        infoLabel: kdDialog_.infoButtonLabel
                        cancelLabel: kdDialog_.cancelButtonLabel
                        confirmLabel: kdDialog_.confirmButtonLabel
                        sharedButtonWidth: kdDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : 0
                        showsDivisions: kdDialog_.buttonBarStyle === 1
                        divisionLineColor: kdDialog_.divisionLineColor
                        gapShown: kdDialog_.buttonBarStyle !== 1
                        gapFills: kdPlatformOS === "android"
                        areaWidth: dialogContentInnerFrame_.width
                        onInfoClicked: kdDialog_.click(StandardButton.Help)
                        onCancelClicked: kdDialog_.click(StandardButton.Abort)
                        onConfirmClicked: kdDialog_.click(StandardButton.Ok)
                    }
                }
            }
        }
    }
}
