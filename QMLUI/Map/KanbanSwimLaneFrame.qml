import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// One column of the kanban board: the lane's name with its menu dots, the
// cards the scene controller places into swimLaneContent_, and the "Add
// Task" footer. The backlog and the add-list lane are told apart by uid
// alone. A press and hold on an ordinary lane's header drags the lane; the
// controller lays the other lanes out around the gap and stores the order.
Rectangle {
    id: dashboardFrame_

    readonly property string backlogUID: "INTERNAL SWIMLANE BACKLOG"
    readonly property string addListUID: "INTERNAL ADD LIST"

    property real pixelScaleFactor: 1
    property string uid: ""
    property string label: ""
    // The lane's task model; the controller keeps it here and reads it back.
    property var model
    property int backgroundColorId: 9
    property color backgroundColor: KDTheme.backgroundColorForIndex(backgroundColorId, true)
    property color borderColor: "transparent"
    property color selectionMarkerColor: "#4d9adf"
    property color headerColor: radius === 0 ? backgroundColor : "transparent"
    property color footerColor: radius === 0 ? backgroundColor : "transparent"
    property color headerTitleLabelColor: KDTheme.textColorForIndex(backgroundColorId)
    property color headerTitleLabelEditColor: "black"
    property color footerLabelColor: KDTheme.textColorForIndex(backgroundColorId)
    property font navLabelFont: KDTheme.lightFont(18 * pixelScaleFactor)
    property font footerLabelFont: KDTheme.lightFont(13 * pixelScaleFactor)
    property int sandwichButtonPointToX: sandwichButton_.x + Math.floor(sandwichButton_.width / 2)
    property int sandwichButtonPointToY: sandwichButton_.y + sandwichButton_.height

    readonly property bool isBacklog: uid === backlogUID
    readonly property bool isAddList: uid === addListUID
    readonly property bool isOrdinary: !isBacklog && !isAddList

    // Bindings, so they are current whenever the controller reads them; the
    // frame's height follows laneMaxHeight until the controller writes it.
    property int laneMaxHeight: dashboardHeader_.height
                                + (isAddList ? 0 : swimLaneContent_.height + addTaskFooter_.height)
    property real laneContentHeight: isAddList ? 0 : swimLaneContent_.height

    property alias contentY: swimLaneContentFlickable_.contentY
    property alias contentHeight: swimLaneContentFlickable_.contentHeight
    property alias contentViewAreaHeight: swimLaneContentFlickable_.height

    // Written by the controller's navigation pass; the desktop frame shows
    // no navigation buttons.
    property bool enableLeftNav: false
    property bool enableRightNav: false

    // Dragging.
    property bool itemIsDragable: isOrdinary
    property bool inLongPressOperation: false
    property bool inDragOperation: false
    property int longPressInfoFontSize: 17 * pixelScaleFactor
    property font longPressInfoFont: KDTheme.lightFont(longPressInfoFontSize)

    readonly property bool touchOptimized: KDTheme.uiFeatureTouchOptimized()
    readonly property real cornerRadius: kdPlatformOS === "osx" || kdPlatformOS === "ios" ? 4 * pixelScaleFactor
                                         : (kdPlatformOS === "android" ? 8 * pixelScaleFactor : 0)

    width: 320 * pixelScaleFactor
    height: laneMaxHeight
    color: backgroundColor
    border.width: 1
    border.color: borderColor
    radius: cornerRadius
    clip: true

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // ------------------------------------------------ the controller's calls

    function layoutSwimLane() {
        trace("KanbanSwimLaneFrame layoutSwimLane() " + uid + " laneMaxHeight " + laneMaxHeight)
    }

    function editLabel() {
        labelEdit_.text = label
        labelEdit_.triggerSaveOnLostFocus = true
        labelEdit_.focus = true
        labelEdit_.visible = true
        labelEdit_.selectAll()
        labelEdit_.forceActiveFocus()
    }

    // Exactly one rename per opening of the editor: hiding the editor takes
    // its focus, which comes back here while the flag is still set.
    function saveLabel() {
        var text = labelEdit_.text
        label = text
        labelEdit_.visible = false
        labelEdit_.focus = false
        if (labelEdit_.triggerSaveOnLostFocus) {
            labelEdit_.triggerSaveOnLostFocus = false
            QtHandler.renameKanbanSwimLane(uid, text)
        }
    }

    function resetLabel() {
        labelEdit_.triggerSaveOnLostFocus = false
        labelEdit_.text = label
        labelEdit_.visible = false
        labelEdit_.focus = false
    }

    function remove() {
        destroy()
    }

    // Undoes a running drag of this lane.
    function cancelDrag() {
        dashboardHeaderDragMouseArea_.cancelDrag()
    }

    function composeDragKeys() {
        return ["vantorelle/drag/source/swimlane", "vantorelle/drag/source/swimlane_uid",
                "vantorelle/drag/source/swimlane_label"]
    }

    function composeDragMimeData() {
        return { "vantorelle/drag/source/swimlane": "L",
                 "vantorelle/drag/source/swimlane_label": label,
                 "vantorelle/drag/source/swimlane_uid": uid }
    }

    // ------------------------------------------------------ the user's acts

    function labelClick() {
        QtHandler.endEdit(true)
        if (isAddList)
            QtHandler.createKanbanSwimLane("", "", dashboardFrame_, true)
        else if (isOrdinary)
            editLabel()
    }

    // Strictly inside the dots' square, in header coordinates.
    function isOnMenuButton(x, y) {
        var button = sandwichButton_
        return button.visible && x > button.x && x < button.x + button.width
               && y > button.y && y < button.y + button.height
    }

    function headerClick(mouse) {
        QtHandler.endEdit(true)
        if (isOnMenuButton(mouse.x, mouse.y))
            QtHandler.kanbanShowOptionsForSwimLane(uid)
        else
            labelClick()
    }

    function addTask() {
        QtHandler.endEdit(true)
        QtHandler.addTaskInSwimLane(uid, "", qsTr("untitled"), dashboardFrame_)
    }

    // ----------------------------------------------------------------- items

    Rectangle {
        id: dashboardHeader_
        objectName: "dashboardHeader_"
        property int lrButtonSize: (kdPlatformOS === "ios" ? 42
                                    : (kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 48 : 24))
                                   * dashboardFrame_.pixelScaleFactor
        anchors.top: dashboardFrame_.top
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        height: 48 * dashboardFrame_.pixelScaleFactor
        color: dashboardFrame_.headerColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = false
        }

        Item {
            id: sandwichButton_
            objectName: "sandwichButton_"
            property int elementSize: 4 * dashboardFrame_.pixelScaleFactor
            property int elementSpacing: 4 * dashboardFrame_.pixelScaleFactor
            anchors.right: dashboardHeader_.right
            anchors.rightMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.verticalCenter: dashboardHeader_.verticalCenter
            width: dashboardHeader_.lrButtonSize
            height: width
            visible: dashboardFrame_.isOrdinary

            Repeater {
                model: [-1, 0, 1]
                Rectangle {
                    objectName: modelData === 0 ? "sandwichCenterItem_" : "sandwichDot_" + modelData
                    width: sandwichButton_.elementSize
                    height: width
                    color: dashboardFrame_.headerTitleLabelColor
                    anchors.horizontalCenter: sandwichButton_.horizontalCenter
                    anchors.verticalCenter: sandwichButton_.verticalCenter
                    anchors.verticalCenterOffset: modelData * (sandwichButton_.elementSpacing + height / 2)
                }
            }
        }

        Rectangle {
            id: labelBorder_
            objectName: "labelBorder_"
            anchors.fill: parent
            anchors.leftMargin: dashboardHeader_.lrButtonSize + 8 * dashboardFrame_.pixelScaleFactor
            anchors.rightMargin: anchors.leftMargin
            anchors.topMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottomMargin: anchors.topMargin
            color: "white"
            border.width: 1 * dashboardFrame_.pixelScaleFactor
            border.color: dashboardFrame_.selectionMarkerColor
            radius: dashboardFrame_.cornerRadius
            visible: labelEdit_.activeFocus
        }

        Item {
            id: labelFrame_
            objectName: "labelFrame_"
            anchors.fill: labelBorder_
            anchors.margins: 4 * dashboardFrame_.pixelScaleFactor
            clip: true

            Text {
                id: labelPreview_
                objectName: "labelPreview_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: dashboardFrame_.headerTitleLabelColor
                font: dashboardFrame_.navLabelFont
                // Lane names arrive by sync: shown as typed, never as markup.
                textFormat: Text.PlainText
                text: dashboardFrame_.label
                visible: !labelEdit_.visible

                MouseArea {
                    id: labelPreviewMouseArea_
                    objectName: "labelPreviewMouseArea_"
                    anchors.fill: parent
                    onWheel: wheel.accepted = false
                    onClicked: dashboardFrame_.labelClick()
                }
            }

            TextInput {
                id: labelEdit_
                objectName: "labelEdit_"
                property bool triggerSaveOnLostFocus: false
                // The data layer's limit; a longer name stored before keeps its length.
                maximumLength: Math.max(kdMostNameCharacters, dashboardFrame_.label.length)
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: dashboardFrame_.headerTitleLabelEditColor
                font: dashboardFrame_.navLabelFont
                visible: false
                enabled: visible
                clip: true
                selectByMouse: true
                selectionColor: dashboardFrame_.selectionMarkerColor

                Keys.onReturnPressed: dashboardFrame_.saveLabel()
                Keys.onEnterPressed: dashboardFrame_.saveLabel()
                Keys.onEscapePressed: dashboardFrame_.resetLabel()
                onActiveFocusChanged: {
                    if (!activeFocus && triggerSaveOnLostFocus)
                        dashboardFrame_.saveLabel()
                }
                onEditingFinished: {
                    Qt.inputMethod.commit()
                    if (kdPlatformOS === "ios")
                        dashboardFrame_.saveLabel()
                }
            }
        }
    }

    Flickable {
        id: swimLaneContentFlickable_
        objectName: "swimLaneContentFlickable_"
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        anchors.top: dashboardHeader_.bottom
        anchors.bottom: dashboardFrame_.isAddList ? dashboardFrame_.bottom : addTaskFooter_.top
        contentHeight: swimLaneContent_.height
        contentWidth: width
        flickableDirection: Flickable.VerticalFlick
        clip: true
        pixelAligned: true
        ScrollBar.vertical: dashboardFrame_.touchOptimized ? null : flickableVerticalScrollbar_

        Item {
            id: swimLaneContent_
            objectName: "swimLaneContent_"
            property alias uid: dashboardFrame_.uid
            property int kanbanSwimLaneX: dashboardFrame_.x + swimLaneContentFlickable_.x
            property int kanbanSwimLaneY: dashboardFrame_.y + swimLaneContentFlickable_.y
            property alias kanbanSwimLaneContentY: swimLaneContentFlickable_.contentY
            property alias kanbanSwimLaneContentVisibleHeight: swimLaneContentFlickable_.height
            property alias kanbanSwimLaneContentHeight: swimLaneContentFlickable_.contentHeight
            property alias laneMaxHeight: dashboardFrame_.laneMaxHeight
            width: swimLaneContentFlickable_.width
            visible: !dashboardFrame_.isAddList

            function layoutSwimLane() {
                dashboardFrame_.layoutSwimLane()
            }
        }
    }

    ScrollBar {
        id: flickableVerticalScrollbar_
        objectName: "flickableVerticalScrollbar_"
        parent: swimLaneContentFlickable_
        enabled: !dashboardFrame_.touchOptimized
        visible: enabled
        interactive: enabled
    }

    Item {
        id: addTaskFooter_
        objectName: "addTaskFooter_"
        anchors.bottom: dashboardFrame_.bottom
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        height: (kdPlatformOS === "ios" ? 42 : (kdPlatformOS === "android" || kdPlatformOS === "winrt" ? 48 : 32))
                * dashboardFrame_.pixelScaleFactor
        visible: !dashboardFrame_.isAddList

        Rectangle {
            objectName: "addTaskFooterBackground_"
            anchors.fill: parent
            color: dashboardFrame_.footerColor
        }

        Text {
            id: addTaskLabel_
            objectName: "addTaskLabel_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: dashboardFrame_.footerLabelColor
            font: dashboardFrame_.footerLabelFont
            text: qsTr("Add Task")

            MouseArea {
                objectName: "addTaskMouseArea_"
                anchors.fill: parent
                onWheel: wheel.accepted = false
                onClicked: dashboardFrame_.addTask()
            }
        }
    }

    // ------------------------------------------------------------- dragging

    // The gap follows the scrolling board even while the pointer rests.
    Timer {
        id: dragScrollTimer
        objectName: "dragScrollTimer"
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            QtHandler.dragScrollKanbanSwimLaneTrigger(dashboardFrame_, dragMarker_.x, dragMarker_.y, null,
                                                      true, false, false)
            dashboardHeaderDragMouseArea_.layoutAroundGap()
        }
    }

    Rectangle {
        id: longPressMarker
        objectName: "longPressMarker"
        anchors.fill: parent
        anchors.margins: -1 * dashboardFrame_.pixelScaleFactor
        color: "#404394fd"
        smooth: false
        radius: dashboardFrame_.radius
        border.width: dashboardFrame_.border.width
        border.color: dashboardFrame_.border.color
        visible: dashboardFrame_.inDragOperation || dashboardFrame_.inLongPressOperation

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: dashboardFrame_.longPressInfoFont
            text: qsTr("Drag to rearrange")
        }
    }

    // Travels with the pointer in the scene's root item during a drag, but
    // stays owned by the frame: the controller finds the lane as its owner.
    Item {
        id: dragMarker_
        objectName: "dragMarker_"
        property string mySourceType: "L"
        property string myName: dashboardFrame_.label
        property string myUID: dashboardFrame_.uid
        property alias myItemView: dashboardFrame_
        property alias _globalDragPosition: dashboardHeaderDragMouseArea_.lastGlobalDragPosition
        width: dashboardFrame_.width
        height: dashboardFrame_.height
        focus: true
        visible: false

        Keys.onEscapePressed: {
            dashboardHeaderDragMouseArea_.cancelDrag()
            QtHandler.layoutKanbanSwimLaneForSwimLane(dashboardFrame_)
        }

        Rectangle {
            id: dragMarkerBackground_
            objectName: "dragMarkerBackground_"
            anchors.fill: parent
            color: "#a0ffffff"
            radius: dashboardFrame_.radius

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: "#82000000"
                radius: dashboardFrame_.radius
            }
        }
    }

    MouseArea {
        id: dashboardHeaderDragMouseArea_
        objectName: "dashboardHeaderDragMouseArea_"
        property point lastGlobalDragPosition: Qt.point(0, 0)
        property bool _dragStartedHere: false
        property var _nativeParent
        property int _nativeParentX: 0
        property int _nativeParentY: 0

        anchors.fill: dashboardHeader_
        acceptedButtons: Qt.LeftButton
        visible: dashboardFrame_.itemIsDragable && !labelEdit_.activeFocus
        enabled: visible
        // Once armed, the map's flickable must not take the press over.
        preventStealing: dashboardFrame_.inLongPressOperation || dashboardFrame_.inDragOperation
        // The drag items' hold, not the platform's longer one.
        pressAndHoldInterval: 500

        function arm() {
            _dragStartedHere = true
            dashboardFrame_.inLongPressOperation = true
        }

        function layoutAroundGap() {
            QtHandler.layoutKanbanSwimLaneForSwimLane(dashboardFrame_, true, lastGlobalDragPosition.x,
                                                      lastGlobalDragPosition.y)
        }

        function startDragForAction(mouse) {
            dashboardFrame_.trace("KanbanSwimLaneFrame startDragForAction " + dashboardFrame_.uid)
            QtHandler.endEdit(true)
            if (!dashboardFrame_.itemIsDragable)
                return
            _nativeParent = dragMarker_.parent
            _nativeParentX = dragMarker_.x
            _nativeParentY = dragMarker_.y
            var root = QtHandler.sceneRoot()
            var corner = mapToItem(root, 0, 0)
            dragMarker_.parent = root
            dragMarker_.x = corner.x
            dragMarker_.y = corner.y
            dragMarker_.visible = true
            dragMarker_.forceActiveFocus()
            drag.target = dragMarker_
            var dragged = dragMarker_.Drag
            dragged.supportedActions = Qt.MoveAction
            dragged.proposedAction = Qt.MoveAction
            dragged.dragType = Drag.Internal
            dragged.keys = dashboardFrame_.composeDragKeys()
            dragged.mimeData = dashboardFrame_.composeDragMimeData()
            dashboardFrame_.inDragOperation = true
            dashboardFrame_.opacity = 0.01
            dragged.hotSpot.x = mouse.x
            dragged.hotSpot.y = mouse.y
            dragScrollTimer.start()
            QtHandler.dragStartForKanbanSwimLane(dashboardFrame_.uid)
            dragged.start(Qt.MoveAction)
        }

        function restoreMarker() {
            drag.target = undefined
            dragMarker_.visible = false
            if (_nativeParent)
                dragMarker_.parent = _nativeParent
            dragMarker_.x = _nativeParentX
            dragMarker_.y = _nativeParentY
            dashboardFrame_.opacity = 1
        }

        function cancelDrag() {
            if (dashboardFrame_.inDragOperation) {
                dragScrollTimer.stop()
                dragMarker_.Drag.cancel()
                dashboardFrame_.inDragOperation = false
                restoreMarker()
            }
            QtHandler.dragStopForKanbanSwimLane()
            _dragStartedHere = false
        }

        onPressed: {
            dashboardFrame_.trace("KanbanSwimLaneFrame header pressed " + dashboardFrame_.uid)
            _dragStartedHere = false
            _nativeParent = undefined
            if (kdPlatformOS === "winrt" && mouse.x <= 10 * dashboardFrame_.pixelScaleFactor)
                arm()
        }
        onPressAndHold: {
            dashboardFrame_.trace("KanbanSwimLaneFrame header held " + dashboardFrame_.uid)
            arm()
        }
        onPositionChanged: {
            var point = mapToItem(QtHandler.sceneRoot(), mouse.x, mouse.y)
            lastGlobalDragPosition = Qt.point(point.x, point.y)
            if (_dragStartedHere && !dashboardFrame_.inDragOperation) {
                QtHandler.hideTaskInspector()
                startDragForAction(mouse)
                layoutAroundGap()
            } else if (dashboardFrame_.inDragOperation) {
                layoutAroundGap()
            }
        }
        onReleased: endGesture(true, mouse)
        onCanceled: endGesture(false, null)

        // A release drops the drag or clicks the header; a gesture the
        // toolkit took away does neither. A drop the board took leaves the
        // lane to the board's rebuild; one nobody took, or none, puts the
        // lane back and the lanes close the gap.
        function endGesture(dropIt, mouse) {
            QtHandler.unlockScrollInList()
            if (dashboardFrame_.inLongPressOperation || dashboardFrame_.inDragOperation) {
                if (dashboardFrame_.inDragOperation) {
                    dragScrollTimer.stop()
                    var action = dropIt ? dragMarker_.Drag.drop() : Qt.IgnoreAction
                    dashboardFrame_.trace("KanbanSwimLaneFrame drop of " + dashboardFrame_.uid + " came back " + action)
                    dragMarker_.Drag.active = false
                    drag.target = undefined
                    dashboardFrame_.inDragOperation = false
                    if (action === Qt.IgnoreAction) {
                        restoreMarker()
                        QtHandler.layoutKanbanSwimLaneForSwimLane(dashboardFrame_)
                    }
                }
                dashboardFrame_.inLongPressOperation = false
            } else if (dropIt) {
                dashboardFrame_.headerClick(mouse)
            }
            QtHandler.dragStopForKanbanSwimLane()
            _dragStartedHere = false
        }
    }
}
