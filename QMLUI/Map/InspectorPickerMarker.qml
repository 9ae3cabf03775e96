import QtQuick 2.10

// Under the button whose picker is open; placed by its row. It is
// hidden as it is made, which is no change to draw.
PickerTriangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    property string traceLine
    property bool _made: false
    anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * inspector.pixelScaleFactor
    pixelScaleFactor: inspector.pixelScaleFactor
    strokeColor: inspector.divisionLineColor
    fillColor: inspector.divisionLineColor
    Component.onCompleted: _made = true
    onVisibleChanged: {
        if (!_made)
            return
        inspector.trace(traceLine)
        requestPaint()
    }
}
