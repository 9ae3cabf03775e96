import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// What a dashboard panel and an Eisenhower quadrant share: the values the
// scene controller sets and reads back, the header's fonts and colours,
// and the translucent frame outlined while it is the current panel, whose
// list the keyboard and selection commands work on.
Rectangle {
    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()
    property string label: ""
    property string shortLabel: ""
    property string sublabel: ""
    property string uid: ""
    property int maxEntries: 0
    // The panel's code: 0 on the dashboard, the quadrant's in the matrix,
    // whose four quadrants share the list's uid.
    property int loadflag: 0
    property bool isSelected: false
    property color selectionColor: KDTheme.uiSelectionColor()
    property color labelColor: "white"
    property color sublabelColor: "white"
    property bool displayTouchInterface: !KDTheme.uiFeatureMouseHoverSupported()
    property int touchButtonSize: 42 * pixelScaleFactor
    property bool headerDarkUIStyle: true
    property font navLabelFont: KDTheme.regularFont(navLabelFontSize)
    property font actionLabelFont: KDTheme.lightFont(10 * pixelScaleFactor)
    property int navLabelFontSize: (runsOnTinyScreen ? 12 : 16) * pixelScaleFactor
    property var model
    property var selectionModel

    color: "#50ffffff"
    border.width: isSelected ? 2 * pixelScaleFactor : 1
    border.color: isSelected ? selectionColor : "black"
    clip: true

    function remove() { destroy() }
}
