import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The inside of a list popover: a title row in capitals over a divider,
// and below it the area its picker fills. The popover keeps its title,
// scale and render type; this part only lays them out.
Rectangle {
    id: contentFrame_
    objectName: "contentFrame_"

    // The popover whose title, scale and render type this part shows.
    property Item popOver: null
    readonly property real pixelScaleFactor: popOver ? popOver.pixelScaleFactor : 1
    readonly property bool displayTitle: popOver ? popOver.displayTitle : false
    readonly property string title: popOver ? popOver.title : ""
    readonly property bool windowsStyle: kdPlatformOS === "windows" || kdPlatformOS === "winrt"
    property int titleHeight: 28 * pixelScaleFactor
    property int signatureFontSize: (kdPlatformOS === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: KDTheme.lightFont(signatureFontSize)
    property color labelColor: "#909090"
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2
    readonly property int frameMargin: (kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 : 4)
                                       * pixelScaleFactor
    readonly property int sideMargin: (windowsStyle ? 1 : 4) * pixelScaleFactor
    default property alias content: contentRectangle.data

    anchors.fill: parent
    anchors.margins: frameMargin
    color: kdPlatformOS === "winrt" || kdPlatformOS === "android" ? "white" : "transparent"
    border.width: 0
    border.color: "#666666"

    PopOverTitleRow {
        id: popoverTitle_
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: contentFrame_.titleHeight
        visible: contentFrame_.displayTitle
        title: contentFrame_.title
        color: contentFrame_.labelColor
        font: contentFrame_.signatureFont
        renderType: popOver ? popOver.fontRenderType : Text.QtRendering
        dividerColor: contentFrame_.dividerColor
        dividerOpacity: contentFrame_.dividerOpacity
    }

    Rectangle {
        id: contentRectangle
        objectName: "contentRectangle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: contentFrame_.sideMargin
        anchors.rightMargin: contentFrame_.sideMargin
        anchors.top: popoverTitle_.visible ? popoverTitle_.bottom : parent.top
        anchors.topMargin: 4 * contentFrame_.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * contentFrame_.pixelScaleFactor
        color: "transparent"
    }
}
