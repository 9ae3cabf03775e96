.pragma library

// The colour strip of a context or subtask row by its viewsettings code.
// The code arrives as a number or as its text, so it is compared loosely.
var colours = ["transparent", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]

function markerColor(code) {
    for (var i = 1; i < colours.length; ++i) {
        if (code == i)
            return colours[i]
    }
    return "transparent"
}
