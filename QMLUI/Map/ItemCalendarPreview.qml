import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The calendar events of the day above the next-steps diagram: a list of
// fixed height that never scrolls, one row per event of the calendar model
// the scene controller puts into the context. The panel grows with its
// rows instead, and the controller lays the task nodes out below it.
Rectangle {
    id: calendarPreview

    property real pixelScaleFactor: parent && parent.documentPixelScaleFactor ? parent.documentPixelScaleFactor : 1
    property bool desktopStyle: kdPlatformOS === "osx" || kdPlatformOS === "windows"
    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()
    property color backgroundColor: "#e2e2e2e2"
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property bool markerIsWhite: false
    property color fontColor: markerIsWhite ? "white" : "#202020"
    property int fontStyle: Text.Normal
    property color fontStyleColor: markerIsWhite ? "white" : "transparent"
    property color sectionHeaderBackgroundColor: "#12000000"
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int itemFontSize: (desktopStyle ? 13 : 15) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 3 * pixelScaleFactor
    property int itemHeight: (desktopStyle ? 32 : 38) * pixelScaleFactor
    property int lrInset: (runsOnTinyScreen ? 8 : 16) * pixelScaleFactor
    property int topInset: 4 * pixelScaleFactor
    property int bottomInset: 8 * pixelScaleFactor

    color: "transparent"
    radius: 2
    clip: true
    width: 300 * pixelScaleFactor
    height: calendarModel() ? calendarModel().rowCount() * itemHeight + topInset + bottomInset : 0

    // The controller's calendar, or null where the context has none.
    function calendarModel() {
        return typeof calendarSelectionModel === "undefined" || !calendarSelectionModel ? null
                                                                                       : calendarSelectionModel
    }

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // Reaches 4 s past the list on each side and covers exactly its rows.
    Rectangle {
        id: background
        objectName: "calendarPreviewBackground"
        anchors.fill: root
        anchors.leftMargin: -4 * calendarPreview.pixelScaleFactor
        anchors.rightMargin: -4 * calendarPreview.pixelScaleFactor
        visible: root.height > 0
        color: calendarPreview.backgroundColor
        radius: (kdPlatformOS === "ios" ? 3 : (kdPlatformOS === "osx" ? 2 : 0)) * calendarPreview.pixelScaleFactor
    }

    ListView {
        id: root
        objectName: "calendarPreviewList"
        anchors.fill: parent
        anchors.topMargin: calendarPreview.topInset
        anchors.bottomMargin: calendarPreview.bottomInset
        anchors.leftMargin: calendarPreview.lrInset
        anchors.rightMargin: calendarPreview.lrInset
        interactive: false
        clip: true
        focus: true
        pixelAligned: true
        model: calendarPreview.calendarModel() && calendarPreview.calendarModel().rowCount() > 0
               ? calendarPreview.calendarModel() : undefined

        delegate: Item {
            id: delegateRoot
            width: root.width
            height: calendarPreview.itemHeight

            Item {
                id: icon
                anchors.fill: parent

                // The entry reads these by name: the loader is its context object.
                Loader {
                    id: actionCell
                    objectName: "calendarPreviewCell"
                    property real pixelScaleFactor: calendarPreview.pixelScaleFactor
                    property bool desktopStyle: false
                    property bool multiLine: true
                    property string name: model.name
                    property string subtitle: model.subtitle
                    property int level: model.level
                    property string realColorMarker: model.realColorMarker
                    property color backgroundColor: calendarPreview.sectionHeaderBackgroundColor
                    property color fontColor: calendarPreview.fontColor
                    property int fontStyle: calendarPreview.fontStyle
                    property color fontStyleColor: calendarPreview.fontStyleColor
                    property int fontPixelSize: calendarPreview.itemFontSize
                    property int subtitleFontPixelSize: calendarPreview.itemSubtitleFontSize
                    property int sectionHeaderFontRenderType: calendarPreview.sectionHeaderFontRenderType

                    // A day-group row has no document of its own and stays
                    // empty at its height.
                    function documentFor(rowName, rowLevel) {
                        calendarPreview.trace("QML CALENDAR GRID ITEM FOR " + rowName)
                        calendarPreview.trace("LEVEL " + rowLevel)
                        return rowLevel === -2 ? "" : Qt.resolvedUrl("ItemViewCalendarPreview.qml")
                    }

                    anchors.fill: parent
                    source: documentFor(name, level)
                }
            }
        }
    }
}
