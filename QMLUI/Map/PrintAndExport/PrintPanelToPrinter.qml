import QtQuick 2.10
import ".."

// The print panel of the backstage's print menu. It slides by the menu's
// navLayoutWidth, read from the document that makes the panel.
//
// Not built yet: the print options (list type, font size, note size) and
// the print action.
RibbonBackstageBackPanel {
    objectName: "settingsMenuGeneral"
    slideDistance: typeof navLayoutWidth === "undefined" ? Math.floor(188 * pixelScaleFactor) : navLayoutWidth
}
