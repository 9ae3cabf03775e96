.pragma library

// What a calendar entry dragged out of a list carries: its title as the
// link name and its identifier as the entry's notes, which task views take
// as a calendar entry.

function composeDragMimeData(name, uid) {
    return { "application/x-kandrovell-url-name-list": name, "vantorelle/aicalendar_entry_notes": uid }
}

// The keys in the order a receiving view tests them.
function composeDragKeys() {
    return ["vantorelle/aicalendar_entry_notes", "application/x-kandrovell-url-name-list"]
}
