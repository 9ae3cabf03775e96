import QtQuick 2.10

// A cycle strip of the repeat editor ("Day", "1st" to "5th") over a day
// list: shown, it takes the editor's cycle; each change of its current cell
// tells the holder, whose day list follows it.
Item {
    id: cycleStrip

    property Item editor: null
    property alias model: cycleGrid.model
    property alias gridName: cycleGrid.objectName
    property alias delegateName: cycleGrid.delegateName
    // The editor's cycle, taken each time the strip shows.
    property int selected: 1
    readonly property alias grid: cycleGrid

    signal cellClicked(int index)
    signal cycleShown(int cycle)

    anchors.left: parent.left
    anchors.right: parent.right
    height: 25 * editor.pixelScaleFactor
    visible: false
    clip: true

    PickerRepeatCellGrid {
        id: cycleGrid
        editor: cycleStrip.editor
        // Rounded down: six cells rounded up outgrow the strip, and the
        // last one wraps out of its clip.
        cellWidth: Math.floor(width / 6)
        onCellClicked: cycleStrip.cellClicked(index)
        onCurrentIndexChanged: cycleStrip.cycleShown(currentIndex)
        onVisibleChanged: {
            if (visible)
                currentIndex = cycleStrip.selected
        }
    }
}
