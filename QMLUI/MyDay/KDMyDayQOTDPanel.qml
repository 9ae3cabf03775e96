import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The My Day quote panel as the window places it.
// Not built yet: the greeting, the day flag, the quote and its attribution
// fetched from the quote service, the index kept between runs and the
// refresh while shown; this form holds the values the window sets.
Item {
    id: qotdPanel

    property real pixelScaleFactor: 1.0
    property color textColor: "white"
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool showHeader: true
    property bool _dayTimePeriode: true

    implicitHeight: (showHeader ? 120 : 64) * pixelScaleFactor
}
