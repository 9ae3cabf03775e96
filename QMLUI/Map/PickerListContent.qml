import QtQuick 2.10

// The content of a list popover: a box with the platform's fill, border
// and margins, an optional title strip and the rows below it. It lies on
// the popover itself, clear of the pointer's room, since the lists count
// their height from the popover's own edges.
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
    // The frame's content area: clear of the pointer on its side; a body
    // without pointer keeps half its room above and below.
    readonly property int pointerRoom_: holder ? holder._pointerSegmentSize : 0
    readonly property bool pointerShown_: holder ? holder.showHandle : false
    readonly property int direction_: holder ? holder.direction : 0
    readonly property bool vertical_: direction_ === 0 || direction_ === 1

    parent: holder
    anchors.fill: parent
    anchors.leftMargin: frameMargin + (!pointerShown_ ? 0 : direction_ === 2 ? pointerRoom_
                                       : direction_ === 3 ? 2 * pointerRoom_ : 0)
    anchors.rightMargin: frameMargin + (!pointerShown_ ? 0 : direction_ === 2 ? 2 * pointerRoom_
                                        : direction_ === 3 ? pointerRoom_ : 0)
    anchors.topMargin: frameMargin + (!pointerShown_ ? (vertical_ ? pointerRoom_ / 2 : 0)
                                      : direction_ === 0 ? pointerRoom_ : 0)
    anchors.bottomMargin: frameMargin + (!pointerShown_ ? (vertical_ ? pointerRoom_ / 2 : 0)
                                         : direction_ === 1 ? pointerRoom_ : 0)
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
