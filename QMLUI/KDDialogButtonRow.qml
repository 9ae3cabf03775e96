import QtQuick 2.10
import QtQuick.Layouts 1.1
import com.kandrovell.DocumentTrace 1.0
import "imports/KDComponents.2"

// The info, cancel and confirm buttons of the windowed dialogs, in that
// order from the left; an empty label hides its button. On the desktop a
// gap follows the info button; where the gap fills, the info button stands
// at the row's left end and the two others at its right end.
RowLayout {
    id: dialogButtonRow
    objectName: "dialogButtonRow"

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property int fontRenderType: Text.NativeRendering
    // The buttons' look; by default their own for the platform.
    property int buttonStyle: styleForPlatform(kdPlatformOS)
    property string infoLabel: ""
    property string cancelLabel: ""
    property string confirmLabel: ""
    // The width each button takes when they share a bar; 0: its own width.
    property int sharedButtonWidth: 0
    // Lines between neighbouring buttons.
    property bool showsDivisions: false
    property color divisionLineColor: "#353535"
    // Whether the gap after the info button shows, and whether it fills
    // the content area's width less the buttons' and the margins.
    property bool gapShown: true
    property bool gapFills: false
    property real areaWidth: 0

    signal infoClicked()
    signal cancelClicked()
    signal confirmClicked()

    function styleForPlatform(os) {
        var styles = { "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 }
        return styles[os] !== undefined ? styles[os] : 3
    }

    function gapWidth() {
        var s = pixelScaleFactor
        if (!gapFills)
            return 32 * s
        var rest = areaWidth - 16 * s - cancelButton.implicitWidth - confirmButton.implicitWidth
                   - infoButton.implicitWidth
        DocumentTrace.write(["KDDialogButtonRow gap", areaWidth, cancelButton.implicitWidth,
                             confirmButton.implicitWidth, infoButton.implicitWidth, s].join(" "))
        return rest > 0 ? rest : 0
    }

    function buttonWidth(button) {
        return sharedButtonWidth > 0 ? sharedButtonWidth : button.calcImplicitWidth()
    }

    KDDialogButton {
        id: infoButton
        objectName: "infoButton"
        text: dialogButtonRow.infoLabel
        visible: text.length > 0
        implicitWidth: dialogButtonRow.buttonWidth(infoButton)
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.infoClicked()
    }

    Rectangle {
        objectName: "infoButtonDivision"
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: dialogButtonRow.divisionLineColor
        visible: dialogButtonRow.showsDivisions && infoButton.visible
                 && (cancelButton.visible || confirmButton.visible)
    }

    Rectangle {
        id: infoButtonSpacer
        objectName: "infoButtonSpacer"
        Layout.preferredWidth: dialogButtonRow.gapWidth()
        Layout.preferredHeight: 12 * dialogButtonRow.pixelScaleFactor
        color: "transparent"
        visible: dialogButtonRow.gapShown && infoButton.visible
    }

    KDDialogButton {
        id: cancelButton
        objectName: "cancelButton"
        text: dialogButtonRow.cancelLabel
        visible: text.length > 0
        implicitWidth: dialogButtonRow.buttonWidth(cancelButton)
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.cancelClicked()
    }

    Rectangle {
        objectName: "cancelButtonDivision"
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: dialogButtonRow.divisionLineColor
        visible: dialogButtonRow.showsDivisions && cancelButton.visible && confirmButton.visible
    }

    KDDialogButton {
        id: confirmButton
        objectName: "confirmButton"
        text: dialogButtonRow.confirmLabel
        visible: text.length > 0
        isDefault: true
        implicitWidth: dialogButtonRow.buttonWidth(confirmButton)
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.confirmClicked()
    }
}
