import QtQuick 2.10

// Stub of the item a list row drags: the node contract carries the node it
// belongs to, its parent task and the touch gesture's indent.
NodeContract {
    width: 300
    height: 40
}
