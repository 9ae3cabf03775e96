import QtQuick 2.10

// The value of the timeline, people, project and lane rows; its text
// and colour are assigned by the loading step.
Text {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.left: parent.left
    anchors.leftMargin: 44 * inspector.pixelScaleFactor
    anchors.right: parent.right
    anchors.rightMargin: 8 * inspector.pixelScaleFactor
    anchors.verticalCenter: parent.verticalCenter
    textFormat: Text.PlainText
    font: inspector.labelFont
    renderType: inspector._globalFontRenderType
}
