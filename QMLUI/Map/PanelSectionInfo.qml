import QtQuick 2.10

// One item of information in a panel: smaller than a heading, indented one
// step further, and wrapped at word boundaries when longer than the row.
PanelSectionHeader {
    labelFontSize: 15 * pixelScaleFactor
    _labelIndent: leftSpacing
    _labelWrapMode: Text.WordWrap
}
