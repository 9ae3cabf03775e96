.pragma library

// What a board card works out from its own values, shared by every card:
// its look, its heights, the pointer band below and its drag data.

var recentlyCompletedUID = "INTERNAL RECENTLY COMPLETED"

// The look updateNodeLayout gives a card, by its colour code, card style
// and kind. Frame colours are names or one of the words "tint" (the colour
// code's fill) and "special" (the dark background of non-task rows), which
// the card resolves. Missing entries stay as they are.
function cardLook(card) {
    var look = {}
    var coloured = card.colorIndex > 0
    if (card.colorMarkerStyle === 0) {
        look.markerVisible = false
        look.markerColor = "transparent"
        look.frameColor = coloured ? "tint" : "white"
    } else {
        look.markerVisible = coloured
        look.frameColor = "white"
        if (coloured)
            look.markerColor = "bar"
    }

    var completedGroup = card.uid === recentlyCompletedUID
    if (card.nodeStyle === 0 || card.nodeStyle === 2) {
        look.backgroundRadius = card.nodeStyle === 0 ? 3 : 0
        look.layoutBorderWidth = 0
        if (card.type !== "")
            look.frameColor = completedGroup ? "transparent" : "special"
    } else if (card.nodeStyle === 1) {
        look.backgroundRadius = 0
        look.layoutBorderWidth = 0
        look.specialBackgroundColor = "transparent"
        if (card.colorMarkerStyle === 1 || completedGroup)
            look.frameColor = "transparent"
    }

    if (card.deleted)
        look.frameColor = "#80ff0000"
    return look
}

// The title area: the editor's frame with a margin once it is higher than
// the smallest area, else the smallest area.
function titleAreaHeight(editorHeight, scale) {
    return editorHeight > 24 * scale ? editorHeight + 8 * scale : 24 * scale
}

// A press this far from the bottom belongs to the pills, not to the card.
function pillBand(pillsShown, pillAreaHeight, scale) {
    return pillsShown ? pillAreaHeight + 8 * scale : 0
}

function dragKeys() {
    return ["vantorelle/drag/source/kanban", "vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid",
            "vantorelle/drag/source/type"]
}

// A card's drag always carries its one task, whatever is selected.
function dragMimeData(uid, projectUID, listType) {
    return { "vantorelle/aiitems_id": uid, "vantorelle/drag/source/aiprojects_uid": projectUID,
             "vantorelle/drag/source/kanban": "K", "vantorelle/drag/source/type": listType }
}

// The colours of a date pill: red once a review or due date has passed,
// green once a start date has.
function datePillColors(kind, overdue) {
    if (!overdue)
        return { fill: "#d0e3e3e6", hover: "#b1b1b3" }
    return kind === "start" ? { fill: "#306fc666", hover: "#6fc666" } : { fill: "#30b52d30", hover: "#b52d30" }
}
