import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The My Day window's document, also embedded as an overlay by the touch
// windows. The application shell and the My Day handler write its root
// properties by name and find it and its task panel by their object names.
// The layout is worked out by assignment in layoutContentPanel() and
// layoutPanels() when a size class changes, not on every resize.
// The introduction is loaded, and the blur beneath it made, only when it
// is first shown; the start-up indicator runs only while on screen.
Item {
    id: mydayOverlay_
    objectName: "mydayOverlay_"

    readonly property real s: pixelScaleFactor

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()
    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool _globalEventStoreEnabled: false
    property bool _calendarConnected: true
    property bool _firstRun: false
    property bool _markerIsWhite: true
    property color baseColor: "#e2000000"
    property color textColor: "white"
    property color borderColor: "transparent"
    property color progressIndicatorColor: KDTheme.addAlphaToColor(textColor, 64)
    property color boxFillColor: KDTheme.addAlphaToColor(textColor, 8)
    property color calBoxFillColor: "transparent"
    property int imageSizeForButton: (onTouchPlatform ? 28 : 18) * s
    property string imageSizeTag: onTouchPlatform ? "28px" : "18px"
    property bool calendarDockExpanded: false
    property int calendarGripWidth: platformValue({ ios: 38, android: 42, winrt: 32 }, 28) * s
    property int calendarGridButtonHeight: 42 * s
    property bool showHideButton: kdPlatformOS === "ios" || kdPlatformOS === "android" || kdPlatformOS === "winrt"
    property bool showLoadAnimation: false
    property int platformFontAdjust: platformValue({ osx: 0, windows: -1, android: 2, ios: 1, winrt: 2 }, 0)
    property int pageHeaderFontSize: (22 + platformFontAdjust) * s
    property font pageHeaderFont: KDTheme.thinFont(pageHeaderFontSize)
    property int baseSize: 12 + platformFontAdjust
    property font startupPrepFont: KDTheme.thinFont((12 + platformFontAdjust) * s)
    property font tabFont
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    property int wideLayoutThreshold: 460 * s
    // The introduction strip and the start-up box.
    property int stripHeight: (kdPlatformOS === "android" ? 48 : 42) * s
    property int stripRadius: kdPlatformOS === "ios" ? 4 : kdPlatformOS === "osx" ? 2 : 0
    property color swipeViewBottomAreaBackgroundColor: "#4178d4"
    // The background: the fill with faint pinstripes here and on "osx", a
    // day or night sky picture elsewhere.
    property int backgroundStyle: kdPlatformOS === "osx" || kdPlatformOS === "windows" ? 0 : 2
    property string backgroundImage: backgroundStyle !== 2 ? ""
                                     : qotdPanel_._dayTimePeriode ? "qrc:///myday/QMLUI/MyDay/pics/daysky001@2x.jpg"
                                                                  : "qrc:///myday/QMLUI/MyDay/pics/nightsky004@2x.jpg"
    property real backgroundImageOpacity: 0.5
    property bool backgroundRepeat: false
    property bool pinstripesEnabled: kdPlatformOS === "osx" || kdPlatformOS === "windows"
    // The handler writes the day's calendar model here.
    property alias _calendarSelectionModel: calendarDockContent_.calendarSelectionModel
    // Made when the introduction is first shown.
    property Component contentBlurEffect: null
    // A first run puts the introduction up once made and on screen.
    property bool _completed: false
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
    property var preloadTaskList
    property alias selectedTab: tabBar_.selectedTab
    readonly property var myDayHandler: QtMyDayHandler
    readonly property string activeLanguage: kdGlobalsHandler ? kdGlobalsHandler.activeLanguage() : ""
    readonly property bool onTouchPlatform: kdPlatformOS === "android" || kdPlatformOS === "ios"

    // Size classes; a size exactly at a threshold belongs to the smaller one.
    property bool displayCalBoxAsOverlay: narrowLayoutAt(width)
    property int calendarDockWidth: dockWidthAt(width)
    property bool wideDisplaySize: contentPanel_.width > 640 * s
    property bool semiwideDisplaySize: !wideDisplaySize && contentPanel_.width > 520 * s
    property bool tallDisplaySize: contentPanel_.height > 420 * s
    property int pageHeaderTitleHeight: 56 * s
    property int pageHeaderTabHeight: platformValue({ ios: 42, android: 48, winrt: 48 }, 32) * s
    property int pageHeaderHeight: pageHeaderTitleHeight + pageHeaderTabHeight

    // The layout passes read these rather than the bindings above, which a
    // resize may not have brought up to date when a pass runs.
    function narrowLayoutAt(rootWidth) {
        return 640 * s > rootWidth
    }

    function dockWidthAt(rootWidth) {
        return (rootWidth > 1120 * s ? 380 : rootWidth > 920 * s ? 320 : rootWidth > 640 * s ? 280 : 240) * s
    }

    function platformValue(values, otherwise) {
        return values.hasOwnProperty(kdPlatformOS) ? values[kdPlatformOS] : otherwise
    }

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    function anchoredAcross() {
        return !!anchors.fill
    }

    function showAsOverlay(preloadTaskList) {
        trace("KDMyDayOverlay showAsOverlay " + preloadTaskList)
        mydayOverlay_.preloadTaskList = preloadTaskList
        visible = true
        if (preloadTaskList === "TODAY")
            taskPanel_.selectedTab = 0
        if (preloadTaskList === "INBOX")
            taskPanel_.selectedTab = 1
        if (preloadTaskList === "OVERDUE")
            taskPanel_.selectedTab = 2
        QtMyDayHandler.updateModelForMyDay()
        KDTheme.loadNativeStatusBarColorForMyDayView()
        if (pinstripesEnabled)
            pinstripeCanvas.requestPaint()
    }

    function toggleMyDayOverlay(preloadTaskList) {
        trace("KDMyDayOverlay toggleMyDayOverlay")
        if (visible)
            hideMyDayOverlay()
        else
            showAsOverlay(preloadTaskList)
    }

    function hideMyDayOverlay() {
        trace("KDMyDayOverlay hideMyDayOverlay")
        visible = false
    }

    // The introduction from its first page, laid out for the window's size
    // at this moment.
    function showFirstRunOverlay() {
        trace("KDMyDayOverlay showFirstRunOverlay")
        if (!contentBlurEffect)
            contentBlurEffect = Qt.createComponent("KDMyDayContentBlur.qml")
        firstRunOverlayLoader_.source = "MyDayIntroOverlay.qml"
        var intro = firstRunOverlayLoader_.item
        intro.wideLayoutMode = width > wideLayoutThreshold && height > wideLayoutThreshold
        intro.currentPageIndex = 0
        intro._leftSidebarWidth = calendarGripWidth
        intro._leftSidebarButtonHeight = calendarGridButtonHeight
        firstRunOverlayLoader_.visible = true
    }

    // A first run's introduction is made when the window first shows, not
    // while the program starts with it hidden; once put up it stays until
    // closed.
    property bool _firstRunIntroductionPutUp: false

    function putUpFirstRunIntroduction() {
        if (!_firstRun || !_completed || !onScreen || _firstRunIntroductionPutUp)
            return
        _firstRunIntroductionPutUp = true
        showFirstRunOverlay()
    }

    function hideFirstRunOverlay() {
        trace("KDMyDayOverlay hideFirstRunOverlay")
        firstRunOverlayLoader_.visible = false
        firstRunOverlayLoader_.source = ""
    }

    function changeTabBarSelection(selection) {
        trace("KDMyDayOverlay changeTabBarSelection " + selection)
        selectedTab = selection
        calendarDockExpanded = selection !== 1
    }

    function initComponent() {
        trace("KDMyDayOverlay initComponent")
        tabFont = KDTheme.lightFont(Math.floor(baseSize * pixelScaleFactor))
        layoutContentPanel()
        layoutPanels()
    }

    // Whether the calendar sidebar stands beside the content or covers it.
    function layoutContentPanel() {
        trace("KDMyDayOverlay layoutContentPanel")
        contentPanel_.anchors.topMargin = 0
        leftSidebar_.anchors.right = undefined
        leftSidebar_.anchors.topMargin = 0
        leftSidebar_.anchors.leftMargin = 0
        leftSidebar_.anchors.rightMargin = 0
        headerTitleArea_.anchors.leftMargin = 0
        var dockWidth = dockWidthAt(width)
        if (narrowLayoutAt(width)) {
            calendarDockExpanded = selectedTab !== 1
            contentPanel_.anchors.leftMargin = 0
            contentPanel_.anchors.topMargin = pageHeaderHeight
            leftSidebar_.anchors.topMargin = pageHeaderHeight
            leftSidebar_.anchors.right = contentContainer_.right
            var margin = (420 * s > width ? 8 : 16) * s
            leftSidebar_.anchors.leftMargin = margin
            leftSidebar_.anchors.rightMargin = margin
            headerTitleArea_.anchors.leftMargin = 4 * s
        } else {
            calendarDockExpanded = true
            contentPanel_.anchors.leftMargin = dockWidth + 8 * s
            contentPanel_.anchors.topMargin = pageHeaderTitleHeight
            leftSidebar_.width = dockWidth
            headerTitleArea_.anchors.leftMargin = dockWidth + 4 * s
        }
    }

    // The four panels of the day for the content host's size class.
    function layoutPanels() {
        trace("KDMyDayOverlay layoutPanels")
        dtsPanel_.anchors.top = undefined
        dtsPanel_.anchors.bottom = undefined
        dtsPanel_.anchors.topMargin = 0
        dtsPanel_.anchors.bottomMargin = 0
        qotdPanel_.anchors.top = undefined
        qotdPanel_.anchors.bottom = undefined
        qotdPanel_.anchors.right = undefined
        qotdPanel_.anchors.topMargin = 0
        qotdPanel_.anchors.bottomMargin = 0
        qotdPanel_.anchors.rightMargin = 0
        quickAddPanel_.anchors.top = undefined
        quickAddPanel_.anchors.topMargin = 0
        var quickAddTop = (narrowLayoutAt(width) ? 12 : 4) * s
        if (wideDisplaySize) {
            dtsPanel_.anchors.top = contentPanel_.top
            qotdPanel_.anchors.leftMargin = 4 * s
            qotdPanel_.anchors.right = taskPanel_.left
            qotdPanel_.anchors.rightMargin = 12 * s
            qotdPanel_.anchors.bottom = contentPanel_.bottom
            qotdPanel_.anchors.bottomMargin = 42 * s
            qotdPanel_.visible = true
            quickAddPanel_.anchors.top = contentPanel_.top
            quickAddPanel_.anchors.topMargin = quickAddTop
        } else if (semiwideDisplaySize) {
            dtsPanel_.anchors.bottom = contentPanel_.bottom
            dtsPanel_.anchors.bottomMargin = 42 * s
            qotdPanel_.anchors.leftMargin = 12 * s
            qotdPanel_.anchors.top = contentPanel_.top
            qotdPanel_.anchors.topMargin = 12 * s
            qotdPanel_.anchors.right = contentPanel_.right
            qotdPanel_.anchors.rightMargin = 12 * s
            qotdPanel_.visible = true
            quickAddPanel_.anchors.top = qotdPanel_.bottom
            quickAddPanel_.anchors.topMargin = 12 * s
        } else {
            qotdPanel_.visible = false
            quickAddPanel_.anchors.top = contentPanel_.top
            quickAddPanel_.anchors.topMargin = quickAddTop
        }
    }

    width: 320 * s
    height: 460 * s

    Component.onCompleted: {
        _completed = true
        initComponent()
        putUpFirstRunIntroduction()
    }
    onPixelScaleFactorChanged: initComponent()
    onVisibleChanged: {
        if (visible)
            QtMyDayHandler.reloadCalendar()
    }
    on_FirstRunChanged: {
        _firstRunIntroductionPutUp = false
        putUpFirstRunIntroduction()
    }
    onOnScreenChanged: putUpFirstRunIntroduction()
    onWideDisplaySizeChanged: layoutPanels()
    onSemiwideDisplaySizeChanged: layoutPanels()
    onTallDisplaySizeChanged: layoutPanels()
    onDisplayCalBoxAsOverlayChanged: layoutContentPanel()
    onPageHeaderHeightChanged: layoutContentPanel()
    // A host that fills itself with the document decides its width.
    onWidthChanged: {
        if (runsOnTinyScreen || kdPlatformOS === "ios")
            layoutContentPanel()
        else if (kdPlatformOS !== "android" && kdPlatformOS !== "winrt" && 320 * s > width && !anchoredAcross())
            width = 320 * s
    }

    // Under every other child: what no part of the window takes goes no
    // further than the window.
    MouseArea {
        objectName: "inputStop_"
        anchors.fill: mydayOverlay_
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: mouse.accepted = true
        onClicked: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: backgroundFiller_
        objectName: "backgroundFiller_"
        anchors.fill: mydayOverlay_
        color: mydayOverlay_.baseColor

        Image {
            id: contentAreaBackgroundImage
            objectName: "contentAreaBackgroundImage"
            anchors.fill: backgroundFiller_
            anchors.bottomMargin: kdPlatformOS === "ios" ? 0 : mydayOverlay_._navigationBarBottomInset
            visible: mydayOverlay_.backgroundStyle === 2
            fillMode: mydayOverlay_.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
            opacity: mydayOverlay_.backgroundImageOpacity
            source: mydayOverlay_.backgroundImage
            asynchronous: true
        }
    }

    KDMyDayPinstripes {
        id: pinstripeCanvas
        objectName: "pinstripeCanvas"
        anchors.fill: mydayOverlay_
        opacity: 0.04
        visible: mydayOverlay_.pinstripesEnabled
        stripeSpacing: 16 * mydayOverlay_.s
    }

    Item {
        id: contentContainer_
        objectName: "contentContainer_"
        anchors.fill: mydayOverlay_
        anchors.topMargin: mydayOverlay_._statusBarTopInset
        anchors.leftMargin: mydayOverlay_._deviceMarginLeftInset
        anchors.rightMargin: mydayOverlay_._deviceMarginRightInset

        Item {
            id: headerArea_
            objectName: "headerArea_"
            anchors.left: contentContainer_.left
            anchors.top: contentContainer_.top
            anchors.right: contentContainer_.right
            height: mydayOverlay_.pageHeaderHeight

            Item {
                id: headerTitleArea_
                objectName: "headerTitleArea_"
                anchors.left: headerArea_.left
                anchors.top: headerArea_.top
                anchors.right: headerArea_.right
                anchors.leftMargin: 4
                height: mydayOverlay_.pageHeaderTitleHeight
                clip: true

                KDMyDayTitleRow {
                    id: titleRow_
                    objectName: "titleRow_"
                    anchors.fill: headerTitleArea_
                    pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                    textColor: mydayOverlay_.textColor
                    titleFont: mydayOverlay_.pageHeaderFont
                    fontRenderType: mydayOverlay_.fontRenderType
                    buttonWidth: mydayOverlay_.calendarGripWidth
                    imageSize: mydayOverlay_.imageSizeForButton
                    closeIconSource: (mydayOverlay_._markerIsWhite ? "qrc:/IconSetScreenLight/Regular/png/kdClose"
                                                                   : "qrc:/IconSetScreenDark/Regular/png/kdClose")
                                     + mydayOverlay_.imageSizeTag + mydayOverlay_.hidpi + ".png"
                    closeShown: mydayOverlay_.showHideButton && !mydayOverlay_.showLoadAnimation
                    onCloseClicked: mydayOverlay_.hideMyDayOverlay()
                }
            }

            KDMyDayTabBar {
                id: tabBar_
                objectName: "tabBar_"
                anchors.left: headerArea_.left
                anchors.top: headerArea_.top
                anchors.right: headerArea_.right
                anchors.topMargin: mydayOverlay_.pageHeaderTitleHeight
                height: mydayOverlay_.pageHeaderTabHeight
                visible: mydayOverlay_.displayCalBoxAsOverlay
                pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                color: mydayOverlay_.boxFillColor
                textColor: mydayOverlay_.textColor
                tabFont: mydayOverlay_.tabFont
                fontRenderType: mydayOverlay_.fontRenderType
                gripWidth: mydayOverlay_.calendarGripWidth
                onTabClicked: mydayOverlay_.changeTabBarSelection(selection)
            }
        }

        Item {
            id: contentPanel_
            objectName: "contentPanel_"
            anchors.fill: contentContainer_
            anchors.bottomMargin: mydayOverlay_._navigationBarBottomInset
            clip: true
            visible: !(mydayOverlay_.displayCalBoxAsOverlay && mydayOverlay_.calendarDockExpanded)
            // Blurred beneath the introduction, drawn directly otherwise.
            layer.enabled: firstRunOverlayLoader_.visible
            layer.effect: mydayOverlay_.contentBlurEffect

            KDMyDayDTSPanel {
                id: dtsPanel_
                objectName: "dtsPanel_"
                anchors.left: contentPanel_.left
                anchors.leftMargin: 12 * mydayOverlay_.s
                anchors.right: taskPanel_.left
                anchors.rightMargin: 12 * mydayOverlay_.s
                height: 64 * mydayOverlay_.s
                visible: mydayOverlay_.wideDisplaySize
                pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                textColor: mydayOverlay_.textColor
                _globalFontRenderType: mydayOverlay_.fontRenderType
            }

            KDMyDayQOTDPanel {
                id: qotdPanel_
                objectName: "qotdPanel_"
                anchors.left: contentPanel_.left
                anchors.leftMargin: 12 * mydayOverlay_.s
                height: implicitHeight
                showHeader: mydayOverlay_.displayCalBoxAsOverlay ? false : mydayOverlay_.tallDisplaySize
                pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                textColor: mydayOverlay_.textColor
                _globalFontRenderType: mydayOverlay_.fontRenderType
            }

            KDMyDayQuickAddPanel {
                id: quickAddPanel_
                objectName: "quickAddPanel_"
                anchors.right: contentPanel_.right
                anchors.rightMargin: 12 * mydayOverlay_.s
                anchors.top: contentPanel_.top
                anchors.topMargin: 12 * mydayOverlay_.s
                width: taskPanel_.width
                height: 56 * mydayOverlay_.s
                pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                textColor: mydayOverlay_.textColor
                _globalFontRenderType: mydayOverlay_.fontRenderType
            }

            KDMyDayTaskPanel {
                id: taskPanel_
                objectName: "taskPanel_"
                anchors.right: contentPanel_.right
                anchors.rightMargin: 12 * mydayOverlay_.s
                anchors.top: quickAddPanel_.bottom
                anchors.bottom: contentPanel_.bottom
                // Beside the day's panels a column of its own; below them it
                // takes the content's width and leaves no empty column.
                width: mydayOverlay_.wideDisplaySize
                       ? 436 * mydayOverlay_.s
                       : mydayOverlay_.width - 24 * mydayOverlay_.s
                         - (mydayOverlay_.displayCalBoxAsOverlay ? 0 : leftSidebar_.width)
                pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                textColor: mydayOverlay_.textColor
                _globalFontRenderType: mydayOverlay_.fontRenderType
            }
        }

        // The calendar sidebar: beside the content, or over it in the narrow
        // layout; its width, right anchor and margins come from
        // layoutContentPanel().
        Rectangle {
            id: leftSidebar_
            objectName: "leftSidebar_"
            anchors.left: contentContainer_.left
            anchors.top: contentContainer_.top
            anchors.bottom: contentContainer_.bottom
            anchors.bottomMargin: mydayOverlay_._navigationBarBottomInset
            color: mydayOverlay_.calBoxFillColor
            visible: mydayOverlay_.calendarDockExpanded

            Rectangle {
                id: calendarDock_
                objectName: "calendarDock_"
                anchors.fill: leftSidebar_
                anchors.leftMargin: ["windows", "osx", "winrt"].indexOf(kdPlatformOS) >= 0 ? 4
                                    : mydayOverlay_.runsOnTinyScreen ? 0
                                    : mydayOverlay_.wideDisplaySize ? 8 : 4
                color: "transparent"

                KDMyDayCalendarGridView {
                    id: calendarDockContent_
                    objectName: "calendarDockContent_"
                    anchors.fill: calendarDock_
                    pixelScaleFactor: mydayOverlay_.pixelScaleFactor
                    desktopStyle: kdPlatformOS === "osx" || kdPlatformOS === "windows"
                    uiStyle: 1
                    markerIsWhite: mydayOverlay_._markerIsWhite
                    outerTopDivisionLineColor: mydayOverlay_.borderColor
                    backgroundColor: "transparent"
                    footerBackgroundColor: "transparent"
                    footerAdjustHeightBy: 0
                    buttonSize: mydayOverlay_.calendarGridButtonHeight
                    globalEventStoreEnabled: mydayOverlay_._globalEventStoreEnabled
                    calendarConnected: mydayOverlay_._calendarConnected
                    onShowBackstage: {
                        mydayOverlay_.trace("MapExtContainer.qml CalendarGridView onShowBackstage")
                        QtMyDayHandler.showCalendarPreferences()
                    }
                }
            }
        }

        // The strip whose button puts the introduction up again.
        Item {
            id: introPanelSlideIn_
            objectName: "introPanelSlideIn_"
            anchors.left: contentContainer_.left
            anchors.right: contentContainer_.right
            anchors.bottom: contentContainer_.bottom
            anchors.bottomMargin: mydayOverlay_._navigationBarBottomInset
            height: mydayOverlay_.stripHeight

            Rectangle {
                id: introButton_
                objectName: "introButton_"
                width: 48 * mydayOverlay_.s
                height: 32 * mydayOverlay_.s
                anchors.horizontalCenter: introPanelSlideIn_.horizontalCenter
                anchors.bottom: introPanelSlideIn_.bottom
                anchors.bottomMargin: 8 * mydayOverlay_.s
                radius: mydayOverlay_.stripRadius
                color: "transparent"

                Image {
                    objectName: "introButtonImage_"
                    anchors.centerIn: introButton_
                    width: 16 * mydayOverlay_.s
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "qrc:/IconSetScreenLight/Regular/png/iconmonstr-arrow-65-16" + mydayOverlay_.hidpi + ".png"
                }

                MouseArea {
                    objectName: "introButtonArea_"
                    anchors.fill: introButton_
                    onPressed: introButton_.color = "#42ffffff"
                    onReleased: introButton_.color = "transparent"
                    onCanceled: introButton_.color = "transparent"
                    onClicked: {
                        mydayOverlay_.trace("introPanelSlideIn_ onClicked")
                        introButton_.color = "transparent"
                        mydayOverlay_.showFirstRunOverlay()
                    }
                }
            }
        }

        Rectangle {
            id: startupPrepInfoBackground
            objectName: "startupPrepInfoBackground"
            anchors.fill: startupPrepInfo
            color: "#21ffffff"
            radius: mydayOverlay_.stripRadius
            visible: mydayOverlay_.showLoadAnimation
        }

        Item {
            id: startupPrepInfo
            objectName: "startupPrepInfo"
            width: Math.max(progressIndicatorForStartup.width, startupPrepLabel.implicitWidth) + 32 * mydayOverlay_.s
            height: mydayOverlay_.stripHeight
            anchors.horizontalCenter: contentContainer_.horizontalCenter
            anchors.bottom: introPanelSlideIn_.top
            anchors.bottomMargin: mydayOverlay_._navigationBarBottomInset
            visible: mydayOverlay_.showLoadAnimation

            Text {
                id: startupPrepLabel
                objectName: "startupPrepLabel"
                anchors.left: startupPrepInfo.left
                anchors.right: startupPrepInfo.right
                anchors.top: startupPrepInfo.top
                anchors.topMargin: 8 * mydayOverlay_.s
                anchors.bottom: progressIndicatorForStartup.top
                anchors.bottomMargin: 8 * mydayOverlay_.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("LOADING")
                color: mydayOverlay_.textColor
                font: mydayOverlay_.startupPrepFont
                renderType: mydayOverlay_.fontRenderType
            }

            KDMyDayStartupIndicator {
                id: progressIndicatorForStartup
                width: 48 * mydayOverlay_.s
                height: 10 * mydayOverlay_.s
                segWidth: 8 * mydayOverlay_.s
                segSpacing: 4 * mydayOverlay_.s
                segmentColor: mydayOverlay_.progressIndicatorColor
                anchors.horizontalCenter: startupPrepInfo.horizontalCenter
                anchors.bottom: startupPrepInfo.bottom
                anchors.bottomMargin: 8 * mydayOverlay_.s
                visible: mydayOverlay_.showLoadAnimation
                running: mydayOverlay_.showLoadAnimation && mydayOverlay_.onScreen
            }
        }
    }

    // Above everything: the introduction, loaded when first shown.
    Loader {
        id: firstRunOverlayLoader_
        objectName: "firstRunOverlayLoader_"
        anchors.fill: mydayOverlay_
        visible: false

        // The insets follow the window's while the introduction is loaded.
        onLoaded: {
            item.pixelScaleFactor = mydayOverlay_.pixelScaleFactor
            item._globalFontRenderType = mydayOverlay_.fontRenderType
            item._navigationBarBottomInset = Qt.binding(function() { return mydayOverlay_._navigationBarBottomInset })
            item._statusBarTopInset = Qt.binding(function() { return mydayOverlay_._statusBarTopInset })
        }

        Connections {
            target: firstRunOverlayLoader_.item
            ignoreUnknownSignals: true
            function onHideMyDayOverlay() {
                mydayOverlay_.hideMyDayOverlay()
            }
        }
    }
}
