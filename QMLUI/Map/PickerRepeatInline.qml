import QtQuick 2.10

// The in-place repeat pattern editor of the task inspector's review row:
// it holds the pattern the inspector gives it.
//
// Not built yet: showing and composing the pattern, and the "Set" and
// "Remove" buttons with their controller calls and signals.
Rectangle {
    id: pickerRepeatInline

    property real pixelScaleFactor: 1.0
    property int labelFontSize: 13
    property color styleColor: "#4d9adf"
    property bool darkBackgroundUIStyle: false
    property string dtsRepeatString: ""

    signal setButtonPressed()
    signal clearButtonPressed()

    color: "transparent"
}
