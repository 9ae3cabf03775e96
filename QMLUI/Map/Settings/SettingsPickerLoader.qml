import QtQuick 2.10

// Makes a settings panel's pop-over picker at its first use and keeps it:
// as wide and high as its parent less the insets, at most 320 × scale each
// way, above everything else there.
Loader {
    id: pickerLoader

    property real pixelScaleFactor: 1
    property int maxWidth: 320 * pixelScaleFactor
    property int maxHeight: 320 * pixelScaleFactor
    property int tbInset: 32 * pixelScaleFactor
    property int lrInset: 4 * pixelScaleFactor

    y: 0
    z: 1000
    asynchronous: false
    width: parent ? Math.min(parent.width - 2 * lrInset, maxWidth) : 0
    height: parent ? Math.min(parent.height - 2 * tbInset, maxHeight) : 0
}
