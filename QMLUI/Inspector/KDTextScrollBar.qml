import QtQuick 2.10

// A narrow vertical scroll bar for a text's Flickable: the handle shows the
// visible part of the text, and dragging it scrolls the text. Its user calls
// updateSizing() after every text change.
Item {
    id: textScrollBar

    property var scrollArea: null
    property real contentRatio: 1.0
    property color handleColor: "#80000000"

    // The share of the text in view, measured again from the flickable.
    function updateSizing() {
        if (!scrollArea || scrollArea.contentHeight <= 0) {
            contentRatio = 1.0
            return
        }
        contentRatio = Math.min(1.0, scrollArea.height / scrollArea.contentHeight)
    }

    onScrollAreaChanged: updateSizing()

    Rectangle {
        id: scrollHandle
        objectName: "scrollHandle"
        x: 3
        width: parent.width - 6
        radius: width / 2
        color: textScrollBar.handleColor
        height: Math.max(width, textScrollBar.height * textScrollBar.contentRatio)
        y: {
            if (!textScrollBar.scrollArea)
                return 0
            var room = textScrollBar.scrollArea.contentHeight - textScrollBar.scrollArea.height
            return room > 0 ? (textScrollBar.height - height) * textScrollBar.scrollArea.contentY / room : 0
        }
    }

    MouseArea {
        anchors.fill: parent
        onPositionChanged: {
            if (!textScrollBar.scrollArea || !pressed)
                return
            var room = textScrollBar.scrollArea.contentHeight - textScrollBar.scrollArea.height
            var track = textScrollBar.height - scrollHandle.height
            if (room > 0 && track > 0)
                textScrollBar.scrollArea.contentY = Math.max(0, Math.min(room, room * (mouse.y - scrollHandle.height / 2) / track))
        }
    }
}
