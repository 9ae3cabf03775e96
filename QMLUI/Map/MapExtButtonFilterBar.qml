import QtQuick 2.10
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "."
import "Container"

// The filter bar beside the task area: the date or duration entries the
// scene controller publishes, and for the dates a month calendar that
// replaces them while the bar is expanded. Left layout (sideBarPosition 1):
// a column with its navigation header across the top; top layout (0): a
// row with the header down its right end. The container sizes the bar and
// the controller shows, expands and hides it through the container.
// A bar made in a shown window makes its calendar at once; the start-up's,
// made while the window is hidden, makes it when the window has shown its
// first frame (makeCalendar()) or when the bar is first expanded.
Rectangle {
    id: container

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property color navigationOverlayColor: "#10000000"
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool filterBarDarkUIStyle: false
    // 0 the date entries, 1 the duration entries.
    property int sideBarButtonType: 0
    property bool isExpandable: true
    property bool isExpanded: false
    property int sideBarPosition: 0
    property int sideBarCollapsedSize: (sideBarPosition === 0 ? 48 : 82) * pixelScaleFactor
    // The enclosing container's filter bar position, where there is one.
    property int sideBarExpandedSize: (typeof showFilterBarPosition_ !== "undefined" && showFilterBarPosition_ === 0
                                       ? 264 : 224) * pixelScaleFactor
    property int navigationBarHeaderHeight: (isTouchPlatform() ? 44 : 32) * pixelScaleFactor
    property int navigationBarButtonSize: (isTouchPlatform() ? 44 : 32) * pixelScaleFactor
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property font frameLabelFont: KDTheme.lightFont(layoutFontBaseSize)
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property color frameLineColor: filterBarDarkUIStyle ? "black" : "#c8c7cc"
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property alias menuListView: filterBarListView
    // The month calendar, null until made.
    property Item filterBarCalendarPicker: null
    // Touch layouts scroll the entries without a bar.
    property bool _touchOptimized: KDTheme.uiFeatureTouchOptimized()

    color: "#f8f8fa"
    implicitWidth: sideBarPosition === 1 ? _deviceMarginLeftInset + (isExpanded ? sideBarExpandedSize
                                                                                  : sideBarCollapsedSize) : 0
    implicitHeight: sideBarPosition === 0 ? (isExpanded ? sideBarExpandedSize : sideBarCollapsedSize) : 0

    // A bar collapsed or expanded before it was first shown has its header laid out too.
    Component.onCompleted: {
        if (!Window.window || Window.window.visible)
            makeCalendar()
        initFilterBar(isExpanded, "")
    }
    onSideBarPositionChanged: initFilterBar(isExpanded, "")

    ContainerShared { id: shared }

    function isTouchPlatform() { return shared.isTouchPlatform() }

    function image(name) {
        return "qrc:Elements/png/" + name + (filterBarDarkUIStyle ? "White" : "") + hidpi + ".png"
    }

    // A context property the controller has not published yet is no set.
    function entries(type) {
        var set = type === 1 ? (typeof sideBarFilterDurationButtonModel === "undefined"
                                ? null : sideBarFilterDurationButtonModel)
                             : (typeof sideBarFilterCalendarButtonModel === "undefined"
                                ? null : sideBarFilterCalendarButtonModel)
        return set ? set.list : []
    }

    function makeCalendar() {
        if (!filterBarCalendarPicker)
            filterBarCalendarPicker = calendarComponent.createObject(filterBarExpandedFrame)
    }

    function madeCalendar() {
        makeCalendar()
        return filterBarCalendarPicker
    }

    // Lays the header and the calendar out for the layout; an expanded bar
    // loads its calendar on the day of dts, or on none.
    function initFilterBar(expanded, dts) {
        shared.trace("MapExtButtonFilterBar initFilterBar " + expanded + " for sideBarPosition " + sideBarPosition
                      + " with dts " + dts)
        isExpanded = expanded === undefined ? false : expanded
        navigationBar.anchors.left = undefined
        navigationBar.anchors.right = undefined
        navigationBar.anchors.bottom = undefined
        navigationBar.height = undefined
        navigationBar.width = undefined
        if (sideBarPosition === 0) {
            shared.trace("// anchor on top")
            navigationBar.anchors.bottom = container.bottom
            navigationBar.anchors.right = container.right
            navigationBar.width = Qt.binding(function() { return navigationBarHeaderHeight })
        } else if (sideBarPosition === 1) {
            shared.trace("// anchor left")
            navigationBar.anchors.right = container.right
            navigationBar.anchors.left = container.left
            navigationBar.height = Qt.binding(function() { return navigationBarHeaderHeight })
        }
        if (filterBarCalendarPicker) {
            filterBarCalendarPicker.anchors.left = undefined
            filterBarCalendarPicker.anchors.right = undefined
            filterBarCalendarPicker.anchors.horizontalCenter = undefined
            filterBarCalendarPicker.anchors.bottom = undefined
        }
        if (expanded !== true)
            return
        makeCalendar()
        if (sideBarPosition === 0) {
            filterBarCalendarPicker.anchors.horizontalCenter = filterBarExpandedFrame.horizontalCenter
            filterBarCalendarPicker.anchors.bottom = filterBarExpandedFrame.bottom
        } else if (sideBarPosition === 1) {
            filterBarCalendarPicker.anchors.left = filterBarExpandedFrame.left
            filterBarCalendarPicker.anchors.right = filterBarExpandedFrame.right
        }
        filterBarCalendarPicker.loadNow()
        filterBarCalendarPicker.preselectDTS(dts)
    }

    // The navigation header; initFilterBar anchors and sizes it.
    Rectangle {
        id: navigationBar
        objectName: "navigationBar"
        anchors.top: parent.top
        color: navigationOverlayColor
        visible: isExpandable

        Item {
            id: fbrNavigationBarLeftSide_
            objectName: "fbrNavigationBarLeftSide_"
            anchors.fill: parent
            anchors.leftMargin: _deviceMarginLeftInset
            visible: sideBarPosition === 1

            // Collapsed, the area spans the bar, so its button is centred.
            FilterBarHeaderButton {
                id: fbrNavigationBarLeftSideExpandCollapseArea_
                bar: container
                objectName: "fbrNavigationBarLeftSideExpandCollapseArea_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: isExpanded ? navigationBarButtonSize : sideBarCollapsedSize
                source: image(isExpanded ? "carretLeft" : "carretRight")
                onClicked: initFilterBar(!isExpanded, "")
            }

            Item {
                anchors.left: fbrNavigationBarLeftSideExpandCollapseArea_.right
                anchors.right: fbrNavigationBarLeftSideLabelActions_.left
                anchors.rightMargin: 4 * pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height

                FilterBarMonthLabel {
                    id: fbrNavigationBarLeftSideLabel
                    bar: container
                    calendar: filterBarCalendarPicker
                    objectName: "fbrNavigationBarLeftSideLabel"
                    anchors.centerIn: parent
                }
            }

            Row {
                id: fbrNavigationBarLeftSideLabelActions_
                objectName: "fbrNavigationBarLeftSideLabelActions_"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                visible: isExpanded

                FilterBarHeaderButton {
                    bar: container
                    objectName: "fbrNavigationBarLeftSidePrevMonth_"
                    width: navigationBarButtonSize
                    height: parent.height
                    source: image("carretDown")
                    onClicked: madeCalendar().prevMonth()
                }

                FilterBarHeaderButton {
                    bar: container
                    objectName: "fbrNavigationBarLeftSideNextMonth_"
                    width: navigationBarButtonSize
                    height: parent.height
                    imageSize: 18 * pixelScaleFactor
                    source: image("carretUp")
                    onClicked: madeCalendar().nextMonth()
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: frameLineColor
            }
        }

        Item {
            id: fbrNavigationBarTopSide_
            objectName: "fbrNavigationBarTopSide_"
            anchors.fill: parent
            anchors.leftMargin: _deviceMarginLeftInset
            anchors.rightMargin: _deviceMarginRightInset
            visible: sideBarPosition === 0

            FilterBarHeaderButton {
                id: fbrNavigationBarTopSideExpandCollapseArea_
                bar: container
                objectName: "fbrNavigationBarTopSideExpandCollapseArea_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: sideBarCollapsedSize
                imageName: "fbrNavigationBarUpDownButton"
                source: image(isExpanded ? "carretUp" : "carretDown")
                onClicked: initFilterBar(!isExpanded, "")
            }

            Item {
                anchors.top: fbrNavigationBarTopSideExpandCollapseArea_.bottom
                anchors.bottom: fbrNavigationBarTopSideLabelActions_.top
                anchors.bottomMargin: 4 * pixelScaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width

                FilterBarMonthLabel {
                    id: fbrNavigationBarTopSideLabel
                    bar: container
                    calendar: filterBarCalendarPicker
                    objectName: "fbrNavigationBarTopSideLabel"
                    anchors.centerIn: parent
                    rotation: -90
                }
            }

            Column {
                id: fbrNavigationBarTopSideLabelActions_
                objectName: "fbrNavigationBarTopSideLabelActions_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: isExpanded

                FilterBarHeaderButton {
                    bar: container
                    objectName: "fbrNavigationBarTopSidePrevMonth_"
                    width: parent.width
                    height: navigationBarButtonSize
                    imageSize: 18 * pixelScaleFactor
                    source: image("carretLeft")
                    onClicked: madeCalendar().prevMonth()
                }

                FilterBarHeaderButton {
                    bar: container
                    objectName: "fbrNavigationBarTopSideNextMonth_"
                    width: parent.width
                    height: navigationBarButtonSize
                    imageSize: 18 * pixelScaleFactor
                    source: image("carretRight")
                    onClicked: madeCalendar().nextMonth()
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: frameLineColor
            }
        }
    }

    Item {
        id: filterBarCollapsedFrame
        objectName: "filterBarCollapsedFrame"
        anchors.fill: parent
        anchors.leftMargin: _deviceMarginLeftInset
        anchors.topMargin: sideBarPosition === 1 && isExpandable ? navigationBar.height : 0
        anchors.rightMargin: sideBarPosition === 0 && isExpandable ? navigationBar.width + _deviceMarginRightInset : 0
        visible: !isExpanded

        ListView {
            id: filterBarListView
            objectName: "filterBarButtonList_"
            anchors.fill: parent
            clip: true
            pixelAligned: true
            // No entry is chosen until the controller says which.
            currentIndex: -1
            orientation: sideBarPosition === 0 ? ListView.Horizontal : ListView.Vertical
            model: entries(sideBarButtonType)
            ScrollBar.vertical: _touchOptimized ? null : filterBarListViewVerticalScrollbar_

            delegate: MapExtButtonFilterBarItemView {
                pixelScaleFactor: container.pixelScaleFactor
                filterBarDarkUIStyle: container.filterBarDarkUIStyle
                _globalFontRenderType: container._globalFontRenderType
                sideBarPosition: container.sideBarPosition
                enhancedDotStyle: container.sideBarButtonType === 0
                width: container.sideBarPosition === 0 ? autoSize : filterBarListView.width
                height: container.sideBarPosition === 0 ? filterBarListView.height : autoSize
                baseSizeBig: (container.sideBarPosition === 0 ? 48 : 68) * container.pixelScaleFactor
                baseSizeSmall: 32 * container.pixelScaleFactor
            }
        }

        // Beside the list, not in it: the list sets only its position.
        ScrollBar {
            id: filterBarListViewVerticalScrollbar_
            objectName: "filterBarListViewVerticalScrollbar_"
            anchors.top: filterBarListView.top
            anchors.right: filterBarListView.right
            anchors.bottom: filterBarListView.bottom
            enabled: !_touchOptimized
            visible: !_touchOptimized
            interactive: !_touchOptimized
        }
    }

    Item {
        id: filterBarExpandedFrame
        objectName: "filterBarExpandedFrame"
        anchors.fill: parent
        anchors.leftMargin: _deviceMarginLeftInset
        anchors.topMargin: sideBarPosition === 1 && isExpandable ? navigationBar.height : 0
        anchors.rightMargin: sideBarPosition === 0 && isExpandable ? navigationBar.width + _deviceMarginRightInset : 0
        visible: isExpanded

    }

    // Made into the expanded frame; initFilterBar anchors its sides.
    Component {
        id: calendarComponent
        MapExtBarCalendarPicker {
            objectName: "filterBarCalendarPicker"
            anchors.top: parent.top
            width: sideBarPosition === 0 ? Math.min(300 * pixelScaleFactor, parent.width) : implicitWidth
            pixelScaleFactor: container.pixelScaleFactor
            filterBarDarkUIStyle: container.filterBarDarkUIStyle
            _globalFontRenderType: container._globalFontRenderType
        }
    }
}
