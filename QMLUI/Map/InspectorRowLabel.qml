import QtQuick 2.10

// The label line of a row.
Text {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: 44 * inspector.pixelScaleFactor
    anchors.rightMargin: 40 * inspector.pixelScaleFactor
    height: inspector.labelLineHeight
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font: inspector.labelFont
    renderType: inspector._globalFontRenderType
    color: inspector.deactivatedTextColor
}
