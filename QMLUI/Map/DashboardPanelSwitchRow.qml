import QtQuick 2.10

// One panel's switch in the dashboard settings inspector: a button between
// the rows' insets, highlighted while the panel is on. A click only asks
// the inspector to switch the panel; the highlight changes when the
// controller writes the panel's flag again.
Rectangle {
    // The inspector whose scale, colours and handlers the row takes.
    property Item inspector: null
    // The dashboard panel code the inspector sends for this row.
    property int panelCode: 0
    property alias label: panelSwitch.segmentTitle
    property alias panelShown: panelSwitch.segmentSelected

    width: inspector.width
    height: inspector.labelLineHeight
    color: inspector.labelLineBackgroundColor

    MapExtInspectorInlinePicker1Element {
        id: panelSwitch
        objectName: "panelSwitch"
        anchors.fill: parent
        anchors.leftMargin: inspector.labelInsetL
        anchors.rightMargin: inspector.labelInsetR
        pixelScaleFactor: inspector.pixelScaleFactor
        _globalFontRenderType: inspector._globalFontRenderType
        onTriggered: inspector.switchPanel(panelCode)
    }
}
