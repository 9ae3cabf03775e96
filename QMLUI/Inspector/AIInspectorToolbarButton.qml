import QtQuick 2.10

// A small toolbar button of an inspector: an icon, a title or both,
// centred as one group; every press emits triggered.
Item {
    id: maincomponent

    property bool isSelected: false
    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias backgroundColor: selectionPanelTab.color

    signal triggered()

    width: 30
    height: 22

    Rectangle {
        id: selectionPanelTab
        objectName: "selectionPanelTab"
        anchors.fill: parent
        color: "transparent"

        Item {
            id: selectionPanelContent
            objectName: "selectionPanelContent"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            x: (selectionPanelTab.width - width) / 2
            width: (selectionPanelIcon.visible ? selectionPanelIcon.width : 0)
                   + (selectionPanelTitle.visible ? selectionPanelTitle.width : 0)
                   + (selectionPanelIcon.visible && selectionPanelTitle.visible ? 10 : 0)

            Image {
                id: selectionPanelIcon
                objectName: "selectionPanelIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2
                fillMode: Image.PreserveAspectFit
                smooth: true
                visible: sourceSize.width > 0
            }
            Text {
                id: selectionPanelTitle
                objectName: "selectionPanelTitle"
                x: selectionPanelIcon.visible ? selectionPanelIcon.width + 10 : 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1
                smooth: true
                textFormat: Text.PlainText
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: maincomponent.triggered()
        }
    }
}
