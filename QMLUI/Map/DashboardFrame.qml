import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One panel of the dashboard: a translucent frame with a dark header that
// names the panel and offers its commands, and a content area the scene
// controller fills with the list's task nodes or the completion chart.
// Every command goes to the controller with the panel's uid; the frame
// keeps no state of its own beyond the header's hover flag.
ListPanelFrame {
    id: dashboardFrame_

    // Where the options popover points: the middle of the header's lower edge.
    property int sandwichButtonPointToX: Math.floor(width / 2)
    property int sandwichButtonPointToY: dashboardHeader_.height

    // The statistics panels name their period; a list panel how many of its
    // tasks it shows.
    function footnoteText() {
        var periods = {
            "INTERNAL REVIEW COMPSTATS WEEKLY": qsTr("Last 13 Weeks"),
            "INTERNAL REVIEW COMPSTATS DAILY": qsTr("Last 7 Days"),
            "INTERNAL REVIEW COMPSTATS LAST YEAR": qsTr("Last Year"),
            "INTERNAL REVIEW COMPSTATS CURRENT YEAR": qsTr("Current Year"),
            "INTERNAL REVIEW COMPSTATS CURRENT QUARTER": qsTr("Current Quarter"),
            "INTERNAL REVIEW COMPSTATS CURRENT MONTH": qsTr("Current Month"),
            "INTERNAL REVIEW COMPSTATS CURRENT WEEK": qsTr("Current Week")
        }
        if (periods[uid] !== undefined)
            return periods[uid]
        return maxEntries > 0 ? qsTr("Top %1").arg(maxEntries) : ""
    }

    Rectangle {
        id: dashboardHeader_
        objectName: "dashboardHeader_"

        property bool displayActions: false
        property bool displayTouchActions: dashboardFrame_.displayTouchInterface

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
        height: 48 * dashboardFrame_.pixelScaleFactor
        color: "#a0343434"

        // Hover shows the action texts; the touch layout has arrow buttons.
        MouseArea {
            objectName: "dashboardHeaderHoverArea_"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            visible: !dashboardFrame_.displayTouchInterface
            onEntered: dashboardHeader_.displayActions = true
            onExited: dashboardHeader_.displayActions = false
        }

        Item {
            id: titleRow
            objectName: "dashboardTitleRow_"
            readonly property real inset: dashboardFrame_.displayTouchInterface
                                          ? dashboardFrame_.touchButtonSize + 4 * dashboardFrame_.pixelScaleFactor : 0
            anchors.bottom: navLabelFootnote.top
            anchors.bottomMargin: dashboardFrame_.runsOnTinyScreen ? 4 * dashboardFrame_.pixelScaleFactor : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: inset
            anchors.rightMargin: inset
            height: dropMenuLabel.height

            Text {
                id: dropMenuLabel
                objectName: "dropMenuLabel"
                // The symbol's room on either side keeps the centred title and
                // the symbol to its right inside the row; a longer title is
                // narrowed and elided in the middle.
                readonly property real symbolRoom: dropMenuIcon.width + 16 * dashboardFrame_.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: implicitWidth + 2 * symbolRoom <= parent.width ? implicitWidth
                                                                      : Math.max(0, parent.width - 2 * symbolRoom)
                height: implicitHeight
                elide: Text.ElideMiddle
                color: dashboardFrame_.labelColor
                font: dashboardFrame_.navLabelFont
                renderType: KDTheme.uiFeatureRenderStyle
                textFormat: Text.PlainText
                text: dashboardFrame_.label
            }

            Item {
                id: dropMenuIcon
                objectName: "dropMenuIcon"
                property int dotSize: 4 * dashboardFrame_.pixelScaleFactor
                property int dotSpacing: 2 * dashboardFrame_.pixelScaleFactor
                property color dotColor: dashboardFrame_.labelColor
                anchors.left: dropMenuLabel.right
                anchors.leftMargin: 8 * dashboardFrame_.pixelScaleFactor
                anchors.verticalCenter: dropMenuLabel.verticalCenter
                width: 19 * dashboardFrame_.pixelScaleFactor
                height: dropMenuLabel.height

                Row {
                    anchors.verticalCenter: parent.verticalCenter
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
        }

        Text {
            id: navLabelFootnote
            objectName: "navLabelFootnote"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * dashboardFrame_.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: dashboardFrame_.sublabelColor
            font: dashboardFrame_.actionLabelFont
            renderType: KDTheme.uiFeatureRenderStyle
            textFormat: Text.PlainText
            text: dashboardFrame_.footnoteText()
        }

        // Between the two arrow slots, which keep their room when hidden.
        // The action texts lie above it, so a shown text takes its own click.
        MouseArea {
            objectName: "dashboardOptionsArea_"
            anchors.left: dashboardTouchActionUp_.right
            anchors.right: dashboardTouchActionDown_.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            onClicked: QtHandler.dashboardShowOptionsForPanel(dashboardFrame_.uid)
        }

        Text {
            objectName: "dashboardActionRemove_"
            anchors.left: parent.left
            anchors.leftMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            visible: dashboardHeader_.displayActions
            color: "white"
            font: dashboardFrame_.actionLabelFont
            renderType: KDTheme.uiFeatureRenderStyle
            text: qsTr("Remove")
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.removeProjectFromDashboard(dashboardFrame_.uid)
            }
        }

        Text {
            id: dashboardActionDown_
            objectName: "dashboardActionDown_"
            anchors.right: parent.right
            anchors.rightMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            visible: dashboardHeader_.displayActions
            color: "white"
            font: dashboardFrame_.actionLabelFont
            renderType: KDTheme.uiFeatureRenderStyle
            text: qsTr("Down")
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectDown(dashboardFrame_.uid)
            }
        }

        Text {
            id: dashboardActionUp_
            objectName: "dashboardActionUp_"
            anchors.right: dashboardActionDown_.left
            anchors.rightMargin: 12 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            visible: dashboardHeader_.displayActions
            color: "white"
            font: dashboardFrame_.actionLabelFont
            renderType: KDTheme.uiFeatureRenderStyle
            text: qsTr("Up")
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectUp(dashboardFrame_.uid)
            }
        }

        Item {
            id: dashboardTouchActionUp_
            objectName: "dashboardTouchActionUp_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: dashboardFrame_.touchButtonSize
            visible: dashboardFrame_.displayTouchInterface
            Image {
                anchors.centerIn: parent
                width: 20 * dashboardFrame_.pixelScaleFactor
                height: width
                source: "qrc:Elements/png/UpArrow" + (dashboardFrame_.headerDarkUIStyle ? "White" : "") + "20px"
                        + dashboardFrame_.hidpi + ".png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectUp(dashboardFrame_.uid)
            }
        }

        Item {
            id: dashboardTouchActionDown_
            objectName: "dashboardTouchActionDown_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: dashboardFrame_.touchButtonSize
            visible: dashboardFrame_.displayTouchInterface
            Image {
                anchors.centerIn: parent
                width: 20 * dashboardFrame_.pixelScaleFactor
                height: width
                source: "qrc:Elements/png/DownArrow" + (dashboardFrame_.headerDarkUIStyle ? "White" : "") + "20px"
                        + dashboardFrame_.hidpi + ".png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectDown(dashboardFrame_.uid)
            }
        }
    }

    Item {
        id: dashboardContent_
        objectName: "dashboardContent_"

        property alias panelUID: dashboardFrame_.uid
        property alias panel: dashboardFrame_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dashboardHeader_.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor

        // Below every node placed later: only clicks on empty content.
        MouseArea {
            objectName: "dashboardSelectionArea_"
            anchors.fill: parent
            onClicked: QtHandler.selectPanel(dashboardFrame_.uid, dashboardFrame_.loadflag)
        }
    }
}
