import QtQuick 2.10

// The content of a list popover: a box with the platform's fill, border
// and margins, an optional title strip and the rows below it, inside the
// frame's content area.
Rectangle {
    id: pickerListContent

    // The popover that shows it.
    property Item holder: null
    property alias rows: themeGridScrollView
    property alias rowKind: themeGridScrollView.rowKind
    property alias rowsName: themeGridScrollView.objectName
    property alias model: themeGridScrollView.model
    property bool showTitle: false
    property string title: ""
    property font titleFont
    property color titleColor: "#909090"
    property color titleLineColor: "transparent"
    property int titleHeight: 0
    // The width of the border and of the list's margin on "winrt"; the
    // text list draws both one pixel wide at every scale.
    property real winrtLineWidth: pixelScaleFactor_
    readonly property real pixelScaleFactor_: holder ? holder.pixelScaleFactor : 1
    readonly property real frameMargin: kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 0 : 2 * pixelScaleFactor_
    readonly property real listMargin: kdPlatformOS === "winrt" ? winrtLineWidth
                                       : kdPlatformOS === "windows" ? pixelScaleFactor_ : 4 * pixelScaleFactor_
    // The frame's placeholder keeps clear of the pointer.
    anchors.fill: parent
    anchors.margins: frameMargin
    color: kdPlatformOS === "winrt" || kdPlatformOS === "android" ? "white" : "transparent"
    border.width: kdPlatformOS === "winrt" ? winrtLineWidth : kdPlatformOS === "windows" ? pixelScaleFactor_ : 0
    border.color: "#666666"

    Item {
        id: popoverTitle_
        objectName: "popoverTitle_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: pickerListContent.titleHeight
        visible: pickerListContent.showTitle

        Text {
            objectName: "popoverTitleText_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: pickerListContent.title
            font: pickerListContent.titleFont
            color: pickerListContent.titleColor
            renderType: pickerListContent.holder ? pickerListContent.holder.fontRenderType : Text.QtRendering
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: pickerListContent.titleLineColor
        }
    }

    PickerEntryList {
        id: themeGridScrollView
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: pickerListContent.showTitle ? popoverTitle_.bottom : parent.top
        anchors.margins: pickerListContent.listMargin
        pixelScaleFactor: pickerListContent.pixelScaleFactor_
        fontRenderType: pickerListContent.holder ? pickerListContent.holder.fontRenderType : Text.QtRendering
    }
}
