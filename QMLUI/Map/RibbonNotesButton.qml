import QtQuick 2.10

// A command of the notes ribbon: a small button as high as its row that
// takes the ribbon's scale and names its picture by base, the ribbon's
// resolution tag added.
RibbonBarSmallButton {
    // The notes ribbon whose scale and resolution tag the button takes.
    property Item ribbon: null
    property string iconBase: ""

    pixelScaleFactor: ribbon ? ribbon.pixelScaleFactor : 1
    height: parent ? parent.height : 0
    iconSource: iconBase !== "" && ribbon ? iconBase + ribbon.hidpi + ".png" : ""
}
