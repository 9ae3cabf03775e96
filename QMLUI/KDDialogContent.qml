import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "imports/KDComponents.2"

// Not built yet: the in-place dialogs' own content (platform button bars,
// rating stars). Until then the message, text-input and rating dialogs
// drawn inside the touch windows show this plain content: title line,
// information text, an optional input field and the info, cancel and
// confirm buttons.
Rectangle {
    id: dialogContentFrame_
    objectName: "dialogContentFrame_"

    property var dialog
    property string informativeText: ""
    property bool showsInput: false
    property alias inputText: dialogInput_.text

    signal infoClicked()
    signal cancelClicked()
    signal confirmClicked()

    readonly property real s: dialog ? dialog.pixelScaleFactor : 1
    readonly property bool wide: dialog ? dialog.wideDisplaySize : true

    implicitWidth: (wide ? 460 : 320) * s
    implicitHeight: (wide ? 232 : 268) * s
    color: "transparent"
    focus: true

    Keys.onReturnPressed: confirmClicked()
    Keys.onEnterPressed: confirmClicked()
    Keys.onEscapePressed: cancelClicked()
    Keys.onBackPressed: cancelClicked()

    Text {
        id: dialogTitleLabel
        objectName: "dialogTitleLabel"
        anchors { left: dialogContentFrame_.left; right: dialogContentFrame_.right; top: dialogContentFrame_.top; margins: 20 * s }
        text: dialog ? dialog.text : ""
        textFormat: Text.PlainText
        font: KDTheme.headerFontForDialog()
        elide: Text.ElideRight
        // The in-place dialogs take no render type from their host.
        renderType: dialog && dialog._globalFontRenderType !== undefined ? dialog._globalFontRenderType
                                                                        : Text.NativeRendering
    }

    Text {
        id: dialogInformationLabel
        objectName: "dialogInformationLabel"
        anchors { left: dialogTitleLabel.left; right: dialogTitleLabel.right; top: dialogTitleLabel.bottom; topMargin: 12 * s }
        text: dialogContentFrame_.informativeText
        textFormat: Text.PlainText
        font: KDTheme.infoLabelFontForDialog()
        wrapMode: Text.WordWrap
        renderType: dialogTitleLabel.renderType
    }

    TextField {
        id: dialogInput_
        objectName: "dialogInput_"
        anchors { left: dialogTitleLabel.left; right: dialogTitleLabel.right; top: dialogInformationLabel.bottom; topMargin: 12 * s }
        visible: dialogContentFrame_.showsInput
        enabled: visible
        selectByMouse: true
    }

    Row {
        id: buttonRow
        anchors { right: dialogContentFrame_.right; bottom: dialogContentFrame_.bottom; margins: 8 * s }
        spacing: 12 * s

        Repeater {
            model: [
                { name: "infoButton", label: dialog ? dialog.infoButtonLabel : "" },
                { name: "cancelButton", label: dialog ? dialog.cancelButtonLabel : "" },
                { name: "confirmButton", label: dialog ? dialog.confirmButtonLabel : "" }
            ]
            KDDialogButton {
                objectName: modelData.name
                text: modelData.label
                visible: text !== ""
                isDefault: modelData.name === "confirmButton"
                pixelScaleFactor: dialogContentFrame_.s
                wideDisplaySize: dialogContentFrame_.wide
                _globalFontRenderType: dialogTitleLabel.renderType
                onClicked: {
                    if (modelData.name === "infoButton")
                        dialogContentFrame_.infoClicked()
                    else if (modelData.name === "cancelButton")
                        dialogContentFrame_.cancelClicked()
                    else
                        dialogContentFrame_.confirmClicked()
                }
            }
        }
    }
}
