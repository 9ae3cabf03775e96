import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The template of every option row: a label column and a control area on
// one line when the row is wider than 496 × scale, the label on a line of
// its own above the control otherwise. The metrics are whole numbers,
// worked out once at each change of width, scale or label rather than
// bound one by one, and the controls (the row's children) are anchored
// once. Presses on the row's background go no further, except on macOS.
//
// An information row that wraps its label shows it whole: a line wider
// than the row goes on below, the row growing with it.
//
// A row with a setting names its key, its default (defaultSetting(), asked
// at every read), the mapping between stored and shown values and the
// notification of its settings group. The template reads the setting into
// the control whenever the control becomes visible; on the user's choice
// it writes, notifies, marks a row that declares `changed` and reads the
// value back, so the control shows what was stored.
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    enum Variant { Picker, TallPicker, TextField, Button, Info }

    property real pixelScaleFactor: 1
    property string hidpi
    property string label
    property font labelFont
    property int labelFontSize
    property int lineHeight
    property int compactLineHeight
    property int leftSpacing
    property int centerSpacing
    property int rightSpacing
    property int labelColumnWidth
    property bool wideLayout
    property bool propagateMouseEvents: kdPlatformOS === "osx"

    property int variant: SettingsOptionRow.Picker
    // A row whose label may be empty takes one line in the narrow layout
    // while it is.
    property bool labelOptional: false
    property alias buttonCount: settingsPicker.buttonCount
    // How a label too long for its band is cut.
    property alias labelElide: settingsLabelTitle.elide
    // An information row's label goes on in lines below instead.
    property bool labelWraps: false
    // Room a row adds below its control for parts of its own.
    property int extraHeight: 0

    // Empty for a row without a setting.
    property string settingsKey
    property var settingsDefault: 0
    // The slot of QtPreferencesHandler that announces a write; empty for
    // none. Some take the value just stored.
    property string notification
    property bool notificationTakesValue: false
    // A key that the themes also set: a choice here leaves no theme
    // chosen, so the appearance pop-over marks none.
    property bool clearsTheme: false
    // The control the setting goes into: the first child unless the row
    // names another.
    property Item control: null

    default property alias controls: settingsPicker.data
    // A hidden row lays itself out again only once it shows: a sliding
    // host changes its width at every frame.
    property bool layoutOutdated: false

    width: parent ? parent.width : 0

    onPixelScaleFactorChanged: {
        scaleMetrics()
        layOutWhenShown()
    }
    onWidthChanged: layOutWhenShown()
    onExtraHeightChanged: layOutWhenShown()
    onLabelChanged: {
        if (labelOptional)
            layOutWhenShown()
    }
    onVisibleChanged: {
        if (visible && layoutOutdated)
            layOut()
    }

    Component.onCompleted: {
        color = variant === SettingsOptionRow.Info ? "transparent" : "white"
        if (variant === SettingsOptionRow.Info && labelWraps)
            settingsLabelTitle.wrapMode = Text.Wrap
        scaleMetrics()
        anchorControls()
        layOut()
        if (!control && settingsPicker.children.length > 0)
            control = settingsPicker.children[0]
        if (control && variant === SettingsOptionRow.TextField) {
            control.focus = true
            control.isEditable = true
            control.deactivatedColor = KDTheme.uiLightTableBackgroundColor()
        }
        if (control && settingsKey !== "")
            attachSetting()
    }

    function defaultSetting() {
        return settingsDefault
    }

    function shownSetting(stored) {
        return stored
    }

    function storedSetting(chosen) {
        return chosen
    }

    function reload() {
        if (!control || settingsKey === "")
            return
        if (variant === SettingsOptionRow.TextField) {
            control.text = QtPreferencesHandler.getStringFromSettings(settingsKey, defaultSetting())
            control.defaultText = control.text
        } else {
            control.segmentSelected = shownSetting(QtPreferencesHandler.getIntFromSettings(settingsKey,
                                                                                            defaultSetting()))
        }
    }

    function storeChoice(chosen) {
        var stored = storedSetting(chosen)
        if (variant === SettingsOptionRow.TextField)
            QtPreferencesHandler.setStringForSettings(settingsKey, stored)
        else
            QtPreferencesHandler.setIntForSettings(settingsKey, stored)
        if (clearsTheme)
            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
        if (notification !== "") {
            if (notificationTakesValue)
                QtPreferencesHandler[notification](stored)
            else
                QtPreferencesHandler[notification]()
        }
        if ("changed" in settingsMenuOption)
            settingsMenuOption.changed = true
        reload()
    }

    // Connected once, without a binding or an object of its own. The
    // handlers hold the row and its control themselves: they can still run
    // while the row is taken apart, when its names are gone.
    function attachSetting() {
        var row = settingsMenuOption
        var shown = control
        shown.visibleChanged.connect(function() {
            if (shown.visible)
                row.reload()
        })
        var chosen = variant === SettingsOptionRow.TextField ? shown.titleUpdated : shown.triggered
        chosen.connect(function(value) { row.storeChoice(value) })
        if (shown.visible)
            reload()
    }

    function scaleMetrics() {
        var s = pixelScaleFactor
        labelFontSize = 17 * s
        lineHeight = 48 * s
        compactLineHeight = 32 * s
        leftSpacing = 12 * s
        centerSpacing = 12 * s
        rightSpacing = 12 * s
        settingsPicker.buttonSpacing = 12 * s
        hidpi = KDTheme.imageHidpiTag(s)
        labelFont = KDTheme.lightFont(labelFontSize)
    }

    function layOutWhenShown() {
        if (visible)
            layOut()
        else
            layoutOutdated = true
    }

    function layOut() {
        // Not before the metrics, which come once the row is complete.
        if (lineHeight === 0)
            return
        layoutOutdated = false
        var s = pixelScaleFactor
        wideLayout = width > 140 * s + leftSpacing + centerSpacing + rightSpacing + 320 * s
        if (!wideLayout) {
            labelColumnWidth = width - leftSpacing - rightSpacing
        } else {
            var third = Math.round(width / 3)
            labelColumnWidth = 140 * s > third + leftSpacing ? 140 * s - leftSpacing : third
        }
        var tall = variant === SettingsOptionRow.TallPicker
        var labelLine = !wideLayout && !(labelOptional && label === "")
        height = (tall ? 2 : 1) * lineHeight + (labelLine ? compactLineHeight : 0) + extraHeight
        settingsLabel.x = leftSpacing
        if (variant === SettingsOptionRow.Info) {
            settingsLabel.width = Math.max(0, width - leftSpacing - rightSpacing)
            settingsLabelTitle.horizontalAlignment = Text.AlignHCenter
            settingsLabelTitle.verticalAlignment = Text.AlignVCenter
            settingsLabel.height = Math.max(compactLineHeight, Math.ceil(settingsLabelTitle.implicitHeight))
            height = Math.max(height, settingsLabel.height + lineHeight - compactLineHeight)
            settingsPicker.visible = false
            return
        }
        settingsLabel.width = labelColumnWidth
        settingsLabel.height = wideLayout ? lineHeight : compactLineHeight
        settingsLabelTitle.verticalAlignment = wideLayout ? Text.AlignVCenter : Text.AlignBottom
        settingsPicker.x = wideLayout ? leftSpacing + labelColumnWidth + centerSpacing : leftSpacing
        settingsPicker.y = labelLine ? compactLineHeight : 0
        settingsPicker.width = Math.max(0, width - settingsPicker.x - rightSpacing)
        settingsPicker.height = (tall ? 2 : 1) * lineHeight
        sizeControls()
    }

    function sizeControls() {
        var items = settingsPicker.children
        if (variant === SettingsOptionRow.Button) {
            var w = settingsPicker.width
            var count = settingsPicker.buttonCount
            var spacing = settingsPicker.buttonSpacing
            settingsPicker.buttonWidth = count === 3 ? Math.floor(w / count - (count - 1) * (spacing / count))
                                                            : Math.round((w - (count - 1) * spacing) / 2)
        }
        for (var i = 0; i < items.length; ++i) {
            if (variant === SettingsOptionRow.Button) {
                items[i].width = settingsPicker.buttonWidth
                items[i].height = lineHeight
            } else if (variant === SettingsOptionRow.TextField) {
                items[i].height = 26 * pixelScaleFactor
            } else if (variant === SettingsOptionRow.Picker) {
                items[i].height = lineHeight
            }
        }
    }

    // Buttons: one at the right edge, two at both edges, three at the
    // left, the middle and the right; any other control spans the area.
    function anchorControls() {
        var items = settingsPicker.children
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            item.anchors.verticalCenter = settingsPicker.verticalCenter
            if (variant !== SettingsOptionRow.Button) {
                item.anchors.left = settingsPicker.left
                item.anchors.right = settingsPicker.right
            } else if (i === items.length - 1) {
                item.anchors.right = settingsPicker.right
            } else if (i === 0) {
                item.anchors.left = settingsPicker.left
            } else {
                item.anchors.horizontalCenter = settingsPicker.horizontalCenter
            }
        }
    }

    // Wheel turns go on to the panel's scrolling column, which takes them.
    MouseArea {
        objectName: "settingsOptionBackgroundArea"
        anchors.fill: parent
        visible: !settingsMenuOption.propagateMouseEvents
        hoverEnabled: true
        preventStealing: false
        propagateComposedEvents: true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel
        objectName: "settingsLabel"
        color: "transparent"

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            font: settingsMenuOption.labelFont
            text: settingsMenuOption.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            // A wrapped line takes its lines once its width and font are set.
            onImplicitHeightChanged: {
                if (wrapMode !== Text.NoWrap)
                    settingsMenuOption.layOutWhenShown()
            }
        }
    }

    Rectangle {
        id: settingsPicker
        objectName: "settingsPicker"

        property int buttonCount: 2
        property int buttonSpacing
        property int buttonWidth

        color: "transparent"
    }
}
