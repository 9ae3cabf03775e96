import QtQuick 2.10

// One line of a cloud list row: the model's text as it comes, never
// markup, cut at the right with an ellipsis.
Text {
    property real pixelScaleFactor: 1
    property int pixelSize: 13

    textFormat: Text.PlainText
    font.family: "Open Sans"
    font.pixelSize: pixelSize * pixelScaleFactor
    maximumLineCount: 1
    elide: Text.ElideRight
    clip: true
    smooth: true
}
