import QtQuick 2.10

// A preview line under a row's label, in the details font.
Text {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelDetailsFontSize
    textFormat: Text.PlainText
    color: inspector.deactivatedTextColor
    font: inspector.labelDetailsFont
    renderType: inspector._globalFontRenderType
}
