import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The built-in wallpapers as thumbnails, three to a row, each named below
// its picture. A click reports the English name, which the scene
// controller knows too; the host stores it and writes it back into
// selectedStyle, which alone moves the mark and the footer. runsOnDesktop
// comes from the host.
Item {
    id: pickerForUIStyle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string selectedStyle: ""
    property bool contentFlickable: true
    property int contentHeight: themeGrid.contentHeight + footerRect.height
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int labelLineHeight: (runsOnDesktop ? 32 : 48) * pixelScaleFactor

    signal autohidePicker()
    signal imageSelected(string selectedImageStyle)

    // An unknown name leaves the mark where it was; the footer is written
    // here only.
    onSelectedStyleChanged: {
        footerLabel.text = ""
        for (var i = 0; i < themeModel.count; ++i) {
            if (themeModel.get(i).name === selectedStyle) {
                footerLabel.text = themeModel.title(i)
                themeGrid.currentIndex = i
            }
        }
    }

    function centerOnSelection() {
        DocumentTrace.write("PickerBackgroundImageSelectionGrid centerOnSelection")
        var cell = themeGrid.currentItem
        if (!cell)
            return
        var target = cell.y + cell.height / 2 - themeGrid.height / 2
        if (target < 0)
            target = 0
        // Applied last, so a grid taller than its content rests above it.
        if (target > themeGrid.contentHeight - themeGrid.height)
            target = themeGrid.contentHeight - themeGrid.height
        themeGrid.contentY = target
    }

    ListModel {
        id: themeModel

        // The names translated once, on the first call, in model order; the
        // cache is a plain object, so filling it notifies no binding.
        readonly property var cache_: ({})
        function title(index) {
            if (!cache_.titles)
                cache_.titles = [qsTr("None"), qsTr("Day Sky 1"), qsTr("Day Sky 2"), qsTr("Day Sky 3"), qsTr("Night Sky 1"), qsTr("Night Sky 2"), qsTr("Night Sky 3"), qsTr("Night Sky 4"), qsTr("Gold 1"), qsTr("Gold 2"), qsTr("Lavender"), qsTr("Mountain"), qsTr("Raindrops 1"), qsTr("Raindrops 2"), qsTr("Snow"), qsTr("Sea 1"), qsTr("Sea 2"), qsTr("Cherry Trees"), qsTr("Desert"), qsTr("Desk 1"), qsTr("Office"), qsTr("Seoul"), qsTr("Paris"), qsTr("Manhattan"), qsTr("Hong Kong"), qsTr("London"), qsTr("Vintage Steelblue"), qsTr("Paper"), qsTr("Notepad")]
            return cache_.titles[index]
        }
        // The pictures come from the wallpaper table, once.
        Component.onCompleted: {
            for (var i = 0; i < count; ++i)
                setProperty(i, "thumbpath", KDTheme.wallpaperThumbnail(get(i).name))
        }

        ListElement { name: "None"; thumbpath: "" }
        ListElement { name: "Day Sky 1"; thumbpath: "" }
        ListElement { name: "Day Sky 2"; thumbpath: "" }
        ListElement { name: "Day Sky 3"; thumbpath: "" }
        ListElement { name: "Night Sky 1"; thumbpath: "" }
        ListElement { name: "Night Sky 2"; thumbpath: "" }
        ListElement { name: "Night Sky 3"; thumbpath: "" }
        ListElement { name: "Night Sky 4"; thumbpath: "" }
        ListElement { name: "Gold 1"; thumbpath: "" }
        ListElement { name: "Gold 2"; thumbpath: "" }
        ListElement { name: "Lavender"; thumbpath: "" }
        ListElement { name: "Mountain"; thumbpath: "" }
        ListElement { name: "Raindrops 1"; thumbpath: "" }
        ListElement { name: "Raindrops 2"; thumbpath: "" }
        ListElement { name: "Snow"; thumbpath: "" }
        ListElement { name: "Sea 1"; thumbpath: "" }
        ListElement { name: "Sea 2"; thumbpath: "" }
        ListElement { name: "Cherry Trees"; thumbpath: "" }
        ListElement { name: "Desert"; thumbpath: "" }
        ListElement { name: "Desk 1"; thumbpath: "" }
        ListElement { name: "Office"; thumbpath: "" }
        ListElement { name: "Seoul"; thumbpath: "" }
        ListElement { name: "Paris"; thumbpath: "" }
        ListElement { name: "Manhattan"; thumbpath: "" }
        ListElement { name: "Hong Kong"; thumbpath: "" }
        ListElement { name: "London"; thumbpath: "" }
        ListElement { name: "Vintage Steelblue"; thumbpath: "" }
        ListElement { name: "Paper"; thumbpath: "" }
        ListElement { name: "Notepad"; thumbpath: "" }
    }

    GridView {
        id: themeGrid
        objectName: "themeGrid"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: footerRect.height
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * cellWidth
        cellWidth: 100 * pickerForUIStyle.pixelScaleFactor
        cellHeight: 160 * pickerForUIStyle.pixelScaleFactor
        clip: true
        pixelAligned: true
        interactive: pickerForUIStyle.contentFlickable
        model: themeModel
        delegate: numberDelegate
        // A new mark does not scroll; the host centres it when it wants.
        highlightFollowsCurrentItem: false
        header: Item { width: themeGrid.width; height: 10 * pickerForUIStyle.pixelScaleFactor }
        footer: Item { width: themeGrid.width; height: 10 * pickerForUIStyle.pixelScaleFactor }
        ScrollBar.vertical: themeGridVerticalScrollbar_.enabled ? themeGridVerticalScrollbar_ : null
    }

    ScrollBar {
        id: themeGridVerticalScrollbar_
        objectName: "themeGridVerticalScrollbar_"
        parent: themeGrid
        enabled: !KDTheme.uiFeatureTouchOptimized()
        visible: enabled
        interactive: enabled
    }

    Component {
        id: numberDelegate

        Item {
            id: wallpaperCell
            objectName: "wallpaperCell" + index
            readonly property bool current: GridView.isCurrentItem
            width: 100 * pickerForUIStyle.pixelScaleFactor
            height: 156 * pickerForUIStyle.pixelScaleFactor

            Rectangle {
                x: 5 * pickerForUIStyle.pixelScaleFactor
                width: 90 * pickerForUIStyle.pixelScaleFactor
                height: 134 * pickerForUIStyle.pixelScaleFactor
                color: "transparent"
                border.width: 1
                border.color: "#aaaaaaaa"
                clip: true

                Image {
                    objectName: "wallpaperThumbnail"
                    anchors.fill: parent
                    source: thumbpath
                }
            }

            Rectangle {
                objectName: "wallpaperBadge"
                x: 5 * pickerForUIStyle.pixelScaleFactor
                y: 138 * pickerForUIStyle.pixelScaleFactor
                width: 90 * pickerForUIStyle.pixelScaleFactor
                height: 16 * pickerForUIStyle.pixelScaleFactor
                clip: true
                color: wallpaperCell.current ? "#3366dd" : "#a2f0f0f0"
                radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 3 : 0

                Text {
                    objectName: "wallpaperTitle"
                    anchors.centerIn: parent
                    text: themeModel.title(index)
                    textFormat: Text.PlainText
                    font: KDTheme.gridLabelFontForDialog()
                    color: wallpaperCell.current ? "white" : "black"
                    renderType: pickerForUIStyle.fontRenderType
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    DocumentTrace.write("PickerBackgroundImage selected")
                    pickerForUIStyle.autohidePicker()
                    pickerForUIStyle.imageSelected(name)
                }
            }
        }
    }

    Rectangle {
        id: footerRect
        objectName: "footerRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: pickerForUIStyle.labelLineHeight
        color: "transparent"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: "#e0e0e0"
        }

        Text {
            id: footerLabel
            objectName: "footerLabel"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "#474747"
            font: KDTheme.infoLabelFontForDialog()
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: pickerForUIStyle.fontRenderType
        }
    }
}
