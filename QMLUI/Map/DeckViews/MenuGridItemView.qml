import QtQuick 2.10

// One entry of the library list: its icon, title and counter, on the
// selection colour while it is the list the task area shows. The loader
// that loads it is its context object: every value below without a
// definition here is one of the loader's, read by its name.
//
// Not built yet: the colour marker, traffic light, badges, subtitle,
// expand arrow, drop indicators and drag-over frame, the edit-mode, jump
// and swipe buttons and the row's own drop target; the rename input has
// no frame of its own.
Item {
    id: menuGridItemView

    property bool isEditing: false
    property bool accessoryButtonVisible: false

    function enableRightAccessoryButton() {
        swipe_button_.visible = true
    }

    function showRightAccessoryButton() {
        swipe_button_.visible = true
        accessoryButtonVisible = true
    }

    function hideAccessoryButtons() {
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (!accessoryButtonVisible)
            swipe_button_.visible = false
    }

    // An open edit is neither restarted nor reset.
    function startEdit() {
        if (isEditing)
            return
        isEditing = true
        menu_item_title_edit_.text = name
        menu_item_title_edit_.enabled = true
        menu_item_title_edit_.visible = true
        menu_item_title_edit_.forceActiveFocus()
        menu_item_title_edit_.selectAll()
    }

    function cancelEdit() {
        menu_item_title_edit_.text = name
        closeEdit()
    }

    // The title goes out as typed; the model's reload shows it.
    function acceptAndCloseEdit() {
        closeEdit()
        if (librarySection === 1)
            QtHandler.updateProjectTitle(itemUID, menu_item_title_edit_.text)
        else if (librarySection === 2)
            QtHandler.updateContextTitle(itemUID, menu_item_title_edit_.text)
    }

    function closeEdit() {
        isEditing = false
        menu_item_title_edit_.focus = false
        menu_item_title_edit_.enabled = false
        menu_item_title_edit_.visible = false
    }

    Rectangle {
        objectName: "menuGridItemSelection_"
        anchors.fill: parent
        color: itemIsSelected ? selectionBackgroundColor : "transparent"
    }

    Image {
        id: menu_item_icon_
        objectName: "menu_item_icon_"
        anchors.left: parent.left
        anchors.leftMargin: (8 + 16 * Math.max(level, 0)) * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 18 * pixelScaleFactor
        height: width
        smooth: true
        source: itemIsSelected ? itemIconPathSelected : itemIconPath
        visible: !isEditing
    }

    Text {
        objectName: "menu_item_title_"
        anchors.left: menu_item_icon_.right
        anchors.right: menu_item_counter_.left
        anchors.leftMargin: 6 * pixelScaleFactor
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: itemFont
        color: itemIsSelected ? selectionFontColor : fontColor
        renderType: fontRenderType
        visible: !isEditing
    }

    Text {
        id: menu_item_counter_
        objectName: "menu_item_counter_"
        anchors.right: parent.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: itemCount > 0 ? String(itemCount) : ""
        textFormat: Text.PlainText
        font: itemCounterFont
        color: itemIsSelected ? selectionFontColor : fontColor
        renderType: fontRenderType
        visible: !isEditing
    }

    TextInput {
        id: menu_item_title_edit_
        objectName: "menu_item_title_edit_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8 * pixelScaleFactor
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        font: itemFont
        color: itemIsSelected ? selectionFontColor : fontColor
        selectByMouse: true
        clip: true
        enabled: false
        visible: false

        onAccepted: acceptAndCloseEdit()
        Keys.onEscapePressed: cancelEdit()
    }

    Item {
        id: swipe_button_
        objectName: "swipe_button_"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.height
        visible: false
    }
}
