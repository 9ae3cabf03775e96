import QtQuick 2.10

// What every node stub shares: the node contract, what the node's context
// gives it, and a height that grows with the title.
NodeContract {
    id: node

    // What the node's context gives it.
    readonly property var receivedHandler: QtHandler
    readonly property var receivedGlobals: kdGlobalsHandler
    readonly property var receivedWindow: QtWindow
    readonly property var receivedContainer: mapContainer
    readonly property var receivedDisplayDate: qtInputDisplayDateSetting

    width: 300 * pixelScaleFactor
    // Long titles wrap onto more lines of 40, whether set as the title or
    // loaded as the task's value.
    height: Math.max(1, Math.ceil(Math.max(title.length, itemTitle.length) / 30)) * 40 * pixelScaleFactor
}
