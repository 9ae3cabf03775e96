import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One labelled row of an action-detail form: a caption and an input area
// fixed at creation to a text field (mode 0) or to a read-only value of
// the review date (1), the contexts or one role (2), the protection level
// (3) or the repeat pattern (4), whose press asks the host for its picker
// at the icon. The row stores nothing: the host writes the values.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int lineInputType: 0
    property string contextInputType: ""
    property int inputInset: 12 * pixelScaleFactor
    property alias inputBackgroundColor: inputRect.color
    property bool itemShowLabel: true
    property string itemLabelText: ""
    property int itemLabelWidth: 120 * pixelScaleFactor
    property string itemPlaceholder: ""
    property string itemText: ""
    property alias text: itemTextInput.text
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property font labelFont: KDTheme.regularFont(Math.floor(12 * pixelScaleFactor))
    property font inputFont: KDTheme.lightFont(Math.floor(14 * pixelScaleFactor))
    property font placeholderFont: KDTheme.lightFont(Math.floor(12 * pixelScaleFactor))
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }

    signal textUpdated(string newText)
    signal displayDatePickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal displaySecurityLevelPickerAt(string field, int x, int y)
    signal displayRepeatPickerAt(string field, int x, int y)
    signal itemClicked()
    signal dateUpdated(string newSQLDate)
    signal contextAssignmentsUpdated()

    width: parent ? parent.width : 0
    height: 49 * pixelScaleFactor

    // The mode is read once; a type outside 0 to 4 shows no input.
    Component.onCompleted: {
        var inputs = [itemTextInput, itemDateInput, itemContextInput, itemSecurityLevelInput, itemRepeatInput]
        for (var mode = 0; mode < inputs.length; ++mode) {
            if (lineInputType == mode) {
                inputs[mode].visible = true
                return
            }
        }
    }

    // Ends an edit of the text field: only a changed text is reported.
    function endTextEdit() {
        if (itemTextInput.text !== itemTextInput.defaultText)
            textUpdated(itemTextInput.text)
        isEditing = false
    }

    function contextIconSource() {
        if (contextInputType == "R" || contextInputType == "A" || contextInputType == "C" || contextInputType == "I")
            return "qrc:/Elements/png/PreviewIconRACI_" + contextInputType + "_12px" + hidpi + ".png"
        return "qrc:/Elements/png/PreviewIconContext12px.png"
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: "transparent"

        Text {
            id: itemLabel
            objectName: "itemLabel"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.verticalCenter: parent.verticalCenter
            width: maincomponent.itemLabelWidth
            text: maincomponent.itemLabelText
            textFormat: Text.PlainText
            visible: maincomponent.itemShowLabel
            font: maincomponent.labelFont
            color: "#828282"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: inputRect
            objectName: "inputRect"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: maincomponent.itemShowLabel ? itemLabel.right : parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            border.width: 1 * maincomponent.pixelScaleFactor
            border.color: itemTextInput.activeFocus ? "lightsteelblue" : "transparent"

            Text {
                id: itemTextInputPlaceholder
                objectName: "itemTextInputPlaceholder"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: maincomponent.itemPlaceholder
                textFormat: Text.PlainText
                font: maincomponent.inputFont
                color: "#aaaaaa"
                visible: itemTextInput.visible && itemTextInput.text === ""
            }

            TextInput {
                id: itemTextInput
                objectName: "itemTextInput"
                property string defaultText: ""
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: maincomponent.itemText
                font: maincomponent.inputFont
                color: "black"
                selectByMouse: true
                selectionColor: "lightblue"
                clip: true
                smooth: true
                enabled: true
                focus: false
                visible: false

                // The edit returns to the text it began with.
                onFocusChanged: {
                    if (focus) {
                        defaultText = text
                        selectAll()
                    } else {
                        maincomponent.endTextEdit()
                    }
                }
                onTextChanged: {
                    maincomponent.textUpdated(text)
                    maincomponent.isModified = true
                }
                Keys.onEscapePressed: text = defaultText
                Keys.onReturnPressed: maincomponent.endTextEdit()

                MouseArea {
                    objectName: "itemTextInputPressArea"
                    anchors.fill: parent
                    visible: !itemTextInput.focus
                    onPressed: {
                        maincomponent.itemClicked()
                        itemTextInput.focus = true
                        itemTextInput.forceActiveFocus()
                    }
                }
            }

            AIActionDetailsPickerArea {
                id: itemDateInput
                row: maincomponent
                objectName: "itemDateInput"
                placeholder: qsTr("Click to select date")
                iconSource: "qrc:/Elements/png/PickerTabClock14px" + maincomponent.hidpi + ".png"
                onRequested: maincomponent.displayDatePickerAt("review_dt", x, y)
            }
            AIActionDetailsPickerArea {
                id: itemContextInput
                row: maincomponent
                objectName: "itemContextInput"
                placeholder: qsTr("Click to select context")
                iconSource: maincomponent.contextIconSource()
                iconOwnSize: true
                onRequested: maincomponent.displayContextPickerAt(maincomponent.contextInputType, x, y)
            }
            AIActionDetailsPickerArea {
                id: itemSecurityLevelInput
                row: maincomponent
                objectName: "itemSecurityLevelInput"
                placeholder: qsTr("Click to select security level")
                iconSource: "qrc:/Elements/png/PickerTabSecurity14px" + maincomponent.hidpi + ".png"
                onRequested: maincomponent.displaySecurityLevelPickerAt("protectionlevel", x, y)
            }
            AIActionDetailsPickerArea {
                id: itemRepeatInput
                row: maincomponent
                objectName: "itemRepeatInput"
                placeholder: qsTr("Click to select repetition")
                iconSource: "qrc:/Elements/png/PickerTabRepeat14px" + maincomponent.hidpi + ".png"
                iconRightMargin: 0
                onRequested: maincomponent.displayRepeatPickerAt("repeat", x, y)
            }
        }
    }
}
