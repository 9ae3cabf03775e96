import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The My Day clock: the time in large 24-hour digits and the weekday on its
// side to their left. It reads the time once a second while it is on
// screen, and at once whenever it is shown.
Item {
    id: dtsPanel

    property real pixelScaleFactor: 1.0
    property color baseColor: "transparent"
    property color textColor: "white"
    property font timeFont
    property font dayOfWeekFont
    // UTC shifted by timeshift hours (a fraction allowed) instead of local time.
    property bool internationalTime: false
    property real timeshift: 0
    property int hours: 0
    property int minutes: 0
    property int seconds: 0
    property int dayOfWeek: 0
    property bool night: false
    property int platformFontAdjust: ({ osx: 0, windows: -1, android: 2, ios: 1 })[kdPlatformOS] || 0
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    // A hidden window stops the clock as a hidden panel does.
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
    readonly property var weekdayNames: [qsTr("SUNDAY"), qsTr("MONDAY"), qsTr("TUESDAY"), qsTr("WEDNESDAY"),
                                         qsTr("THURSDAY"), qsTr("FRIDAY"), qsTr("SATURDAY")]

    function initComponent() {
        timeFont = KDTheme.thinFont(Math.floor((64 + platformFontAdjust) * pixelScaleFactor))
        dayOfWeekFont = KDTheme.thinFont(Math.floor((10 + platformFontAdjust) * pixelScaleFactor))
    }

    function zeroPad(num, count) {
        var text = String(num)
        while (text.length < count)
            text = "0" + text
        return text
    }

    // One reading of the clock; the shifted time is one duration added to
    // UTC, so minutes carry into hours and hours wrap within the day.
    function timeChanged() {
        var now = new Date(kdGlobalsHandler.currentDateTime())
        if (internationalTime) {
            var shifted = new Date(now.getTime() + Math.round(timeshift * 3600000))
            hours = shifted.getUTCHours()
            minutes = shifted.getUTCMinutes()
        } else {
            hours = now.getHours()
            minutes = now.getMinutes()
        }
        night = hours < 7 || hours > 19
        seconds = now.getSeconds()
        dayOfWeek = now.getDay()
        if (DocumentTrace.isOn())
            DocumentTrace.write("KDMyDayDTSPanel timeChanged " + hours + ":" + minutes)
    }

    Component.onCompleted: {
        initComponent()
        timeChanged()
    }
    onPixelScaleFactorChanged: initComponent()
    // Also runs while a window is taken down, when the panel may be gone.
    onVisibleChanged: if (dtsPanel) dtsPanel.timeChanged()
    // A window shown again shows the time of now, not of when it was hidden.
    onOnScreenChanged: if (dtsPanel && onScreen) dtsPanel.timeChanged()

    Timer {
        objectName: "clockTimer_"
        interval: 1000
        repeat: true
        running: dtsPanel.onScreen
        onTriggered: dtsPanel.timeChanged()
    }

    Rectangle {
        id: backgroundFiller_
        anchors.fill: dtsPanel
        color: dtsPanel.baseColor
    }

    Text {
        id: timeLabel_
        objectName: "timeLabel_"
        anchors.left: dtsPanel.left
        anchors.top: dtsPanel.top
        anchors.right: dtsPanel.right
        anchors.leftMargin: 14 * dtsPanel.pixelScaleFactor
        text: dtsPanel.zeroPad(dtsPanel.hours, 2) + ":" + dtsPanel.zeroPad(dtsPanel.minutes, 2)
        color: dtsPanel.textColor
        font: dtsPanel.timeFont
        renderType: dtsPanel._globalFontRenderType
    }

    Text {
        objectName: "dayOfWeekLabel_"
        anchors.left: dtsPanel.left
        anchors.leftMargin: (18 - dtsPanel.platformFontAdjust) * dtsPanel.pixelScaleFactor
        anchors.top: timeLabel_.top
        anchors.bottom: timeLabel_.bottom
        rotation: -90
        text: dtsPanel.weekdayNames[dtsPanel.dayOfWeek]
        color: dtsPanel.textColor
        font: dtsPanel.dayOfWeekFont
        renderType: dtsPanel._globalFontRenderType
    }
}
