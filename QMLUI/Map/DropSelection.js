.pragma library
.import com.kandrovell.DropFormats 1.0 as Drop

// What a drop carries, read once per drop. A drop hands its format and key
// lists over as live lists that read the whole list anew at every index,
// and a dragged selection carries one format per task: no drop area walks
// them itself.

// Whether the drop carries a format (a key) of `wanted`, as a function of
// the format: the drop's list is read once, whatever it carries.
function carried(drop, wanted) {
    return among(Drop.DropFormats.carried(drop, wanted))
}

function carriedKeys(drop, wanted) {
    return among(Drop.DropFormats.carriedKeys(drop, wanted))
}

function carriesKey(drop, key) {
    return carriedKeys(drop, [key])(key)
}

function among(found) {
    return function(entry) { return found[entry] === true }
}

// What a drop carries of `wanted` and its texts, as a desktop drag of the
// same item carries them: a drag inside the window (a touch drag's
// marker) delivers only its keys, so its source's drag data stands in.
// `has(format)` and `text(format)`, the empty text for a format not carried.
function asDragged(drop, wanted) {
    var dragged = Drop.DropFormats.sourceData(drop)
    if (!dragged)
        return { has: carried(drop, wanted), text: function(format) { return drop.getDataAsString(format) } }
    return {
        has: function(format) { return dragged[format] !== undefined },
        text: function(format) { return dragged[format] !== undefined ? dragged[format] : "" }
    }
}

// The seven formats of a mail dragged from Outlook.
var outlookFormats = [
    "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
    "FileGroupDescriptorW", "FileContents", "Object Descriptor"
].map(function(name) { return "application/x-qt-windows-mime;value=\"" + name + "\"" })

function hasOutlookMail(has) {
    return outlookFormats.every(has)
}

// The tasks of a dragged selection: the drop names their number under
// "kd-uidcount" and carries each uid under "kd-uid-" and its index. The
// uids of the indexes below the count, in index order, found among the
// formats the drop carries rather than counted up to a number another
// program chose; a count that is no number gives the empty list. A drag
// inside the window is read from its source's drag data.
function selectionUIDs(drop) {
    return Drop.DropFormats.selectionUIDs(drop)
}
