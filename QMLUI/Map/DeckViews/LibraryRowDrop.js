.pragma library
.import com.kandrovell.DropFormats 1.0 as Drop
.import com.kandrovell.DocumentTrace 1.0 as Trace
.import "../DropSelection.js" as DropSelection

// What a drop onto a library row becomes: the row names the entry it files
// the drop under and the model type, the first rule whose formats the drop
// carries makes its one controller call.

var keys = [
    "vantorelle/aiitems_id",
    "vantorelle/aicalendar_entry_notes",
    "application/x-qt-windows-mime;value=\"RenPrivateSourceFolder\"",
    "kd-uidcount",
    "application/x-kandrovell-url-name-list",
    "text/uri-list",
    "application/x-kandrovell-promised-file-urls",
    "application/x-kandrovell-promised-file-content-type",
    "application/x-kandrovell-promised-file-url-list"
]

// Every format a rule asks about.
var ruleFormats = keys.concat(DropSelection.outlookFormats)

var names = "application/x-kandrovell-url-name-list"

// A handler's line with the drag's formats, built only while traced: a
// large selection carries one format per task.
function traceFormats(view, handler, event) {
    if (Trace.DocumentTrace.isOn())
        Trace.DocumentTrace.write(view + " mapDropArea " + handler + " " + Drop.DropFormats.formats(event))
}

// Whether the drop's keys name a task drag.
function isTask(drop) {
    return DropSelection.carriesKey(drop, "vantorelle/aiitems_id")
}

// A dragged selection's tasks go to the row's entry, as one move.
function dropSelection(QtHandler, drop, dragged, projectUID, modelType, trace) {
    var count = dragged.text("kd-uidcount")
    trace("kd-uidcount " + count)
    var uids = DropSelection.selectionUIDs(drop)
    if (Trace.DocumentTrace.isOn())
        uids.forEach(function(uid) { trace("DROPPED: " + uid) })
    QtHandler.dropMultiSelectionUIDsOnMap(drop.x, drop.y, count, uids, projectUID, modelType)
}

// Calls the scene controller for the first rule the drop meets and accepts
// the drop; a drop no rule knows is traced and refused. True when a rule
// took it. A library script sees no context: the row hands the controller
// in under its context name. A drag inside the window (a touch drag) is
// read as its desktop drag would be.
function dispatch(QtHandler, drop, projectUID, modelType, trace) {
    var dragged = DropSelection.asDragged(drop, ruleFormats)
    var has = dragged.has
    var x = drop.x
    var y = drop.y
    var data = dragged.text
    if (has("vantorelle/aiitems_id")) {
        QtHandler.dropItemOnMap(-1, -1, null, data("vantorelle/aiitems_id"), projectUID, modelType)
    } else if (has("vantorelle/aicalendar_entry_notes")) {
        QtHandler.dropKDCALOnMap(x, y, data("vantorelle/aicalendar_entry_notes"), data(names), projectUID, modelType)
    } else if (DropSelection.hasOutlookMail(has)) {
        trace("OUTLOOK MAIL DROP")
        QtHandler.dropOutlookMailOnMap(x, y, projectUID, modelType)
    } else if (has("kd-uidcount")) {
        dropSelection(QtHandler, drop, dragged, projectUID, modelType, trace)
    } else if (has(names)) {
        trace(names + " " + data("text/uri-list") + " " + data("text/plain"))
        QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data(names), projectUID, modelType, data("text/plain"))
    } else if (has("text/uri-list")) {
        var publicName = "application/x-kandrovell-public-url-name"
        trace("text/uri-list " + data("text/uri-list") + " " + data("text/plain") + " " + data(publicName))
        QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data(names), projectUID, modelType, data(publicName))
    } else if (has("application/x-kandrovell-promised-file-urls")) {
        trace("application/x-kandrovell-promised-file-urls")
        QtHandler.dropPromisedFileOnMap(x, y, data("application/x-kandrovell-promised-file-url-count"),
                                      data("application/x-kandrovell-promised-file-content-type"),
                                      data("application/x-kandrovell-promised-file-urls"), projectUID, modelType)
    } else {
        trace("DROP IS NOT RECOGNIZED")
        trace(data("application/x-kandrovell-promised-file-url-list"))
        trace(data("application/x-kandrovell-promised-file-content-type"))
        drop.accepted = false
        return false
    }
    drop.accept()
    return true
}
