import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"

// One of four run states as segments over the width of the row it is
// placed in; its user writes segmentSelected back after each
// triggered(newStatus). The flags, the marker colour and the gradient are
// there for hosts that set them; the picker reads none.
ParentWidthSegmentRow {
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }
    // The document also loads where no controller is published.
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    tabCount: 4
    segmentRadius: pickerButtonRadius
    titles: [segment0Title, segment1Title, segment2Title, segment3Title]
    toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]
}
