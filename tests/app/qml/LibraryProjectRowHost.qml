import QtQuick 2.10
import "../../qml"

// A project's current library row on its own, for a window of the
// program: the deck covers its rows' own drop targets with one of its
// own, so the row view's drop rules are reached here. `uid` and `name`
// name the project; the row takes drops while `acceptDrop` is set.
Rectangle {
    id: host

    property bool acceptDrop: true
    property alias uid: cell.itemUID
    property alias name: cell.name
    readonly property alias row: cell

    width: 300
    height: 38
    color: "white"

    LibraryCellHost {
        id: cell
        anchors.fill: parent
        source: "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"
    }
}
