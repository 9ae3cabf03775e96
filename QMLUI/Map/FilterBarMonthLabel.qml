import QtQuick 2.10

// The filter bar calendar's month and year, shown while the bar is expanded.
Text {
    // The filter bar whose style the label takes, and its calendar.
    property Item bar: null
    property Item calendar: null

    visible: bar.isExpanded
    color: bar.frameLabelColor
    font: bar.frameLabelFont
    renderType: bar._globalFontRenderType
    textFormat: Text.PlainText
    // Empty until the bar has made its calendar.
    text: calendar ? calendar.currentMonth + " " + calendar.currentYear : ""
}
