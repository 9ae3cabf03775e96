import QtQuick 2.10
import QtQuick.Window 2.2

// Not built yet: this window variant.
Window {
    id: applicationWindow
    objectName: "applicationWindow"
}
