import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The values a settings inspector was filled with, one row each: a label
// and either a text, shown as it stands, or a switch shown as a tick box.
Column {
    id: settingsRows

    // The inspector whose scale, style and rendering the rows follow.
    property Item inspector: parent
    // Each row: { label, value }; a boolean value draws a tick box.
    property var rows: []
    property real pixelScaleFactor: inspector.pixelScaleFactor
    property bool darkUIStyle: inspector.inspectorDarkUIStyle
    property int fontRenderType: inspector._globalFontRenderType
    property int rowHeight: 28 * pixelScaleFactor
    property color textColor: darkUIStyle ? "white" : "black"
    property color labelColor: darkUIStyle ? "#a0a0a0" : "#6d6d72"

    anchors.fill: parent
    anchors.margins: 12 * pixelScaleFactor
    spacing: 2 * pixelScaleFactor

    Repeater {
        model: settingsRows.rows

        Item {
            id: settingsRow
            property bool isSwitch: typeof modelData.value === "boolean"
            objectName: "settingsRow_" + modelData.label
            width: settingsRows.width
            height: Math.max(settingsRows.rowHeight, valueText.height)

            Text {
                id: rowLabel
                width: 120 * settingsRows.pixelScaleFactor
                height: settingsRows.rowHeight
                verticalAlignment: Text.AlignVCenter
                text: modelData.label
                color: settingsRows.labelColor
                font: KDTheme.lightFont(13 * settingsRows.pixelScaleFactor)
                renderType: settingsRows.fontRenderType
                elide: Text.ElideRight
            }

            Text {
                id: valueText
                objectName: "settingsRowValue"
                anchors.left: rowLabel.right
                anchors.right: parent.right
                topPadding: 6 * settingsRows.pixelScaleFactor
                visible: !settingsRow.isSwitch
                text: settingsRow.isSwitch ? "" : String(modelData.value)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: settingsRows.textColor
                font: KDTheme.lightFont(13 * settingsRows.pixelScaleFactor)
                renderType: settingsRows.fontRenderType
            }

            Rectangle {
                objectName: "settingsRowSwitch"
                property bool checked: settingsRow.isSwitch && modelData.value
                anchors.left: rowLabel.right
                anchors.verticalCenter: rowLabel.verticalCenter
                width: 14 * settingsRows.pixelScaleFactor
                height: width
                radius: 2 * settingsRows.pixelScaleFactor
                visible: settingsRow.isSwitch
                color: checked ? KDTheme.uiSelectionColor() : "transparent"
                border.color: settingsRows.labelColor
                border.width: 1
            }
        }
    }
}
