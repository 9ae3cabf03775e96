import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import ".."

// The right side bar over the right edge of the task area: a narrow strip
// with a turned caption, or the task inspector between its navigation bar
// with the flag buttons and its footer with the share, previous, next and
// automate buttons; and its frozen glass. The inspector opens the field
// pickers given. It fills the content area.
Item {
    id: sideBarRegion

    property real pixelScaleFactor: 1
    property string hidpi: ""
    property int fontRenderType: Text.QtRendering
    property font frameLabelFont
    property font infoLabelFont
    property int layoutFontBaseSize: 13
    property bool inspectorDarkUIStyle: false
    property color inspectorExpandedBackgroundColor: "white"
    property color inspectorCollapsedBackgroundColor: inspectorExpandedBackgroundColor
    property color navBarLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color divisionLineColor: "#c8c7cc"
    property color frameLineColor: "#c8c7cc"
    property bool runsOnTinyScreen: false
    property bool navigationBarDisplayedAsOverlay: false
    property int navigationBarHeaderHeight: 0
    property int navigationBarFooterHeight: 0
    property int navigationBarBottomInset: 0
    property color navigationBarBottomInsetBackgroundColor: "transparent"
    property bool navigationBarBottomInsetBorder: false
    property int barButtonInset: 0
    property int barButtonWidth: 0
    property int barRoundButtonSize: 0
    property int detailsInspectorWidth: 0
    property int deviceMarginRightInset: 0
    property int statusBarTopInset: 0
    property bool rightSideBarFrozenGlasEffectEnabled: false
    property int frozenGlassEffectRadius_: 0
    property real frozenGlassEffectTaskOpacity_: 1
    property bool frozenGlassHeldBack: false
    // The height of the bars above the task area the bar starts below.
    property int barsHeight: 0
    // How far the slid-in library pushes the bar past the right edge.
    property int slideInShift: 0
    // The left and right insets of the bars below the ribbon, over which
    // the glass takes the tasks.
    property int barsLeftInset: 0
    property int barsRightInset: 0
    // The wallpaper and the scrolling task view under the glass.
    property Item wallpaper: null
    property Item taskView: null
    // The task area the inspector maps its points from, the container it
    // reports to, and the pickers of its fields.
    property Item taskArea: null
    property Item rootView: null
    property Item fieldPickers: null

    readonly property Item bar: mapSideBarRight
    readonly property Item inspectorLoader: sbrInspectorLoader_
    readonly property color navigationBarColor: sbrExpandedNavigationBar.color
    readonly property color labelColor: sbrCollapsedFrameLabel.color

    // The width has settled after an expansion or a collapse.
    signal widthSettled()
    signal automateClicked()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }
    function sceneController() { return shared.sceneController() }
    function isTouchPlatform() { return shared.isTouchPlatform() }
    function isDesktopPlatform() { return shared.isDesktopPlatform() }

    function isSideBarRightVisible() {
        trace("QML MapExtContainer isSideBarRightVisible() ")
        return mapSideBarRight.state === "expanded"
    }

    // Show and hide are remembered for the next start; the toggle is not.
    function showSideBarRight() {
        trace("MapExtContainer showSideBarRight")
        mapSideBarRight.state = "expanded"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    function hideSideBarRight() {
        mapSideBarRight.state = "collapsed"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(false)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    function toggleSideBarRight() {
        mapSideBarRight.state = mapSideBarRight.state === "expanded" ? "collapsed" : "expanded"
        QtHandler.endEdit(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }

    // The start state, taken at once in either direction.
    function initState(visible) {
        mapSideBarRightExpandTransition.enabled = false
        mapSideBarRightCollapseTransition.enabled = false
        mapSideBarRight.state = visible ? "expanded" : "collapsed"
        mapSideBarRightExpandTransition.enabled = true
        mapSideBarRightCollapseTransition.enabled = true
    }

    // The task inspector is made once, ahead of need, and then only shown
    // and hidden until it is unloaded.
    function preloadInspector() {
        trace("MapExtContainer preloadInspector()")
        if (sbrInspectorLoader_.status !== Loader.Ready) {
            trace("MapExtContainer preloadInspector() sbrInspectorLoader_ start loading")
            makeInspector()
        }
    }

    function loadInspector() {
        trace("MapExtContainer loadInspector()")
        if (sbrInspectorLoader_.status !== Loader.Ready)
            makeInspector()
        sbrInspectorLoader_.visible = true
    }

    // The inspector's documents compile on the engine's loader thread after
    // the first frame, so that its preload finds them compiled; the
    // container's own document leaves them out.
    readonly property url inspectorDocument: Qt.resolvedUrl("SideBarInspector.qml")
    property Component inspectorCompiling: null

    function compileInspector() {
        if (!inspectorCompiling)
            inspectorCompiling = Qt.createComponent(inspectorDocument, Component.Asynchronous)
    }

    function makeInspector() {
        sbrInspectorLoader_.setSource(inspectorDocument, { region: sideBarRegion })
    }

    function wallpaperWidth() { return wallpaper ? wallpaper.width : 0 }
    function wallpaperTop() { return wallpaper ? wallpaper.anchors.topMargin : 0 }

    function unloadInspector() {
        sbrInspectorLoader_.visible = false
        sbrInspectorLoader_.source = ""
    }

    // Frozen glass behind the right side bar: the wallpaper under it
    // and, partly transparent, the tasks under it.
    ShaderEffectSource {
        id: mapSideBarRightBackgroundEffectSource_
        objectName: "mapSideBarRightBackgroundEffectSource_"
        anchors.top: parent.top
        anchors.topMargin: mapSideBarRight.anchors.topMargin
        anchors.right: parent.right
        anchors.rightMargin: mapSideBarRight.anchors.rightMargin
        width: mapSideBarRight.width
        height: mapSideBarRight.height
        visible: false
        live: rightSideBarFrozenGlasEffectEnabled
        enabled: rightSideBarFrozenGlasEffectEnabled
        sourceItem: wallpaper
        sourceRect: Qt.rect(wallpaperWidth() - mapSideBarRight.width, mapSideBarRight.anchors.topMargin - wallpaperTop(),
                            mapSideBarRight.width, mapSideBarRight.height)
    }
    FrozenGlassBlur {
        objectName: "mapSideBarRightBackgroundBlur_"
        anchors.top: parent.top
        anchors.topMargin: mapSideBarRight.anchors.topMargin
        anchors.right: parent.right
        anchors.rightMargin: mapSideBarRight.anchors.rightMargin
        width: mapSideBarRight.width
        height: mapSideBarRight.height
        source: mapSideBarRightBackgroundEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && rightSideBarFrozenGlasEffectEnabled
        opacity: 1
    }

    ShaderEffectSource {
        id: mapSideBarRightTasksEffectSource_
        objectName: "mapSideBarRightTasksEffectSource_"
        property int topInset: 0
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: barsLeftInset
        anchors.right: parent.right
        anchors.rightMargin: barsRightInset
        height: mapSideBarRight.height
        visible: false
        // The rectangle lies right of a list's rows; it follows the tasks
        // only while content reaches into it, and is taken once more as
        // the content leaves it.
        live: rightSideBarFrozenGlasEffectEnabled
              && shared.rectMeetsTasks(taskView, taskArea ? taskArea.flickable : null, sourceRect)
        enabled: rightSideBarFrozenGlasEffectEnabled
        sourceItem: taskView
        sourceRect: Qt.rect(wallpaperWidth() - mapSideBarRight.width, topInset,
                            mapSideBarRight.width, mapSideBarRight.height)
        onLiveChanged: if (!live) scheduleUpdate()
    }
    FrozenGlassBlur {
        objectName: "mapSideBarRightTasksBlur_"
        anchors.top: parent.top
        anchors.topMargin: mapSideBarRight.anchors.topMargin
        anchors.right: parent.right
        anchors.rightMargin: mapSideBarRight.anchors.rightMargin
        width: mapSideBarRight.width
        height: mapSideBarRight.height
        source: mapSideBarRightTasksEffectSource_
        radius: frozenGlassEffectRadius_
        heldBack: frozenGlassHeldBack
        visible: !frozenGlassHeldBack && rightSideBarFrozenGlasEffectEnabled
        opacity: frozenGlassEffectTaskOpacity_
    }

    Rectangle {
        id: mapSideBarRightDeviceMarginBackground_
        objectName: "mapSideBarRightDeviceMarginBackground_"
        anchors.left: mapSideBarRight.right
        anchors.top: mapSideBarRight.top
        anchors.bottom: mapSideBarRight.bottom
        width: deviceMarginRightInset
        visible: deviceMarginRightInset > 0 && mapSideBarRight.state === "expanded"
        color: divisionLineColor
    }

    // The right side bar: a narrow strip with a turned caption, or
    // the task inspector between its navigation bar and its footer.
    Item {
        id: mapSideBarRight
        objectName: "mapSideBarRight"
        // The footer parts its automate picker is placed by.
        readonly property Item footerRightIconRow: navFooterBarRightIconRow_
        readonly property Item automateButton: navBarAutomateButton_
        anchors.top: parent.top
        anchors.topMargin: runsOnTinyScreen ? (isTouchPlatform() ? statusBarTopInset : 0) : barsHeight
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: deviceMarginRightInset - slideInShift
        width: 32 * pixelScaleFactor
        visible: isDesktopPlatform() || !runsOnTinyScreen || state === "expanded"
        state: "collapsed"

        // The scene controller's report after matching the selection
        // with the items on screen: only one task of a writable
        // project gets the inspector and its buttons.
        function setSelectionCount(count, readonly) {
            trace("MapExtContainer setSelectionCount: " + count)
            if (readonly) {
                noSelectionLabel.visible = true
                noSelectionLabel.text = qsTr("Project is read-only.")
                showSelectionButtons(false)
                sbrInspectorLoader_.visible = false
            } else if (count === 0) {
                noSelectionLabel.visible = true
                showSelectionButtons(false)
                noSelectionLabel.text = qsTr("No item selected.") + "<br>"
                        + (isTouchPlatform() ? qsTr("Tap to hide.") : qsTr("Click to hide."))
                sbrInspectorLoader_.visible = false
            } else if (count === 1) {
                noSelectionLabel.visible = false
                showSelectionButtons(true)
                QtHandler.loadInspectorValues()
                sbrInspectorLoader_.visible = true
            } else if (typeof count === "number" && count > 1) {
                noSelectionLabel.visible = true
                noSelectionLabel.text = qsTr("Multiple items selected.")
                showSelectionButtons(false)
                sbrInspectorLoader_.visible = false
            }
        }

        function showSelectionButtons(shown) {
            navBarIconRow_.visible = shown
            navFooterBarDivisionLine_.visible = shown
            navFooterBarLeftIconRow_.visible = shown
            navFooterBarCenterIconRow_.visible = shown
            navFooterBarRightIconRow_.visible = shown
        }

        // The last step of the expansion: the captions return, and
        // the inspector where the selection asks for it.
        function finishAnimation() {
            sbrLabel.visible = true
            sbrNavigationBarLabel.visible = true
            sbrInspectorLoader_.visible = !noSelectionLabel.visible
        }

        // A flag button's click: always the edit ends; the flag
        // changes only on the task of a loaded inspector.
        function toggleFlagOfInspectedTask(urgent) {
            QtHandler.endEdit(true)
            if (sbrInspectorLoader_.status !== Loader.Ready)
                return
            // An inspector that was never filled shows no task.
            var index = sbrInspectorLoader_.item.itemModelIndex
            if (index === undefined)
                return
            if (urgent)
                QtHandler.setUrgentForItem(index, !navBarUrgentButton_.isUrgent)
            else
                QtHandler.setImportantForItem(index, !navBarImportantButton_.isImportant)
        }

        function openTaskAutomatePicker() {
            QtHandler.endEdit(true)
            sideBarRegion.automateClicked()
        }

        function moveToPreviousTask() {
            QtHandler.endEdit(true)
            QtHandler.keysUpPressed()
        }

        function moveToNextTask() {
            QtHandler.endEdit(true)
            QtHandler.keysDownPressed()
        }

        states: [
            State {
                name: "collapsed"
                PropertyChanges { target: sbrCollapsedFrame; visible: true }
                PropertyChanges { target: sbrExpandedFrame; visible: false }
                PropertyChanges { target: mapSideBarRight; width: 32 * pixelScaleFactor }
            },
            State {
                name: "expanded"
                PropertyChanges { target: sbrCollapsedFrame; visible: false }
                PropertyChanges { target: sbrExpandedFrame; visible: true }
                PropertyChanges { target: mapSideBarRight; width: sideBarRegion.detailsInspectorWidth }
            }
        ]

        transitions: [
            Transition {
                id: mapSideBarRightExpandTransition
                from: "collapsed"
                to: "expanded"
                SequentialAnimation {
                    PropertyAction { target: sbrInspectorLoader_; property: "visible"; value: false }
                    PropertyAction { target: sbrLabel; property: "visible"; value: false }
                    PropertyAction { target: sbrNavigationBarLabel; property: "visible"; value: false }
                    PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                    NumberAnimation {
                        target: mapSideBarRight
                        property: "width"
                        duration: 120
                        easing.type: Easing.InQuad
                    }
                    ScriptAction { script: sideBarRegion.widthSettled() }
                    PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                    ScriptAction { script: mapSideBarRight.finishAnimation() }
                }
            },
            Transition {
                id: mapSideBarRightCollapseTransition
                from: "expanded"
                to: "collapsed"
                SequentialAnimation {
                    PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: false }
                    NumberAnimation {
                        target: mapSideBarRight
                        property: "width"
                        duration: 120
                        easing.type: Easing.OutQuad
                    }
                    ScriptAction { script: sideBarRegion.widthSettled() }
                    PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: true }
                }
            }
        ]

        // Presses and wheel turns over the bar never reach the task
        // area below it.
        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
            preventStealing: true
            hoverEnabled: true
            onPressed: trace("QML::MapExtContainer::mapSideBarRight onPressed")
            onWheel: wheel.accepted = true
        }

        Rectangle {
            id: sbrCollapsedFrame
            objectName: "sbrCollapsedFrame"
            anchors.fill: parent
            color: inspectorCollapsedBackgroundColor

            // Covers the turned caption with room at both ends.
            Rectangle {
                id: sbrCollapsedFrameHoverMarker
                objectName: "sbrCollapsedFrameHoverMarker"
                anchors.verticalCenter: parent.verticalCenter
                anchors.horizontalCenter: parent.horizontalCenter
                height: sbrCollapsedFrameLabel.width + 16 * pixelScaleFactor
                width: sbrCollapsedFrameLabel.height
                radius: 2
                color: "transparent"

                states: [
                    State {
                        name: "highlighted"
                        PropertyChanges {
                            target: sbrCollapsedFrameHoverMarker
                            color: KDTheme.addAlphaToColor(navBarLabelColor, 24)
                        }
                    },
                    State { name: "normal" }
                ]
            }

            Text {
                id: sbrCollapsedFrameLabel
                objectName: "sbrCollapsedFrameLabel"
                anchors.centerIn: parent
                rotation: -90
                color: navBarLabelColor
                smooth: false
                font: sideBarRegion.frameLabelFont
                text: qsTr("Task Details Inspector")
                renderType: fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: sideBarRegion.divisionLineColor
            }

            MouseArea {
                id: sbrCollapsedMouseArea
                objectName: "sbrCollapsedMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: sbrCollapsedFrameHoverMarker.state = "highlighted"
                onExited: sbrCollapsedFrameHoverMarker.state = "normal"
                onPressed: trace("QML::MapExtContainer::sbrCollapsedFrame onPressed")
                onClicked: {
                    trace("QML::MapExtContainer::sbrCollapsedFrame onClicked")
                    showSideBarRight()
                }
            }
        }

        Item {
            id: sbrExpandedFrame
            objectName: "sbrExpandedFrame"
            anchors.fill: parent
            visible: false

            MapExtContainerOverlayBackground {
                id: sbrExpandedNavigationBar
                objectName: "sbrExpandedNavigationBar"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                height: navigationBarHeaderHeight
                pixelScaleFactor: sideBarRegion.pixelScaleFactor
                color: inspectorExpandedBackgroundColor
                borderColor: runsOnTinyScreen ? sideBarRegion.divisionLineColor : "transparent"
                borderWidth: 1 * sideBarRegion.pixelScaleFactor
                _topLeftRadius: !navigationBarDisplayedAsOverlay ? 0
                                : kdPlatformOS === "osx" ? 3 * sideBarRegion.pixelScaleFactor
                                : kdPlatformOS === "ios" ? 9 * sideBarRegion.pixelScaleFactor : 0

                // A click beside the flag buttons collapses the bar.
                MouseArea {
                    id: sbrExpandedNavigationBarMouseArea
                    objectName: "sbrExpandedNavigationBarMouseArea"
                    anchors.fill: parent
                    onPressed: trace("QML::MapExtContainer::sbrExpandedNavigationBar onPressed")
                    onClicked: hideSideBarRight()
                }

                Row {
                    id: navBarIconRow_
                    objectName: "navBarIconRow_"
                    anchors.left: parent.left
                    anchors.leftMargin: barButtonInset
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    spacing: 4 * pixelScaleFactor

                    Item {
                        id: navBarImportantButton_
                        objectName: "navBarImportantButton_"
                        property bool isImportant: sbrInspectorLoader_.status === Loader.Ready
                                                   && (sbrInspectorLoader_.item.itemFlag & 1) !== 0
                        width: barButtonWidth
                        height: navBarIconRow_.height
                        visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                        Accessible.name: "TaskDetailsNavigationBarImportantButton"
                        Accessible.role: Accessible.Button
                        Accessible.onPressAction: mapSideBarRight.toggleFlagOfInspectedTask(false)

                        Rectangle {
                            id: navBarImportantButtonBackground_
                            objectName: "navBarImportantButtonBackground_"
                            anchors.centerIn: parent
                            height: barRoundButtonSize
                            width: height
                            radius: height
                            color: navBarImportantButton_.isImportant
                                   ? KDTheme.uiFlagAsImportantBackgroundColor() : "transparent"

                            Image {
                                id: navBarImportantButton
                                objectName: "navBarImportantButton"
                                anchors.centerIn: parent
                                width: 24 * pixelScaleFactor
                                height: 24 * pixelScaleFactor
                                source: !visible ? ""
                                        : "qrc:/Elements/png/iconmonstr-star-2-24"
                                          + (inspectorDarkUIStyle || navBarImportantButton_.isImportant ? "White" : "")
                                          + hidpi + ".png"
                            }
                        }

                        MouseArea {
                            id: navBarImportantButtonMouseArea
                            objectName: "navBarImportantButtonMouseArea"
                            anchors.fill: parent
                            onClicked: mapSideBarRight.toggleFlagOfInspectedTask(false)
                        }
                    }

                    Item {
                        id: navBarUrgentButton_
                        objectName: "navBarUrgentButton_"
                        property bool isUrgent: sbrInspectorLoader_.status === Loader.Ready
                                                && (sbrInspectorLoader_.item.itemFlag & 2) !== 0
                        width: barButtonWidth
                        height: navBarIconRow_.height
                        visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                        Accessible.name: "TaskDetailsNavigationBarUrgentButton"
                        Accessible.role: Accessible.Button
                        Accessible.onPressAction: mapSideBarRight.toggleFlagOfInspectedTask(true)

                        Rectangle {
                            id: navBarUrgentButtonBackground_
                            objectName: "navBarUrgentButtonBackground_"
                            anchors.centerIn: parent
                            height: barRoundButtonSize
                            width: height
                            radius: height
                            color: navBarUrgentButton_.isUrgent
                                   ? KDTheme.uiFlagAsUrgentBackgroundColor() : "transparent"

                            Image {
                                id: navBarUrgentButton
                                objectName: "navBarUrgentButton"
                                anchors.centerIn: parent
                                width: 24 * pixelScaleFactor
                                height: 24 * pixelScaleFactor
                                source: !visible ? ""
                                        : "qrc:/Elements/png/iconmonstr-rocket-13-24"
                                          + (inspectorDarkUIStyle || navBarUrgentButton_.isUrgent ? "White" : "")
                                          + hidpi + ".png"
                            }
                        }

                        MouseArea {
                            id: navBarUrgentButtonMouseArea
                            objectName: "navBarUrgentButtonMouseArea"
                            anchors.fill: parent
                            onClicked: mapSideBarRight.toggleFlagOfInspectedTask(true)
                        }
                    }
                }

                Text {
                    id: sbrNavigationBarLabel
                    objectName: "sbrNavigationBarLabel"
                    anchors.centerIn: parent
                    color: sbrCollapsedFrameLabel.color
                    smooth: false
                    font: sideBarRegion.frameLabelFont
                    text: qsTr("Task Details")
                    renderType: Text.NativeRendering
                }

                Image {
                    id: navigationBarRightButton
                    objectName: "navigationBarRightButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * pixelScaleFactor
                    height: 22 * pixelScaleFactor
                    source: "qrc:Elements/png/RightArrow" + (inspectorDarkUIStyle ? "White" : "Gray") + hidpi + ".png"

                    Item {
                        anchors.fill: parent
                        Accessible.name: "TaskDetailsNavigationBarHeaderButton"
                        Accessible.role: Accessible.Button
                        Accessible.onPressAction: hideSideBarRight()
                    }
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: frameLineColor
                }
            }

            Rectangle {
                id: sbrContentFrame
                objectName: "sbrContentFrame"
                anchors.fill: parent
                anchors.topMargin: sbrExpandedNavigationBar.height
                anchors.bottomMargin: sbrExpandedNavigationFooter.visible ? sbrExpandedNavigationFooter.height : 0
                color: sbrExpandedNavigationBar.color

                Item {
                    id: sbrLabel
                    objectName: "sbrLabel"
                    anchors.fill: parent
                    Accessible.name: "TaskDetailsNoSelectionHideButton"
                    Accessible.role: Accessible.Button
                    Accessible.onPressAction: hideSideBarRight()

                    Text {
                        id: noSelectionLabel
                        objectName: "noSelectionLabel"
                        anchors.fill: parent
                        anchors.margins: 12 * pixelScaleFactor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.StyledText
                        text: ""
                        maximumLineCount: 4
                        wrapMode: Text.WordWrap
                        color: inspectorDarkUIStyle ? "white" : "black"
                        font: sideBarRegion.infoLabelFont
                        renderType: fontRenderType
                        smooth: true
                    }

                    MapExtInspectorInlineMouseArea {
                        id: sbrLabelMouseArea
                        objectName: "sbrLabelMouseArea"
                        anchors.fill: parent
                        pixelScaleFactor: sideBarRegion.pixelScaleFactor
                        onTriggered: hideSideBarRight()
                        // On the desktop a swipe is no gesture of its own.
                        onSwipedRight: {
                            if (isTouchPlatform())
                                hideSideBarRight()
                        }
                    }
                }

                Loader {
                    id: sbrInspectorLoader_
                    objectName: "sbrInspectorLoader_"
                    anchors.fill: parent
                    asynchronous: false

                    onStatusChanged: {
                        var names = [[Loader.Null, "Null"], [Loader.Ready, "Ready"],
                                     [Loader.Loading, "Loading"], [Loader.Error, "Error"]]
                        for (var i = 0; i < names.length; ++i) {
                            if (status === names[i][0])
                                trace("sbrInspectorLoader_ Loader." + names[i][1])
                        }
                    }
                    onLoaded: {
                        trace("MapExtContainer sbrInspector Loaded.")
                        if (sceneController())
                            QtHandler.loadInspectorUIStyle()
                    }
                }
            }

            Rectangle {
                id: sbrExpandedNavigationFooter
                objectName: "sbrExpandedNavigationFooter"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: sideBarRegion.navigationBarBottomInset + sideBarRegion.navigationBarFooterHeight
                visible: runsOnTinyScreen ? sideBarRegion.width < sideBarRegion.height : true
                color: inspectorExpandedBackgroundColor

                Rectangle {
                    id: navFooterBarDivisionLine_
                    objectName: "navFooterBarDivisionLine_"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: frameLineColor
                }

                Item {
                    id: navFooterBarIconRowContainer_
                    objectName: "navFooterBarIconRowContainer_"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: sideBarRegion.navigationBarFooterHeight

                    Row {
                        id: navFooterBarLeftIconRow_
                        objectName: "navFooterBarLeftIconRow_"
                        anchors.left: parent.left
                        anchors.leftMargin: barButtonInset
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        spacing: 4 * pixelScaleFactor

                        Item {
                            id: navBarShareButton_
                            objectName: "navBarShareButton_"
                            width: barButtonWidth
                            height: navFooterBarLeftIconRow_.height
                            visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                            Accessible.name: "TaskDetailsNavigationBarShareButton"
                            Accessible.role: Accessible.Button
                            Accessible.onPressAction: QtHandler.qmlShareCurrentTaskButtonPressed()

                            Image {
                                id: navBarShareButton
                                objectName: "navBarShareButton"
                                anchors.centerIn: parent
                                width: 20 * pixelScaleFactor
                                height: 20 * pixelScaleFactor
                                opacity: 1
                                source: "qrc:Elements/png/Share_" + sharePictureStyle()
                                        + (inspectorDarkUIStyle ? "White" : "") + "20px" + hidpi + ".png"

                                function sharePictureStyle() {
                                    if (kdPlatformOS === "windows" || kdPlatformOS === "winrt")
                                        return "win"
                                    return kdPlatformOS === "android" ? "android" : "ios"
                                }
                            }

                            MouseArea {
                                id: navBarShareButtonMouseArea
                                objectName: "navBarShareButtonMouseArea"
                                anchors.fill: parent
                                onClicked: QtHandler.qmlShareCurrentTaskButtonPressed()
                            }
                        }
                    }

                    Row {
                        id: navFooterBarCenterIconRow_
                        objectName: "navFooterBarCenterIconRow_"
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4 * pixelScaleFactor
                        visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor

                        Item {
                            id: navBarPrevTaskButton_
                            objectName: "navBarPrevTaskButton_"
                            width: barButtonWidth
                            height: navFooterBarCenterIconRow_.height
                            Accessible.name: "TaskDetailsNavigationBarPrevTaskButton"
                            Accessible.role: Accessible.Button
                            Accessible.onPressAction: mapSideBarRight.moveToPreviousTask()

                            Image {
                                id: navBarPrevTaskButton
                                objectName: "navBarPrevTaskButton"
                                anchors.centerIn: parent
                                width: 20 * pixelScaleFactor
                                height: 20 * pixelScaleFactor
                                opacity: 1
                                source: "qrc:Elements/png/UpArrow" + (inspectorDarkUIStyle ? "White" : "")
                                        + "20px" + hidpi + ".png"
                            }

                            MouseArea {
                                id: navBarPrevTaskButtonMouseArea
                                objectName: "navBarPrevTaskButtonMouseArea"
                                anchors.fill: parent
                                onClicked: mapSideBarRight.moveToPreviousTask()
                            }
                        }

                        Item {
                            id: navBarNextTaskButton_
                            objectName: "navBarNextTaskButton_"
                            width: barButtonWidth
                            height: navFooterBarCenterIconRow_.height
                            Accessible.name: "TaskDetailsNavigationBarNextTaskButton"
                            Accessible.role: Accessible.Button
                            Accessible.onPressAction: mapSideBarRight.moveToNextTask()

                            Image {
                                id: navBarNextTaskButton
                                objectName: "navBarNextTaskButton"
                                anchors.centerIn: parent
                                width: 20 * pixelScaleFactor
                                height: 20 * pixelScaleFactor
                                opacity: 1
                                source: "qrc:Elements/png/DownArrow" + (inspectorDarkUIStyle ? "White" : "")
                                        + "20px" + hidpi + ".png"
                            }

                            MouseArea {
                                id: navBarNextTaskButtonMouseArea
                                objectName: "navBarNextTaskButtonMouseArea"
                                anchors.fill: parent
                                onClicked: mapSideBarRight.moveToNextTask()
                            }
                        }
                    }

                    Row {
                        id: navFooterBarRightIconRow_
                        objectName: "navFooterBarRightIconRow_"
                        anchors.right: parent.right
                        anchors.rightMargin: barButtonInset
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        spacing: 4 * pixelScaleFactor

                        AutomateDotsButton {
                            id: navBarAutomateButton_
                            objectName: "navBarAutomateButton_"
                            width: barButtonWidth
                            pixelScaleFactor: sideBarRegion.pixelScaleFactor
                            darkUIStyle: inspectorDarkUIStyle
                            height: navFooterBarRightIconRow_.height
                            visible: sbrExpandedNavigationBar.width > 96 * pixelScaleFactor
                            Accessible.name: "TaskDetailsNavigationBarAutomateButton"
                            Accessible.role: Accessible.Button
                            Accessible.onPressAction: mapSideBarRight.openTaskAutomatePicker()
                            onClicked: mapSideBarRight.openTaskAutomatePicker()
                        }
                    }
                }

                Rectangle {
                    id: navFooterBarBottomInset_
                    objectName: "navFooterBarBottomInset_"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.top: navFooterBarIconRowContainer_.bottom
                    color: navigationBarBottomInsetBackgroundColor
                    visible: navigationBarBottomInset > 0
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: navigationBarDisplayedAsOverlay ? sbrExpandedNavigationBar.height : 0
                anchors.bottomMargin: navigationBarBottomInsetBorder ? 0 : navigationBarBottomInset
                width: 1
                color: sideBarRegion.divisionLineColor
            }
        }
    }
}
