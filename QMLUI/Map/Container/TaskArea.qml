import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// The task area: the scroll view with the document the scene controller
// fills with task items, its pinch zoom, its drop target and the presses on
// empty space, and the keys no item took. What it needs of the bars, the
// side bars and the container comes as properties; what it changes outside
// goes out through its signals.
Item {
    id: mapBackground
    objectName: "mapBackground"

    property int backgroundStyle: 0
    property string backgroundImage: ""
    property bool backgroundRepeat: true

    property real pixelScaleFactor: 1
    property int deviceMarginLeftInset: 0
    property int deviceMarginRightInset: 0
    property bool runsOnTinyScreen: false
    property int showFilterBarPosition_: 1
    property bool taskDetailsInspectorIsDocked: true
    property bool topSideBarFrozenGlasEffectEnabled: false
    property bool bottomSideBarFrozenGlasEffectEnabled: false
    // The container's drag and drop state, and the pinch gesture's
    // previewed factor (0 outside a gesture).
    property bool inDragOperation: false
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    property real _inPinchScaleFactor: 0
    // The right side bar's width, and whether a kanban lane's menu is open.
    property int sideBarWidth: 0
    property bool laneMenuShown: false
    // A picker of the container shows: it owns the keys, the list takes none.
    property bool pickerShown: false
    // How far a settings pane shown over the area reaches into it from its
    // left edge; the list stands right of it, so the pane covers no row.
    property int coveredLeft: 0
    // The bars above and beside the view, read from the bar stack: the
    // filter bar, the scope bar and the top bar with its view style and
    // collapsible area.
    property Item bars: null
    property bool filterBarShown: bars ? bars.filterBar.visible : false
    property int filterBarWidth: bars ? bars.filterBar.width : 0
    property int filterBarHeight: bars ? bars.filterBar.height : 0
    property bool scopeBarShown: bars ? bars.scopeBarFrame.visible : false
    property int scopeBarHeight: bars ? bars.scopeBarFrame.height : 0
    property bool topBarFrameShown: bars ? bars.topBarFrame.visible : true
    property int topBarFrameHeight: bars ? bars.topBarFrame.height : 0
    property int currentMapStyle: bars ? bars.topBar.currentMapStyle : 0
    property int topBarImplicitHeight: bars ? bars.topBar.implicitHeight : 0
    property int collapsibleAreaHeight: bars ? bars.topBar.collapsibleAreaHeight : 0
    property int collapsibleAreaAdjust: bars ? bars.topBar.collapsibleAreaAdjust : 0
    property bool autoCollapseEnabled: bars ? bars.topBar.autoCollapseEnabled : false

    readonly property Item scrollView: mapScrollView
    readonly property Item flickable: flickableItem
    readonly property Item document: mapDocument

    // The view's width or height changed outside a readjustment.
    signal widthAdjustNeeded()
    signal heightAdjustNeeded()
    // The top bar's collapse as the view scrolls.
    signal topBarCollapseAdjusted(int adjust)
    signal emptySpaceDoubleClicked()
    // The Back key: the container closes its first open panel and accepts
    // the event if it did.
    signal backKeyPressed(var event)

    clip: true

    Accessible.name: "MapBackgroud"
    Accessible.role: Accessible.Button

    Accessible.onPressAction: mapMouseArea.pressOnEmptySpace(0, 0, Qt.NoButton)

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }
    function isTouchPlatform() { return shared.isTouchPlatform() }

    // Ctrl or Alt held, Shift not: commands by key code. Every row is
    // tried; the codes differ, so at most one runs.
    function runCtrlShortcut(key) {
        var rows = [
            [Qt.Key_1, function() { QtApplicationHandler.goToInbox() }],
            [Qt.Key_2, function() { QtApplicationHandler.goToReviewNextSteps() }],
            [Qt.Key_3, function() { QtApplicationHandler.goToProjectDashboard() }],
            [Qt.Key_4, function() { QtApplicationHandler.goToReviewDuration() }],
            [Qt.Key_5, function() { QtApplicationHandler.goToProjects() }],
            [Qt.Key_6, function() { QtApplicationHandler.goToContexts() }],
            [Qt.Key_7, function() { QtApplicationHandler.goToCompleted() }],
            [Qt.Key_8, function() { QtApplicationHandler.goToTrash() }],
            [Qt.Key_A, function() { QtHandler.keysSelectAll() }],
            [Qt.Key_D, function() { QtApplicationHandler.deselectItem() }],
            [Qt.Key_F, function() { QtApplicationHandler.findItem() }],
            [Qt.Key_N, function() { QtApplicationHandler.addNewItemAsDefault() }],
            [Qt.Key_P, function() { QtApplicationHandler.print() }],
            [Qt.Key_R, function() { QtApplicationHandler.viewShowRefreshAllTriggered() }],
            [Qt.Key_T, function() { QtApplicationHandler.goToReviewNextStepsToday() }],
            [Qt.Key_Z, function() { QtApplicationHandler.undo() }]
        ]
        runShortcutRows(rows, key)
    }

    // Ctrl or Alt held, and Shift.
    function runCtrlShiftShortcut(key) {
        var rows = [
            [Qt.Key_C, function() { QtApplicationHandler.viewToggleCompletedButtonTriggered() }],
            [Qt.Key_J, function() { QtHandler.addContext() }],
            [Qt.Key_M, function() { QtHandler.addProject() }],
            [Qt.Key_N, function() { QtApplicationHandler.duplicate() }],
            [Qt.Key_T, function() { QtApplicationHandler.viewToggleTaskStructureButtonTriggered() }],
            [Qt.Key_Z, function() { QtApplicationHandler.redo() }]
        ]
        runShortcutRows(rows, key)
    }

    function runShortcutRows(rows, key) {
        for (var i = 0; i < rows.length; ++i) {
            if (key === rows[i][0])
                rows[i][1]()
        }
    }

    // Every key no own handler took: Back, the shortcut tables, then the
    // text of anything still unaccepted.
    function mapDocumentKeyPressed(event) {
        trace("MapExtContainer mapDocument Keys.onPressed key " + event.key)
        trace("MapExtContainer mapDocument Keys.onPressed modifiers " + event.modifiers)
        if (event.key === Qt.Key_Back) {
            trace("MapExtContainer mapDocument Back key")
            mapBackground.backKeyPressed(event)
            return
        }
        var modifiers = event.modifiers
        var plain = !(modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier))
        if (plain && (event.key === Qt.Key_Home || event.key === Qt.Key_End)) {
            if (event.key === Qt.Key_Home)
                QtHandler.keysHomePressed()
            else
                QtHandler.keysEndPressed()
            event.accepted = true
            return
        }
        if (modifiers & (Qt.ControlModifier | Qt.AltModifier)) {
            if (modifiers & Qt.ShiftModifier) {
                runCtrlShiftShortcut(event.key)
                event.accepted = true
                return
            }
            runCtrlShortcut(event.key)
        }
        if (!event.accepted) {
            QtHandler.regularKeyPressed(event.text)
            event.accepted = true
        }
    }


    // The strips the scroll view leaves free press like empty
    // space; the context menu opens at the same point of the map.
    MouseArea {
        id: mapBackgroundMouseArea
        objectName: "mapBackgroundMouseArea"
        anchors.fill: parent
        enabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            trace("MapExtContainer mapBackgroundMouseArea onPressed")
            var point = mapToItem(mapContainer, mouse.x, mouse.y)
            mapMouseArea.pressOnEmptySpace(point.x, point.y, mouse.button)
            mouse.accepted = true
        }
    }

    Item {
        id: mapScrollView
        objectName: "mapScrollView"

        property int topInset: y + mapBackground.y
        property int viewportWidth: width
        property int viewportHeight: height
        property int __currentFlickableType: 0
        property bool __readjustingSize: false

        signal scrollViewMoved()

        focus: true
        Keys.enabled: true
        Keys.forwardTo: [mapDocument]

        anchors.fill: parent
        anchors.topMargin: topMarginBelowBars()
        anchors.leftMargin: Math.max(coveredLeft, deviceMarginLeftInset
                                     + (filterBarShown && showFilterBarPosition_ === 1 ? filterBarWidth : 0))
        anchors.rightMargin: runsOnTinyScreen ? deviceMarginRightInset
                             : mapBackground.width > 640 * pixelScaleFactor
                               ? deviceMarginRightInset + sideBarWidth
                               : deviceMarginRightInset + 32 * pixelScaleFactor
        anchors.bottomMargin: 0

        // Clear of the scope bar, the top bar and a filter bar
        // across the top; the collapsible part of the top bar
        // lies over the flickable's own top margin.
        function topMarginBelowBars() {
            trace("recalc mapScrollView anchors.topMargin")
            var margin = scopeBarShown ? scopeBarHeight : 0
            if (topBarFrameShown) {
                var style = currentMapStyle
                if (style === 4 || style === 5) {
                    margin += topBarFrameHeight
                } else {
                    margin += topBarImplicitHeight
                    if (!taskDetailsInspectorIsDocked)
                        margin -= collapsibleAreaHeight
                }
            }
            if (filterBarShown && showFilterBarPosition_ === 0)
                return margin + filterBarHeight
            return margin
        }

        onViewportWidthChanged: {
            trace("MapExtContainer onViewportWidthChanged " + width)
            if (!__readjustingSize)
                mapBackground.widthAdjustNeeded()
        }
        onViewportHeightChanged: {
            trace("MapExtContainer onViewportHeightChanged " + height)
            if (!__readjustingSize)
                mapBackground.heightAdjustNeeded()
        }

        function mapX() { return flickableItem.contentX }
        function mapY() { return flickableItem.contentY }
        function mapWidth() { return flickableItem.contentWidth }
        function mapHeight() { return flickableItem.contentHeight }

        function mapSetX(offsetX) {
            trace("mapSetX from offset " + flickableItem.contentX + " to offset " + offsetX)
            flickableItem.flickAutoAdjusted = -1
            flickableItem.contentX = offsetX
        }

        function mapSetY(offsetY) {
            trace("mapSetY from offset " + flickableItem.contentY + " to offset " + offsetY)
            flickableItem.contentY = offsetY
        }

        // The top with the collapsible area of the top bar open: the
        // flickable's top margin, which holds that area unless the
        // inspector is docked (then the area stands above the view, and a
        // place above the margin would spring back at the next press); the
        // kanban board has no such area to show.
        function mapGoToTopCorner() {
            trace("mapGoToTopCorner")
            flickableItem.flickAutoAdjusted = -1
            flickableItem.contentX = 0
            flickableItem.contentY = currentMapStyle === 4 ? 0 : -flickableItem.topMargin
        }

        // The argument is part of the controller's call only.
        function mapItemX(itemx) {
            trace("mapItemX")
            return mapScrollView.mapFromItem(mapContainer, x, y).x
        }

        function mapItemY(itemx) {
            trace("mapItemY")
            return mapScrollView.mapFromItem(mapContainer, x, y).y
        }

        function setupFlickable(kind, interactive, direction, resetX, resetY) {
            flickableItem.interactive = interactive
            flickableItem.flickableDirection = direction
            if (resetX)
                flickableItem.contentX = 0
            if (resetY)
                flickableItem.contentY = 0
            __currentFlickableType = kind
        }

        function setupFlickableForList() {
            trace("MapExtContainer setupFlickableForList")
            setupFlickable(0, true, Flickable.VerticalFlick, true, false)
        }

        function setupFlickableForMap() {
            trace("MapExtContainer setupFlickableForMap")
            setupFlickable(1, true, Flickable.AutoFlickDirection, false, false)
        }

        function setupFlickableForDashboard() {
            trace("MapExtContainer setupFlickableForDashboard")
            setupFlickable(2, true, Flickable.VerticalFlick, true, false)
        }

        function setupFlickableForKanbanBoard() {
            trace("MapExtContainer setupFlickableForKanbanBoard")
            setupFlickable(3, true, Flickable.HorizontalFlick, true, true)
        }

        function setupFlickableForMatrix() {
            trace("MapExtContainer setupFlickableForMatrix")
            setupFlickable(4, false, Flickable.AutoFlickDirection, true, true)
        }

        function lockFlickable() {
            trace("MapExtContainer lockFlickable")
            flickableItem.interactive = false
        }

        function unlockFlickable() {
            trace("MapExtContainer unlockFlickable")
            flickableItem.interactive = true
        }

        Flickable {
            id: flickableItem
            objectName: "flickableItem"

            property int flickStartedX: 0
            property int flickEndedX: 0
            // The kanban lane x to hold after a snap; -1 none.
            property int flickAutoAdjusted: -1

            anchors.fill: parent
            topMargin: taskDetailsInspectorIsDocked ? 0 : collapsibleAreaHeight
            contentWidth: mapDocument.width
            contentHeight: mapDocument.height
            interactive: inDragOperation
            clip: !(topSideBarFrozenGlasEffectEnabled && bottomSideBarFrozenGlasEffectEnabled)
            pixelAligned: true

            Accessible.name: "MapContainerFlickable"
            Accessible.role: Accessible.Canvas

            onWidthChanged: trace("MapExtContainer Flickable NEW WIDTH " + width)
            onHeightChanged: trace("MapExtContainer Flickable NEW HEIGHT " + height)

            onTopMarginChanged: {
                trace("MapExtContainer flickableItem.onTopMarginChanged: " + topMargin)
                mapBackground.topBarCollapseAdjusted(0)
                contentY = -collapsibleAreaHeight
            }

            // The dashboard and the matrix never scroll sideways;
            // a snapped kanban board holds its lane.
            onContentXChanged: {
                trace("MapExtContainer flickableItem.onContentXChanged: " + contentX)
                var kind = mapScrollView.__currentFlickableType
                if (kind === 2)
                    contentX = 0
                if (kind === 3 && flickAutoAdjusted >= 0)
                    contentX = flickAutoAdjusted
                if (kind === 4)
                    contentX = 0
                mapScrollView.scrollViewMoved()
                flickableItemHorizontalScrollbar_.position = visibleArea.xPosition
            }

            // The kanban board and the matrix never scroll
            // vertically; elsewhere the top bar collapses as the
            // content moves up.
            onContentYChanged: {
                trace("MapExtContainer flickableItem.onContentYChanged: " + contentY)
                var kind = mapScrollView.__currentFlickableType
                if (kind === 3) {
                    contentY = 0
                    if (laneMenuShown)
                        return
                }
                if (kind === 4)
                    contentY = 0
                mapScrollView.scrollViewMoved()
                collapseTopBar()
                flickableItemVerticalScrollbar_.position = visibleArea.yPosition
                trace("MapExtContainer flickableItem.onContentYChanged completed with contentY: " + contentY
                      + " mapExtTopBar.collapsibleAreaAdjust:" + collapsibleAreaAdjust)
            }

            function collapseTopBar() {
                if (!autoCollapseEnabled) {
                    mapBackground.topBarCollapseAdjusted(0)
                    return
                }
                var h = collapsibleAreaHeight
                var y = contentY + h
                mapBackground.topBarCollapseAdjusted(y >= h ? h : y > 0 ? y : 0)
            }

            function traceMotion(what) {
                trace(what + contentX + "horizontalOvershoot " + horizontalOvershoot
                      + " / verticalOvershoot " + verticalOvershoot)
            }

            onMovementStarted: {
                traceMotion("MOVEMENT flickableItem STARTED ")
                flickAutoAdjusted = -1
            }
            onFlickStarted: {
                traceMotion("FLICK flickableItem STARTED ")
                flickStartedX = contentX
            }
            onFlickEnded: {
                traceMotion("FLICK flickableItem ENDED ")
                flickEndedX = contentX
            }
            onMovementEnded: {
                traceMotion("MOVEMENT flickableItem ENDED ")
                flickEndedX = contentX
                if (runsOnTinyScreen && mapScrollView.__currentFlickableType === 3)
                    autoAdjustForSwimLane()
            }

            // On a tiny screen a swiped kanban board comes to
            // rest on a lane.
            function autoAdjustForSwimLane() {
                trace("MapExtContainer autoAdjustForSwimLane()")
                trace("flickStartedX = " + flickStartedX)
                trace("flickEndedX = " + flickEndedX)
                if (!runsOnTinyScreen)
                    return
                var direction = flickStartedX < flickEndedX ? 0 : flickStartedX > flickEndedX ? 1 : -1
                flickAutoAdjusted = QtHandler.kanbanSwimLaneSnapXForSwipeX(contentX, direction,
                                                                            mapScrollView.width)
                contentX = flickAutoAdjusted
            }

            // Two fingers preview one of the zoom steps; the
            // step goes to the scene controller when they lift.
            PinchArea {
                objectName: "mapPinchArea_"
                width: mapDocument.width
                height: mapDocument.height
                pinch.dragAxis: Pinch.NoDrag

                property real initialScaleFactor
                property real lastPreviewScaleFactor
                property int currentMapStyle: mapBackground.currentMapStyle
                readonly property var zoomSteps: [0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4,
                                                  1.5, 1.75, 2.0, 2.25, 2.5]

                // The gesture adds to the factor it started at;
                // a value on a step moves to the next one.
                function updateScaleFactor(adjustScaleFactor, inPinch) {
                    var v = initialScaleFactor + (adjustScaleFactor - 1)
                    var step = zoomSteps[zoomSteps.length - 1]
                    for (var i = 0; i < zoomSteps.length; ++i) {
                        if (zoomSteps[i] > v) {
                            step = zoomSteps[i]
                            break
                        }
                    }
                    var text = step.toFixed(2)
                    _inPinchScaleFactor = inPinch ? Number(text) : 0
                    return text
                }

                // Only the diagram styles are drawn at the
                // previewed size during the gesture.
                function previewDocumentScale() {
                    if (currentMapStyle !== 1 && currentMapStyle !== 0)
                        return
                    var s = QtHandler.scaleFactor()
                    pinchDocumentScaler_.xScale = _inPinchScaleFactor / s
                    pinchDocumentScaler_.yScale = _inPinchScaleFactor / s
                }

                // The first step is worked out before the
                // preview, so the document never shows at size 0.
                function startPinch(scale) {
                    trace("PINCH STARTED WITH SCALE " + scale)
                    initialScaleFactor = QtHandler.scaleFactor()
                    trace("  STARTED WITH DOCUMENT AT " + mapDocument.x + "," + mapDocument.y
                          + " WITH " + mapDocument.width + "x" + mapDocument.height)
                    trace("  DOCUMENT SCALE " + mapDocument.scale)
                    trace("  STARTED WITH FLICKABLE AT " + flickableItem.contentX + ","
                          + flickableItem.contentY + " WITH CENTER AT "
                          + (flickableItem.contentX + flickableItem.width / 2) + ","
                          + (flickableItem.contentY + flickableItem.height / 2))
                    mapDocument.opacity = 0.7
                    flickableItemVerticalScrollbar_.visible = false
                    lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                    previewDocumentScale()
                }

                function updatePinch(scale) {
                    trace("PINCH UPDATED WITH SCALE " + scale)
                    previewDocumentScale()
                    lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                }

                // The scroll position keeps its place in the
                // document rebuilt at the new factor.
                function finishPinch(scale) {
                    trace("PINCH FINISHED WITH SCALE " + scale)
                    var x = flickableItem.contentX
                    var y = flickableItem.contentY
                    var oldFactor = QtHandler.scaleFactor()
                    lastPreviewScaleFactor = Number(updateScaleFactor(scale, true))
                    trace("  EFFECTIVE SCALE " + lastPreviewScaleFactor)
                    _inPinchScaleFactor = 0
                    if (lastPreviewScaleFactor !== QtHandler.scaleFactor())
                        QtHandler.setScaleFactor(lastPreviewScaleFactor, true)
                    mapDocument.layer.enabled = false
                    mapDocument.opacity = 1
                    flickableItemVerticalScrollbar_.visible = true
                    pinchDocumentScaler_.xScale = 1
                    pinchDocumentScaler_.yScale = 1
                    var newFactor = QtHandler.scaleFactor()
                    if (newFactor === oldFactor)
                        return
                    flickableItem.contentX = newFactor * x / oldFactor
                    flickableItem.contentY = newFactor * y / oldFactor
                }

                onPinchStarted: startPinch(pinch.scale)
                onPinchUpdated: updatePinch(pinch.scale)
                onPinchFinished: finishPinch(pinch.scale)
                onSmartZoom: trace("SMART ZOOM WITH SCALE " + pinch.scale)

                Rectangle {
                    id: mapDocument
                    objectName: "mapDocument"

                    width: mapContainer.width
                    height: mapContainer.height
                    color: "transparent"
                    focus: true

                    transform: Scale {
                        id: pinchDocumentScaler_
                        origin.x: flickableItem.contentX
                        origin.y: flickableItem.contentY
                    }

                    Keys.enabled: !pickerShown
                    Keys.onUpPressed: QtHandler.keysUpPressed(hasShift(event), hasAlt(event))
                    Keys.onLeftPressed: QtHandler.keysUpPressed(hasShift(event), hasAlt(event))
                    Keys.onDownPressed: QtHandler.keysDownPressed(hasShift(event), hasAlt(event))
                    Keys.onRightPressed: QtHandler.keysDownPressed(hasShift(event), hasAlt(event))
                    Keys.onEnterPressed: {
                        trace("MapExtContainer Keys.onEnterPressed")
                        QtHandler.keysEditPressed()
                    }
                    Keys.onReturnPressed: {
                        trace("MapExtContainer Keys.onReturnPressed")
                        QtHandler.keysEditPressed()
                    }
                    Keys.onDeletePressed: QtHandler.keysDeletePressed()
                    Keys.onEscapePressed: QtHandler.keysEscapePressed()
                    Keys.onPressed: mapDocumentKeyPressed(event)

                    function hasShift(event) {
                        return (event.modifiers & Qt.ShiftModifier) !== 0
                    }

                    function hasAlt(event) {
                        return (event.modifiers & Qt.AltModifier) !== 0
                    }

                    // The scene controller parents the task items
                    // here and sizes it to the laid-out view.
                    Item {
                        id: mapContainer
                        objectName: "mapContainer"

                        property bool swipeActionOngoing_: false
                        property real documentPixelScaleFactor: pixelScaleFactor

                        smooth: false
                        antialiasing: false
                        focus: true

                        onWidthChanged: trace("MapExtContainer mapContainer width " + width)
                        onHeightChanged: trace("MapExtContainer mapContainer height " + height)

                        // Takes the keys even from another focus scope.
                        function setFocus() {
                            forceActiveFocus()
                        }

                        function disableDropMode() {
                            trace("MapExtContainer disableDropMode")
                            acceptDrop = false
                        }

                        function enableDropMode() {
                            trace("MapExtContainer enableDropMode")
                            acceptDrop = true
                        }

                        TaskDropArea {
                            id: mapDropArea
                            anchors.fill: parent
                            pixelScaleFactor: mapBackground.pixelScaleFactor
                            acceptDrop: mapBackground.acceptDrop
                            isValidDropTarget: mapBackground.isValidDropTarget
                            sideFilterBarWidth: filterBarShown && showFilterBarPosition_ !== 0 ? filterBarWidth : 0
                            flickable: flickableItem
                            viewHeight: mapScrollView.height
                            currentMapStyle: mapBackground.currentMapStyle
                            pinchPreviewShown: pinchDocumentScaler_.xScale !== 1
                        }

                        // Empty space: the task items lie above.
                        MouseArea {
                            id: mapMouseArea
                            objectName: "mapMouseArea"
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            hoverEnabled: true
                            enabled: true

                            // Without a button (the accessible
                            // press) no context menu opens.
                            function pressOnEmptySpace(x, y, button) {
                                trace("MapExtContainer mapMouseArea onPressed " + x + "," + y)
                                QtHandler.closeAllPickers(null, true)
                                QtHandler.deselectAll()
                                if (button === Qt.RightButton)
                                    QtHandler.showContextMenu(x, y, 0, 0)
                                QtHandler.setFocus()
                            }

                            onPressed: {
                                pressOnEmptySpace(mouse.x, mouse.y, mouse.button)
                                mouse.accepted = true
                            }
                            onClicked: mouse.accepted = true
                            onDoubleClicked: {
                                trace("MapExtContainer mapMouseArea onDoubleClicked")
                                mapBackground.emptySpaceDoubleClicked()
                            }
                            Keys.enabled: true
                            Keys.onReturnPressed: {
                                trace("MapExtContainer mapMouseArea Keys.onReturnPressed")
                                event.accepted = true
                            }
                        }
                    }
                }
            }
        }

        // The content follows a dragged handle only once it
        // is released.
        ScrollBar {
            id: flickableItemVerticalScrollbar_
            objectName: "flickableItemVerticalScrollbar_"
            orientation: Qt.Vertical
            anchors.top: flickableItem.top
            anchors.right: flickableItem.right
            anchors.bottom: flickableItem.bottom
            size: flickableItem.visibleArea.heightRatio
            hoverEnabled: true
            active: hovered || pressed || flickableItem.moving
            interactive: !KDTheme.uiFeatureTouchOptimized()
            enabled: [0, 1, 2].indexOf(mapScrollView.__currentFlickableType) >= 0
            onPositionChanged: trace("MapExtContainer vertical scroll bar position " + position)
            onPressedChanged: {
                trace("MapExtContainer vertical scroll bar pressed " + pressed)
                if (!pressed)
                    flickableItem.contentY = shared.contentAtScrollPosition(flickableItem, position, true)
            }
        }

        ScrollBar {
            id: flickableItemHorizontalScrollbar_
            objectName: "flickableItemHorizontalScrollbar_"
            orientation: Qt.Horizontal
            anchors.left: flickableItem.left
            anchors.right: flickableItem.right
            anchors.bottom: flickableItem.bottom
            size: flickableItem.visibleArea.widthRatio
            hoverEnabled: true
            active: hovered || pressed || flickableItem.moving
            interactive: !KDTheme.uiFeatureTouchOptimized()
            enabled: [1, 3].indexOf(mapScrollView.__currentFlickableType) >= 0
            onPositionChanged: trace("MapExtContainer horizontal scroll bar position " + position)
            onPressedChanged: {
                trace("MapExtContainer horizontal scroll bar pressed " + pressed)
                if (!pressed)
                    flickableItem.contentX = shared.contentAtScrollPosition(flickableItem, position, false)
            }
        }
    }

    // On a desktop kanban board: a sideways wheel leaves the
    // movement to the board, an upright one to the lane under
    // the pointer. Every event goes on to the items beneath.
    MouseArea {
        id: mapScrollViewOverlayMouseArea_
        objectName: "mapScrollViewOverlayMouseArea_"
        anchors.fill: mapScrollView
        enabled: ["ios", "android", "winrt"].indexOf(kdPlatformOS) < 0
                 && mapScrollView.__currentFlickableType === 3
        visible: enabled

        onWheel: {
            trace("MapExtContainer overlay onWheel " + wheel.pixelDelta.x + "," + wheel.pixelDelta.y)
            wheel.accepted = false
            if (mapScrollView.__currentFlickableType !== 3)
                return
            if (wheel.pixelDelta.x !== 0 && wheel.pixelDelta.y === 0)
                QtHandler.kanbanSwimLanesLockInteractive()
            if (wheel.pixelDelta.x === 0 && wheel.pixelDelta.y !== 0)
                QtHandler.kanbanSwimLanesUnlockInteractive()
        }
        onPressed: {
            trace("MapExtContainer overlay onPressed")
            mouse.accepted = false
        }
        onDoubleClicked: trace("MapExtContainer overlay onDoubleClicked")
    }
}
