import QtQuick 2.10

// One tab of the template browser's strip: its label, in the label colour
// of the document that holds the tab, over a marker along the bottom edge
// that thickens while the tab is selected.
Rectangle {
    id: templateBrowserTabButton

    property bool selected: false
    // Handed by the browser; the label takes the holder's labelColor.
    property color textColor: selectionMarkerColor
    property int selectionMarkerHeight_: 4
    property color selectionMarkerColor: "#639fff"
    // Pixels, whatever the scale.
    property int selectionMarkerDeselectedHeight_: 1
    property int _globalFontRenderType: Text.NativeRendering
    property alias text: label.text
    property alias font: label.font

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: "TabButtonFor " + text
    Accessible.onPressAction: clicked()

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        renderType: templateBrowserTabButton._globalFontRenderType
        color: labelColor
        text: "..."
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: templateBrowserTabButton.selected ? templateBrowserTabButton.selectionMarkerHeight_
                                                  : templateBrowserTabButton.selectionMarkerDeselectedHeight_
        color: templateBrowserTabButton.selectionMarkerColor
    }

    MouseArea {
        objectName: "tabButtonArea"
        anchors.fill: parent
        onClicked: templateBrowserTabButton.clicked()
    }
}
