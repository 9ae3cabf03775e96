import QtQuick 2.10

// Stub of the diagram node: the shared contract without drop mode and
// without text functions.
StubNodeBase {
    // As the diagram node binds it; the controller writes the zoomed scale.
    pixelScaleFactor: qtPixelScaleFactor
}
