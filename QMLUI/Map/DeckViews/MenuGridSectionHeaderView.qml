import QtQuick 2.10

// A section heading of the library list. The loader that loads it is its
// context object: every value below without a definition here is one of
// the loader's, read by its name. Only the heading whose section has a
// menu shows the menu button, which asks the list to open that menu.
//
// Not built yet: opening and closing the section, the section's arrow and
// the count.
Item {
    id: menuGridSectionHeaderView

    function verifyAccessoryButtonsAfterSwipe() {}

    Rectangle {
        anchors.fill: parent
        color: backgroundColor
    }

    Text {
        objectName: "menu_item_headertitle_"
        anchors.left: parent.left
        anchors.right: menu_item_headermenu_.left
        anchors.leftMargin: Number(sectionHeaderLeftInset)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Number(sectionHeaderBottomInset)
        text: name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: sectionHeaderFont
        color: fontColor
        renderType: sectionHeaderFontRenderType
    }

    Item {
        id: menu_item_headermenu_
        objectName: "menu_item_headermenu_"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.height
        visible: enableSectionMenu

        MouseArea {
            anchors.fill: parent
            onClicked: root.showContextMenuForHeader(menu_item_headermenu_.parent,
                                                     menu_item_headermenu_.x + Math.floor(menu_item_headermenu_.width / 2))
        }
    }
}
