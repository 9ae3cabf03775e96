import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The Network panel over the real preferences object and this run's own
// settings and secret store: the entries each stored pair of choices
// shows and the column's height, the manual rows filled from the store
// once the choice that shows them is applied, the text rows' edits, the
// proxy password kept out of the trace, and the local-network switch.
DocumentTestCase {
    id: networkTest
    name: "SettingsNetwork"
    width: 700
    height: 900

    readonly property var usedKeys: ["networkUseSystemProxy", "networkManualProxyConnectionType",
                                     "networkManualProxyConnectionAddress", "networkManualProxyConnectionPort",
                                     "networkManualProxyConnectionNeedsAuthentication",
                                     "networkManualProxyConnectionUser", "networkManualProxyConnectionPassword",
                                     "enableWiFiServer"]
    readonly property var textRows: ({
        address: ["SettingsOptionNetworkProxyConfigIPAddress", "networkManualProxyConnectionAddress"],
        port: ["SettingsOptionNetworkProxyConfigIPPort", "networkManualProxyConnectionPort"],
        user: ["SettingsOptionNetworkProxyConfigLoginUser", "networkManualProxyConnectionUser"],
        password: ["SettingsOptionNetworkProxyConfigLoginPassword", "networkManualProxyConnectionPassword"]
    })

    Component {
        id: panelComponent
        SettingsPanelNetwork {
            width: 600
            height: networkTest.height
        }
    }

    // Takes the focus away, as a click on another control would.
    Rectangle {
        id: elsewhere
        x: 650
        width: 10
        height: 10
    }

    SignalSpy { id: appliedSpy; target: QtPreferencesHandler; signalName: "networkSettingsChanged" }
    SignalSpy { id: wifiSpy; target: QtPreferencesHandler; signalName: "wifiSettingsChanged" }

    function init() {
        resetHarness()
        usedKeys.forEach(function(key) { qmlTestHarness.removeSetting(key) })
        appliedSpy.clear()
        wifiSpy.clear()
    }

    function store(values) {
        for (var key in values) {
            if (typeof values[key] === "number")
                QtPreferencesHandler.setIntForSettings(key, values[key])
            else
                QtPreferencesHandler.setStringForSettings(key, values[key])
        }
    }

    function makePanel(platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        return createRendered(panelComponent)
    }

    function rowName(row) {
        var kind = String(row).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
        return kind === "SettingsOptionSectionHeader" ? row.label : kind
    }

    function rowOf(panel, kind) {
        var rows = part(panel, "settingsOptionsColumn").children
        for (var i = 0; i < rows.length; ++i) {
            if (rowName(rows[i]) === kind)
                return rows[i]
        }
        fail("no row " + kind)
    }

    function shownRows(panel) {
        var rows = part(panel, "settingsOptionsColumn").children
        var shown = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].visible)
                shown.push(rowName(rows[i]))
        }
        return shown
    }

    function choose(panel, kind, segment) {
        var row = rowOf(panel, kind)
        var picker = findChild(row, "proxyTypeSelector") || part(row, "_inlinePicker")
        mouseClick(part(picker, "segment" + segment + "MouseArea"))
    }

    function fieldOf(panel, name) {
        return part(rowOf(panel, textRows[name][0]), "settingsInlineTextInput")
    }

    // Characters beyond ASCII go as text with no key of their own.
    function type(text) {
        for (var i = 0; i < text.length; ++i) {
            if (text.charCodeAt(i) < 128)
                keyClick(text[i])
            else
                qmlTestHarness.pressKey(networkTest, 0, 0, text[i])
        }
    }

    function clickIn(field) {
        var preview = part(field, "textPreview")
        mouseClick(preview, 5, preview.height / 2)
    }

    // ------------------------------------------------------------ column

    function test_entriesShown_data() {
        var always = ["Proxy Settings", "SettingsOptionNetworkProxySelector"]
        var manual = ["SettingsOptionSectionSpacer", "Manual Proxy Configuration", "SettingsOptionNetworkProxyConfigType",
                      "SettingsOptionNetworkProxyConfigIPAddress", "SettingsOptionNetworkProxyConfigIPPort",
                      "SettingsOptionNetworkProxyConfigLoginSelector"]
        var login = ["SettingsOptionNetworkProxyConfigLoginUser", "SettingsOptionNetworkProxyConfigLoginPassword"]
        var sync = ["SettingsOptionSectionSpacer", "Local Network Sync", "SettingsOptionNetworkWiFiServer",
                    "SettingsOptionNetworkSyncDevices"]
        // Headers and spacers 32, rows 48 at scale 1 in the wide layout.
        var closed = 32 + 48 + 32 + 32 + 48
        return [
            { tag: "nothing stored", stored: {}, selected: 1, rows: always.concat(sync), height: closed },
            { tag: "disabled, login", stored: { networkUseSystemProxy: 0, networkManualProxyConnectionNeedsAuthentication: 1 },
              selected: 0, rows: always.concat(sync), height: closed },
            { tag: "system, login", stored: { networkUseSystemProxy: 1, networkManualProxyConnectionNeedsAuthentication: 1 },
              selected: 1, rows: always.concat(sync), height: closed },
            { tag: "manual, login absent", stored: { networkUseSystemProxy: 2 }, selected: 2,
              rows: always.concat(manual, sync), height: closed + 64 + 4 * 48 },
            { tag: "manual, no login", stored: { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 0 },
              selected: 2, rows: always.concat(manual, sync), height: closed + 64 + 4 * 48 },
            { tag: "manual, login", stored: { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 },
              selected: 2, rows: always.concat(manual, login, sync), height: closed + 64 + 6 * 48 },
            { tag: "manual, login 7", stored: { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 7 },
              selected: 2, rows: always.concat(manual, sync), height: closed + 64 + 4 * 48 },
            { tag: "mode 7, login", stored: { networkUseSystemProxy: 7, networkManualProxyConnectionNeedsAuthentication: 1 },
              selected: 7, rows: always.concat(sync), height: closed }
        ]
    }

    function test_entriesShown(data) {
        store(data.stored)
        var panel = makePanel("windows")
        compare(shownRows(panel), data.rows)
        compare(rowOf(panel, "SettingsOptionNetworkProxySelector").currentProxySelection, data.selected)
        var column = part(panel, "settingsOptionsColumn")
        compare(column.height, data.height)
        compare(part(panel, "settingsMenuScrollview").contentHeight, data.height)
        compare(appliedSpy.count, 0, "showing applies nothing")
        compare(QtPreferencesHandler.getIntFromSettings("networkUseSystemProxy", -1),
                "networkUseSystemProxy" in data.stored ? data.stored.networkUseSystemProxy : -1, "nor stores")
    }

    // Each choice is stored and applied before the rows it shows read the
    // store, so they show what the applied proxy uses.
    function test_manualThenLoginFillFromTheStore() {
        store({ networkManualProxyConnectionType: 1, networkManualProxyConnectionAddress: "proxy.lan",
                networkManualProxyConnectionPort: "3128", networkManualProxyConnectionUser: "ada",
                networkManualProxyConnectionPassword: "pw" })
        var panel = makePanel("windows")
        var seen = []
        function applied() {
            seen.push([QtPreferencesHandler.getIntFromSettings("networkUseSystemProxy", -1),
                       QtPreferencesHandler.getIntFromSettings("networkManualProxyConnectionNeedsAuthentication", -1),
                       rowOf(panel, "SettingsOptionNetworkProxyConfigIPAddress").visible,
                       rowOf(panel, "SettingsOptionNetworkProxyConfigLoginUser").visible])
        }
        QtPreferencesHandler.networkSettingsChanged.connect(applied)
        choose(panel, "SettingsOptionNetworkProxySelector", 2)
        compare(part(rowOf(panel, "SettingsOptionNetworkProxyConfigType"), "_inlinePicker").segmentSelected, 1)
        compare([fieldOf(panel, "address").text, fieldOf(panel, "port").text], ["proxy.lan", "3128"])
        choose(panel, "SettingsOptionNetworkProxyConfigLoginSelector", 1)
        QtPreferencesHandler.networkSettingsChanged.disconnect(applied)
        compare(seen, [[2, -1, false, false], [2, 1, true, false]])
        compare([fieldOf(panel, "user").text, fieldOf(panel, "password").text], ["ada", "pw"])
        compare(part(fieldOf(panel, "password"), "textPreview").text, "\u2022\u2022")
        compare(shownRows(panel).length, 14)

        // Away from manual: the values stay stored and come back.
        choose(panel, "SettingsOptionNetworkProxySelector", 1)
        compare(shownRows(panel).length, 6)
        choose(panel, "SettingsOptionNetworkProxySelector", 2)
        compare([fieldOf(panel, "address").text, fieldOf(panel, "user").text], ["proxy.lan", "ada"])
        compare(appliedSpy.count, 4)
    }

    // ------------------------------------------------------- text rows

    function test_textRowEdits_data() {
        var cases = []
        for (var name in textRows) {
            cases.push({ tag: name + ": typed, Return", row: name, stored: "old", typed: "new1", key: Qt.Key_Return,
                         result: "new1", applied: 1 })
            cases.push({ tag: name + ": typed, focus taken", row: name, stored: "", typed: "abc", key: 0,
                         result: "abc", applied: 1 })
            cases.push({ tag: name + ": typed, Escape", row: name, stored: "old", typed: "new1", key: Qt.Key_Escape,
                         result: "old", applied: 0 })
            cases.push({ tag: name + ": unchanged, Return", row: name, stored: "old", typed: "", key: Qt.Key_Return,
                         result: "old", applied: 0, keep: true })
            cases.push({ tag: name + ": cleared, Return", row: name, stored: "old", typed: "", key: Qt.Key_Return,
                         result: "", applied: 1, clear: true })
        }
        return cases
    }

    function test_textRowEdits(data) {
        var key = textRows[data.row][1]
        store({ networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 })
        if (data.stored !== "")
            store(JSON.parse("{\"" + key + "\": \"" + data.stored + "\"}"))
        var panel = makePanel("windows")
        var field = fieldOf(panel, data.row)
        compare(field.text, data.stored)
        clickIn(field)
        if (data.clear)
            keyClick(Qt.Key_Delete)
        else if (!data.keep)
            type(data.typed)
        if (data.key)
            keyClick(data.key)
        else
            elsewhere.forceActiveFocus()
        compare(appliedSpy.count, data.applied)
        compare(QtPreferencesHandler.getStringFromSettings(key, "absent"),
                data.result === "" && data.row === "password" ? "absent" : data.result)
        compare([field.text, field.defaultText, field.isEditing], [data.result, data.result, false])
    }

    // The password is masked on the desktops, shown while typed on the
    // phones, and keeps the height of the other fields.
    function test_passwordMask_data() {
        return [
            { tag: "windows", platform: "windows", echo: TextInput.Password },
            { tag: "osx", platform: "osx", echo: TextInput.Password },
            { tag: "linux", platform: "linux", echo: TextInput.Password },
            { tag: "ios", platform: "ios", echo: TextInput.PasswordEchoOnEdit },
            { tag: "android", platform: "android", echo: TextInput.PasswordEchoOnEdit }
        ]
    }

    function test_passwordMask(data) {
        store({ networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 })
        var panel = makePanel(data.platform)
        var password = fieldOf(panel, "password")
        compare(password.echoMode, data.echo)
        compare(fieldOf(panel, "user").echoMode, TextInput.Normal)
        compare([password.height, rowOf(panel, textRows.password[0]).height],
                [fieldOf(panel, "user").height, rowOf(panel, textRows.user[0]).height])
    }

    // Typed, confirmed and read back with the trace on: the password comes
    // back whole and no trace line carries it or a piece of it.
    function test_passwordStaysOutOfTheTrace() {
        store({ networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1,
                networkManualProxyConnectionPassword: "Alt=Wort" })
        var panel = makePanel("windows")
        qmlTestHarness.traceDocuments(true)
        var field = fieldOf(panel, "password")
        var typed = "p\"w='\u00e4\u00df\u20ac"
        clickIn(field)
        type(typed)
        keyClick(Qt.Key_Return)
        clickIn(field)
        keyClick(Qt.Key_Escape)
        compare(QtPreferencesHandler.getStringFromSettings("networkManualProxyConnectionPassword", ""), typed)
        compare(appliedSpy.count, 1)
        var lines = qmlTestHarness.traceLines()
        verify(lines.length > 0, "the trace was on")
        var carrying = lines.filter(function(line) {
            return line.indexOf("Alt=Wort") >= 0 || line.indexOf("\u00e4\u00df") >= 0 || line.indexOf("p\"w") >= 0
        })
        compare(carrying, [])
    }

    // ---------------------------------------------------------- switch

    function test_localNetworkSwitch() {
        var panel = makePanel("windows")
        var row = rowOf(panel, "SettingsOptionNetworkWiFiServer")
        compare(part(row, "_inlinePicker").segmentSelected, 0)
        choose(panel, "SettingsOptionNetworkWiFiServer", 1)
        compare([QtPreferencesHandler.getIntFromSettings("enableWiFiServer", -1), wifiSpy.count], [1, 1])
        compare(part(row, "_inlinePicker").segmentSelected, 1)
        choose(panel, "SettingsOptionNetworkWiFiServer", 0)
        compare([QtPreferencesHandler.getIntFromSettings("enableWiFiServer", -1), wifiSpy.count], [0, 2])
        compare(appliedSpy.count, 0, "the proxy is not applied again")
    }
}
