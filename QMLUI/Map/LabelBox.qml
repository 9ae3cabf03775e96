import QtQuick 2.10

// A box of the search panel: blue while its switch is on. (An alias
// of an inline component is lost where its instance declares
// properties of its own.)
Rectangle {
    id: labelBox

    // The top bar whose sizes, colours and font the box takes.
    property Item bar: null

    property bool switchedOn: false
    property string text: ""
    property string textName: ""

    width: bar.labelWidth
    height: bar.labelHeight
    radius: bar.labelRadius
    color: switchedOn ? bar.boxFillColor : bar.boxFillColorInactive

    Text {
        objectName: labelBox.textName
        anchors.centerIn: parent
        text: labelBox.text
        textFormat: Text.PlainText
        font: bar.tabFont
        color: labelBox.switchedOn ? bar.textColor : bar.textColorInactive
        renderType: bar.fontRenderType
    }
}
