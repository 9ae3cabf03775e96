import QtQuick 2.10
import ".."

// The task inspector's progress history: the entries of the history model
// the controller sets, one under the other below the history's label row.
Item {
    id: extInspectorHistoryItems
    objectName: "extInspectorHistoryItems"
    // The inspector whose style the entries take.
    property Item inspector: null
    // The Flickable of the inspector's rows, and the label row above the
    // entries in it.
    property Item scrollView: null
    property Item historyRow: null
    property alias historyModel: visualProgressRepeater.model
    property alias entryCount: visualProgressRepeater.count
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: 44 * inspector.pixelScaleFactor
    anchors.rightMargin: 8 * inspector.pixelScaleFactor
    height: extInspectorProgressHistoryColumn.height
    clip: true

    // Only the entries within a view's height of the shown rows get their
    // texts and circles, so a long history costs a load only what the view
    // can show. The view's place is counted in whole view heights:
    // scrolling inside one step changes nothing. The column places no item
    // without height, so the entries' top is read from the label above
    // them.
    readonly property int viewStep: Math.max(1, scrollView.height)
    readonly property int viewStepIndex:
        Math.floor((scrollView.contentY - historyRow.y - historyRow.height) / viewStep)
    onViewStepChanged: makeEntriesNearView()
    onViewStepIndexChanged: makeEntriesNearView()

    // The entries stand one under the other from the column's top, so
    // their places add up from their heights; their y may still be in the
    // add transition.
    function makeEntriesNearView() {
        var top = (viewStepIndex - 1) * viewStep
        var bottom = (viewStepIndex + 2) * viewStep
        var entryY = 0
        for (var i = 0; i < visualProgressRepeater.count && entryY <= bottom; ++i) {
            var entry = visualProgressRepeater.itemAt(i)
            if (!entry)
                continue
            if (!entry.detailsMade && entryY + entry.height >= top)
                entry.detailsMade = true
            entryY += entry.height
        }
    }

    FontMetrics {
        id: historyDetailsMetrics_
        font: inspector.labelDetailsFont
    }
    FontMetrics {
        id: historyInfoMetrics_
        font: inspector.labelInfoFont
    }
    FontMetrics {
        id: historyCommentMetrics_
        font: inspector.labelCommentFont
    }

    MapExtInspectorInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: inspector.pixelScaleFactor
        onSwipedRight: inspector._requestSlideOut()
    }

    Column {
        id: extInspectorProgressHistoryColumn
        objectName: "extInspectorProgressHistoryColumn"
        width: parent.width

        add: Transition {
            NumberAnimation { properties: "x,y"; easing.type: Easing.OutQuad }
        }

        Repeater {
            id: visualProgressRepeater
            objectName: "visualProgressRepeater"
            // Once the last entry of a new model is there, and for an entry
            // added to the shown model.
            onItemAdded: {
                if (index === count - 1)
                    extInspectorHistoryItems.makeEntriesNearView()
            }
            onCountChanged: extInspectorHistoryItems.makeEntriesNearView()
            delegate: MapExtProgressHistoryItemView {
                id: historyCell
                property string itemUID: model.itemUID
                property string stepUID: model.uid
                detailsMade: false
                detailsLineHeight: historyDetailsMetrics_.height
                infoLineHeight: historyInfoMetrics_.height
                commentLineHeight: historyCommentMetrics_.height
                width: extInspectorProgressHistoryColumn.width
                pixelScaleFactor: inspector.pixelScaleFactor
                labelDetailsFont: inspector.labelDetailsFont
                labelInfoFont: inspector.labelInfoFont
                labelCommentFont: inspector.labelCommentFont
                processedby: model.processedBy
                results: model.results
                progresspercent: model.progressPercent
                entrydts: model.entryDTS
            }
        }
    }
}
