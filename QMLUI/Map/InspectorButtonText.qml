import QtQuick 2.10

// The text inside a round picker button.
Text {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.fill: parent
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    color: "white"
    font: inspector.pickerButtonFont
    renderType: inspector._globalFontRenderType
}
