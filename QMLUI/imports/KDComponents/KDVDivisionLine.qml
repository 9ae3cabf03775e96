import QtQuick 2.10

// A thin vertical rule between a picker's columns.
Rectangle {
    width: 1
    color: "#33ffffff"
}
