import QtQuick 2.10
import QtQuick.Window 2.10
import "qrc:/QMLUI/Map"

// A panel of section rows as the settings window's about panel stacks them,
// and an item with a tip, in a window of their own. The long information
// row stands apart from the spacer: its wrapped text reaches past its row.
Window {
    id: host

    property real pixelScaleFactor: qtPixelScaleFactor
    readonly property real s: pixelScaleFactor

    x: 0
    y: 0
    width: 360 * s
    height: tipped.y + tipped.height + 24 * s
    color: "white"
    visible: true

    Column {
        id: panel
        objectName: "panel"
        y: 12 * host.s
        width: parent.width

        PanelSectionHeader {
            objectName: "generalHeader"
            pixelScaleFactor: host.s
            label: "General"
        }
        PanelSectionInfo {
            objectName: "longInfo"
            pixelScaleFactor: host.s
            label: "Every change is kept on this computer and sent to the other devices once they are online"
        }
        PanelSectionInfo {
            objectName: "shortInfo"
            pixelScaleFactor: host.s
            label: "Version 5.4"
        }
        PanelSectionSpacer {
            objectName: "spacer"
            pixelScaleFactor: host.s
        }
        PanelSectionHeader {
            objectName: "syncHeader"
            pixelScaleFactor: host.s
            label: "Sync"
        }
        PanelSectionInfo {
            objectName: "syncInfo"
            pixelScaleFactor: host.s
            label: "Not set up"
        }
    }

    // The tip shows at the item's top left, over the window's background;
    // the item's caption stays clear of it, at the bottom right.
    Item {
        id: tipped
        objectName: "tipped"
        x: 24 * host.s
        y: panel.y + panel.height + 24 * host.s
        width: 200 * host.s
        height: 64 * host.s

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            font.pixelSize: 13 * host.s
            text: "Rest the pointer here"
        }

        ToolTipArea {
            objectName: "toolTipArea"
            showDelay: 200
            text: "Kept on this computer"
        }
    }
}
