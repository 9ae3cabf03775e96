import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "qrc:/myday/QMLUI/MyDay"

// Test stand-in for the My Day window until its own document lands: the
// root members the My Day handler writes (the calendar model and its
// switch) and the two lists placed and set as the window places and sets
// them: the task panel below the quick-add panel's place at the right,
// 436 s wide, and the calendar list filling the dock at the left.
Rectangle {
    id: mydayOverlay_
    objectName: "mydayOverlay_"

    property real pixelScaleFactor: 1
    property color textColor: "white"
    property color borderColor: "#30ffffff"
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property bool calendarDockExpanded: true
    property bool _markerIsWhite: true
    property bool _globalEventStoreEnabled: false
    property alias _calendarSelectionModel: calendarDockContent_.calendarSelectionModel

    width: 900
    height: 640
    color: "#202a36"

    KDMyDayCalendarGridView {
        id: calendarDockContent_
        objectName: "calendarDockContent_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: taskPanel_.left
        anchors.rightMargin: 12 * mydayOverlay_.pixelScaleFactor
        pixelScaleFactor: mydayOverlay_.pixelScaleFactor
        desktopStyle: kdPlatformOS === "windows" || kdPlatformOS === "osx"
        markerIsWhite: mydayOverlay_._markerIsWhite
        backgroundColor: "transparent"
        globalEventStoreEnabled: mydayOverlay_._globalEventStoreEnabled
        uiStyle: 1
        buttonSize: 42 * mydayOverlay_.pixelScaleFactor
        footerBackgroundColor: "transparent"
        footerAdjustHeightBy: 0
        outerTopDivisionLineColor: mydayOverlay_.borderColor
        onShowBackstage: QtMyDayHandler.showCalendarPreferences()
    }

    KDMyDayTaskPanel {
        id: taskPanel_
        objectName: "taskPanel_"
        anchors.top: parent.top
        anchors.topMargin: 64 * mydayOverlay_.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 12 * mydayOverlay_.pixelScaleFactor
        anchors.bottom: parent.bottom
        width: Math.min(436 * mydayOverlay_.pixelScaleFactor, mydayOverlay_.width - 24 * mydayOverlay_.pixelScaleFactor)
        pixelScaleFactor: mydayOverlay_.pixelScaleFactor
        textColor: mydayOverlay_.textColor
        _globalFontRenderType: mydayOverlay_.fontRenderType
    }
}
