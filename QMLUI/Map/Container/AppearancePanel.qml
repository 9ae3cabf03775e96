import QtQuick 2.10
import ".."

// The appearance panel over the library's bottom bar: the look of the
// interface and of the task area.
// One of the container's panels (Panels.qml), which makes it; a document
// of its own, compiled only when the panels are made.
PickerUIStyle2 {
    // The Panels region that makes it, and names it.
    property Item region: null

    width: (kdPlatformOS === "windows" ? 330 : kdPlatformOS === "winrt" ? 340 : 320) * pixelScaleFactor
    height: 464 * pixelScaleFactor
    y: region.height - height - 8 * pixelScaleFactor
    pointToX: region.library ? region.library.uiStyleButtonInsetX + region.library.uiStyleButtonWidth : 0
    pointToY: region.library ? region.height - (region.library.height - region.library.uiStyleButtonInsetY)
                               + Math.floor(region.library.uiStyleButtonHeight / 2) : 0
    direction: 3
    showHandle: kdPlatformOS === "osx"
    pixelScaleFactor: region.pixelScaleFactor
    fontRenderType: region.fontRenderType
    positioningTarget: region.positioningTarget
    visible: false
    onAutohidePicker: {
        if (kdPlatformOS === "ios" || kdPlatformOS === "android")
            visible = false
    }
}
