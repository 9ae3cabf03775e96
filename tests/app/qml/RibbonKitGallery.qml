import QtQuick 2.10
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/RibbonUI"

// Every variant of the ribbon and backstage buttons at one scale, for the
// live test and for a person to look at. The named items are the ones the
// pointer visits; the counters count their signals.
Rectangle {
    id: gallery

    property real pixelScaleFactor: 1.0
    readonly property real s: pixelScaleFactor
    property int tabTriggers: 0
    property int fileTriggers: 0
    property int smallClicks: 0
    property int backstageTriggers: 0
    readonly property var unnamedEntryNames: [unnamedSpacer.Accessible.name, unnamedTitle.Accessible.name]

    readonly property string icon20: "qrc:/Elements/png/Share_win20px" + galleryHidpi + ".png"
    readonly property string galleryHidpi: s >= 1.1 ? "@2x" : ""

    width: content.width + 20 * s
    height: content.height + 20 * s
    color: "white"

    Column {
        id: content
        x: 10 * gallery.s
        y: 10 * gallery.s
        spacing: 8 * gallery.s

        // Tab row on the light ribbon: every variant, one selected with its outline.
        Rectangle {
            width: tabRow.width
            height: tabRow.height
            color: "#f0eff5"

            Row {
                id: tabRow
                RibbonBarTabButton {
                    objectName: "galleryFileTab"
                    pixelScaleFactor: gallery.s
                    text: "FILE"
                    fileButton: true
                    onTriggered: fileTriggers += 1
                }
                RibbonBarTabButton {
                    objectName: "galleryTab"
                    pixelScaleFactor: gallery.s
                    text: "TASKS"
                    onTriggered: tabTriggers += 1
                }
                RibbonBarTabButton {
                    objectName: "gallerySelectedTab"
                    pixelScaleFactor: gallery.s
                    text: "VIEW"
                    isSelected: true
                    strokeButton: true
                }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; showLibraryButton: true }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; toggleRibbonButton: true }
                RibbonBarTabButton {
                    pixelScaleFactor: gallery.s
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: true
                    text: "Ribbon"
                }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; showMenuButton: true }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; searchButton: true }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; settingsButton: true }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; doneButton: true; text: "Close" }
            }
        }

        // The same on the dark ribbon.
        Rectangle {
            width: darkTabRow.width
            height: darkTabRow.height
            color: "#393a39"

            Row {
                id: darkTabRow
                RibbonBarTabButton { pixelScaleFactor: gallery.s; text: "FILE"; fileButton: true; uiStyle: 1 }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; text: "TASKS"; uiStyle: 1; darkColorMode: false }
                RibbonBarTabButton {
                    pixelScaleFactor: gallery.s
                    text: "VIEW"
                    uiStyle: 1
                    darkColorMode: false
                    isSelected: true
                }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; showLibraryButton: true; darkColorMode: false }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; toggleRibbonButton: true; darkColorMode: false }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; showMenuButton: true; darkColorMode: false }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; searchButton: true; darkColorMode: false }
                RibbonBarTabButton { pixelScaleFactor: gallery.s; settingsButton: true; darkColorMode: false }
            }
        }

        // Tab backgrounds: plain and rounded, fill, outline, both.
        Row {
            spacing: 8 * gallery.s
            Repeater {
                model: [[0, true, false], [0, false, true], [0, true, true], [4, true, false], [4, false, true],
                        [4, true, true]]
                RibbonBarTabButtonBackground {
                    width: 60 * gallery.s
                    height: 20 * gallery.s
                    color: "#4d9adf"
                    strokeColor: "#222222"
                    _topRadius: modelData[0] * gallery.s
                    _fill: modelData[1]
                    _stroke: modelData[2]
                }
            }
        }

        // Small buttons of a panel row.
        Row {
            RibbonBarSmallButton {
                objectName: "gallerySmallButton"
                pixelScaleFactor: gallery.s
                label: "Add Subtask"
                onClicked: smallClicks += 1
            }
            RibbonBarSmallButton { pixelScaleFactor: gallery.s; label: "Share"; iconSource: gallery.icon20 }
            RibbonBarSmallButton {
                pixelScaleFactor: gallery.s
                label: "Sort"
                iconSource: gallery.icon20
                showDropMenuButton: true
            }
            RibbonBarSmallButton {
                objectName: "gallerySelectedSmallButton"
                pixelScaleFactor: gallery.s
                label: "Bold"
                selected: true
            }
            RibbonBarSmallButton { pixelScaleFactor: gallery.s; label: "Cut"; iconSource: gallery.icon20; enabled: false }
            RibbonBarSmallButton { pixelScaleFactor: gallery.s; label: "Paste"; iconSource: gallery.icon20; showIconOnly: true }
            RibbonBarSmallButton { pixelScaleFactor: gallery.s; showLibraryButton: true }
            RibbonBarSmallButton { pixelScaleFactor: gallery.s; settingsButton: true }
            Rectangle {
                width: darkSmall.width
                height: darkSmall.height
                color: "#393a39"
                RibbonBarSmallButton {
                    id: darkSmall
                    pixelScaleFactor: gallery.s
                    showLibraryButton: true
                    darkColorMode: false
                }
            }
            Rectangle {
                width: whiteMarker.width
                height: whiteMarker.height
                color: "#393a39"
                RibbonBarSmallButton {
                    id: whiteMarker
                    pixelScaleFactor: gallery.s
                    label: "Filter"
                    labelColor: "white"
                    showDropMenuButton: true
                    dropMarkerIsWhite: true
                }
            }
        }

        // Backstage entries.
        Row {
            spacing: 8 * gallery.s
            Column {
                width: 220 * gallery.s
                RibbonBarBackstageButton {
                    objectName: "galleryBackstageEntry"
                    width: parent.width
                    pixelScaleFactor: gallery.s
                    text: "Print"
                    onTriggered: backstageTriggers += 1
                }
                RibbonBarBackstageButton { width: parent.width; pixelScaleFactor: gallery.s; text: "BACK"; backButton: true }
                RibbonBarBackstageButton {
                    id: unnamedTitle
                    width: parent.width
                    pixelScaleFactor: gallery.s
                    titleButton: true
                    subtitle: "Version 4"
                }
            }
            Column {
                width: 220 * gallery.s
                RibbonBarBackstageButton {
                    id: unnamedSpacer
                    width: parent.width
                    pixelScaleFactor: gallery.s
                    wideLayoutMode: true
                    isSelected: true
                }
                RibbonBarBackstageButton {
                    width: parent.width
                    pixelScaleFactor: gallery.s
                    text: "BACK"
                    backButton: true
                    darkTheme: true
                    basicBlueColor: "#f0eff5"
                }
                RibbonBarBackstageButton {
                    width: parent.width
                    pixelScaleFactor: gallery.s
                    text: "About"
                    subtitle: "Tollibar"
                    titleButton: true
                }
            }
            // Action bar buttons: image alone, with its title, checked, disabled.
            Column {
                spacing: 4 * gallery.s
                ActionBarButton { height: 32 * gallery.s; pixelScaleFactor: gallery.s; image: gallery.icon20 }
                ActionBarButton {
                    height: 32 * gallery.s
                    width: 150 * gallery.s
                    pixelScaleFactor: gallery.s
                    style: 0
                    image: gallery.icon20
                    title: "Share"
                }
                ActionBarButton {
                    height: 32 * gallery.s
                    width: 150 * gallery.s
                    pixelScaleFactor: gallery.s
                    style: 0
                    checked: true
                    imageChecked: "qrc:/Elements/png/carretDown" + hidpi + ".png"
                    titleChecked: "Shared"
                }
                ActionBarButton {
                    height: 32 * gallery.s
                    width: 150 * gallery.s
                    pixelScaleFactor: gallery.s
                    style: 0
                    enabled: false
                    image: gallery.icon20
                    title: "Cloud"
                }
            }
        }

        // The ribbon button set.
        Row {
            spacing: 8 * gallery.s
            RibbonUISection {
                width: 200 * gallery.s
                pixelScaleFactor: gallery.s
                label: "Clipboard"
                Row {
                    RibbonUILargeButton {
                        pixelScaleFactor: gallery.s
                        label: "Paste text"
                        iconSource: gallery.icon20
                        showDivisionBar: true
                    }
                    Column {
                        RibbonUIMediumButton { pixelScaleFactor: gallery.s; label: "Copy"; iconSource: gallery.icon20 }
                        RibbonUIMediumButton { pixelScaleFactor: gallery.s; label: "Cut"; selected: true }
                    }
                    Column {
                        RibbonUISmallButton { pixelScaleFactor: gallery.s; label: "Undo"; iconSource: gallery.icon20 }
                        RibbonUISmallButton { pixelScaleFactor: gallery.s; label: "Redo"; enabled: false }
                    }
                }
            }
            RibbonUIPullDownButton { pixelScaleFactor: gallery.s; label: "Font family"; iconSource: gallery.icon20 }
            RibbonUIPullDownButton { pixelScaleFactor: gallery.s; label: "Size"; showHoverMarker: true }
        }
    }
}
