import QtQuick 2.10

// Stub of the diagram node: the shared contract without drop mode and
// without text functions.
StubNodeBase {
}
