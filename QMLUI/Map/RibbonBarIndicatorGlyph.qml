import QtQuick 2.10

// Three marks one above the other in the middle of the item: the dots of a
// settings button or the bars of a library button. The first mark's centre
// lies two spacings below the item's centre, the last two spacings above.
Item {
    property int indicatorWidth: 4
    property int indicatorHeight: 4
    property int indicatorSpacing: 4
    property int indicatorRadius: 0
    property color indicatorColor: "black"
    // The marks are made only while the glyph is wanted: most buttons never show it.
    property bool active: true

    visible: active

    Repeater {
        model: active ? 3 : 0

        Rectangle {
            objectName: "indicatorMark" + index
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2 + (1 - index) * 2 * indicatorSpacing
            width: indicatorWidth
            height: indicatorHeight
            radius: indicatorRadius
            color: indicatorColor
        }
    }
}
