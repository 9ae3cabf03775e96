import QtQuick 2.10

// Not built yet: the welcome panel.
Rectangle {
    id: splashFrame
}
