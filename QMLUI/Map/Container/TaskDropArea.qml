import QtQuick 2.10
import com.kandrovell.DropFormats 1.0
import "../DropSelection.js" as DropSelection

// The one drop target of the task area: it marks the node a drag would land
// on, scrolls the view given near its edges and hands each drop to the
// scene controller by its formats.
DropArea {
    id: mapDropArea
    objectName: "mapDropArea"

    property real pixelScaleFactor: 1
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    // A filter bar beside the view moves the marker left by its width.
    property int sideFilterBarWidth: 0
    property Item flickable: null
    property int viewHeight: 0
    property int currentMapStyle: 0
    property bool pinchPreviewShown: false

    visible: isValidDropTarget && acceptDrop

    readonly property string outlookFormatPrefix:
        "application/x-qt-windows-mime;value="
    readonly property var outlookFormatNames: [
        "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
        "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents",
        "Object Descriptor"]

    function traceDrag(what, event) {
        if (tracing())
            trace("QML::MapExtContainer::mapDropArea V4 " + what + " " + event.x
              + "," + event.y + " " + DropFormats.formats(event))
    }

    onEntered: {
        traceDrag("onEntered", drag)
        trace("  area at " + x + "," + y + " size " + width + "x" + height)
        if (!acceptDrop) {
            drag.accepted = false
            return
        }
        drag.accept(Qt.MoveAction)
        QtHandler.removeDropTargetMarker()
        QtHandler.initDropTargetMarker(drag.x, drag.y, drag.source)
    }

    onPositionChanged: {
        traceDrag("onPositionChanged", drag)
        if (!acceptDrop) {
            drag.accepted = false
            return
        }
        drag.accept(Qt.MoveAction)
        var markerX = drag.x - sideFilterBarWidth
        QtHandler.updateDropTargetMarker(markerX, drag.y, drag.source)
        autoScroll(drag.y)
    }

    onExited: {
        trace("QML::MapExtContainer::mapDropArea V4 onExited")
        QtHandler.removeDropTargetMarker()
    }

    // A step of the margin less the pointer's
    // distance from the edge; no further than
    // either end of the content.
    function autoScroll(dragY) {
        var margin = 32 * pixelScaleFactor
        var top = flickable.contentY
        var height = viewHeight
        trace("  scroll margin " + margin + " top " + top + " height " + height)
        trace("  lower zone from " + (top + height - margin))
        if (top <= dragY && dragY < top + margin) {
            trace("QML::MapExtContainer onPositionChanged SCROLL UP")
            var depth = Math.max(0, dragY - top)
            flickable.contentY = Math.max(0, flickable.contentY
                                                 - (margin - depth))
        } else if (top + height - margin < dragY && dragY <= top + height) {
            trace("QML::MapExtContainer onPositionChanged SCROLL DOWN")
            var end = flickable.originY + flickable.contentHeight
                    + flickable.bottomMargin - flickable.height
            var current = flickable.contentY
            var next = Math.min(current + dragY - (top + height - margin), end)
            if (next > current)
                flickable.contentY = next
        }
    }

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }
    function tracing() { return shared.tracing() }

    function textOf(drop, format) {
        return drop.getDataAsString(format)
    }

    function outlookFormats() {
        return outlookFormatNames.map(function(name) { return outlookFormatPrefix + "\"" + name + "\"" })
    }

    // Every format a row of the dispatch asks about.
    readonly property var ruleFormats: [
        "vantorelle/aiitems_id", "vantorelle/aicontexts_uid", "vantorelle/aiprojects_uid",
        "vantorelle/aicalendar_entry_notes", "kd-uidcount", "application/x-kandrovell-url-name-list",
        "text/uri-list", "application/x-kandrovell-promised-file-urls", "UniformResourceLocatorW"
    ].concat(outlookFormats())

    function selectionUIDs(drop) {
        trace("kd-uidcount " + textOf(drop, "kd-uidcount"))
        var uids = DropSelection.selectionUIDs(drop)
        if (tracing())
            uids.forEach(function(uid) { trace("DROPPED: " + uid) })
        return uids
    }

    // The first row whose formats the drop
    // carries takes it; false when none does.
    // The drop's formats are read once.
    function dispatchByFormat(drop) {
        var has = DropSelection.carried(drop, ruleFormats)
        var x = drop.x
        var y = drop.y
        var names = "application/x-kandrovell-url-name-list"
        if (has("vantorelle/aiitems_id")) {
            QtHandler.dropItemOnMap(x, y, drop.source, textOf(drop, "vantorelle/aiitems_id"),
                                    textOf(drop, "vantorelle/drag/source/aiprojects_uid"))
        } else if (has("vantorelle/aicontexts_uid")) {
            QtHandler.dropContextOnMap(x, y, textOf(drop, "vantorelle/aicontexts_uid"))
        } else if (has("vantorelle/aiprojects_uid")) {
            QtHandler.dropProjectOnMap(x, y, textOf(drop, "vantorelle/aiprojects_uid"))
        } else if (has("vantorelle/aicalendar_entry_notes")) {
            QtHandler.dropKDCALOnMap(x, y, textOf(drop, "vantorelle/aicalendar_entry_notes"),
                                     textOf(drop, names))
        } else if (outlookFormats().every(has)) {
            trace("OUTLOOK MAIL DROP")
            QtHandler.dropOutlookMailOnMap(x, y)
        } else if (has("kd-uidcount")) {
            var uids = selectionUIDs(drop)
            QtHandler.dropMultiSelectionUIDsOnMap(x, y, textOf(drop, "kd-uidcount"), uids)
        } else if (has(names)) {
            trace("text/uri-list " + textOf(drop, "text/uri-list"))
            trace("text/plain " + textOf(drop, "text/plain"))
            QtHandler.dropURLOnMap(x, y, textOf(drop, "text/uri-list"), textOf(drop, names),
                                   "", "", textOf(drop, "text/plain"))
        } else if (has("text/uri-list")) {
            var title = "application/x-kandrovell-public-url-name"
            trace("text/uri-list " + textOf(drop, "text/uri-list"))
            trace("text/plain " + textOf(drop, "text/plain"))
            trace(title + " " + textOf(drop, title))
            QtHandler.dropURLOnMap(x, y, textOf(drop, "text/uri-list"), textOf(drop, names),
                                   "", "", textOf(drop, title))
        } else if (has("application/x-kandrovell-promised-file-urls")) {
            QtHandler.dropPromisedFileOnMap(x, y,
                textOf(drop, "application/x-kandrovell-promised-file-url-count"),
                textOf(drop, "application/x-kandrovell-promised-file-content-type"),
                textOf(drop, "application/x-kandrovell-promised-file-urls"))
        } else if (has("UniformResourceLocatorW")) {
            trace("UniformResourceLocatorW " + textOf(drop, "UniformResourceLocatorW")
                  + " " + drop.html + " " + drop.text + " " + drop.urls + " " + DropFormats.keys(drop)
                  + " " + drop.getDataAsArrayBuffer("UniformResourceLocatorW")
                  + " Preferred DropEffect " + textOf(drop, "Preferred DropEffect"))
            drop.accepted = false
            return true
        } else {
            return false
        }
        drop.accept()
        return true
    }

    // Cards, lanes and task nodes dragged inside
    // the scene; true when one was taken. The drop
    // is accepted when the controller was handed
    // it, so the dragged item hears it was taken.
    function dispatchBySource(drop) {
        var source = drop.source
        if (!source)
            return false
        var handed = true
        if (source.mySourceType === "K") {
            trace("PROCESS KANBAN DROP OF " + source.myName)
            QtHandler.dropItemOnKanban(source._globalDragPosition.x,
                                       source._globalDragPosition.y, source,
                                       source.myUID, source.myProjectUID)
        } else if (source.mySourceType === "L") {
            trace("PROCESS KANBAN SWIMLANE DROP OF " + source.myName)
            QtHandler.dropSwimLaneOnKanban(source._globalDragPosition.x,
                                           source._globalDragPosition.y, source,
                                           source.myUID)
        } else if (DropSelection.carriesKey(drop, "vantorelle/aiitems_id")) {
            trace("MapExtContainer MOVE TASK TO PROJECT: " + source.myName + " ("
                  + source.myUID + ")")
            handed = false
            if (currentMapStyle === 2) {
                QtHandler.dropItemOnMap(drop.x, drop.y, source, source.myUID,
                                        source.myProjectUID)
                handed = true
            }
            if ((currentMapStyle === 0 || currentMapStyle === 1) && shared.isTouchPlatform()) {
                QtHandler.dropNodeAt(source.myItemView, source.mpx, source.mpy, false)
                handed = true
            }
        } else {
            return false
        }
        if (handed)
            drop.accept(Qt.MoveAction)
        else
            drop.accepted = false
        source.visible = false
        return true
    }

    onDropped: {
        if (tracing())
            trace("QML::MapExtContainer::mapDropArea V4 onDropped " + DropFormats.formats(drop))
        QtHandler.removeDropTargetMarker()
        if (!acceptDrop) {
            drop.accepted = false
            return
        }
        if (dispatchByFormat(drop)) {
            trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
            return
        }
        if (dispatchBySource(drop))
            return
        trace("DROP IS NOT RECOGNIZED")
        trace(textOf(drop, "application/x-kandrovell-promised-file-url-list"))
        trace(textOf(drop, "application/x-kandrovell-promised-file-content-type"))
        drop.accepted = false
        trace("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
    }

    // Shown only in the controller's debug mode;
    // yellow while the pinch preview scales.
    Rectangle {
        objectName: "mapDropAreaDebugOverlay_"
        anchors.fill: parent
        visible: !!QtHandler && QtHandler.featureCheckDebugMode()
        color: pinchPreviewShown ? "#40ffff00" : "#4000ffff"
    }
}

