import QtQuick 2.10

// The deck's tab bar: the Focus, Projects and Contexts tabs from the top,
// drawn as rotated text or as pictures, and below the text tabs the line
// that runs on to the bottom. A tab's click or press action asks the deck
// to change the tab. The deck places the bar and gives its width and
// colour.
Rectangle {
    id: tabBar

    // The deck whose state and style the tabs show.
    property Item deck: null

    readonly property Item fillerBottom: menu_left_filler_bottom_

    // A device's left margin, in the colour of the Focus tab.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: deck.tabBarMarginLeftInset
        color: deck.tabColor(deck.selectedTab === 0)
    }

    Column {
        id: tabColumn
        objectName: "menu_left_tabs_"
        anchors.top: parent.top
        anchors.topMargin: deck._statusBarTopInset
        anchors.right: parent.right

        Repeater {
            model: [
                { name: "menu_left_focusTab_", word: "FOCUS", title: qsTr("Focus"), icon: "isbInbox",
                  accessibleName: "SidebarMenuShowFocusAreaButton" },
                { name: "menu_left_projectTab_", word: "PROJECT", title: qsTr("Projects"), icon: "isbProject",
                  accessibleName: "SidebarMenuShowProjectAreaButton" },
                { name: "menu_left_contextTab_", word: "CONTEXT", title: qsTr("Contexts"),
                  icon: "isbContextDesktop", accessibleName: "SidebarMenuShowContextAreaButton" }
            ]

            Rectangle {
                id: tab
                objectName: modelData.name
                property bool selected: deck.selectedTab === index
                property real dimming: selected ? 1 : deck.tabBarDeselectedIconTransparency
                width: deck.tabButtonWidth
                height: deck.tabButtonHeight
                color: deck.tabColor(selected)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.accessibleName
                Accessible.onPressAction: deck.changeTabBarSelection(modelData.word)

                Rectangle {
                    objectName: modelData.name + "circle_"
                    anchors.centerIn: parent
                    height: parent.width - 12 * deck.pixelScaleFactor
                    width: height
                    radius: Math.floor(width / 2)
                    color: deck.tabCircleBackgroundSelected
                    visible: deck.tabImageEnabled && tab.selected
                }

                Image {
                    objectName: modelData.name + "icon_"
                    anchors.centerIn: parent
                    width: 24 * deck.pixelScaleFactor
                    height: width
                    smooth: true
                    source: deck.iconPath(modelData.icon, modelData.icon + "White", deck.markerIsWhite)
                    opacity: tab.dimming
                    visible: deck.tabImageEnabled
                }

                // Reads from bottom to top.
                Text {
                    objectName: modelData.name + "title_"
                    anchors.centerIn: parent
                    rotation: -90
                    text: modelData.title
                    textFormat: Text.PlainText
                    color: tab.selected ? deck.fontColor : deck.tabFontColor
                    font: tab.selected ? deck.tabBarFontSelected : deck.tabBarFont
                    style: deck.fontStyle
                    styleColor: deck.fontStyleColor
                    renderType: deck.tabBarFontRenderType
                    opacity: tab.dimming
                    visible: !deck.tabImageEnabled
                }

                MouseArea {
                    objectName: modelData.name + "ma_"
                    anchors.fill: parent
                    onClicked: deck.changeTabBarSelection(modelData.word)
                }

                // The text tabs' lines; the selected one opens to the right.
                Item {
                    anchors.fill: parent
                    visible: deck.tabStyle === 1

                    Rectangle {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1
                        color: deck.divisionLineColor
                        visible: !tab.selected
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: deck.divisionLineColor
                    }
                }
            }
        }
    }

    // Below the text tabs the right line runs on to the bottom.
    Rectangle {
        id: menu_left_filler_bottom_
        objectName: "menu_left_filler_bottom_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: tabColumn.bottom
        visible: deck.tabStyle === 1
        color: deck.tabButtonBarBackgroundColor

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: deck.divisionLineColor
        }
    }
}
