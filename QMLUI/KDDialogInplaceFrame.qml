import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "DialogFunctions.js" as DialogFunctions

// What the dialogs drawn inside a touch window share: a focus scope over
// the whole window, hidden until open(), with a dim layer and under the
// panel a blocker that takes every press, click, wheel turn and hover, so
// nothing below reacts; the panel with its platform look, its title line,
// the parts of each dialog (its children) and the button bar. The buttons
// and keys emit accepted, rejected and help; the dialog never hides itself
// on them: its host calls close(). The texts are styled text, as in the
// windowed dialogs: the controllers put line breaks into them and escape
// a record's name before they put it in.
FocusScope {
    id: inplaceDialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property string title: ""
    property string text: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: ""
    property string confirmButtonLabel: ""
    property int buttonBarStyle: styleForPlatform(kdPlatformOS)
    property color divisionLineColor: buttonBarStyle === 1 ? "#d9d9dd" : "#353535"
    property font titleFont: KDTheme.headerFontForDialog()
    property font infoFont: KDTheme.infoLabelFontForDialog()
    property font buttonFont: KDTheme.buttonFontForDialog()
    property int buttonHeight: ({ "ios": 43, "android": 48, "winrt": 34 }[kdPlatformOS] || 26) * pixelScaleFactor
    property int buttonBarHeight: ["ios", "android", "winrt"].indexOf(kdPlatformOS) >= 0 ? buttonHeight
                                                                                         : 36 * pixelScaleFactor

    // Set by each dialog: the height of its parts from the title line's
    // bottom to the space above the bar, or the panel's whole height; whether the
    // panel stands in the middle of the window or by the top-margin rule;
    // whether the buttons take the bar's button height and stand at its
    // bottom; whether a line follows the info button on the desktop; which
    // item takes the keyboard on showing; whether the keys answer.
    property real partsHeight: 0
    property real panelHeight: 12 * pixelScaleFactor + dialogTitleLabel.implicitHeight + partsHeight
                               + 12 * pixelScaleFactor + extraHeight() + buttonBarHeight
    property bool centredPanel: false
    property bool buttonsAtBarBottom: false
    property bool infoDivisionOnDesktop: false
    property Item focusOnShowing: null
    property bool keysEnabled: true
    property string traceName: "KDDialogInplace"

    // The parts each dialog adds stand in the panel's content area.
    default property alias parts: dialogContentInnerFrame_.data
    readonly property alias panel: dialogContentFrame_
    readonly property alias contentArea: dialogContentInnerFrame_
    readonly property alias titleLabel: dialogTitleLabel
    readonly property alias buttonBar: buttonBar
    readonly property Item confirmButton: dialogButtonRow.confirmItem
    readonly property real panelRadius: kdPlatformOS === "ios" ? 13 * pixelScaleFactor : 0

    signal accepted()
    signal rejected()
    signal help()

    function styleForPlatform(os) {
        var styles = { "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 }
        return styles[os] !== undefined ? styles[os] : 3
    }

    function open() {
        visible = true
    }

    function close() {
        visible = false
    }

    function zeroPad(num, places) {
        return DialogFunctions.zeroPad(num, places)
    }

    // Below the title line and the parts: the insets of the content area,
    // or what the platform gives instead.
    function extraHeight() {
        if (kdPlatformOS === "ios")
            return 8 * pixelScaleFactor
        if (kdPlatformOS === "winrt")
            return 32 * pixelScaleFactor
        return 2 * contentMargin()
    }

    function contentMargin() {
        return buttonBarStyle === 1 ? 0 : 8 * pixelScaleFactor
    }

    // Centred in the window less a strip of 320 at the bottom while the
    // panel takes less than half of it, and never nearer the top than 42.
    function topMarginFor(windowHeight, height, s) {
        var margin = windowHeight / 2 > height ? (windowHeight - 320 * s - height) / 2 : 0
        return Math.max(margin, 42 * s)
    }

    function panelWidth() {
        if (kdPlatformOS === "winrt")
            return 480 * pixelScaleFactor
        return (wideDisplaySize ? 460 : 320) * pixelScaleFactor
    }

    visible: false

    onVisibleChanged: {
        DocumentTrace.write(traceName + " visible " + visible + " with pixelScaleFactor " + pixelScaleFactor)
        if (visible && focusOnShowing)
            focusOnShowing.forceActiveFocus()
    }

    Rectangle {
        id: backgroundFiller_
        objectName: "backgroundFiller_"
        anchors.fill: parent
        color: "#42000000"
        focus: true
    }

    MouseArea {
        id: inputBlocker_
        objectName: "inputBlocker_"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            DocumentTrace.write(inplaceDialog.traceName + " responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            DocumentTrace.write(inplaceDialog.traceName + " responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"

        anchors.horizontalCenter: parent.horizontalCenter
        y: inplaceDialog.centredPanel ? (inplaceDialog.height - height) / 2
                                      : inplaceDialog.topMarginFor(inplaceDialog.height, height,
                                                                   inplaceDialog.pixelScaleFactor)
        implicitWidth: inplaceDialog.panelWidth()
        implicitHeight: inplaceDialog.panelHeight
        width: implicitWidth
        height: implicitHeight
        color: ({ "ios": "#f8f8f8", "android": "white", "winrt": "white" })[kdPlatformOS] || "transparent"
        radius: inplaceDialog.panelRadius

        // The focused button or field leaves these keys to the panel.
        Keys.enabled: inplaceDialog.keysEnabled
        Keys.onReturnPressed: {
            DocumentTrace.write(inplaceDialog.traceName + " Keys.onReturnPressed")
            inplaceDialog.accepted()
        }
        Keys.onEnterPressed: {
            DocumentTrace.write(inplaceDialog.traceName + " Keys.onEnterPressed")
            inplaceDialog.accepted()
        }
        Keys.onEscapePressed: inplaceDialog.rejected()
        Keys.onBackPressed: inplaceDialog.rejected()

        Rectangle {
            id: dialogContentInnerFrame_
            objectName: "dialogContentInnerFrame_"
            anchors.fill: parent
            anchors.margins: inplaceDialog.contentMargin()
            color: "transparent"
            clip: true

            Text {
                id: dialogTitleLabel
                objectName: "dialogTitleLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12 * inplaceDialog.pixelScaleFactor
                text: inplaceDialog.text
                textFormat: Text.StyledText
                font: inplaceDialog.titleFont
                elide: Text.ElideRight
                horizontalAlignment: inplaceDialog.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"

                property int buttonCount: (inplaceDialog.infoButtonLabel.length > 0 ? 1 : 0)
                                          + (inplaceDialog.cancelButtonLabel.length > 0 ? 1 : 0)
                                          + (inplaceDialog.confirmButtonLabel.length > 0 ? 1 : 0)
                // The bar's width in equal shares, for the iOS style.
                property int buttonWidth: sharedWidth(buttonCount, width)

                function sharedWidth(count, barWidth) {
                    DocumentTrace.write("CALC BUTTON SIZE FOR #" + count + " USING " + barWidth + "/"
                                        + dialogContentInnerFrame_.width)
                    var shared = count > 0 ? Math.floor(barWidth / count) : 0
                    DocumentTrace.write("USING " + shared)
                    return shared
                }

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: inplaceDialog.buttonBarHeight
                color: inplaceDialog.buttonBarStyle === 2 ? "white" : "transparent"

                Rectangle {
                    objectName: "buttonBarTopLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: inplaceDialog.divisionLineColor
                    visible: inplaceDialog.buttonBarStyle === 1
                }

                KDDialogButtonRow {
                    id: dialogButtonRow
                    readonly property bool sharesTheBar: inplaceDialog.buttonBarStyle === 1
                    anchors.left: sharesTheBar ? parent.left : undefined
                    anchors.right: sharesTheBar ? undefined : parent.right
                    anchors.bottom: parent.bottom
                    anchors.verticalCenter: inplaceDialog.buttonsAtBarBottom ? undefined : parent.verticalCenter
                    height: inplaceDialog.buttonHeight
                    spacing: 0
                    pixelScaleFactor: inplaceDialog.pixelScaleFactor
                    wideDisplaySize: inplaceDialog.wideDisplaySize
                    fontRenderType: KDTheme.uiFeatureRenderStyle
                    buttonFont: inplaceDialog.buttonFont
                    buttonStyle: inplaceDialog.buttonBarStyle
                    buttonHeight: inplaceDialog.buttonsAtBarBottom ? inplaceDialog.buttonHeight : 0
                    cornerRadius: inplaceDialog.panelRadius
                    infoLabel: inplaceDialog.infoButtonLabel
                    cancelLabel: inplaceDialog.cancelButtonLabel
                    confirmLabel: inplaceDialog.confirmButtonLabel
                    sharedButtonWidth: sharesTheBar ? buttonBar.buttonWidth : 0
                    sharesWidth: sharesTheBar
                    showsDivisions: sharesTheBar
                    showsInfoDivision: sharesTheBar || inplaceDialog.infoDivisionOnDesktop
                                       && kdPlatformOS !== "android"
                    divisionsAlways: kdPlatformOS === "winrt"
                    divisionWidth: kdPlatformOS === "winrt" ? 18 * inplaceDialog.pixelScaleFactor : 1
                    divisionLineColor: kdPlatformOS === "winrt" ? "transparent" : inplaceDialog.divisionLineColor
                    gapShown: false
                    onInfoClicked: inplaceDialog.help()
                    onCancelClicked: inplaceDialog.rejected()
                    onConfirmClicked: inplaceDialog.accepted()
                }
            }
        }
    }
}
