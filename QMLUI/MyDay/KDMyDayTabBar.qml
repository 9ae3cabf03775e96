import QtQuick 2.10

// The two tabs of the My Day window's narrow layout, "CALENDAR" (0) and
// "TASKS" (1), and the three dots that open the calendar settings. A click
// on a tab, the selected one too, is reported to the window, which keeps
// the selection here and shows the calendar or the content.
Rectangle {
    id: tabBar_

    property real pixelScaleFactor: 1.0
    property color textColor: "white"
    property font tabFont
    property int fontRenderType: Text.QtRendering
    property int gripWidth: 28 * pixelScaleFactor
    property int selectedTab: 1
    property int buttonCount: 2
    property int buttonInset: 84 * pixelScaleFactor
    property int buttonWidth: Math.floor(width / buttonCount) - buttonInset

    signal tabClicked(int selection)

    clip: true

    KDMyDayTabBarTab {
        id: tabLeft_
        objectName: "tabLeft_"
        anchors.left: tabBar_.left
        anchors.leftMargin: tabBar_.buttonInset
        anchors.top: tabBar_.top
        anchors.bottom: tabBar_.bottom
        width: tabBar_.buttonWidth
        text: qsTr("CALENDAR")
        selected: tabBar_.selectedTab === 0
        color: tabBar_.textColor
        font: tabBar_.tabFont
        renderType: tabBar_.fontRenderType
        onClicked: tabBar_.tabClicked(0)
    }

    KDMyDayTabBarTab {
        id: tabRight_
        objectName: "tabRight_"
        anchors.right: tabBar_.right
        anchors.rightMargin: tabBar_.buttonInset
        anchors.top: tabBar_.top
        anchors.bottom: tabBar_.bottom
        width: tabBar_.buttonWidth
        text: qsTr("TASKS")
        selected: tabBar_.selectedTab === 1
        color: tabBar_.textColor
        font: tabBar_.tabFont
        renderType: tabBar_.fontRenderType
        onClicked: tabBar_.tabClicked(1)
    }

    Item {
        id: dropMenuArea_
        objectName: "dropMenuArea_"
        anchors.right: tabBar_.right
        anchors.rightMargin: 8 * tabBar_.pixelScaleFactor
        anchors.top: tabBar_.top
        anchors.bottom: tabBar_.bottom
        width: tabBar_.gripWidth

        Item {
            id: dropMenuIcon
            property int dotSize: 4 * tabBar_.pixelScaleFactor
            property int dotSpacing: 2 * tabBar_.pixelScaleFactor
            property color dotColor: tabBar_.textColor
            anchors.centerIn: dropMenuArea_
            width: 19 * tabBar_.pixelScaleFactor
            height: dropMenuArea_.height

            Row {
                anchors.left: dropMenuIcon.left
                anchors.verticalCenter: dropMenuIcon.verticalCenter
                spacing: dropMenuIcon.dotSpacing
                Repeater {
                    model: 3
                    Rectangle {
                        width: dropMenuIcon.dotSize
                        height: width
                        radius: width
                        color: dropMenuIcon.dotColor
                    }
                }
            }
        }

        MouseArea {
            anchors.fill: dropMenuArea_
            onClicked: QtMyDayHandler.showCalendarPreferences()
        }
    }
}
