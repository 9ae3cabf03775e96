import QtQuick 2.10
import ".."

// The about panel of the backstage's information menu. It slides by the
// menu's navLayoutWidth, read from the document that makes the panel.
//
// Not built yet: the application's about information and the device's
// properties.
RibbonBackstageBackPanel {
    objectName: "infoPanelAbout"
    // False where the panel stands alone, as in the About window.
    property bool showBackstageButton: true

    slideDistance: typeof navLayoutWidth === "undefined" ? Math.floor(188 * pixelScaleFactor) : navLayoutWidth
    showsBackButton: showBackstageButton
}
