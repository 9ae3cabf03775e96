import QtQuick 2.10
import ".."

PickerForActionList {
    // The list pickers whose scale, font rendering and placing target it takes.
    property Item pickers: null

    width: 280 * pixelScaleFactor
    pixelScaleFactor: pickers.pixelScaleFactor
    fontRenderType: pickers.fontRenderType
    positioningTarget: pickers.positioningTarget
    visible: false
}
