import QtQuick 2.10

// The filter bar beside the task area: a strip of date or duration buttons
// and, expanded, a calendar.
// Not built yet: the calendar, picking a button or a day, the counters'
// look and the drops on the buttons; this form offers the members the
// container sets, reads and calls, with the buttons' titles in a list.
Rectangle {
    id: filterBar

    property int sideBarButtonType: 0
    property bool isExpandable: true
    property bool isExpanded: false
    property int sideBarPosition: 0
    property int sideBarCollapsedSize: 82 * pixelScaleFactor
    property int sideBarExpandedSize: 264 * pixelScaleFactor
    property real pixelScaleFactor: 1.0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property color navigationOverlayColor: "#10000000"
    property int _globalFontRenderType: Text.QtRendering
    property alias menuListView: filterBarButtonList_

    color: "#f8f8fa"
    implicitWidth: sideBarPosition === 1 ? _deviceMarginLeftInset + currentSize() : 0
    implicitHeight: sideBarPosition === 0 ? currentSize() : 0

    function currentSize() {
        return isExpanded ? sideBarExpandedSize : sideBarCollapsedSize
    }

    // The bar and its calendar follow sideBarPosition through their
    // anchors; an expanded bar loads its calendar on the days of dts.
    function initFilterBar(expanded, dts) {
        console.debug("MapExtButtonFilterBar initFilterBar " + expanded + " for sideBarPosition " + sideBarPosition
                      + " with dts " + dts)
        isExpanded = expanded === undefined ? false : expanded
        if (expanded === true) {
            filterBarCalendarPicker.loadNow()
            filterBarCalendarPicker.preselectDTS(dts)
        }
    }

    // A context property the controller has not published yet is no list.
    function buttonEntries(type) {
        var source = null
        if (type === 1)
            source = typeof sideBarFilterDurationButtonModel === "undefined" ? null : sideBarFilterDurationButtonModel
        else
            source = typeof sideBarFilterCalendarButtonModel === "undefined" ? null : sideBarFilterCalendarButtonModel
        return source ? source.list : []
    }

    ListView {
        id: filterBarButtonList_
        objectName: "filterBarButtonList_"
        anchors.left: parent.left
        anchors.leftMargin: filterBar.sideBarPosition === 1 ? filterBar._deviceMarginLeftInset : 0
        anchors.top: parent.top
        width: filterBar.sideBarPosition === 1 ? filterBar.sideBarCollapsedSize : parent.width
        height: filterBar.sideBarPosition === 1 ? parent.height : filterBar.sideBarCollapsedSize
        orientation: filterBar.sideBarPosition === 1 ? ListView.Vertical : ListView.Horizontal
        clip: true
        currentIndex: -1
        model: filterBar.buttonEntries(filterBar.sideBarButtonType)

        delegate: Rectangle {
            width: filterBar.sideBarPosition === 1 ? filterBarButtonList_.width : 72 * filterBar.pixelScaleFactor
            height: filterBar.sideBarPosition === 1 ? 44 * filterBar.pixelScaleFactor : filterBarButtonList_.height
            color: ListView.isCurrentItem ? "#d0d0d8" : "transparent"

            Text {
                anchors.centerIn: parent
                width: parent.width - 8 * filterBar.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                renderType: filterBar._globalFontRenderType
                font.pixelSize: 12 * filterBar.pixelScaleFactor
                color: "#202020"
                text: modelData.title + (modelData.counter > 0 ? " (" + modelData.counter + ")" : "")
            }
        }
    }

    // Right of the buttons at the left edge, below them at the top edge.
    Item {
        id: filterBarCalendarPicker
        objectName: "filterBarCalendarPicker"

        property bool loaded: false
        property string selection: ""

        anchors.left: filterBar.sideBarPosition === 1 ? filterBarButtonList_.right : parent.left
        anchors.top: filterBar.sideBarPosition === 1 ? parent.top : filterBarButtonList_.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: filterBar.isExpanded

        function loadNow() { loaded = true }
        function preselectDTS(dts) { selection = dts }
    }
}
