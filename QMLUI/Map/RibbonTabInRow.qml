import QtQuick 2.10

// A tab of the row: as tall as the row, in the ribbon's style.
RibbonBarTabButton {
    // The ribbon whose scale and style the tab takes, and the row of tabs
    // that holds it.
    property Item ribbon: null
    property Item row: null

    height: row.height
    pixelScaleFactor: ribbon.pixelScaleFactor
    uiStyle: ribbon.uiStyle
    darkColorMode: !ribbon.darkBackgroundMode
    borderColor: ribbon.borderColor
}
