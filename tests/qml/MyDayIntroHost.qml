import QtQuick 2.10

// The My Day introduction's loader as the introduction sees it: the My Day
// root's bottom band colour, which it reads from the window it is loaded
// in, declared under the same name and type.
Loader {
    property color swipeViewBottomAreaBackgroundColor: "#4178d4"
}
