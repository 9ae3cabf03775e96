import QtQuick 2.10

// A library tree as the deck's list reads it: rows with every role of the
// library model, filled from short entries, and the tree moves the deck
// asks for, recorded as "target>uid" instead of done.
ListModel {
    id: libraryRows

    // The model kind of every row: "F", "P" or "C".
    property string modelType: "P"
    property var projectMoves: []
    property var contextMoves: []

    function moveAIProjectUIDToAIProjectUID(droptargetUID, projectuid) {
        projectMoves = projectMoves.concat([droptargetUID + ">" + projectuid])
        return true
    }

    function moveAIContextUIDToAIContextUID(droptargetUID, contextuid) {
        contextMoves = contextMoves.concat([droptargetUID + ">" + contextuid])
        return true
    }

    // Each entry: { uid, name, level, count, itemtype } with only the uid
    // required; every row has the model's project icons.
    function fill(entries) {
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
            modeltype: modelType, itemtype: entry.itemtype || ""
        }
    }
}
