import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0
import "Widgets"

// The in-place attachment list of the task inspector's attachments row:
// one tile per attachment in a single column, the current one highlighted
// with its "..." button, and a vertical "Save all" beside the tiles. The
// row reads where the current tile lies to place the options menu beside
// it. It stores nothing and calls no controller itself.
Rectangle {
    id: inplaceAttachmentPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property alias attachmentModel: attachmentGrid.model
    property int contentY: attachmentGrid.contentY
    property int selectedItemY: attachmentGrid.currentItem ? attachmentGrid.currentItem.y : 0
    property bool itemIsReadOnly: false
    property bool darkBackgroundUIStyle: false
    property color styleColor: "#444444"
    property int lineHeight: 64 * pixelScaleFactor
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    // The host's marker colour, which "Save all" wears.
    property color markerActiveColor: "#4d9ade"

    signal saveAllAttachments()
    // Declared for the host's add command; the list never emits it.
    signal addAttachment()
    signal displayOptionsMenuForAttachment(string attachmentUID)

    focus: true
    color: "white"
    clip: true
    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function backgroundClicked() {
        trace("BACKGROUND CLICK")
        attachmentGrid.currentIndex = -1
    }

    // A value of an attachment entry; an entry without it gives "".
    function entryText(entry, name) {
        return entry && entry[name] !== undefined && entry[name] !== null ? String(entry[name]) : ""
    }

    Item {
        id: inplaceAttachmentPickerRect
        anchors.fill: parent
        anchors.leftMargin: 38 * pixelScaleFactor

        // Beneath the tiles: a click clears the current tile, and a wheel
        // turn the list does not take goes no further.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            scrollGestureEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: inplaceAttachmentPicker.backgroundClicked()
            onWheel: {
                inplaceAttachmentPicker.trace("BACKGROUND WHEEL " + wheel.angleDelta.y)
                wheel.accepted = true
            }
        }

        GridView {
            id: attachmentGrid
            objectName: "attachmentGrid_"
            anchors.fill: parent
            cellWidth: inplaceAttachmentPickerRect.width
            cellHeight: inplaceAttachmentPicker.lineHeight
            flow: GridView.FlowLeftToRight
            pixelAligned: true
            focus: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlight: PickerAttachmentsHighlight {
                width: attachmentGrid.cellWidth
                height: attachmentGrid.cellHeight
                pixelScaleFactor: inplaceAttachmentPicker.pixelScaleFactor
            }

            onModelChanged: {
                inplaceAttachmentPicker.trace("PickerAttachments new model set")
                inplaceAttachmentPicker.trace("PickerAttachments itemIsReadOnly " + inplaceAttachmentPicker.itemIsReadOnly)
                inplaceAttachmentPicker.trace("PickerAttachments count " + count)
                if (count !== 0)
                    currentIndex = 0
            }

            // The list takes every press over it, so the room below the
            // tiles has a click area of its own; it takes no wheel turn.
            MouseArea {
                objectName: "attachmentGridBackground_"
                y: attachmentGrid.count * attachmentGrid.cellHeight
                width: attachmentGrid.width
                height: Math.max(0, attachmentGrid.height - y)
                onClicked: inplaceAttachmentPicker.backgroundClicked()
            }

            delegate: AIAttachmentsBrowserDelegate {
                width: attachmentGrid.cellWidth
                height: attachmentGrid.cellHeight
                readonly: inplaceAttachmentPicker.itemIsReadOnly
                pixelScaleFactor: inplaceAttachmentPicker.pixelScaleFactor
                baseFontSize: (kdPlatformOS === "windows" ? 11 : 12) * inplaceAttachmentPicker.pixelScaleFactor
                styleColor: inplaceAttachmentPicker.styleColor
                darkBackgroundUIStyle: inplaceAttachmentPicker.darkBackgroundUIStyle
                uid: inplaceAttachmentPicker.entryText(modelData, "uid")
                url: inplaceAttachmentPicker.entryText(modelData, "url")
                attType: inplaceAttachmentPicker.entryText(modelData, "att_type")
                isCurrent: GridView.isCurrentItem
                showsSeparator: index > 0
                onSelected: attachmentGrid.currentIndex = index
                onDisplayAttachmentOptions: inplaceAttachmentPicker.displayOptionsMenuForAttachment(attachmentUID)
            }
        }
    }

    // "Save all", read from bottom to top; on "ios" and "winrt" its space
    // stays free.
    Item {
        objectName: "attachmentSaveAllStrip_"
        anchors.left: parent.left
        anchors.right: inplaceAttachmentPickerRect.left
        anchors.top: inplaceAttachmentPickerRect.top
        height: inplaceAttachmentPickerRect.height
        visible: attachmentGrid.count > 0 && kdPlatformOS !== "ios" && kdPlatformOS !== "winrt"

        Text {
            objectName: "attachmentSaveAll_"
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            text: qsTr("Save all")
            textFormat: Text.PlainText
            font: inplaceAttachmentPicker.labelFont
            color: inplaceAttachmentPicker.markerActiveColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: inplaceAttachmentPicker.saveAllAttachments()
        }
    }

    Item {
        anchors.fill: parent
        visible: attachmentGrid.count === 0

        Text {
            id: noSelectionLabel
            objectName: "attachmentsEmpty_"
            anchors.fill: parent
            anchors.margins: 12 * pixelScaleFactor
            text: qsTr("No Attachments")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            color: "#e0e0e0"
            font: inplaceAttachmentPicker.labelFont
            smooth: true
        }
    }
}
