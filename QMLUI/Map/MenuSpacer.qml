import QtQuick 2.10

// Keeps the buttons of the row apart; hidden with the button after it.
Item {
    // The top bar whose scale the spacer takes.
    property Item bar: null

    width: 4 * bar.pixelScaleFactor
    height: bar.stylePickerHeight
}
