import QtQuick 2.10

// A section menu or panel of the File backstage. In the narrow layout it
// slides in from the right when shown and out when left or hidden, and asks
// its host to leave it (hideBackstage) only at the end of a slide-out; in
// the wide layout it stands in place and its back button is a spacer whose
// press action leaves at once. Nothing behind it gets a pointer event.
Item {
    id: slidingMenu

    property real pixelScaleFactor: 1.0
    property bool wideLayoutMode: true
    // How far it slides: its column's width. Named apart from the menus'
    // navLayoutWidth, which a panel inside reads from its creator's scope.
    property int slideDistance: Math.floor(188 * pixelScaleFactor)

    signal hideBackstage()

    // What the back button does.
    function leave() {
        if (wideLayoutMode)
            hideBackstage()
        else
            state = "collapsed"
    }

    onVisibleChanged: {
        if (wideLayoutMode)
            anchors.leftMargin = 0
        else
            state = visible ? "expanded" : "collapsed"
    }

    // Made hidden in the narrow layout, the first showing slides in too.
    Component.onCompleted: {
        if (!wideLayoutMode && !visible)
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
