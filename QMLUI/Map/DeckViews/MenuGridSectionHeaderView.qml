import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0

// A section heading of the library list: its name at the left, the button
// that opens or closes the section at the right end and, for the heading
// whose section has a menu, the menu button beside it. The loader that
// loads it is its context object: every value below without a definition
// here is one of the loader's, read by its name; `uid` is the list row's
// and `root` the deck's list. Whether the section is open is the model's:
// the heading changes only when the controller reloads the list.
Rectangle {
    id: menuGridSectionHeaderView

    property int headerButtonWidth: 32 * pixelScaleFactor

    color: backgroundColor

    // The deck asks every cell after a swipe; a heading has no button.
    function verifyAccessoryButtonsAfterSwipe() {}

    // Made with the list's rows, as they are: no category of its own.
    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Takes the left presses that the buttons leave, so a click on the
    // heading neither selects a row nor starts a drag; right presses go on
    // to the deck's row and its menu.
    MouseArea {
        objectName: "menu_item_headerbackground_"
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }

    Rectangle {
        id: menu_item_expandcollapse_
        objectName: "menu_item_expandcollapse_"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: headerButtonWidth
        color: "transparent"
        visible: isExpandable

        Image {
            objectName: "menu_item_expandcollapse_image_"
            anchors.centerIn: parent
            width: 16 * pixelScaleFactor
            height: width
            source: "qrc:Elements/png/" + (isOpened ? "carretDown" : "carretLeft") + (uiStyle === 1 ? "White" : "")
                    + hidpi + ".png"
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: menu_item_expandcollapse_.color = uiStyle === 1 ? "#30ffffff" : "#30000000"
            onExited: menu_item_expandcollapse_.color = "transparent"
            onClicked: {
                trace("MenuGridSectionHeaderView " + (isOpened ? "collapse " : "expand ") + uid)
                if (isOpened)
                    QtHandler.collapseLibrarySection(uid)
                else
                    QtHandler.expandLibrarySection(uid)
            }
        }
    }

    Item {
        id: menu_item_headermenu_
        objectName: "menu_item_headermenu_"
        property int dotSize: 4 * pixelScaleFactor
        property int dotSpacing: 2 * pixelScaleFactor
        property color dotColor: uiStyle === 1 ? "white" : "black"
        anchors.right: menu_item_expandcollapse_.visible ? menu_item_expandcollapse_.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: headerButtonWidth
        visible: enableSectionMenu

        Row {
            anchors.centerIn: parent
            spacing: menu_item_headermenu_.dotSpacing

            Repeater {
                model: 3
                Rectangle {
                    objectName: "menu_item_headermenu_dot_"
                    width: menu_item_headermenu_.dotSize
                    height: width
                    radius: width
                    color: menu_item_headermenu_.dotColor
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                var pointToX = menu_item_headermenu_.x + Math.floor(menu_item_headermenu_.width / 2)
                trace("MenuGridSectionHeaderView menu " + uid + " at " + pointToX)
                root.showContextMenuForHeader(menuGridSectionHeaderView, pointToX)
            }
        }
    }

    Text {
        objectName: "menu_item_headertitle_"
        anchors.left: parent.left
        anchors.leftMargin: Number(sectionHeaderLeftInset)
        anchors.right: menu_item_headermenu_.visible ? menu_item_headermenu_.left
                     : menu_item_expandcollapse_.visible ? menu_item_expandcollapse_.left : parent.right
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: implicitHeight
        text: itemLabel
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        clip: true
        wrapMode: Text.NoWrap
        color: fontColor
        font: sectionHeaderFont
        renderType: sectionHeaderFontRenderType
    }
}
