import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The round completion checkbox: a ring with the item type's letter and,
// once the host marks the task completed, a tick over it.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool isChecked: false
    property bool isSmallControl: false
    property int aidType: 0
    property color cellBorderNormal: KDTheme.addAlphaToColor("#89919B", 125)
    property color cellBorderHover: "#4d9adf"
    property color emptyCellBorder_: cellBorderNormal
    property font aidFont: KDTheme.thinFont(Math.floor(letterPixelSize()))
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle

    signal clicked()

    width: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 25 * pixelScaleFactor
    height: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 22 * pixelScaleFactor

    function letterPixelSize() {
        var size = (isSmallControl ? 10 : 14) * pixelScaleFactor
        var os = kdPlatformOS
        if (os === "ios")
            size += 1 * pixelScaleFactor
        if (os === "windows")
            size += 3 * pixelScaleFactor
        return size
    }

    Rectangle {
        id: cellFrame
        objectName: "cellFrame"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: container.isSmallControl ? container.width : container.width - 3 * container.pixelScaleFactor
        height: width
        radius: height
        color: "transparent"
        border.width: 1
        border.color: container.emptyCellBorder_
    }

    Text {
        id: aidTagTitle
        objectName: "aidTagTitle"
        anchors.centerIn: cellFrame
        color: "#6d7783"
        smooth: true
        font: container.aidFont
        renderType: container._globalFontRenderType
        // The host passes the row's item type in aidType.
        text: container.aidType === 1 ? qsTr("i") : container.aidType === 2 ? qsTr("d") : ""
    }

    Image {
        id: itemCompletedImage
        objectName: "itemCompletedImage"
        anchors.left: cellFrame.left
        anchors.verticalCenter: cellFrame.verticalCenter
        width: Math.floor((container.isSmallControl ? 14 : 25) * container.pixelScaleFactor)
        height: Math.floor((container.isSmallControl ? 14 : 22) * container.pixelScaleFactor)
        smooth: true
        visible: container.isChecked
        source: container.isChecked ? "qrc:Elements/png/ActionCheckboxTaskOn25" + container.hidpi + ".png" : ""
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        // One handler for the pointer's coming and going: a list makes a
        // check box for every row.
        onContainsMouseChanged: container.emptyCellBorder_ = containsMouse ? container.cellBorderHover
                                                                           : container.cellBorderNormal
        onClicked: {
            container.emptyCellBorder_ = container.cellBorderNormal
            container.clicked()
        }
    }
}
