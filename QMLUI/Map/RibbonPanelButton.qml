import QtQuick 2.10

// A command button of a panel row; its picture is the base name in the
// ribbon's colour at 20 pixels (24 for the help panel).
RibbonBarSmallButton {
    // The ribbon whose scale and colours the button takes.
    property Item ribbon: null

    property string iconBase: ""
    property string iconSize: "20px"

    height: parent ? parent.height : 0
    pixelScaleFactor: ribbon.pixelScaleFactor
    labelColor: ribbon.ribbonLabelColor
    overBackColor: ribbon.ribbonHoverOverlayColor
    dropMarkerIsWhite: ribbon.markerIsWhite
    iconSource: iconBase === "" ? ""
                : "qrc:/ToolbarIcons/png/" + iconBase + ribbon.iconColorTag + iconSize + ribbon.hidpi + ".png"
}
