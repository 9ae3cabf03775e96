import QtQuick 2.10
import ".."

// The task inspector's header over its rows: the editable title with the
// completion box and the flag, and the line under it. A new title and a
// click on the box go to the inspector, which hands them to the controller.
Item {
    id: extInspectorHeader
    objectName: "extInspectorHeader"
    // The inspector whose task and style the header shows.
    property Item inspector: null
    // The title field, which the inspector's editing functions reach.
    property alias titleInput: extInspectorTitleInput
    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    height: extInspectorTitleInput.height + 1

    MapExtInspectorTitleInput {
        id: extInspectorTitleInput
        objectName: "extInspectorTitleInput"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // However long the title, the rows keep most of the inspector.
        maximumHeight: Math.floor(inspector.height / 3)
        focus: true
        pixelScaleFactor: inspector.pixelScaleFactor
        _globalFontRenderType: inspector._globalFontRenderType
        backgroundColor: inspector.titleInputBackgroundColor
        labelColor: inspector.titleInputLabelColor
        font: inspector.titleFont
        isEditable: !inspector.itemIsReadOnly

        onIsEditingChanged: {
            QtHandler.closeAllPickers()
            inspector.isEditing = extInspectorTitleInput.isEditing
        }
        onTitleUpdated: inspector.changeTitle(title)
        onCompletedTriggered: inspector.toggleCompleted()
    }

    Rectangle {
        anchors.top: extInspectorTitleInput.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: inspector.divisionLineColor
    }

    function load() {
        extInspectorTitleInput.itemTitle = inspector.itemTitle
        extInspectorTitleInput.defaultText = inspector.itemTitle
        extInspectorTitleInput.itemCompleted = inspector.itemCompleted
        extInspectorTitleInput.itemFlag = inspector.itemFlag & 1
    }
}
