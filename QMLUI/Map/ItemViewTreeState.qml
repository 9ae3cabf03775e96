import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "ItemViewTree.js" as Rows

// A list row's view styles and state; built on ItemViewTreeIdentity.qml
// for the reason given in ItemViewTreeTask.qml.
ItemViewTreeIdentity {
    // The view's styles and the row's state.
    property int layoutBorderWidth: 1
    property int nodeStyle: 0
    property int mapStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    property int numberOfPreviewLines: -1
    property bool layoutExpanded: numberOfPreviewLines > 0
    property int layoutDisplayNotePreviewLines: numberOfPreviewLines
    // Whether the info strip under the title shows; the controller makes
    // the row's context pills only then.
    readonly property bool pillStripShown: numberOfPreviewLines >= 0 && itemType === ""
    property int titleHeight: 14 * pixelScaleFactor
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isModified: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool isValidDropTarget: true
    property bool inDragOperation: false
    property bool inLongPressOperation: false
    property int backgroundRadius: 0
    property color labelColor: "#444444"
    property bool displayProjectLabelIcon: true
    property color bottomLineColor: "#f2f2f2"
    property bool displayBottomLine: false
    property color backgroundColor: "#d9d9d9"
    property color selectionColor: KDTheme.uiSelectionColor()
    property color specialBackgroundColor: itemUID === Rows.groupingHeaderUID ? "#30000000" : "#80000000"
    property bool accessoryButtonVisible: accessoryButtonPartiallyVisible || accessoryButtonFullyVisible
    property bool accessoryButtonPartiallyVisible: false
    property bool accessoryButtonFullyVisible: false
    property bool swipeStarted: false
    property bool swipeOngoing: false
}
