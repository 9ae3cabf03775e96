import QtQuick 2.10

// A section menu or panel of the File backstage. In the narrow layout it
// slides in from the right when shown and out when left or hidden, and asks
// its host to leave it (hideBackstage) only at the end of a slide-out; in
// the wide layout it stands in place, wideSideMargin from both sides, and
// its back button is a spacer whose press action leaves at once. Nothing
// behind it gets a pointer event. A host that lays it out itself turns
// autoLayoutEnabled off: then showing and hiding change nothing.
Item {
    id: slidingMenu

    property real pixelScaleFactor: 1.0
    property bool wideLayoutMode: true
    property bool autoLayoutEnabled: true
    // How far it slides: its column's width. Named apart from the menus'
    // navLayoutWidth, which a panel inside reads from its creator's scope.
    property int slideDistance: Math.floor(188 * pixelScaleFactor)
    property int wideSideMargin: 0
    // A menu made hidden in the narrow layout slides in at its first
    // showing too; a panel that turns this off jumps in the first time.
    property bool slidesInFirstTime: true
    property bool layoutReady: false

    signal hideBackstage()
    // Sent first at every change of visible, before the layout follows.
    signal aboutToLayOut()

    // What the back button does. A menu shown in the wide layout and left
    // after the window turned narrow has no slide to end, so it asks at once.
    function leave() {
        if (wideLayoutMode || state !== "expanded") {
            if (!wideLayoutMode)
                state = "collapsed"
            hideBackstage()
        } else {
            state = "collapsed"
        }
    }

    onVisibleChanged: {
        // What it is made with is laid out when it is complete.
        if (!layoutReady)
            return
        aboutToLayOut()
        if (!autoLayoutEnabled)
            return
        if (wideLayoutMode) {
            anchors.leftMargin = wideSideMargin
            anchors.rightMargin = wideSideMargin
            return
        }
        anchors.rightMargin = 0
        var wanted = visible ? "expanded" : "collapsed"
        // The slide starts from where the state left it, so only a state
        // that stays (after a wide spell) has its margin put back by hand.
        if (state === wanted)
            anchors.leftMargin = visible ? 0 : slideDistance
        else
            state = wanted
    }

    Component.onCompleted: {
        layoutReady = true
        if (slidesInFirstTime && autoLayoutEnabled && !wideLayoutMode && !visible)
            state = "collapsed"
    }

    states: [
        State {
            name: "expanded"
            PropertyChanges { target: slidingMenu; anchors.leftMargin: 0 }
        },
        State {
            name: "collapsed"
            PropertyChanges { target: slidingMenu; anchors.leftMargin: slidingMenu.slideDistance }
        }
    ]

    transitions: [
        Transition {
            from: "collapsed"
            to: "expanded"
            enabled: !slidingMenu.wideLayoutMode
            SequentialAnimation {
                PropertyAction { target: slidingMenu; property: "visible"; value: true }
                NumberAnimation {
                    target: slidingMenu
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"
            enabled: !slidingMenu.wideLayoutMode
            SequentialAnimation {
                NumberAnimation {
                    target: slidingMenu
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
                ScriptAction { script: slidingMenu.hideBackstage() }
            }
        }
    ]

    MouseArea {
        objectName: "ribbonBackstageMenuEventSink_"
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: false
        preventStealing: true
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }
}
