import QtQuick 2.10

// A library tree as the deck's list reads it: rows with every role of the
// library model, filled from short entries. The tree writes the deck asks
// for are recorded instead of done: the moves as "target>uid", every write
// in `writes` ("move", "transfer", "order" and "reload" with their
// arguments). As the real model does, a move, a transfer and a reload
// build the rows again in their stored order.
ListModel {
    id: libraryRows

    // The model kind of every row: "F", "P" or "C".
    property string modelType: "P"
    property var projectMoves: []
    property var contextMoves: []
    property var writes: []
    property var _entries: []

    function write(text) {
        writes = writes.concat([text])
    }

    function moveAIProjectUIDToAIProjectUID(droptargetUID, projectuid) {
        projectMoves = projectMoves.concat([droptargetUID + ">" + projectuid])
        write("move P " + droptargetUID + ">" + projectuid)
        fill(_entries)
        return true
    }

    function moveAIContextUIDToAIContextUID(droptargetUID, contextuid) {
        contextMoves = contextMoves.concat([droptargetUID + ">" + contextuid])
        write("move C " + droptargetUID + ">" + contextuid)
        fill(_entries)
        return true
    }

    function transferAIProjectSuperUID(targetProjectUID, sourceProjectUID) {
        write("transfer P " + targetProjectUID + "<" + sourceProjectUID)
        fill(_entries)
        return true
    }

    function transferAIContextSuperUID(targetContextUID, sourceContextUID) {
        write("transfer C " + targetContextUID + "<" + sourceContextUID)
        fill(_entries)
        return true
    }

    function replaceSortOrder(kind, uids) {
        write("order " + kind + " " + uids.join(","))
        return true
    }

    function reloadProjects() {
        write("reload")
        fill(_entries)
    }

    // The type the model gives a project or context of its tree.
    function typeOfUserRows() {
        return modelType === "F" ? "" : modelType
    }

    // Each entry: { uid, name, level, count, itemtype } with only the uid
    // required; every row has the model's project icons.
    function fill(entries) {
        _entries = entries
        clear()
        for (var i = 0; i < entries.length; ++i)
            append(row(entries[i]))
        return libraryRows
    }

    // n user rows "<prefix> 0" ... with the uids "<prefix>-0" ...
    function fillNumbered(prefix, n) {
        var entries = []
        for (var i = 0; i < n; ++i)
            entries.push({ uid: prefix + "-" + i, name: prefix + " " + i })
        return fill(entries)
    }

    function row(entry) {
        var level = entry.level === undefined ? 0 : entry.level
        return {
            subject: entry.name || entry.uid, name: entry.name || entry.uid, subtitle: "", level: level,
            isOpened: true, hasChildren: level === -2, uid: entry.uid, super_uid: level === -2 ? "-1" : "",
            count: entry.count || 0, iconpath: "qrc:/IconSetScreenDark/Regular/png/isbProject.png",
            iconpathSelected: "qrc:/IconSetScreenLight/Regular/png/isbProjectWhite.png",
            status: "", runstatus: "", viewsettings: 0, informonprogress: "", publish_flag: "", i_shared_it: "",
            modeltype: modelType, itemtype: entry.itemtype !== undefined ? entry.itemtype : typeOfUserRows()
        }
    }
}
