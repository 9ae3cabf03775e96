import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../../Map/Widgets"

// A cell of the stand-alone calendar: the review-date picker's cell, in
// white on the calendar's dark ground; `font` is its label's font, so a
// heading is made bold through font.bold.
PickerDateButton {
    property font font: KDTheme.lightFont(header ? labelFontSize - 2 * pixelScaleFactor : labelFontSize)

    labelFont: font
    labelColor: "white"
    todayMarkerColor: "white"
}
