import QtQuick 2.10

// A small translucent box around a short text that fades in when shown and
// fades out before it hides.
Rectangle {
    id: tooltip

    property int verticalPadding: 1
    property int horizontalPadding: 5
    property alias text: textContainer.text
    property bool _keepsShown: false

    // A show during the fade-out keeps the tip: the fade-out it stops does
    // not hide it, only one that runs to its end does.
    function show() {
        _keepsShown = true
        fadeout.stop()
        _keepsShown = false
        visible = true
        fadein.start()
    }

    function hide() {
        fadeout.start()
    }

    width: textContainer.width + 2 * horizontalPadding
    height: textContainer.height + 2 * verticalPadding
    color: "#aa999999"
    visible: false
    opacity: 1.0

    onVisibleChanged: {
        if (visible)
            fadein.start()
    }

    Text {
        id: textContainer
        objectName: "textContainer"
        anchors.centerIn: parent
        text: "Gering geding ding ding!"
    }

    NumberAnimation {
        id: fadein
        objectName: "fadein"
        target: tooltip
        property: "opacity"
        from: 0.0
        to: 1.0
        duration: 300
        easing.type: Easing.InOutQuad
    }

    NumberAnimation {
        id: fadeout
        objectName: "fadeout"
        target: tooltip
        property: "opacity"
        from: 1.0
        to: 0.0
        easing.type: Easing.InOutQuad
        onStopped: {
            if (!tooltip._keepsShown)
                tooltip.visible = false
        }
    }
}
