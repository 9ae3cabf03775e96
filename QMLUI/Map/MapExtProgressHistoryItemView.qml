import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// One entry of a task's progress history in the task inspector: a divider,
// the entry's time with its percentage and circle, who processed it and
// what came of it. The colours come from the inspector that makes the
// entry (divisionLineColor, deactivatedTextColor,
// deactivatedTextSubtitleColor); the texts are synced data, shown as
// plain text.
Item {
    id: historyItem_

    property real pixelScaleFactor: 1
    property string processedby: ""
    property string results: ""
    property string progresspercent: ""
    property string entrydts: ""
    property font labelDetailsFont
    property font labelInfoFont
    property font labelCommentFont
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int topSpacerHeight: 4 * pixelScaleFactor
    property int bottomSpacerHeight: 4 * pixelScaleFactor

    // A long history makes the texts and the circle only of the entries
    // near its view; until then an entry takes the room they will take,
    // from the line heights of its three fonts. Once made, an entry stays.
    property bool detailsMade: true
    property real detailsLineHeight: 0
    property real infoLineHeight: 0
    property real commentLineHeight: 0

    readonly property string processorText: processedby !== undefined && processedby !== ""
                                            ? qsTr("by ") + processedby : ""
    readonly property string resultText: results !== undefined ? String(results) : ""

    height: entryDetailsLoader_.item ? entryDetailsLoader_.item.height : unmadeHeight()

    function lineCount(text) {
        return text === "" ? 0 : text.split(/\n|\u2028|\u2029/).length
    }

    function unmadeHeight() {
        var result = lineCount(resultText)
        return 1 + topSpacerHeight + detailsLineHeight + lineCount(processorText) * infoLineHeight
                + (result > 0 ? topSpacerHeight + result * commentLineHeight : 0) + bottomSpacerHeight
    }

    Loader {
        id: entryDetailsLoader_
        objectName: "entryDetailsLoader_"
        width: historyItem_.width
        active: historyItem_.detailsMade
        sourceComponent: entryDetailsComponent_
    }

    Component {
        id: entryDetailsComponent_
        Column {
            id: entryDetailsColumn_
            objectName: "entryDetailsColumn_"
            width: historyItem_.width
            Rectangle {
                objectName: "entryDivider_"
                x: -8 * historyItem_.pixelScaleFactor
                width: parent.width - x
                height: 1
                color: divisionLineColor
            }
            Item {
                width: parent.width
                height: historyItem_.topSpacerHeight
            }
            Item {
                id: entryHeaderRow_
                objectName: "entryHeaderRow_"
                width: parent.width
                implicitHeight: Math.max(extInspectorLastProgressLabel.implicitHeight,
                                         extInspectorLastProgressPercent.implicitHeight)
                height: implicitHeight
                Text {
                    id: extInspectorLastProgressLabel
                    objectName: "extInspectorLastProgressLabel"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    font: historyItem_.labelDetailsFont
                    renderType: historyItem_._globalFontRenderType
                    color: deactivatedTextColor
                    text: historyItem_.entrydts
                }
                Text {
                    id: extInspectorLastProgressPercent
                    objectName: "extInspectorLastProgressPercent"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: extInspectorLastProgressIcon.left
                    anchors.rightMargin: 4 * historyItem_.pixelScaleFactor
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    font: historyItem_.labelDetailsFont
                    renderType: historyItem_._globalFontRenderType
                    color: deactivatedTextColor
                    text: historyItem_.progresspercent + "%"
                }
                ProgressCircle {
                    id: extInspectorLastProgressIcon
                    objectName: "extInspectorLastProgressIcon"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 1 * historyItem_.pixelScaleFactor
                    height: parent.height - 2 * historyItem_.pixelScaleFactor
                    width: height
                    pixelScaleFactor: historyItem_.pixelScaleFactor
                    percentValue: parseInt(historyItem_.progresspercent) || 0
                    outlineColor: deactivatedTextColor
                    fillColor: deactivatedTextColor
                    inset: 2 * historyItem_.pixelScaleFactor
                }
            }
            Text {
                id: extInspectorLastProgressProcessedBy
                objectName: "extInspectorLastProgressProcessedBy"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                font: historyItem_.labelInfoFont
                renderType: historyItem_._globalFontRenderType
                color: deactivatedTextColor
                text: historyItem_.processorText
                visible: text !== ""
            }
            Item {
                objectName: "entryMiddleSpacer_"
                width: parent.width
                height: historyItem_.topSpacerHeight
                visible: extInspectorLastProgressInfo.text !== ""
            }
            Text {
                id: extInspectorLastProgressInfo
                objectName: "extInspectorLastProgressInfo"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                font: historyItem_.labelCommentFont
                renderType: historyItem_._globalFontRenderType
                color: deactivatedTextSubtitleColor
                text: historyItem_.resultText
                visible: text !== ""
            }
            Item {
                width: parent.width
                height: historyItem_.bottomSpacerHeight
            }
        }
    }
}
