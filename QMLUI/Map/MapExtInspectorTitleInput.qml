import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The task inspector's header: the completion circle and the task's title,
// edited in place. A commit reports a changed text and a click on the
// circle asks for the completion toggle; the inspector decides what
// reaches the controller. The band grows with the wrapped title up to the
// host's bound; a title taller than that scrolls in its field, whole.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int _globalFontRenderType: Text.NativeRendering
    property color backgroundColor: "#ebebeb"
    property color labelColor: "black"
    property font font: KDTheme.lightFont(13 * pixelScaleFactor)
    property alias itemTitle: itemTitleInput.text
    // The text to restore: the title as last loaded or last committed.
    property alias defaultText: itemTitleInput.defaultText
    property bool itemCompleted: false
    property bool itemFlag: false
    property bool isEditable: false
    property bool isEditing: false
    // Any change since the last commit, a load's and a restore's included.
    property bool isModified: false
    // The most the band may take; 0 lets it grow with the title. It never
    // bounds the band below two lines of the title.
    property real maximumHeight: 0
    readonly property real _marginsHeight: itemTitleViewport.anchors.topMargin + itemTitleViewport.anchors.bottomMargin
    readonly property real _fullHeight: itemTitleInput.effectiveHeight + _marginsHeight
    readonly property real _twoLinesHeight: 2 * titleMetrics.height + 8 * pixelScaleFactor + _marginsHeight

    signal titleUpdated(string title)
    signal completedTriggered()

    width: parent ? parent.width : 0
    height: maximumHeight > 0 ? Math.min(_fullHeight, Math.max(maximumHeight, _twoLinesHeight)) : _fullHeight

    // A loaded or committed title shows from its start.
    onDefaultTextChanged: itemTitleViewport.scrollTo(0)

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function edit() {
        startEdit()
    }

    // A field that refuses to activate (a read-only task) starts no edit.
    function startEdit() {
        trace("MapExtInspectorTitleInput startEdit()")
        if (isEditing) {
            trace("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        itemTitleInput.activateControl(true)
        if (itemTitleInput.isActive)
            isEditing = true
    }

    // Taking the field's focus away calls this once more before isEditing
    // clears: after a commit it finds nothing modified, after a restore it
    // reports the restored text, which equals the stored title.
    function endEdit(success) {
        trace("MapExtInspectorTitleInput endEdit(success) " + success)
        if (!isEditing) {
            trace("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        if (success) {
            if (isModified) {
                titleUpdated(itemTitleInput.text)
                defaultText = itemTitleInput.text
            }
            isModified = false
        } else {
            itemTitle = defaultText
        }
        if (itemTitleInput.isActive)
            itemTitleInput.deactivateControl()
        isEditing = false
    }

    function deactivateEdit() { itemTitleInput.deactivateEdit() }
    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function pasteText(text) { itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { itemTitleInput.selectAll() }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.backgroundColor

        Rectangle {
            id: itemCompletedCheckbox
            objectName: "itemCompletedCheckbox"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            width: 28 * maincomponent.pixelScaleFactor
            height: 28 * maincomponent.pixelScaleFactor
            radius: width
            color: "transparent"
            border.width: 1
            border.color: "#89919B"
        }

        Image {
            id: itemCompletedImage
            objectName: "itemCompletedImage"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            width: 25 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            visible: maincomponent.itemCompleted
            source: maincomponent.itemCompleted
                    ? "qrc:Elements/png/ActionCheckboxTaskOn25" + maincomponent.hidpi + ".png" : ""
            smooth: true
        }

        MouseArea {
            id: itemCompletedMouseArea
            objectName: "itemCompletedMouseArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: itemCompletedCheckbox.anchors.leftMargin + itemCompletedCheckbox.width
            acceptedButtons: Qt.LeftButton
            onClicked: {
                if (maincomponent.isEditable)
                    maincomponent.completedTriggered()
            }
        }

        // The preview of the field lets presses through to here.
        MouseArea {
            id: itemTitleInputActivationArea
            objectName: "itemTitleInputActivationArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleViewport.left
            anchors.right: itemTitleViewport.right
            onClicked: itemTitleInput.activateControl(true)
        }

        FontMetrics {
            id: titleMetrics
            font: maincomponent.font
        }

        // The title's share of the band. A title taller than it scrolls
        // here under the wheel and follows the cursor while edited; the
        // wheel area takes no press, so a click still starts the edit and
        // places the cursor.
        Item {
            id: itemTitleViewport
            objectName: "itemTitleViewport"

            property real contentY: 0
            readonly property real contentHeight: itemTitleInput.height
            readonly property real maximumContentY: Math.max(0, contentHeight - height)

            function scrollTo(y) {
                contentY = Math.max(0, Math.min(y, maximumContentY))
            }

            // The cursor's line comes into view.
            function showCursor() {
                var field = itemTitleInput.textField
                var cursor = field.cursorRectangle
                var top = field.mapToItem(itemTitleInput, 0, cursor.y).y
                if (top < contentY)
                    scrollTo(top)
                else if (top + cursor.height > contentY + height)
                    scrollTo(top + cursor.height - height)
            }

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.left: itemCompletedCheckbox.right
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            anchors.leftMargin: 4 * maincomponent.pixelScaleFactor
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            clip: true
            onMaximumContentYChanged: scrollTo(contentY)

            Connections {
                target: itemTitleInput.textField
                function onCursorRectangleChanged() { itemTitleViewport.showCursor() }
            }

            ItemViewTextInput {
                id: itemTitleInput
                objectName: "itemTitleInput"
                holdsName: true

                property string defaultText: ""

                y: -itemTitleViewport.contentY
                width: parent.width
                height: effectiveHeight
                // Every line: the band bounds the height, not the preview.
                _previewLines: 2147483647
                heightAdjustedByFontSize: true
                visible: true
                enabled: true
                editable: maincomponent.isEditable
                font: maincomponent.font
                textColor: maincomponent.labelColor
                activatedColor: "white"
                deactivatedColor: "transparent"
                clip: true
                pixelScaleFactor: maincomponent.pixelScaleFactor
                _globalFontRenderType: maincomponent._globalFontRenderType

                onInputTextChanged: maincomponent.isModified = true
                onReturnPressed: {
                    maincomponent.trace("MapExtInspectorTitleInput onReturnPressed")
                    maincomponent.endEdit(true)
                }
                onEscapePressed: maincomponent.endEdit(false)
                onFocusReceived: {
                    maincomponent.trace("MapExtInspectorTitleInput onFocusReceived")
                    maincomponent.startEdit()
                }
                onFocusLost: {
                    maincomponent.trace("MapExtInspectorTitleInput onFocusLost")
                    maincomponent.endEdit(true)
                }
            }

            MouseArea {
                objectName: "itemTitleWheelArea"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                enabled: itemTitleViewport.maximumContentY > 0
                onWheel: {
                    var step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                               : wheel.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * titleMetrics.height
                    itemTitleViewport.scrollTo(itemTitleViewport.contentY - step)
                }
            }
        }
    }
}
