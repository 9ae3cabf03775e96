import QtQuick 2.10

// An option row of the search panel: its label switches it; its
// picker fills the room right of the label. Switching a row off
// searches again without it; switched on, its value applies from the
// next search.
Item {
    id: searchOptionRow

    // The top bar whose search the row runs again.
    property Item bar: null

    property bool active: false
    property string label: ""

    // A segment chosen switches the row on and searches, also for the
    // segment already chosen.
    function choose(picker, segment) {
        bar.trace("Update Search")
        active = true
        picker.segmentSelected = segment
        bar.runSearch()
    }

    width: parent.width
    height: 32 * bar.pixelScaleFactor

    onActiveChanged: if (!active) bar.runSearch()

    LabelBox {
        bar: searchOptionRow.bar
        objectName: searchOptionRow.objectName + "Label"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        switchedOn: searchOptionRow.active
        text: searchOptionRow.label

        MouseArea {
            objectName: searchOptionRow.objectName + "LabelMouseArea"
            anchors.fill: parent
            onClicked: searchOptionRow.active = !searchOptionRow.active
        }
    }
}
