import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "imports/KDComponents.2"
import "Inspector"

// The note of a task, project or context on a sheet of note paper: the
// title bar with the item's name and its close control, the note editor
// and, in a window of its own, a bar to pin, move and resize the window.
// In its window it reports every edit to the window by the item's kind;
// in the main window (displayInplace) its host saves it on closing, and a
// read-only item's note takes no typing there.
Rectangle {
    id: maincomponent
    objectName: "commentInspector_"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string windowTitle: qsTr("Note")
    property bool windowGotFocus: false
    property int itemType: 0
    property string itemUID: ""
    property bool itemIsReadOnly: false
    property bool displayInplace: false
    property bool _isLoading: false
    property bool showWindowOuterFrame_: kdPlatformOS === "ios"
    property bool showWindowInnerFrame_: kdPlatformOS === "winrt" || kdPlatformOS === "android"
    property color windowFrameColor_: "#c8c7cc"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property font actionBarFont: KDTheme.lightFont(12 * pixelScaleFactor)
    // The note as its host last wrote it or the editor last reported it.
    property string itemComment: ""

    // Set only while the editor itself hands over its text: the editor
    // already shows it and keeps its cursor.
    property bool _fromEditor: false

    color: "#fdfdcf"
    radius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 6 * pixelScaleFactor : 0
    border.width: showWindowOuterFrame_ ? 1 : 0
    border.color: windowFrameColor_
    smooth: true
    clip: true
    focus: true

    // The text change of a load is no edit: the host sets itemUID and
    // itemType only after it, so it is never reported for the item shown
    // before either.
    function setComment(comment) {
        _isLoading = true
        itemComment = comment
        _isLoading = false
    }

    function showInEditor(comment) {
        if (_fromEditor || commentInput.text === comment)
            return
        var loading = _isLoading
        _isLoading = true
        commentInput.showNote(comment)
        _isLoading = loading
    }

    function reportEdit() {
        if (itemUID === "" || _isLoading || displayInplace)
            return
        if (itemType === 0)
            QtHandler.cachedCommentChanged(itemUID, itemComment)
        else if (itemType === 1)
            QtHandler.cachedProjectCommentChanged(itemUID, itemComment)
        else if (itemType === 2)
            QtHandler.cachedContextCommentChanged(itemUID, itemComment)
    }

    onItemCommentChanged: {
        showInEditor(itemComment)
        reportEdit()
    }

    function setFontSize(size) { commentInput.setFontSize(size) }
    function setFontFamily(family) { commentInput.setFontFamily(family) }
    function updateRibbonUIForSelection() { commentInput.updateRibbonUIForSelection() }
    // The focus comes with the window's activation and a new item.
    function activateInputFocus() {}
    function setupInputForEmptyComment() { commentInput.setupInputForEmptyComment() }

    onWindowTitleChanged: {
        focus = true
        Keys.enabled = true
    }
    onWindowGotFocusChanged: {
        if (windowGotFocus && commentInput.isEditable && commentInput.editModeEnabled)
            commentInput.activateFocus()
    }

    KDWindowTitleBarNotepad {
        id: kdWindowTitleBar
        objectName: "kdWindowTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: kdPlatformOS !== "android" && kdPlatformOS !== "ios"
        windowTitle: kdPlatformOS === "android" ? "" : maincomponent.windowTitle
        windowGotFocus: maincomponent.windowGotFocus
        displayInplace: maincomponent.displayInplace
        pixelScaleFactor: maincomponent.pixelScaleFactor
        radius: maincomponent.radius
        fontRenderType: maincomponent.fontRenderType
    }

    Rectangle {
        objectName: "frameLineTop"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }

    Rectangle {
        objectName: "frameLineLeft"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }

    Rectangle {
        objectName: "frameLineRight"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }

    AIActionDetailsCommentEditor {
        id: commentInput
        objectName: "commentInput"

        // The ribbon reaches 3 × scale past the editor's sides; the inset
        // keeps it inside the window at every scale.
        property int lrInset: Math.max(kdPlatformOS === "windows" ? 5 : 4, Math.ceil(3 * maincomponent.pixelScaleFactor))

        anchors.top: kdWindowTitleBar.visible ? kdWindowTitleBar.bottom : parent.top
        anchors.bottom: bottombarRect.visible ? bottombarRect.top : parent.bottom
        anchors.bottomMargin: kdPlatformOS === "ios" ? 42 * maincomponent.pixelScaleFactor : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: lrInset
        anchors.rightMargin: lrInset
        pixelScaleFactor: maincomponent.pixelScaleFactor
        showToolbar: !maincomponent.itemIsReadOnly
        // Its host would save nothing of what is typed into a read-only
        // note here; selecting and copying still work.
        isEditable: !(maincomponent.displayInplace && maincomponent.itemIsReadOnly)
        _isLoading: maincomponent._isLoading
        onUpdated: {
            maincomponent._fromEditor = true
            maincomponent.itemComment = newComment
            maincomponent._fromEditor = false
        }
    }

    // Pin, move and resize belong to a window of its own.
    Item {
        id: bottombarRect
        objectName: "bottombarRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 19 * maincomponent.pixelScaleFactor
        visible: (kdPlatformOS === "windows" || kdPlatformOS === "osx") && !maincomponent.displayInplace

        // The in-place host offers no pinning.
        function updatePinWindowStatus() {
            if (kdPlatformOS !== "osx" && kdPlatformOS !== "windows")
                return
            if (typeof QtHandler === "undefined" || !QtHandler || typeof QtHandler.isWindowPinned !== "function")
                return
            pinWindowLabel_.text = QtHandler.isWindowPinned() ? qsTr("UNPIN") : qsTr("PIN")
        }

        Component.onCompleted: updatePinWindowStatus()

        Rectangle {
            id: bottomBarDivisionLine
            objectName: "bottomBarDivisionLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1 * maincomponent.pixelScaleFactor
            color: "gray"
            opacity: 0.2
        }

        Item {
            id: pinWindow_
            objectName: "pinWindow_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 100 * maincomponent.pixelScaleFactor

            Text {
                id: pinWindowLabel_
                objectName: "pinWindowLabel_"
                anchors.left: parent.left
                anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                font: maincomponent.actionBarFont
                renderType: maincomponent.fontRenderType
            }

            MouseArea {
                objectName: "pinWindowArea"
                anchors.fill: parent
                onClicked: {
                    if (QtHandler.isWindowPinned())
                        QtHandler.unpinWindow()
                    else
                        QtHandler.pinWindow()
                    bottombarRect.updatePinWindowStatus()
                }
            }
        }

        MouseArea {
            id: bottombarDragArea
            objectName: "bottombarDragArea"
            anchors.fill: parent
            anchors.leftMargin: pinWindow_.width
            anchors.rightMargin: 15 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
        }

        Image {
            id: bottombarResizeImage
            objectName: "bottombarResizeImage"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 15 * maincomponent.pixelScaleFactor
            height: 15 * maincomponent.pixelScaleFactor
            source: "qrc:/Elements/png/PreviewCornerResizeHandle15px" + maincomponent.hidpi + ".png"

            MouseArea {
                id: bottombarResizeArea
                objectName: "bottombarResizeArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: QtHandler.startResizeTrigger(mouse.x, mouse.y)
                onPositionChanged: QtHandler.resizeTrigger(mouse.x, mouse.y)
            }
        }
    }
}
