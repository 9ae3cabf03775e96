import QtQuick 2.10
import "../.."
import "../../Container"

// The Quick Access header's menu, which the list places and fills, over a
// shade that stands while it is open: a press anywhere else closes it and
// goes no further, and the wheel scrolls nothing beneath. The deck lays
// the region over itself, so the menu stands in its coordinates.
Item {
    id: headerMenu

    // The deck that opens and closes the menu.
    property Item deck: null

    readonly property Item picker: headerActionPicker
    readonly property Item overlay: pickerBackgroundOverlay

    ContainerShared { id: shared }

    Rectangle {
        id: pickerBackgroundOverlay
        // The container's own overlay has the plain name.
        objectName: "deckPickerBackgroundOverlay_"
        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.rightMargin: -3
        color: deck.popoverShadeOverlayColor
        visible: headerActionPicker.visible

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            propagateComposedEvents: false
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onPressed: {
                shared.trace("MenuGridView pickerBackgroundOverlay onPressed")
                deck.hideAllPicker()
            }
        }
    }

    PickerForActionList {
        id: headerActionPicker
        objectName: "headerActionPicker"
        width: 228 * deck.pixelScaleFactor
        pixelScaleFactor: deck.pixelScaleFactor
        positioningTarget: deck
        manualPositioning: true
        direction: 1
        visible: false

        onListSelectionChanged: {
            shared.trace("MenuGridView headerActionPicker onListSelectionChanged " + action)
            visible = false
            QtHandler.librarySectionHeaderSelectionChanged(action)
            resetSelection()
        }
    }
}
