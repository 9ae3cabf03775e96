import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The frame of every pop-over picker: a filled box with a thin border,
// optionally with rounded corners and a pointer on one edge whose tip lies
// on (pointToX, pointToY), given in the parent's coordinates. It places
// itself sideways next to that point, or centres itself over
// positioningTarget when it has no pointer, and keeps every press, click,
// hover and wheel turn over it away from what lies beneath. A picker's own
// items go into placeholder, clear of the pointer. A host gives it the keys
// when it opens it (takeKeys) and it gives them up when it hides; a side
// frame's host keeps it above the window's lower edge (yInsideTarget).
//
// Only showHandle, pointToX, width, positioningTarget and becoming visible
// lay the frame out and repaint it: a host sets direction and pointToY
// before one of those.
Canvas {
    id: popOver4Picker

    // A picker sets its scale by assigning this one; one it declared anew
    // would hide it from the frame, whose lengths would stop following.
    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int fontRenderType: Text.NativeRendering

    property bool showHandle: ["osx", "ios", "windows", "winrt"].indexOf(kdPlatformOS) >= 0
    property int direction: 0
    property int pointToX: 0
    property int pointToY: 0
    property bool manualPositioning: false
    property var positioningTarget: undefined

    property int strokeWidth: kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 1 * pixelScaleFactor
                              : kdPlatformOS === "android" ? 0 : 1
    property color strokeColor: kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? "#444444"
                                : kdPlatformOS === "osx" ? "#e2c0c0c0"
                                : kdPlatformOS === "ios" || kdPlatformOS === "android" ? "transparent" : "#e2dddddd"
    property color fillColor: kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? "#ffffff" : "#f2ffffff"
    property int radius: kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 10 * pixelScaleFactor : 0
    property int _pointerSegmentSize: kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 10 * pixelScaleFactor
                                      : kdPlatformOS === "windows" || kdPlatformOS === "winrt" ? 0
                                      : 7 * pixelScaleFactor

    property bool showNavigationBar: false
    property int navigationBarHeight_: (kdPlatformOS === "ios" ? 44 : kdPlatformOS === "android" ? 48 : 32)
                                       * pixelScaleFactor
    property string navigationBarTitle: ""
    property font navigationBarTitleFont_: kdPlatformOS === "ios" ? KDTheme.lightFont(17 * pixelScaleFactor)
                                           : kdPlatformOS === "android" ? KDTheme.regularFont(17 * pixelScaleFactor)
                                           : KDTheme.lightFont(14 * pixelScaleFactor)
    property color navigationBarColor_: kdPlatformOS === "android" ? "#757575" : "black"
    // Kept for the pickers that set it: the Done text shows with the bar.
    property bool showDoneButton: false
    property string doneButtonLabel_: qsTr("Done")
    property color doneButtonColor_: "#427bfb"
    property color divisionLineColor: "transparent"

    // Read by pickers and hosts: the title a picker shows above its items,
    // and whether it shows it; the frame itself draws neither.
    property string title: ""
    property bool displayTitle: false
    // The room older pickers leave in their height: the pointer's depth,
    // no margin of the frame's own around the content, and the bar's
    // height while the bar lies over the content.
    property int handleSize: _pointerSegmentSize
    property int frameMargin: 0
    property int titleHeight: showNavigationBar ? navigationBarHeight_ : 0

    default property alias content: placeholder.data

    signal doneButtonClicked()

    // The keys while the frame shows; a picker with a search field takes
    // them there.
    function takeKeys() {
        forceActiveFocus()
    }

    // A hidden item keeps the keys it holds: the frame gives them up, to
    // the focus scope around it, once it hides.
    function releaseKeys() {
        for (var item = Window.activeFocusItem; item; item = item.parent) {
            if (item === popOver4Picker) {
                Window.activeFocusItem.focus = false
                return
            }
        }
    }

    // Where a frame wanted at wantedY in its parent stands so that it ends
    // 4 × scale above positioningTarget's lower edge at most, and never
    // starts above the target; a side pointer still points at pointToY.
    // A host binds y through it.
    function yInsideTarget(wantedY) {
        if (!positioningTarget || !parent)
            return wantedY
        var top = positioningTarget.mapToItem(parent, 0, 0).y
        var lowest = top + positioningTarget.height - height - 4 * pixelScaleFactor
        return Math.max(top, Math.min(wantedY, lowest))
    }

    onShowHandleChanged: {
        DocumentTrace.write("onShowHandleChanged")
        updateLayout(true)
    }
    onPointToXChanged: {
        DocumentTrace.write("onPointToXChanged")
        updateLayout(true)
    }
    onWidthChanged: {
        DocumentTrace.write("onWidthChanged")
        updateLayout(true)
    }
    onPositioningTargetChanged: {
        DocumentTrace.write("onPositioningTargetChanged")
        updateLayout(true)
    }
    onVisibleChanged: {
        DocumentTrace.write("onVisibleChanged")
        if (visible) {
            updateLayout(true)
            requestPaint()
        } else {
            releaseKeys()
        }
    }

    function updateLayout(forceLayout) {
        if (!visible && !forceLayout)
            return
        DocumentTrace.write("POPOVER UPDATELAYOUT " + pointToX)
        if (!manualPositioning) {
            if (!showHandle && positioningTarget) {
                x = Math.round((positioningTarget.width - width) / 2)
                y = Math.round((positioningTarget.height - height) / 2)
            } else if (direction === 0 || direction === 1) {
                var nx = Math.round(pointToX - width / 2)
                var rootWidth = typeof QtHandler !== "undefined" && QtHandler ? QtHandler.rootObjectWidth() : 0
                if (nx + width > rootWidth - 4 * pixelScaleFactor)
                    nx = rootWidth - width - 4 * pixelScaleFactor
                if (nx < 0)
                    nx = 4 * pixelScaleFactor
                x = nx
            } else if (direction === 2) {
                x = pointToX - width
            } else if (direction === 3) {
                x = pointToX
            }
        }
        requestPaint()
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        if (showHandle)
            outlineWithPointer(ctx)
        else
            outlineBox(ctx)
        ctx.closePath()
        ctx.fill()
        // A zero width would leave the context's last one in force.
        if (strokeWidth > 0)
            ctx.stroke()
    }

    function outlineBox(ctx) {
        var w = width, h = height, r = radius
        if (r === 0) {
            ctx.rect(0, 0, w, h)
            return
        }
        ctx.moveTo(r, 0)
        ctx.lineTo(w - r, 0)
        ctx.arcTo(w, 0, w, r, r)
        ctx.lineTo(w, h - r)
        ctx.arcTo(w, h, w - r, h, r)
        ctx.lineTo(r, h)
        ctx.arcTo(0, h, 0, h - r, r)
        ctx.lineTo(0, r)
        ctx.arcTo(0, 0, r, 0, r)
    }

    // The pointer's base is centred on the anchor, in the frame's own
    // coordinates; nothing keeps it clear of a rounded corner.
    function outlineWithPointer(ctx) {
        var w = width, h = height, r = radius
        var ph = _pointerSegmentSize
        var pointerWidth = 2 * _pointerSegmentSize
        var half = Math.round(pointerWidth / 2)
        var midX = pointToX - x
        var midY = pointToY - y
        var points
        if (r === 0) {
            if (direction === 0)
                points = [[midX, 0], [midX + half, ph], [w, ph], [w, h], [0, h], [0, ph], [midX - half, ph]]
            else if (direction === 1)
                points = [[0, 0], [w, 0], [w, h - ph], [midX + half, h - ph], [midX, h], [midX - half, h - ph],
                          [0, h - ph]]
            else if (direction === 2)
                points = [[0, 0], [w - ph, 0], [w - ph, midY - half], [w, midY], [w - ph, midY + half],
                          [w - ph, h], [0, h]]
            else if (direction === 3)
                points = [[ph, 0], [w, 0], [w, h], [ph, h], [ph, midY + half], [0, midY], [ph, midY - half]]
            else
                return
            ctx.moveTo(points[0][0], points[0][1])
            for (var i = 1; i < points.length; ++i)
                ctx.lineTo(points[i][0], points[i][1])
            return
        }
        if (direction === 0) {
            ctx.moveTo(midX, 0)
            ctx.lineTo(midX + half, ph)
            ctx.lineTo(w - r, ph)
            ctx.arcTo(w, ph, w, ph + r, r)
            ctx.lineTo(w, h - r)
            ctx.arcTo(w, h, w - r, h, r)
            ctx.lineTo(r, h)
            ctx.arcTo(0, h, 0, h - r, r)
            ctx.lineTo(0, ph + r)
            ctx.arcTo(0, ph, r, ph, r)
            ctx.lineTo(midX - half, ph)
        } else if (direction === 1) {
            ctx.moveTo(midX, 0)
            ctx.lineTo(w - r, 0)
            ctx.arcTo(w, 0, w, r, r)
            ctx.lineTo(w, h - ph - r)
            ctx.arcTo(w, h - ph, w - r, h - ph, r)
            ctx.lineTo(midX + half, h - ph)
            ctx.lineTo(midX, h)
            ctx.lineTo(midX - half, h - ph)
            ctx.lineTo(r, h - ph)
            ctx.arcTo(0, h - ph, 0, h - ph - r, r)
            ctx.lineTo(0, r)
            ctx.arcTo(0, 0, r, 0, r)
        } else if (direction === 2) {
            ctx.moveTo(Math.floor(w / 2), 0)
            ctx.lineTo(w - ph - r, 0)
            ctx.arcTo(w - ph, 0, w - ph, r, r)
            ctx.lineTo(w - ph, midY - half)
            ctx.lineTo(w, midY)
            ctx.lineTo(w - ph, midY + half)
            ctx.lineTo(w - ph, h - r)
            ctx.arcTo(w - ph, h, w - ph - r, h, r)
            ctx.lineTo(r, h)
            ctx.arcTo(0, h, 0, h - r, r)
            ctx.lineTo(0, r)
            ctx.arcTo(0, 0, r, 0, r)
        } else if (direction === 3) {
            ctx.moveTo(ph + r, 0)
            ctx.lineTo(w - r, 0)
            ctx.arcTo(w, 0, w, r, r)
            ctx.lineTo(w, h - r)
            ctx.arcTo(w, h, w - r, h, r)
            ctx.lineTo(ph + r, h)
            ctx.arcTo(ph, h, ph, h - r, r)
            ctx.lineTo(ph, midY + half)
            ctx.lineTo(0, midY)
            ctx.lineTo(ph, midY - half)
            ctx.lineTo(ph, r)
            ctx.arcTo(ph, 0, ph + r, 0, r)
        }
    }

    // Under the content: whatever the content does not take ends here, so
    // the views beneath neither scroll nor react to a click inside.
    MouseArea {
        id: popOverMouseArea_
        objectName: "popOverMouseArea_"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent
        anchors.topMargin: showHandle ? (direction === 0 ? _pointerSegmentSize : 0)
                                      : (direction === 0 || direction === 1 ? _pointerSegmentSize / 2 : 0)
        anchors.bottomMargin: showHandle ? (direction === 1 ? _pointerSegmentSize : 0)
                                         : (direction === 0 || direction === 1 ? _pointerSegmentSize / 2 : 0)
        anchors.leftMargin: !showHandle ? 0 : direction === 2 ? _pointerSegmentSize
                                            : direction === 3 ? 2 * _pointerSegmentSize : 0
        anchors.rightMargin: !showHandle ? 0 : direction === 2 ? 2 * _pointerSegmentSize
                                             : direction === 3 ? _pointerSegmentSize : 0
    }

    // Over the content, which leaves room for it where it needs to.
    Item {
        id: navigationBar_
        objectName: "navigationBar_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: navigationBarHeight_
        visible: showNavigationBar

        Text {
            id: navigationBarTitle_
            objectName: "navigationBarTitle_"
            anchors.centerIn: parent
            font: navigationBarTitleFont_
            color: navigationBarColor_
            text: navigationBarTitle
            textFormat: Text.PlainText
        }

        Text {
            id: navigationBarDoneButton_
            objectName: "navigationBarDoneButton_"
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            font: navigationBarTitleFont_
            color: doneButtonColor_
            text: doneButtonLabel_
            textFormat: Text.PlainText
        }

        MouseArea {
            id: navigationBarDoneArea_
            objectName: "navigationBarDoneArea_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: navigationBarDoneButton_.width + navigationBarDoneButton_.anchors.rightMargin
            onClicked: popOver4Picker.doneButtonClicked()
        }

        Rectangle {
            id: navigationBarDivisionLine_
            objectName: "navigationBarDivisionLine_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1 * pixelScaleFactor
            color: divisionLineColor
        }
    }
}
