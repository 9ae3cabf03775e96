import QtQuick 2.10
import ".."

// 280 scaled pixels wide unless they say otherwise, placed on the
// container, hidden until an opener shows them.
PickerForStringList {
    // The list pickers whose scale, font rendering and placing target it takes.
    property Item pickers: null

    width: 280 * pixelScaleFactor
    pixelScaleFactor: pickers.pixelScaleFactor
    fontRenderType: pickers.fontRenderType
    positioningTarget: pickers.positioningTarget
    visible: false
}
