import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One entry of a task's progress history in the task inspector: the values
// its list gives it.
//
// Not built yet: the divider, the header row with the date, the percentage
// and its progress circle, the processor line, the result text and the
// spacers; the entry takes no room.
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

    height: 0
}
