import QtQuick 2.10
import QtQuick.Controls 2.5
import com.kandrovell.KDTheme 1.0

// The indented list of a search-or-create picker below its search bar,
// with the label that shows in its place while it has no rows. The
// holder's sizes and colours are read once per list, not per row.
Item {
    id: pickerTreeList

    property Item holder
    property alias model: treeView.model
    property alias listName: treeView.objectName
    property string markedUID: ""
    property alias emptyText: noSelectionLabel.text
    // A picker whose rows show more than a name gives its own row.
    property alias delegate: treeView.delegate
    // Kept by pickers that rebuild their list in place.
    property alias contentY: treeView.contentY

    signal rowClicked(string uid)

    readonly property real s: holder.pixelScaleFactor
    readonly property real rowHeight: (holder.desktopStyle ? 22 : 42) * s
    readonly property real rowRadius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 2 * s : 0
    readonly property bool showPressIndicator: holder.showPressIndicator
    readonly property color markerActiveColor: holder.markerActiveColor
    readonly property color labelColor: holder.labelColor
    readonly property font labelFont: holder.labelFont
    readonly property int fontRenderType: holder._globalFontRenderType

    ListView {
        id: treeView
        anchors.fill: parent
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        // Aligned, the list stops on whole pixels: a scroll range with a
        // fraction would never reach its end, and the list would keep every
        // wheel turn there instead of handing it on to the view around it.
        bottomMargin: contentHeight > height ? Math.ceil(contentHeight - height) - (contentHeight - height) : 0
        // No highlight: the view's own would glide after the current row at
        // every resize, asking for a frame at each step.
        highlightFollowsCurrentItem: false
        visible: count > 0
        // One row per entry: the marker on the marked uid, a tint while
        // pressed, the name indented by its level. Lists reach well over a
        // thousand projects, so a row binds only what differs between
        // rows and reads the rest from the list.
        delegate: Item {
            id: wrapper

            width: pickerTreeList.width
            height: pickerTreeList.rowHeight

            Rectangle {
                id: selectionBackground
                objectName: "selectionBackground"
                anchors.fill: parent
                anchors.leftMargin: 3 * pickerTreeList.s
                anchors.rightMargin: 3 * pickerTreeList.s
                radius: pickerTreeList.rowRadius
                color: model.uid === pickerTreeList.markedUID ? pickerTreeList.markerActiveColor : "transparent"

                Rectangle {
                    objectName: "pressedBackground"
                    anchors.fill: parent
                    radius: parent.radius
                    color: pickerTreeList.markerActiveColor
                    opacity: 0.42
                    visible: pickerTreeList.showPressIndicator && mouseAreaPicker_.pressed
                }
            }

            // The indentation and the fixed 20 px gap where a tree would put its
            // opener; levels above 5 indent like 6.
            Text {
                objectName: "nameTextElement"
                x: (Math.min(model.level, 6) * 10 + 25) * pickerTreeList.s
                width: wrapper.width - x
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                textFormat: Text.PlainText
                text: model.subject
                color: pickerTreeList.labelColor
                font: pickerTreeList.labelFont
                renderType: pickerTreeList.fontRenderType
            }

            MouseArea {
                id: mouseAreaPicker_
                anchors.fill: parent
                onClicked: pickerTreeList.rowClicked(model.uid)
            }
        }

        ScrollBar.vertical: treeViewVerticalScrollbar_.enabled ? treeViewVerticalScrollbar_ : null

        ScrollBar {
            id: treeViewVerticalScrollbar_
            objectName: "treeViewVerticalScrollbar_"
            parent: treeView
            enabled: !KDTheme.uiFeatureTouchOptimized()
            visible: enabled
            interactive: enabled
        }
    }

    Rectangle {
        objectName: "noSelectionFrame"
        anchors.fill: parent
        color: "transparent"
        visible: treeView.count === 0

        Text {
            id: noSelectionLabel
            objectName: "noSelectionLabel"
            anchors.fill: parent
            anchors.margins: 12 * pickerTreeList.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            color: "#e0e0e0"
            font: pickerTreeList.labelFont
            smooth: true
            renderType: pickerTreeList.fontRenderType
        }
    }
}
