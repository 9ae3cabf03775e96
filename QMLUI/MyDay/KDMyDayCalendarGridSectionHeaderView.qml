import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The header of one day in the My Day calendar list: the day of the month,
// the month and the weekday between optional lines. It shows text only; a
// click on it selects nothing. The values come by name from the grid's
// loader, this document's context object, and `sectionHeaderLeftInset`
// from the grid itself.
Rectangle {
    id: headerFrame_

    color: backgroundColor

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // A header has no swipe buttons.
    function verifyAccessoryButtonsAfterSwipe() {
    }

    Component.onCompleted: trace("QML CalendarGridSectionHeader loaded at " + x + "," + y + " size: " + width + "x"
                                 + height)

    Item {
        id: headerContent_
        objectName: "headerContent_"
        anchors.fill: parent
        anchors.topMargin: 12 * pixelScaleFactor

        Rectangle {
            objectName: "headerTopLine_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: divisionLineColor
            visible: showHeaderTopDivisionLine
        }

        Text {
            id: header_day_
            objectName: "header_day_"
            anchors.left: parent.left
            anchors.leftMargin: sectionHeaderLeftInset
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            horizontalAlignment: Text.AlignRight
            clip: true
            wrapMode: Text.NoWrap
            font: KDTheme.semiBoldFont(sectionHeaderTagFontSize)
            color: fontColor
            style: fontStyle
            styleColor: fontStyleColor
            renderType: KDTheme.uiFeatureRenderStyle
            textFormat: Text.PlainText
            text: itemDay
        }

        Text {
            id: header_month_
            objectName: "header_month_"
            anchors.left: header_day_.right
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.bottom: header_day_.bottom
            anchors.bottomMargin: 2 * pixelScaleFactor
            clip: true
            wrapMode: Text.NoWrap
            font: KDTheme.semiBoldFont(sectionHeaderBigFontSize)
            color: fontColor
            style: fontStyle
            styleColor: fontStyleColor
            renderType: KDTheme.uiFeatureRenderStyle
            textFormat: Text.PlainText
            text: itemMonth
        }

        Text {
            objectName: "header_weekday_"
            anchors.left: header_month_.right
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.bottom: header_day_.bottom
            anchors.bottomMargin: 2 * pixelScaleFactor
            opacity: 0.6
            clip: true
            wrapMode: Text.NoWrap
            font: KDTheme.lightFont(sectionHeaderFontSize)
            color: fontColor
            style: fontStyle
            styleColor: fontStyleColor
            renderType: KDTheme.uiFeatureRenderStyle
            textFormat: Text.PlainText
            text: itemWeekday
        }

        Rectangle {
            objectName: "headerBottomLine_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: divisionLineColor
            visible: showHeaderBottomDivisionLine
        }
    }

    // Takes the presses on the header and hands every click on.
    MouseArea {
        objectName: "headerMouseArea_"
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }
}
