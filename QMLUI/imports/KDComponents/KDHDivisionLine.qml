import QtQuick 2.10

// A thin horizontal rule across a picker's body.
Rectangle {
    height: 1
    color: "#33ffffff"
}
