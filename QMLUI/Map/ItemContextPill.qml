import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// A chip: one short text with an optional role letter before it. The scene
// controller makes one for every context link of a task or project and
// puts it into a row that offers pillHeight and pixelScaleFactor; the task
// row makes locked ones for its own labels, which only report a click.
Rectangle {
    id: pill

    property real pixelScaleFactor: parent && parent.pixelScaleFactor ? parent.pixelScaleFactor : 1
    property bool pillLocked: false
    property string pillSubject: ""
    property string pillUID: ""
    property string pillType: ""
    property bool displayForItemUID: true
    property string itemUID: ""
    property font layoutFont: KDTheme.thinFont(layoutFontBaseSize)
    property int layoutFontBaseSize: (_os === "ios" || _os === "android" || _os === "winrt" ? 10 : 9)
                                     * pixelScaleFactor
    property bool pillActionEdit: false
    property string pillActionLabel: pillActionEdit ? "X" : qsTr(">>>")
    property bool pillActionEnabled: _os !== "android" && _os !== "ios"
    property color pillTextColor: "black"
    property color pillTextColorHover: "white"
    property color pillColorLocked: "#d0e3e3e6"
    property color pillColorLockedHover: "#b1b1b3"
    property color pillColorUnlocked: "#e0e5effe"
    property color pillColorUnlockedHover: "#85a6e6"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle

    // The texts sit a pixel higher where the platform's font needs it. The
    // parts are placed from the chip's own size: anchors to their parent
    // would be read while the chip is being taken down.
    readonly property real _textOffset: _os === "windows" || _os === "winrt" ? -1 * pixelScaleFactor : 0
    // Read from the context once a chip: each read makes a new script string.
    readonly property string _os: kdPlatformOS

    signal lockedPillTriggered()

    // The controller hides a chip before it deletes it.
    function remove() {
        visible = false
    }

    // The first hover fixes fill and subject colour: from then on only the
    // pointer changes them.
    function showHover(hovered) {
        if (hovered)
            color = pillLocked ? pillColorLockedHover : pillColorUnlockedHover
        else
            color = pillLocked ? pillColorLocked : pillColorUnlocked
        pillText.color = hovered ? "#44444444" : "#444444"
        actionLabel.visible = hovered
    }

    function trigger() {
        if (pillLocked) {
            lockedPillTriggered()
        } else if (pillActionEdit) {
            if (displayForItemUID)
                QtHandler.removeContextForTypeFromItem(pillUID, pillType, itemUID)
            else
                QtHandler.removeContextForTypeFromProject(pillUID, pillType, itemUID)
        } else {
            QtHandler.goToContext(pillUID)
        }
    }

    // The subject's whole width, which holds while the action label
    // replaces it; a line of chips may offer less (pillMaxWidth).
    readonly property real naturalWidth: pillText.implicitWidth + _padding
    readonly property real _padding: (pillType === "" ? 14 : 21) * pixelScaleFactor
    width: parent && parent.pillMaxWidth > 0 ? Math.min(naturalWidth, parent.pillMaxWidth) : naturalWidth
    height: parent && parent.pillHeight ? parent.pillHeight : 13 * pixelScaleFactor
    color: pillLocked ? pillColorLocked : pillColorUnlocked
    radius: 2
    // Only the action label can reach past the chip; a clip on each of
    // thousands of chips would cost every frame.
    clip: actionLabel.visible

    Text {
        id: pillTypeText
        objectName: "pillTypeText"
        x: 4 * pill.pixelScaleFactor
        width: 7 * pill.pixelScaleFactor
        y: (pill.height - height) / 2 + pill._textOffset
        horizontalAlignment: Text.AlignHCenter
        visible: pill.pillType !== ""
        text: pill.pillType
        textFormat: Text.PlainText
        color: "#6d95e2"
        font: pill.layoutFont
        renderType: pill.fontRenderType
    }

    Text {
        id: pillText
        objectName: "pillText"
        x: (pill.pillType === "" ? 6 : 14) * pill.pixelScaleFactor
        y: (pill.height - height) / 2 + pill._textOffset
        width: pill.width - pill._padding
        visible: !actionLabel.visible
        text: pill.pillSubject
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: pill.pillTextColor
        font: pill.layoutFont
        renderType: pill.fontRenderType
    }

    Text {
        id: actionLabel
        objectName: "actionLabel"
        x: (pill.width - width) / 2
        y: (pill.height - height) / 2 + pill._textOffset
        // Laid out only while shown: a list holds thousands of chips.
        visible: false
        text: visible ? pill.pillActionLabel : ""
        textFormat: Text.PlainText
        color: pill.pillTextColorHover
        font: pill.layoutFont
        renderType: pill.fontRenderType
    }

    // Left button only: a right click reaches the row beneath.
    MouseArea {
        objectName: "pillMouseArea"
        width: pill.width
        height: pill.height
        visible: pill.pillActionEnabled
        enabled: pill.pillActionEnabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        // One handler for the pointer's coming and going: a list holds
        // thousands of chips.
        onContainsMouseChanged: pill.showHover(containsMouse)
        onClicked: pill.trigger()
    }
}
