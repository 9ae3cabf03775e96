import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// One element of a ribbon's tab row: a text tab, or the File tab, library,
// ribbon toggle, menu, search, settings or Close button, chosen by one flag.
// It draws its label, icon or glyph, its selection background and outline
// and its piece of the bar's bottom line, and reports a click through
// triggered(); what a click does is the ribbon's business.
Item {
    id: ribbonTabButtonLayoutItem
    objectName: "ribbonTabButtonLayoutItem"

    property real pixelScaleFactor: 1.0
    property string text: ""
    property bool fileButton: false
    property bool showLibraryButton: false
    property bool settingsButton: false
    property bool searchButton: false
    property bool doneButton: false
    property bool showMenuButton: false
    property bool toggleRibbonButton: false
    property bool toggleRibbonDirectionDown: false
    property bool isSelected: false
    property bool strokeButton: false
    property bool drawBarBottomBorder: true
    property int uiStyle: 0
    property bool darkColorMode: true
    property bool darkColorDeselectedMode: darkColorMode
    property color selectionBackgroundOverrideColor: "transparent"
    property color borderColor: "#919191"
    property color basicBlueColor: "#0068d8"
    property color basicBlackColor: "#222222"
    property color basicWhiteColor: "white"

    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool wideLayoutMode: true
    property int globalFontRenderType: KDTheme.uiFeatureRenderStyle
    // Written only by the mouse area.
    property bool __inMouseHover: false
    property color selectionBackgroundColor: {
        if (fileButton)
            return basicBlueColor
        if (isSelected) {
            if (selectionBackgroundOverrideColor.a > 0)
                return selectionBackgroundOverrideColor
            return uiStyle === 1 ? "#a3a3a3" : "white"
        }
        return "transparent"
    }
    property color __regularTextColor: {
        if (fileButton)
            return "white"
        if (doneButton || __inMouseHover)
            return basicBlueColor
        if (isSelected)
            return darkColorMode ? basicBlackColor : basicWhiteColor
        return uiStyle === 1 ? "white" : basicBlackColor
    }
    property color indicatorColor: darkColorMode ? "black" : "white"
    property color styleColor: darkColorDeselectedMode ? "black" : "white"
    property color styleColorSelected: darkColorMode ? "white" : "black"
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int implicitLRTextButtonMargin: 24 * pixelScaleFactor
    property int implicitLRIconButtonMargin: 24 * pixelScaleFactor

    // Icon names without a slash after the scheme resolve from the resource root.
    readonly property string _iconSource: {
        var tag = hidpi + ".png"
        if (searchButton)
            return darkColorMode ? "qrc:/IconSetScreenDark/Small/png/isbFind" + tag
                                 : "qrc:/IconSetScreenLight/Small/png/isbFindWhite" + tag
        var caret = ""
        if (toggleRibbonButton)
            caret = toggleRibbonDirectionDown ? "carretDown" : "carretUp"
        else if (showMenuButton)
            caret = "carretRight"
        if (caret === "")
            return ""
        return "qrc:Elements/png/" + caret + (darkColorMode ? "" : "White") + tag
    }

    signal triggered()

    height: 32 * pixelScaleFactor
    implicitWidth: {
        if (settingsButton || searchButton || showLibraryButton)
            return 2 * implicitLRIconButtonMargin
        if (doneButton)
            return ribbonTabText.implicitWidth + 32 * pixelScaleFactor
        var margins = toggleRibbonButton ? 2 * implicitLRIconButtonMargin : 2 * implicitLRTextButtonMargin
        return margins + (text !== "" ? ribbonTabText.implicitWidth : 0)
    }

    Rectangle {
        id: buttonContentArea_
        objectName: "buttonContentArea_"
        anchors.fill: parent
        color: fileButton ? selectionBackgroundColor : "transparent"

        readonly property bool _labelAndIcon: ribbonTabText.visible && ribbonTabImage.visible
        readonly property int _strokeInset: 2 * pixelScaleFactor

        RibbonBarTabButtonBackground {
            id: buttonFillBackground
            objectName: "buttonFillBackground"
            anchors.fill: parent
            anchors.leftMargin: 2 * pixelScaleFactor
            anchors.rightMargin: 2 * pixelScaleFactor
            pixelScaleFactor: ribbonTabButtonLayoutItem.pixelScaleFactor
            color: selectionBackgroundColor
            strokeColor: borderColor
            _topRadius: 0
            _stroke: false
            visible: !(fileButton || settingsButton || doneButton || searchButton || toggleRibbonButton
                       || showMenuButton)
        }

        Rectangle {
            objectName: "ribbonTabStrokeBottomLeft"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 2 * pixelScaleFactor + 1
            height: 1
            color: borderColor
            visible: strokeButton
        }

        Rectangle {
            objectName: "ribbonTabStrokeBottomRight"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 2 * pixelScaleFactor + 1
            height: 1
            color: borderColor
            visible: strokeButton
        }

        Rectangle {
            objectName: "ribbonTabStrokeLeft"
            x: buttonContentArea_._strokeInset
            width: 1
            height: parent.height
            color: borderColor
            visible: strokeButton
        }

        Rectangle {
            objectName: "ribbonTabStrokeRight"
            x: parent.width - buttonContentArea_._strokeInset - width
            width: 1
            height: parent.height
            color: borderColor
            visible: strokeButton
        }

        Rectangle {
            objectName: "ribbonTabStrokeTop"
            x: buttonContentArea_._strokeInset
            width: parent.width - 2 * buttonContentArea_._strokeInset
            height: 1
            color: borderColor
            visible: strokeButton
        }

        Text {
            id: ribbonTabText
            objectName: "ribbonTabText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: buttonContentArea_._labelAndIcon ? undefined : parent.horizontalCenter
            anchors.left: buttonContentArea_._labelAndIcon ? ribbonTabImage.right : undefined
            anchors.leftMargin: 8 * pixelScaleFactor
            clip: true
            text: ribbonTabButtonLayoutItem.text
            font: labelFont
            renderType: globalFontRenderType
            color: __regularTextColor
            visible: !(settingsButton || showLibraryButton || searchButton || showMenuButton)
                     && !(toggleRibbonButton && ribbonTabButtonLayoutItem.text === "")
        }

        Image {
            id: ribbonTabImage
            objectName: "ribbonTabImage"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: buttonContentArea_._labelAndIcon ? undefined : parent.horizontalCenter
            anchors.left: buttonContentArea_._labelAndIcon ? parent.left : undefined
            anchors.leftMargin: 8 * pixelScaleFactor
            width: 16 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            clip: true
            source: _iconSource
            visible: searchButton || toggleRibbonButton || showMenuButton
        }

        RibbonBarIndicatorGlyph {
            id: indicatorDotsAndLines
            objectName: "indicatorDotsAndLines"
            anchors.fill: parent
            active: settingsButton || showLibraryButton
            indicatorWidth: (settingsButton ? 4 : 18) * pixelScaleFactor
            indicatorHeight: (settingsButton ? 4 : 2) * pixelScaleFactor
            indicatorSpacing: (settingsButton ? 4 : 3) * pixelScaleFactor
            indicatorRadius: (settingsButton ? 4 : 18) * pixelScaleFactor
            indicatorColor: ribbonTabButtonLayoutItem.indicatorColor
        }
    }

    Rectangle {
        id: barBottomBorder
        objectName: "barBottomBorder"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: borderColor
        visible: !isSelected && drawBarBottomBorder
    }

    MouseArea {
        id: ribbonBarTabButtonMouseArea_
        objectName: "ribbonBarTabButtonMouseArea_"
        anchors.fill: parent
        hoverEnabled: KDTheme.uiFeatureMouseHoverSupported()
        onEntered: {
            __inMouseHover = true
            if (fileButton)
                buttonContentArea_.opacity = 0.8
        }
        onExited: {
            __inMouseHover = false
            if (fileButton)
                buttonContentArea_.opacity = 1
        }
        // The File tab keeps its fade until the pointer leaves.
        onClicked: {
            __inMouseHover = false
            triggered()
        }
    }
}
