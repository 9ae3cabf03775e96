import QtQuick 2.10

// One of the file browser's two lists, one folder's entries: the list that
// takes the next folder slides in as its state changes while the other
// slides out. A key goes to the content first and then to the list, which
// moves the current row with Up and Down.
ListView {
    id: fileBrowserList

    // The browser's content, which sees every key.
    property Item content
    property Gradient highlightGradient
    property bool showsHighlight: false

    clip: true
    pressDelay: 100
    highlightMoveVelocity: 1000
    boundsBehavior: Flickable.StopAtBounds
    highlight: Rectangle {
        objectName: "fileListHighlight"
        width: fileBrowserList.currentItem ? fileBrowserList.currentItem.width : 0
        height: fileBrowserList.currentItem ? fileBrowserList.currentItem.height : 0
        gradient: fileBrowserList.highlightGradient
        visible: fileBrowserList.showsHighlight && fileBrowserList.count > 0
    }
    transitions: Transition {
        NumberAnimation { properties: "x"; duration: 250 }
    }

    Keys.onPressed: {
        if (content)
            content.keyPressed(event.key)
        event.accepted = false
    }
}
