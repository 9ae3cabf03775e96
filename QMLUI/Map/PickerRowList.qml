import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The rows of a list picker: each row's name, indented by its level, with a
// mark on the row of markedUID or on a row the model marks selected. A
// click reports the row.
ListView {
    id: pickerRowList

    property real pixelScaleFactor: 1.0
    property int fontRenderType: Text.QtRendering
    property string markedUID: ""

    signal rowClicked(int index, string uid, bool selected)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // No highlight is shown: the view's own empty one would glide after
    // the current row at every resize, hidden pickers too, asking for a
    // frame at each step.
    highlightFollowsCurrentItem: false

    delegate: Item {
        width: pickerRowList.width
        height: 28 * pickerRowList.pixelScaleFactor

        property bool marked: model.isSelected === true || model.isSelected === 1 || model.isSelected === "1"
                              || (model.uid !== undefined && model.uid === pickerRowList.markedUID)

        Text {
            anchors.fill: parent
            anchors.leftMargin: (4 + 12 * Math.max(0, model.level || 0)) * pickerRowList.pixelScaleFactor
            anchors.rightMargin: 24 * pickerRowList.pixelScaleFactor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: model.name !== undefined ? model.name : ""
            font: KDTheme.lightFont(13 * pickerRowList.pixelScaleFactor)
            renderType: pickerRowList.fontRenderType
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 6 * pickerRowList.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: marked
            text: "\u2713"
            font: KDTheme.regularFont(13 * pickerRowList.pixelScaleFactor)
            renderType: pickerRowList.fontRenderType
        }

        MouseArea {
            anchors.fill: parent
            onClicked: pickerRowList.rowClicked(index, model.uid !== undefined ? model.uid : "", marked)
        }
    }
}
