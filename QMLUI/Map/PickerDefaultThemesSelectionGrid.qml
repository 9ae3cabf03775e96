import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The twelve built-in themes, a colour family per column and a density per
// row. A click only reports the theme's name: the host stores and applies
// it and hands the current name back through selectedStyle, which alone
// moves the mark.
Item {
    id: pickerForUIStyle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string selectedStyle: ""
    property bool contentFlickable: true
    property int contentHeight: themeGrid.contentHeight
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int thumbcount: 12
    property var thumbtitle: [qsTr("Single"), qsTr("Single"), qsTr("Single"), qsTr("Single"),
                              qsTr("Compact"), qsTr("Compact"), qsTr("Compact"), qsTr("Compact"),
                              qsTr("Expanded"), qsTr("Expanded"), qsTr("Expanded"), qsTr("Expanded")]
    property var thumbpath: ["light_single", "color_single", "image_single", "dark_single",
                             "light_compact", "color_compact", "image_compact", "dark_compact",
                             "light_expanded", "color_expanded", "image_expanded", "dark_expanded"]
    property var themename: ["LightSingle", "ColorSingle", "ImageSingle", "DarkSingle",
                             "LightCompact", "ColorCompact", "ImageCompact", "DarkCompact",
                             "LightExpanded", "ColorExpanded", "ImageExpanded", "DarkExpanded"]
    property int gridItemWidth: 74 * pixelScaleFactor
    property int gridItemHeight: 84 * pixelScaleFactor

    signal autohidePicker()
    signal themeSelected(string selectedTheme)

    // The loop runs to the end: the last equal name wins.
    onSelectedStyleChanged: {
        themeGrid.currentIndex = -1
        for (var i = 0; i < thumbcount; ++i) {
            if (themename[i] === selectedStyle)
                themeGrid.currentIndex = i
        }
    }

    // The limits apply in this order, so short content ends above zero.
    function centerOnSelection() {
        DocumentTrace.write("PickerDefaultThemesSelectionGrid centerOnSelection")
        var cell = themeGrid.currentItem
        if (!cell)
            return
        var target = cell.y + cell.height / 2 - themeGrid.height / 2
        if (target < 0)
            target = 0
        if (target > themeGrid.contentHeight - themeGrid.height)
            target = themeGrid.contentHeight - themeGrid.height
        themeGrid.contentY = target
    }

    GridView {
        id: themeGrid
        objectName: "themeGrid"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4 * pickerForUIStyle.gridItemWidth
        cellWidth: pickerForUIStyle.gridItemWidth
        cellHeight: pickerForUIStyle.gridItemHeight
        model: 12
        currentIndex: -1
        clip: true
        pixelAligned: true
        interactive: pickerForUIStyle.contentFlickable
        highlightFollowsCurrentItem: false
        delegate: numberDelegate
        footer: Rectangle {
            width: themeGrid.width
            height: 24 * pickerForUIStyle.pixelScaleFactor
            color: "transparent"
        }
        ScrollBar.vertical: verticalScrollbar_.enabled ? verticalScrollbar_ : null

        ScrollBar {
            id: verticalScrollbar_
            objectName: "verticalScrollbar_"
            parent: themeGrid
            enabled: !KDTheme.uiFeatureTouchOptimized()
            visible: enabled
            interactive: enabled
        }
    }

    Component {
        id: numberDelegate

        Item {
            id: themeCell_
            objectName: "themeCell" + index
            readonly property bool current: GridView.isCurrentItem
            width: pickerForUIStyle.gridItemWidth
            height: pickerForUIStyle.gridItemHeight

            Rectangle {
                id: delegateIcon_
                objectName: "delegateIcon_"
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: 64 * pickerForUIStyle.pixelScaleFactor
                height: width
                color: "white"
                clip: true

                Image {
                    objectName: "themeThumbnail"
                    anchors.centerIn: parent
                    width: 44 * pickerForUIStyle.pixelScaleFactor
                    height: width
                    source: "/wallicons/QMLUI/Wallpapers/Themes2017/thumbs/" + pickerForUIStyle.thumbpath[index]
                            + "_thumb44px" + pickerForUIStyle.hidpi + ".png"
                }
            }

            Rectangle {
                objectName: "themeBadge"
                anchors.top: delegateIcon_.bottom
                anchors.left: delegateIcon_.left
                anchors.right: delegateIcon_.right
                height: 16 * pickerForUIStyle.pixelScaleFactor
                clip: true
                color: themeCell_.current ? "#3366dd" : "#a2f0f0f0"
                radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 3 : 0

                Text {
                    objectName: "themeLabel"
                    anchors.centerIn: parent
                    text: pickerForUIStyle.thumbtitle[index]
                    textFormat: Text.PlainText
                    font: KDTheme.gridLabelFontForDialog()
                    color: themeCell_.current ? "white" : "black"
                    renderType: pickerForUIStyle.fontRenderType
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    DocumentTrace.write("PickerDefaultThemesSelectionGrid theme " + pickerForUIStyle.themename[index])
                    pickerForUIStyle.autohidePicker()
                    pickerForUIStyle.themeSelected(pickerForUIStyle.themename[index])
                }
            }
        }
    }
}
