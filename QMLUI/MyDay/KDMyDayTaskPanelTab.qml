import QtQuick 2.10

// One tab of the My Day task panel's bar: its title, the click that selects
// it and the double click that opens its list, the hover its two buttons
// follow, its drop button at the left edge and its go-to button at the
// right edge, and the underline while it is selected. The panel gives it
// its look and says what the signals do.
Text {
    id: tab

    property real pixelScaleFactor: 1
    property bool selected: false
    property bool hoverTracking: true
    property bool showDropButtons: false
    property bool showGoToButtons: false
    property color hoverColor: "transparent"
    property string dropButtonName
    property string goToButtonName
    property bool inHover: false

    signal selectRequested()
    signal activateRequested()
    signal linksDropped(var x, var y, var uri, var urlname, var comment)

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText

    MouseArea {
        anchors.fill: parent
        hoverEnabled: tab.hoverTracking
        onClicked: tab.selectRequested()
        onDoubleClicked: tab.activateRequested()
        onEntered: {
            if (tab.hoverTracking)
                tab.inHover = true
        }
        onExited: {
            if (tab.hoverTracking)
                tab.inHover = false
        }
    }

    KDMyDayTaskPanelButton {
        objectName: tab.dropButtonName
        anchors.left: tab.left
        anchors.top: tab.top
        anchors.bottom: tab.bottom
        anchors.topMargin: 2 * tab.pixelScaleFactor
        anchors.bottomMargin: 2 * tab.pixelScaleFactor
        width: height
        visible: tab.showDropButtons
        inHover: tab.inHover
        textColor: tab.color
        inHoverBackground: true
        inHoverBackgroundColor: tab.hoverColor
        normalBackgroundColor: "transparent"
        inHoverBorder: false
        pointerDirection: 1
        fillPointer: false
        onClicked: tab.activateRequested()
        onDropped: tab.linksDropped(x, y, uri, urlname, comment)
    }

    KDMyDayTaskPanelButton {
        objectName: tab.goToButtonName
        anchors.right: tab.right
        anchors.top: tab.top
        anchors.bottom: tab.bottom
        anchors.topMargin: 2 * tab.pixelScaleFactor
        anchors.bottomMargin: 2 * tab.pixelScaleFactor
        width: height
        visible: tab.showGoToButtons
        inHover: tab.inHover
        textColor: tab.color
        circle: true
        inHoverBorder: false
        onClicked: tab.activateRequested()
        onDropped: tab.linksDropped(x, y, uri, urlname, comment)
    }

    Rectangle {
        objectName: "tabUnderline"
        anchors.left: tab.left
        anchors.right: tab.right
        anchors.bottom: tab.bottom
        height: 1
        color: tab.color
        visible: tab.selected
    }
}
