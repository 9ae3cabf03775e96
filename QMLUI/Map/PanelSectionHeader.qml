import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One labelled row of an information panel: a section heading, or, left
// without a label, a blank row between sections. Except on "osx" the row
// keeps clicks and wheel turns from the panel behind it.
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    property real pixelScaleFactor: 1.0
    property string label
    property int labelFontSize: 17 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property bool propagateMouseEvents: kdPlatformOS === "osx"
    // What the information row sets apart from a heading.
    property int _labelIndent: 0
    property int _labelWrapMode: Text.NoWrap

    width: parent ? parent.width : 0
    height: compactLineHeight
    color: "transparent"

    MouseArea {
        anchors.fill: parent
        visible: !settingsMenuOption.propagateMouseEvents
        hoverEnabled: true
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.rightMargin: settingsMenuOption.rightSpacing
        height: settingsMenuOption.compactLineHeight
        color: "transparent"

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            anchors.leftMargin: settingsMenuOption._labelIndent
            font: settingsMenuOption.labelFont
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            wrapMode: settingsMenuOption._labelWrapMode
            text: settingsMenuOption.label
        }
    }
}
