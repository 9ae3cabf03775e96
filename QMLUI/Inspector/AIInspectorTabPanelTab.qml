import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A clickable tab: an icon and a title over a selection bar, or a round
// colour block that grows while selected. It only reports the click; its
// user decides what is selected.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool isSelected: false
    property bool displayAsColorBlock: false
    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias textColor: selectionPanelTitle.color
    property alias backgroundColor: selectionPanelTab.color
    property alias selectionColor: selectionPanelBottomLine.color
    property alias colorBlockColor: selectionPanelColorBlock.color
    property color colorBlockBorder: "transparent"
    property int titleFontSize: 13 * pixelScaleFactor
    property font titleFont: KDTheme.lightFont(titleFontSize)
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0

    signal triggered()

    width: 80 * pixelScaleFactor
    height: 21 * pixelScaleFactor

    // The tab shows one mode's parts; its user picks the mode once.
    function showMode() {
        selectionPanelIcon.visible = !displayAsColorBlock && selectionPanelIcon.implicitWidth > 0
        selectionPanelTitle.visible = !displayAsColorBlock
        selectionPanelColorBlock.visible = displayAsColorBlock
        selectionPanelBottomLine.visible = Qt.binding(function() {
            return !maincomponent.displayAsColorBlock && maincomponent.isSelected
        })
    }

    onDisplayAsColorBlockChanged: showMode()
    Component.onCompleted: showMode()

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
            anchors.left: parent.left
            anchors.leftMargin: (selectionPanelTab.width - width) / 2
            width: maincomponent.displayAsColorBlock ? maincomponent.height
                   : (selectionPanelIcon.visible ? selectionPanelIcon.width : 0)
                     + (selectionPanelTitle.visible ? selectionPanelTitle.width : 0)
                     + (selectionPanelIcon.visible && selectionPanelTitle.visible ? 10 * maincomponent.pixelScaleFactor : 0)

            Image {
                id: selectionPanelIcon
                objectName: "selectionPanelIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2 * maincomponent.pixelScaleFactor
                fillMode: Image.PreserveAspectFit
                smooth: true
                // A picture that arrives later shows in text mode.
                onImplicitWidthChanged: {
                    if (!maincomponent.displayAsColorBlock)
                        visible = implicitWidth > 0
                }
            }

            Text {
                id: selectionPanelTitle
                objectName: "selectionPanelTitle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1 * maincomponent.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: selectionPanelIcon.visible ? selectionPanelIcon.width + 10 * maincomponent.pixelScaleFactor : 0
                font: maincomponent.titleFont
                textFormat: Text.PlainText
                smooth: true
            }

            Rectangle {
                id: selectionPanelColorBlock
                objectName: "selectionPanelColorBlock"
                anchors.centerIn: parent
                visible: false
                height: !maincomponent.isSelected ? Math.floor(0.4 * selectionPanelContent.height)
                        : (kdPlatformOS === "ios" || kdPlatformOS === "android") ? selectionPanelContent.height
                        : Math.floor(0.8 * selectionPanelContent.height)
                width: height
                radius: width
                border.width: 1 * maincomponent.pixelScaleFactor
                border.color: maincomponent.colorBlockBorder
            }
        }

        Rectangle {
            id: selectionPanelBottomLine
            objectName: "selectionPanelBottomLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3 * maincomponent.pixelScaleFactor
            radius: maincomponent.pickerButtonRadius
        }

        MouseArea {
            anchors.fill: parent
            onClicked: maincomponent.triggered()
        }
    }
}
