import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.DropFormats 1.0

// A small button of the My Day task panel's tabs: an arrow drawn on a
// canvas, a click, and links dropped from other programs reported as one
// `dropped`. What a click or a drop means is its host's. Tasks, projects
// and contexts dragged inside the program are neither taken nor reported.
Rectangle {
    id: component

    property bool inHoverBackground: false
    property color inHoverBackgroundColor: "transparent"
    property color normalBackgroundColor: "transparent"
    property bool circle: false
    // 0 right, 1 down; any other draws no arrow.
    property int pointerDirection: 0
    property bool fillPointer: true
    // Any value but 0 is hovered; unbound, the button looks hovered.
    property real inHover: 1
    property bool inHoverBorder: true
    // The border colour: the panel's text colour.
    property color textColor: "white"

    readonly property bool hovered: inHover !== 0
    readonly property bool touchPlatform: kdPlatformOS === "ios" || kdPlatformOS === "android"
                                          || kdPlatformOS === "winrt"

    signal clicked()
    signal dropped(var x, var y, var uri, var urlname, var comment)

    width: 32
    height: 32
    color: hovered && inHoverBackground ? inHoverBackgroundColor : normalBackgroundColor
    opacity: hovered ? 0.9 : 0.72
    radius: circle ? height : 2
    border.width: inHoverBorder && (touchPlatform || hovered) ? 1 : 0
    border.color: textColor

    onInHoverChanged: arrowCanvas.requestPaint()
    Component.onCompleted: arrowCanvas.requestPaint()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Drags of the program's own tasks, projects and contexts carry one of
    // these keys.
    function isOwnItem(drop, keys) {
        trace("DROP KEYS: " + keys)
        var carried = DropFormats.carriedKeys(drop, ["vantorelle/aiitems_id", "aiprojects_uid", "aicontexts_uid"])
        var isTask = carried["vantorelle/aiitems_id"] === true
        var isProject = carried["aiprojects_uid"] === true
        var isContext = carried["aicontexts_uid"] === true
        trace("isTask " + isTask)
        trace("isProject " + isProject)
        trace("isContext " + isContext)
        return isTask || isProject || isContext
    }

    function takeDrop(drop) {
        trace("KDMyDayTaskPanelButton onDropped")
        if (drop.source !== undefined && drop.source !== null) {
            trace("GOT DRAG FROM: " + drop.source.objectName)
            var dragged = drop.source.Drag
            trace("DRAG SOURCE KEYS: " + (dragged ? dragged.keys : ""))
        }
        var keys = DropFormats.keys(drop)
        if (keys.length > 0 && isOwnItem(drop, keys)) {
            drop.accepted = false
            return
        }
        trace("EXTERNAL DROP")
        if (DropFormats.carried(drop, ["text/uri-list"])["text/uri-list"] !== true) {
            drop.accepted = false
            return
        }
        var uri = drop.getDataAsString("text/uri-list")
        var urlname = drop.getDataAsString("application/x-kandrovell-url-name-list")
        var comment = drop.getDataAsString("application/x-kandrovell-public-url-name")
        trace("text/uri-list")
        trace(uri)
        trace(drop.getDataAsString("text/plain"))
        trace(comment)
        component.dropped(drop.x, drop.y, uri, urlname, comment)
        drop.accept()
    }

    Canvas {
        id: arrowCanvas
        objectName: "arrowCanvas"

        property color backgroundColor: component.hovered ? "white" : "#12ffffff"
        property int borderWidth: 1
        property color borderColor: backgroundColor

        anchors.fill: parent
        opacity: 1

        onPaint: {
            var w = width
            var h = height
            var cx = Math.floor(w / 2)
            var cy = Math.floor(h / 2)
            var qx = Math.floor(w / 4)
            var qy = Math.floor(h / 4)
            var hx = Math.floor(qx / 2)
            var hy = Math.floor(qy / 2)
            var ctx = getContext("2d")
            ctx.fillStyle = backgroundColor
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColor
            ctx.clearRect(0, 0, w, h)
            // A fresh path each time, so an unknown direction strokes nothing.
            ctx.beginPath()
            if (component.pointerDirection === 0) {
                ctx.moveTo(qx, cy - hy)
                ctx.lineTo(cx, cy - hy)
                ctx.lineTo(cx, cy - qy)
                ctx.lineTo(cx + qx, cy)
                ctx.lineTo(cx, cy + qy)
                ctx.lineTo(cx, cy + hy)
                ctx.lineTo(qx, cy + hy)
                if (component.fillPointer)
                    ctx.closePath()
            } else if (component.pointerDirection === 1) {
                ctx.moveTo(cx + hx, qy)
                ctx.lineTo(cx + hx, cy)
                ctx.lineTo(cx + qx, cy)
                ctx.lineTo(cx, cy + qy)
                ctx.lineTo(cx - qx, cy)
                ctx.lineTo(cx - hx, cy)
                ctx.lineTo(cx - hx, qy)
                if (component.fillPointer)
                    ctx.closePath()
            }
            if (component.fillPointer)
                ctx.fill()
            ctx.stroke()
        }
    }

    MouseArea {
        objectName: "buttonMouseArea"
        anchors.fill: parent
        onClicked: component.clicked()
    }

    // Every drag may enter; the drop decides. Writing inHover here leaves
    // the hover the host bound.
    DropArea {
        objectName: "buttonDropArea"
        anchors.fill: parent
        onEntered: component.inHover = true
        onExited: component.inHover = false
        onDropped: {
            component.takeDrop(drop)
            component.inHover = false
        }
    }
}
