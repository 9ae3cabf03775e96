import QtQuick 2.10
import QtTest 1.2

// The main container's task area: the background, the scroll view's place
// between the bars, the set-ups per kind of view, the axes each view pins,
// the top bar's collapse and the scroll functions the scene controller
// calls by name.
DocumentTestCase {
    id: testCase
    name: "MapExtContainerTaskArea"

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")

    function cleanup() {
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1)
    }

    function createContainer(platform, width, height) {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform(platform || "windows")
        var root = createItem(containerComponent, { width: width || 1000, height: height || 800 })
        // The scene controller sizes the container to the laid-out view.
        var map = part(root, "mapContainer")
        map.width = 3000
        map.height = 3000
        QtHandler.clear()
        return root
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function movesOf(scrollView) {
        return createTemporaryObject(signalSpyComponent, testCase, { target: scrollView, signalName: "scrollViewMoved" })
    }

    // ---------------------------------------------------------- background

    function test_pictureOnlyForTheImageStyle() {
        var root = createContainer()
        var background = part(root, "mapBackground")
        var picture = part(root, "contentAreaBackgroundImage")
        var plain = part(root, "contentAreaBackgroundColor")
        ;[[0, false], [1, false], [2, true]].forEach(function(row) {
            background.backgroundStyle = row[0]
            compare(picture.visible, row[1], "style " + row[0])
            compare(plain.visible, !row[1], "style " + row[0])
        })
        compare(picture.fillMode, Image.Tile)
        background.backgroundRepeat = false
        compare(picture.fillMode, Image.PreserveAspectCrop)
        compare(picture.anchors.topMargin, 0, "the picture lies behind the ribbon")
    }

    function test_mapBackgroundBetweenTheBars() {
        var root = createContainer()
        var background = part(root, "mapBackground")
        var ribbon = part(root, "mapExtRibbonBar")
        compare(background.anchors.topMargin, ribbon.height)
        compare(background.anchors.leftMargin, 240, "beside the library")
        compare(background.anchors.bottomMargin, 0)
        root.showActionBar = true
        compare(background.anchors.bottomMargin, 36)
        root.ribbonBarVisible = false
        compare(background.anchors.topMargin, 0)
        root.projectDockVisible = false
        compare(background.anchors.leftMargin, 0)
        // The library floats over the task area where it is an overlay.
        compare(part(createContainer("android"), "mapBackground").anchors.leftMargin, 0)
    }

    // ------------------------------------------------- scroll view margins

    function test_leftMarginMakesRoomForASideFilterBar() {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        root.deviceMarginLeftInset = 5
        compare(scrollView.anchors.leftMargin, 5)
        part(root, "mapFilterBar").visible = true
        // The side filter bar's own width holds the inset as well.
        compare(scrollView.anchors.leftMargin, 5 + 5 + 82)
    }

    function test_topMarginBelowTheBars() {
        // Not taller than 600: the scope bar shows only when asked.
        var root = createContainer("windows", 1000, 600)
        var scrollView = part(root, "mapScrollView")
        var topBar = part(root, "mapExtTopBar")
        compare(scrollView.anchors.topMargin, topBar.implicitHeight, "the docked inspector keeps the full top bar")
        part(root, "mapExtScopeBarFrame_").showTemporary = true
        compare(scrollView.anchors.topMargin, 24 + topBar.implicitHeight)
        // The kanban board and the matrix go by the host's own height; a
        // style change shows the whole top bar first.
        topBar.collapsibleAreaAdjust = 10
        topBar.currentMapStyle = 4
        compare(topBar.collapsibleAreaAdjust, 0)
        topBar.collapsibleAreaAdjust = 10
        compare(scrollView.anchors.topMargin, 24 + topBar.implicitHeight - 10)
        part(root, "mapFilterBar").visible = true
        compare(scrollView.anchors.topMargin, 24 + topBar.implicitHeight - 10, "a side filter bar takes no height")
    }

    function test_topMarginOnATinyTallScreen() {
        var root = createContainer("android", 400, 800)
        var scrollView = part(root, "mapScrollView")
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        compare(root.showFilterBarPosition_, 0)
        // The collapsible part of the top bar lies over the flickable.
        compare(scrollView.anchors.topMargin, topBar.implicitHeight - topBar.collapsibleAreaHeight)
        compare(flickable.topMargin, topBar.collapsibleAreaHeight)
        part(root, "mapFilterBar").visible = true
        compare(scrollView.anchors.topMargin, topBar.implicitHeight - topBar.collapsibleAreaHeight + 64)
        compare(scrollView.anchors.leftMargin, 0)
    }

    function test_rightMarginBorderAt640() {
        var root = createContainer("windows", 880, 800)
        var scrollView = part(root, "mapScrollView")
        part(root, "mapSideBarRight").width = 300
        compare(part(root, "mapBackground").width, 640)
        compare(scrollView.anchors.rightMargin, 32, "640 is not wider than 640")
        root.width = 881
        compare(scrollView.anchors.rightMargin, 300)
        root.deviceMarginRightInset = 7
        compare(scrollView.anchors.rightMargin, 307)
        qmlTestHarness.setContextProperty("qtPixelScaleFactor", 1.5)
        root = createContainer("windows", 1200, 800)
        part(root, "mapSideBarRight").width = 300
        compare(part(root, "mapScrollView").anchors.rightMargin, 48, "840 is not wider than 640 x 1.5")
        root = createContainer("android", 400, 800)
        root.deviceMarginRightInset = 7
        compare(part(root, "mapScrollView").anchors.rightMargin, 7)
    }

    // ------------------------------------------------------------ set-ups

    function test_setUps_data() {
        return [
            { tag: "list", name: "List", kind: 0, interactive: true, direction: Flickable.VerticalFlick, x: 0, y: 50 },
            { tag: "map", name: "Map", kind: 1, interactive: true, direction: Flickable.AutoFlickDirection, x: 100, y: 50 },
            { tag: "dashboard", name: "Dashboard", kind: 2, interactive: true, direction: Flickable.VerticalFlick, x: 0, y: 50 },
            { tag: "kanban board", name: "KanbanBoard", kind: 3, interactive: true, direction: Flickable.HorizontalFlick, x: 0, y: 0 },
            { tag: "matrix", name: "Matrix", kind: 4, interactive: false, direction: Flickable.AutoFlickDirection, x: 0, y: 0 }
        ]
    }

    function test_setUps(data) {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        compare(flickable.interactive, false, "follows the drag state at first")
        scrollView.setupFlickableForMap()
        flickable.contentX = 100
        flickable.contentY = 50
        flickable.interactive = !data.interactive
        scrollView["setupFlickableFor" + data.name]()
        compare(scrollView.__currentFlickableType, data.kind)
        compare(flickable.interactive, data.interactive)
        compare(flickable.flickableDirection, data.direction)
        compare([flickable.contentX, flickable.contentY], [data.x, data.y])
        root.inDragOperation = true
        compare(flickable.interactive, data.interactive, "a set-up ends the drag binding")
        scrollView.lockFlickable()
        compare(flickable.interactive, false)
        scrollView.unlockFlickable()
        compare(flickable.interactive, true)
    }

    // ------------------------------------------------------------ pinning

    function test_pinnedAxes_data() {
        return [
            { tag: "list", name: "List", x: 100, y: 200 },
            { tag: "map", name: "Map", x: 100, y: 200 },
            { tag: "dashboard", name: "Dashboard", x: 0, y: 200 },
            { tag: "kanban board", name: "KanbanBoard", x: 100, y: 0 },
            { tag: "matrix", name: "Matrix", x: 0, y: 0 }
        ]
    }

    function test_pinnedAxes(data) {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        scrollView["setupFlickableFor" + data.name]()
        var moves = movesOf(scrollView)
        flickable.contentX = 100
        flickable.contentY = 200
        compare([flickable.contentX, flickable.contentY], [data.x, data.y])
        verify(moves.count >= 2, "every move is reported")
    }

    function test_kanbanWithItsLanePickerOpenStaysQuiet() {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        var topBar = part(root, "mapExtTopBar")
        scrollView.setupFlickableForKanbanBoard()
        part(root, "swimlaneActionPicker").visible = true
        topBar.collapsibleAreaAdjust = 5
        var moves = movesOf(scrollView)
        flickable.contentY = 120
        compare(flickable.contentY, 0)
        compare(moves.count, 0)
        compare(topBar.collapsibleAreaAdjust, 5, "the top bar is left alone")
        flickable.contentX = 80
        compare(moves.count, 1, "sideways moves are still reported")
    }

    function test_snappedKanbanHoldsItsLane() {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        scrollView.setupFlickableForKanbanBoard()
        flickable.flickAutoAdjusted = 300
        flickable.contentX = 50
        compare(flickable.contentX, 300)
        scrollView.mapSetY(40)
        compare(flickable.flickAutoAdjusted, 300, "mapSetY leaves the snap")
        scrollView.mapSetX(50)
        compare([flickable.flickAutoAdjusted, flickable.contentX], [-1, 50])
        flickable.flickAutoAdjusted = 300
        scrollView.mapGoToTopCorner()
        compare([flickable.flickAutoAdjusted, flickable.contentX, flickable.contentY], [-1, 0, 0])
    }

    function test_swipedKanbanSnapsOnATinyScreen_data() {
        return [
            { tag: "towards larger x", started: 100, ended: 400, direction: 0 },
            { tag: "towards smaller x", started: 400, ended: 100, direction: 1 },
            { tag: "back where it started", started: 250, ended: 250, direction: -1 }
        ]
    }

    function test_swipedKanbanSnapsOnATinyScreen(data) {
        var root = createContainer("android", 400, 800)
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        scrollView.setupFlickableForKanbanBoard()
        flickable.contentX = 230
        flickable.flickStartedX = data.started
        flickable.flickEndedX = data.ended
        QtHandler.setSwimLaneSnapX(180)
        QtHandler.clear()
        flickable.autoAdjustForSwimLane()
        QtHandler.setSwimLaneSnapX(-1)
        compare(QtHandler.calls()[0].name, "kanbanSwimLaneSnapXForSwipeX")
        compare(QtHandler.calls()[0].args, [230, data.direction, scrollView.width])
        compare([flickable.flickAutoAdjusted, flickable.contentX], [180, 180])
    }

    function test_noSnapOnTheDesktop() {
        var root = createContainer()
        var flickable = part(root, "flickableItem")
        part(root, "mapScrollView").setupFlickableForKanbanBoard()
        flickable.flickStartedX = 0
        flickable.flickEndedX = 300
        flickable.autoAdjustForSwimLane()
        compare(QtHandler.callNames().indexOf("kanbanSwimLaneSnapXForSwipeX"), -1)
        compare(flickable.flickAutoAdjusted, -1)
    }

    // ---------------------------------------------------- top bar collapse

    function test_topBarCollapsesAsTheContentMovesUp_data() {
        return [
            { tag: "fully open", y: -40, adjust: 0 },
            { tag: "partly", y: -10, adjust: 30 },
            { tag: "at the top", y: 0, adjust: 40 },
            { tag: "beyond", y: 300, adjust: 40 }
        ]
    }

    function test_topBarCollapsesAsTheContentMovesUp(data) {
        var root = createContainer()
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        compare(topBar.autoCollapseEnabled, false, "the docked inspector keeps the top bar whole")
        topBar.autoCollapseEnabled = true
        topBar.collapsibleAreaHeight = 40
        flickable.contentY = 500
        flickable.contentY = data.y
        compare(topBar.collapsibleAreaAdjust, data.adjust)
        compare(part(root, "mapSideBarTop").height, topBar.implicitHeight - data.adjust)
        topBar.autoCollapseEnabled = false
        flickable.contentY = data.y + 1
        compare(topBar.collapsibleAreaAdjust, 0)
    }

    function test_topMarginChangeReopensTheTopBar() {
        var root = createContainer("android", 400, 800)
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        flickable.contentY = 200
        compare(topBar.collapsibleAreaAdjust, topBar.collapsibleAreaHeight)
        topBar.collapsibleAreaHeight = 20
        compare(flickable.topMargin, 20)
        compare(flickable.contentY, -20)
        compare(topBar.collapsibleAreaAdjust, 0)
    }

    // With the inspector docked the collapsible area stands above the view:
    // the top is the content's own, not a place the flickable springs back
    // from at the next press.
    function test_goToTopCornerPerStyle_data() {
        return [
            { tag: "list", style: 2, band: true, docked: false },
            { tag: "mind map", style: 0, band: true, docked: false },
            { tag: "kanban board", style: 4, band: false, docked: false },
            { tag: "list, inspector docked", style: 2, band: false, docked: true },
            { tag: "mind map, inspector docked", style: 0, band: false, docked: true }
        ]
    }

    function test_goToTopCornerPerStyle(data) {
        var root = createContainer()
        root.taskDetailsInspectorIsDocked = data.docked
        var flickable = part(root, "flickableItem")
        part(root, "mapExtTopBar").currentMapStyle = data.style
        flickable.contentX = 300
        flickable.contentY = 300
        part(root, "mapScrollView").mapGoToTopCorner()
        var band = part(root, "mapExtTopBar").collapsibleAreaHeight
        verify(band > 0)
        compare([flickable.contentX, flickable.contentY], [0, data.band ? -band : 0])
        if (data.style !== 4)
            compare(flickable.contentY, -flickable.topMargin)
    }

    // -------------------------------------------------- scroll functions

    function test_positionAndSizeReadings() {
        var root = createContainer()
        var scrollView = part(root, "mapScrollView")
        var flickable = part(root, "flickableItem")
        scrollView.mapSetX(120)
        scrollView.mapSetY(340)
        compare([scrollView.mapX(), scrollView.mapY()], [120, 340])
        compare([scrollView.mapWidth(), scrollView.mapHeight()], [3000, 3000])
        compare([flickable.contentWidth, flickable.contentHeight], [3000, 3000])
        compare([scrollView.viewportWidth, scrollView.viewportHeight], [scrollView.width, scrollView.height])
        compare(scrollView.topInset, scrollView.y + part(root, "mapBackground").y)
        // The argument does not count.
        compare(scrollView.mapItemX(0), scrollView.mapItemX(500))
        compare(scrollView.mapItemY(0), scrollView.mapItemY(500))
        var expected = part(root, "mapContainer").mapToItem(scrollView, scrollView.x, scrollView.y)
        compare([scrollView.mapItemX(7), scrollView.mapItemY(7)], [expected.x, expected.y])
    }

    function test_documentFollowsTheContainerSize() {
        var root = createContainer()
        var document = part(root, "mapDocument")
        var map = part(root, "mapContainer")
        map.width = 1234
        map.height = 567
        compare([document.width, document.height], [1234, 567])
        compareColor(document.color, "transparent")
        compare(map.documentPixelScaleFactor, 1)
        map.swipeActionOngoing_ = true
    }
}
