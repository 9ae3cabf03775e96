import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The My Day quick-add field as the window places it.
// Not built yet: the field with its prompt and its "ADD" button, adding the
// typed task through the My Day handler, clearing it and its keys; this
// form holds the values the window sets.
Item {
    id: quickAddPanel

    property real pixelScaleFactor: 1.0
    property color textColor: "white"
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
}
