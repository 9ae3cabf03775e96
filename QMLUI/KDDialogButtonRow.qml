import QtQuick 2.10
import QtQuick.Layouts 1.1
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "imports/KDComponents.2"

// The info, cancel and confirm buttons of the dialogs, in that order from
// the left; an empty label hides its button. In the windowed dialogs a gap
// on the desktop follows the info button; where the gap fills, the info
// button stands at the row's left end and the two others at its right end.
// The dialogs drawn inside a window round the outer corners of the first
// and last shown buttons as their panel, and put lines or gaps between them.
RowLayout {
    id: dialogButtonRow
    objectName: "dialogButtonRow"

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property int fontRenderType: Text.NativeRendering
    property font buttonFont: KDTheme.buttonFontForDialog()
    // The buttons' height; 0: their own for their style.
    property int buttonHeight: 0
    // The panel's corner radius, taken by the outer corners of the row.
    property int cornerRadius: 0
    // The buttons' look; by default their own for the platform.
    property int buttonStyle: styleForPlatform(kdPlatformOS)
    property string infoLabel: ""
    property string cancelLabel: ""
    property string confirmLabel: ""
    // The width each button takes when they share a bar; 0: its own width.
    property int sharedButtonWidth: 0
    property bool sharesWidth: sharedButtonWidth > 0
    // Lines between neighbouring buttons; the one after the info button
    // may have its own rule. Always shown, they stand beside a hidden
    // button too.
    property bool showsDivisions: false
    property bool showsInfoDivision: showsDivisions
    property bool divisionsAlways: false
    property int divisionWidth: 1
    property color divisionLineColor: "#353535"
    // Whether the gap after the info button shows, and whether it fills
    // the content area's width less the buttons' and the margins.
    property bool gapShown: true
    property bool gapFills: false
    property real areaWidth: 0

    // The default button, which the dialogs drawn inside a window focus.
    readonly property Item confirmItem: confirmButton

    signal infoClicked()
    signal cancelClicked()
    signal confirmClicked()

    function styleForPlatform(os) {
        var styles = { "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 }
        return styles[os] !== undefined ? styles[os] : 3
    }

    // A shown button's width and the layout's spacing before it.
    function shownWidth(button) {
        return button.visible ? button.implicitWidth + spacing : 0
    }

    // The fixed gap gives way where the row would overflow its area, as on
    // a narrow dialog with three buttons.
    function gapWidth() {
        var s = pixelScaleFactor
        if (!gapFills) {
            var room = areaWidth - shownWidth(infoButton) - shownWidth(cancelButton) - shownWidth(confirmButton)
            return areaWidth > 0 ? Math.max(0, Math.min(32 * s, room)) : 32 * s
        }
        var rest = areaWidth - 16 * s - cancelButton.implicitWidth - confirmButton.implicitWidth
                   - infoButton.implicitWidth
        DocumentTrace.write(["KDDialogButtonRow gap", areaWidth, cancelButton.implicitWidth,
                             confirmButton.implicitWidth, infoButton.implicitWidth, s].join(" "))
        return rest > 0 ? rest : 0
    }

    function buttonWidth(button) {
        return sharesWidth ? sharedButtonWidth : button.calcImplicitWidth()
    }

    // An outer corner of the row, where no shown button stands beyond it.
    function outerRadius(nothingBeyond) {
        return nothingBeyond ? cornerRadius : 0
    }

    KDDialogButton {
        id: infoButton
        objectName: "infoButton"
        text: dialogButtonRow.infoLabel
        visible: text.length > 0
        width: dialogButtonRow.buttonWidth(infoButton)
        useImplicitWidth: !dialogButtonRow.sharesWidth
        Layout.preferredHeight: dialogButtonRow.buttonHeight > 0 ? dialogButtonRow.buttonHeight : -1
        leftCornerRadius: dialogButtonRow.outerRadius(true)
        rightCornerRadius: dialogButtonRow.outerRadius(!cancelButton.visible && !confirmButton.visible)
        buttonFont: dialogButtonRow.buttonFont
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.infoClicked()
    }

    Rectangle {
        objectName: "infoButtonDivision"
        Layout.preferredWidth: dialogButtonRow.divisionWidth
        Layout.fillHeight: true
        color: dialogButtonRow.divisionLineColor
        visible: dialogButtonRow.divisionsAlways || dialogButtonRow.showsInfoDivision && infoButton.visible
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
        width: dialogButtonRow.buttonWidth(cancelButton)
        useImplicitWidth: !dialogButtonRow.sharesWidth
        Layout.preferredHeight: dialogButtonRow.buttonHeight > 0 ? dialogButtonRow.buttonHeight : -1
        leftCornerRadius: dialogButtonRow.outerRadius(!infoButton.visible)
        rightCornerRadius: dialogButtonRow.outerRadius(!confirmButton.visible)
        buttonFont: dialogButtonRow.buttonFont
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.cancelClicked()
    }

    Rectangle {
        objectName: "cancelButtonDivision"
        Layout.preferredWidth: dialogButtonRow.divisionWidth
        Layout.fillHeight: true
        color: dialogButtonRow.divisionLineColor
        visible: dialogButtonRow.divisionsAlways
                 || dialogButtonRow.showsDivisions && cancelButton.visible && confirmButton.visible
    }

    KDDialogButton {
        id: confirmButton
        objectName: "confirmButton"
        text: dialogButtonRow.confirmLabel
        visible: text.length > 0
        isDefault: true
        width: dialogButtonRow.buttonWidth(confirmButton)
        useImplicitWidth: !dialogButtonRow.sharesWidth
        Layout.preferredHeight: dialogButtonRow.buttonHeight > 0 ? dialogButtonRow.buttonHeight : -1
        leftCornerRadius: dialogButtonRow.outerRadius(!infoButton.visible && !cancelButton.visible)
        rightCornerRadius: dialogButtonRow.outerRadius(true)
        buttonFont: dialogButtonRow.buttonFont
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.fontRenderType
        buttonStyle: dialogButtonRow.buttonStyle
        onClicked: dialogButtonRow.confirmClicked()
    }
}
