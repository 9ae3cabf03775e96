import QtQuick 2.10

// A detail list of the repeat editor: a row per element of its model with a
// tick picture; weekdays tick by checkPattern ("1" per ticked row), the
// single-choice lists by checkedRow. A row binds only its tick, its text and
// the text's looks.
ListView {
    id: tickList

    property Item editor: null
    // Names the rows "wrapper<rowName>".
    property string rowName: ""
    property string checkPattern: ""
    property int checkedRow: -1

    // While the editor is taken down its lists can go before their rows,
    // which then read their labels once more.
    function labelOf(index) {
        return model && typeof model.i18n === "function" ? model.i18n(index) : ""
    }

    signal rowClicked(int index)

    anchors.fill: parent
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: row
        objectName: "wrapper" + tickList.rowName
        width: tickList.width
        height: 22 * tickList.editor.pixelScaleFactor
        readonly property bool ticked: tickList.checkPattern !== "" ? tickList.checkPattern.charAt(index) === "1"
                                                                    : tickList.checkedRow === index
        readonly property alias tick: tickImage
        readonly property alias label: rowLabel

        Item {
            id: tickHolder
            x: 10 * tickList.editor.pixelScaleFactor
            height: 20 * tickList.editor.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter

            Image {
                id: tickImage
                y: 2 * tickList.editor.pixelScaleFactor
                width: 16 * tickList.editor.pixelScaleFactor
                height: 16 * tickList.editor.pixelScaleFactor
                source: tickList.editor.tickSource(row.ticked)
            }
        }
        Text {
            id: rowLabel
            x: 35 * tickList.editor.pixelScaleFactor
            y: 4 * tickList.editor.pixelScaleFactor
            width: row.width - x
            height: row.height - y
            text: tickList.labelOf(index)
            font: tickList.editor.selectionLabelFont
            color: tickList.editor.selectionLabelColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: tickList.rowClicked(index)
        }
    }
}
