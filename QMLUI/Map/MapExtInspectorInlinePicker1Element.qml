import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// One segment as an on/off button: every click reports 0, and its user
// flips the flag segmentSelected is bound to.
InlineSegmentPicker {
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: Text.NativeRendering
    property bool segmentSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    titles: [segmentTitle]
    toolTips: [segmentToolTip]
    selectedIndex: segmentSelected ? 0 : -1
    labelRenderType: _globalFontRenderType
}
