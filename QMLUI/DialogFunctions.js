.import "Map/CalendarCommonJS.js" as CalendarCommon

// What the dialog documents do alike. Imported without ".pragma library",
// it runs in the scope of the dialog that imports it, where the window's
// context names the scene controller, if any, as QtHandler.

function zeroPad(num, places) {
    return CalendarCommon.zeroPad(num, places)
}

// The scene controller's answer to a rating question; false without one.
function askController(question, rating) {
    if (typeof QtHandler === "undefined" || !QtHandler || typeof QtHandler[question] !== "function")
        return false
    return rating === undefined ? QtHandler[question]() : QtHandler[question](rating)
}
