import QtQuick 2.10

// A one-line text row of the context inspector: icon, label and field for
// one text column of the context. An ended edit goes to the controller as
// typed; the label's text and colour come from the inspector's fill.
Item {
    id: fieldRow

    // The inspector whose scale, colours, fonts and record the row takes.
    property Item inspector: null
    // The inspector's property the field shows, and the stored column.
    property string field: ""
    property string column: ""
    property string iconName: ""
    property int inputMargin: 3
    // The first row takes the inspector's scale and traces its commits;
    // the others keep the field's own scale.
    property bool leadsItsBlock: false
    // A press, not a click, starts editing.
    property bool editsOnPress: false

    readonly property alias label: fieldLabel
    readonly property alias input: fieldInput

    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight

    // The parts are found by the row's name, set once.
    Component.onCompleted: {
        fieldLabel.objectName = objectName + "Label"
        fieldInput.objectName = objectName + "Input"
    }

    Rectangle {
        anchors.fill: parent
        color: fieldRow.inspector.labelLineBackgroundColor
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (fieldRow.editsOnPress)
                fieldInput.activateControl(true)
        }
        onClicked: {
            if (!fieldRow.editsOnPress)
                fieldInput.activateControl(true)
        }
    }

    InspectorThemedRowIcon {
        inspector: fieldRow.inspector
        baseName: fieldRow.iconName
        visible: fieldRow.iconName !== ""
    }

    Text {
        id: fieldLabel
        anchors.left: parent.left
        anchors.leftMargin: 44 * fieldRow.inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * fieldRow.inspector.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font: fieldRow.inspector.labelFont
        renderType: fieldRow.inspector._globalFontRenderType
    }

    MapExtInspectorInlineTextInput {
        id: fieldInput
        anchors.right: parent.right
        anchors.rightMargin: 6 * fieldRow.inspector.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: fieldRow.inputMargin * fieldRow.inspector.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: fieldRow.inputMargin * fieldRow.inspector.pixelScaleFactor
        width: 200 * fieldRow.inspector.pixelScaleFactor
        pixelScaleFactor: fieldRow.leadsItsBlock ? fieldRow.inspector.pixelScaleFactor : qtPixelScaleFactor
        isEditable: true
        focus: true
        // Both follow the stored value: a cancelled edit shows it again.
        text: fieldRow.field === "" ? "" : fieldRow.inspector[fieldRow.field]
        defaultText: text

        // The text goes out as typed; the controller's reload brings back
        // what it stored.
        onTitleUpdated: {
            if (fieldRow.leadsItsBlock)
                fieldRow.inspector.trace("MapExtContextSettingsInspector inTitleUpdated " + title)
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            if (fieldRow.inspector.itemIsLoading)
                return
            QtHandler.setTextFieldForContext(fieldRow.inspector.contextUID, fieldRow.column, title)
            fieldRow.inspector[fieldRow.field] = title
        }
    }
}
