.pragma library

// The colour strip of a picker row by the row's colour code. Codes arrive
// as numbers or as numeric text; 0 shows no strip, an unknown code a clear
// one.
function markerColor(code) {
    switch (Number(code)) {
    case 1: return "#ffff9c"
    case 2: return "#ff2b36"
    case 3: return "#af7129"
    case 4: return "#b2ff33"
    case 5: return "#56b1ff"
    case 6: return "#ffa2f8"
    case 7: return "#d37fff"
    default: return "transparent"
    }
}
