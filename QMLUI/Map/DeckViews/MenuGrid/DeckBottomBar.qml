import QtQuick 2.10
import ".."

// The deck's bottom bar: add, the sort order of the tab and the tab's
// actions, each handed to the deck. The action button also takes the
// focus from the search field. The deck places the bar.
Rectangle {
    id: menuDeckBottomBar

    // The deck whose state and style the bar shows.
    property Item deck: null

    property int buttonHeight: deck.byPlatform([32, 22, 28, 28, 28, 32]) * deck.pixelScaleFactor
    readonly property Item addButton: add_button_
    readonly property Item sortButton: sort_button_
    readonly property Item sortLabel: sort_botton_label_
    readonly property Item wheelButton: wheel_button_
    height: deck.byPlatform([48, 44, 36, 36, 36, 48]) * deck.pixelScaleFactor - 1
    color: deck.footerBackgroundColor

    DeckButton {
        id: add_button_
        deck: menuDeckBottomBar.deck
        objectName: "add_button_"
        areaName: "add_ma_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * deck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: menuDeckBottomBar.buttonHeight
        width: height
        smooth: false
        visible: deck.selectedTab !== 0
        source: deck.iconPath("isbAdd" + deck.imageSizeTag, "isbAddWhite" + deck.imageSizeTag, deck.markerIsWhite)
        Accessible.name: "SidebarMenuAddButton"
        onClicked: deck.addClicked()
    }

    DeckButton {
        id: sort_button_
        deck: menuDeckBottomBar.deck
        objectName: "sort_button_"
        areaName: "sort_ma_"
        anchors.left: add_button_.right
        anchors.right: wheel_button_.left
        anchors.leftMargin: 4 * deck.pixelScaleFactor
        anchors.rightMargin: 4 * deck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        clip: true
        visible: deck.selectedTab !== 0
        Accessible.name: "SidebarMenuSortOrderButton"
        onClicked: deck.sortClicked()

        // The picture at the left, the order's name at the right.
        Item {
            objectName: "sort_button_content_"
            anchors.centerIn: parent
            width: sort_botton_label_.implicitWidth + 16 * deck.pixelScaleFactor
            height: 32 * deck.pixelScaleFactor

            Image {
                objectName: "sort_button_icon_"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * deck.pixelScaleFactor
                height: width
                source: "qrc:Elements/png/sort" + (deck.markerIsWhite ? "White" : "") + deck.hidpi + ".png"
            }

            Text {
                id: sort_botton_label_
                objectName: "sort_botton_label_"
                anchors.right: parent.right
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: deck.sortOrderLabel()
                textFormat: Text.PlainText
                color: deck.fontColor
                font: deck.footerFont
                renderType: deck.globalFontRenderType
            }
        }
    }

    DeckButton {
        id: wheel_button_
        deck: menuDeckBottomBar.deck
        objectName: "wheel_button_"
        areaName: "wheel_ma_"
        anchors.right: parent.right
        anchors.rightMargin: 8 * deck.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: deck.imageSizeForButton
        height: menuDeckBottomBar.buttonHeight
        smooth: false
        Accessible.name: "SidebarMenuWheelButton"
        onClicked: deck.wheelClicked()

        // The dots' measures stand on their row.
        Row {
            id: wheel_button_dots_
            objectName: "wheel_button_dots_"
            property int dotSize: 4 * deck.pixelScaleFactor
            property int dotSpacing: 2 * deck.pixelScaleFactor
            property color dotColor: deck.markerIsWhite ? "white" : "black"
            anchors.centerIn: parent
            spacing: dotSpacing

            Repeater {
                model: 3

                Rectangle {
                    width: wheel_button_dots_.dotSize
                    height: width
                    radius: width
                    color: wheel_button_dots_.dotColor
                }
            }
        }
    }
}
