import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The Security panel over the real preferences object and this run's own
// settings: sequences of presses and typed entries with the status, the
// stored digest, the button and the rows they leave, the entries' live
// text, and the geometry of the rows in both layouts.
DocumentTestCase {
    id: securityTest
    name: "SettingsSecurity"
    width: 700
    height: 900

    readonly property string closedRows: "Password,SettingsOptionSecuritySetOrChangePassword,SettingsOptionSecurityStatus"
    readonly property string firstRows: "Password,SettingsOptionSecuritySetOrChangePassword,New Password,"
                                        + "Confirm Password,SettingsOptionSecuritySavePassword,SettingsOptionSecurityStatus"
    readonly property string changeRows: "Password,SettingsOptionSecuritySetOrChangePassword,Current Password,"
                                         + "New Password,Confirm Password,SettingsOptionSecuritySavePassword,"
                                         + "SettingsOptionSecurityStatus"

    Component {
        id: panelComponent
        SettingsPanelSecurity {
            width: 600
            height: securityTest.height
        }
    }

    function init() {
        resetHarness()
        qmlTestHarness.removeSetting("PWLevel99")
    }

    function makePanel(platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        return createRendered(panelComponent)
    }

    // Headers by their label, entries by their caption, others by type.
    function rowName(row) {
        var kind = String(row).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
        if (kind === "SettingsOptionSectionHeader" || kind === "SettingsOptionSecurityEnterPassword")
            return row.label
        return kind
    }

    function rowOf(panel, name) {
        var rows = part(panel, "settingsOptionsColumn").children
        for (var i = 0; i < rows.length; ++i) {
            if (rowName(rows[i]) === name)
                return rows[i]
        }
        fail("no row " + name)
    }

    function shownRows(panel) {
        var rows = part(panel, "settingsOptionsColumn").children
        var shown = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].visible)
                shown.push(rowName(rows[i]))
        }
        return shown.join(",")
    }

    function setOrChange(panel) {
        return part(rowOf(panel, "SettingsOptionSecuritySetOrChangePassword"), "settingsButton1")
    }

    // Characters beyond ASCII go as text with no key of their own.
    function type(text) {
        for (var i = 0; i < text.length; ++i) {
            if (text.charCodeAt(i) < 128)
                keyClick(text[i])
            else
                qmlTestHarness.pressKey(securityTest, 0, 0, text[i])
        }
    }

    // Typed into the entry, left without Return and without a focus change.
    function typeInto(panel, caption, text) {
        var preview = part(part(rowOf(panel, caption), "settingsInlineTextInput"), "textPreview")
        mouseClick(preview, 5, preview.height / 2)
        type(text)
    }

    // "open" and "save" press the two buttons; "<caption>=<text>" types
    // into that entry. The column places the rows a press shows when it
    // next draws.
    function run(panel, steps) {
        steps.forEach(function(step) {
            if (step === "open")
                mouseClick(setOrChange(panel))
            else if (step === "save")
                mouseClick(part(rowOf(panel, "SettingsOptionSecuritySavePassword"), "settingsButton1"))
            else
                typeInto(panel, step.split("=")[0], step.substring(step.indexOf("=") + 1))
            verify(waitForRendering(panel))
        })
    }

    function status(panel) {
        return part(rowOf(panel, "SettingsOptionSecurityStatus"), "settingsLabelTitle").text
    }

    function test_sequences_data() {
        var changed = "Change Password", unset = "Set Password"
        return [
            { tag: "nothing stored, opened", stored: "", steps: ["open"], status: "", verifies: null,
              title: unset, rows: firstRows, enabled: false },
            { tag: "first password", stored: "", steps: ["open", "New Password=pw1", "Confirm Password=pw1", "save"],
              status: "Password updated.", verifies: "pw1", title: changed, rows: closedRows, enabled: true },
            { tag: "stored, opened", stored: "old", steps: ["open"], status: "", verifies: "old", title: changed,
              rows: changeRows, enabled: false },
            { tag: "wrong current", stored: "old",
              steps: ["open", "Current Password=Old", "New Password=n", "Confirm Password=n", "save"],
              status: "Current password does not match.", verifies: "old", title: changed, rows: changeRows,
              enabled: false, texts: ["Old", "n", "n"] },
            { tag: "case-only mismatch", stored: "",
              steps: ["open", "New Password=Secret", "Confirm Password=secret", "save"],
              status: "Password confirmation does not match.", verifies: null, title: unset, rows: firstRows,
              enabled: false, texts: ["", "Secret", "secret"] },
            { tag: "changed", stored: "old",
              steps: ["open", "Current Password=old", "New Password=new", "Confirm Password=new", "save"],
              status: "Password updated.", verifies: "new", title: changed, rows: closedRows, enabled: true },
            { tag: "non-ASCII set, then verified", stored: "",
              steps: ["open", "New Password=P\u00e4ss w\u00f6rd\u20ac", "Confirm Password=P\u00e4ss w\u00f6rd\u20ac",
                      "save", "open", "Current Password=P\u00e4ss w\u00f6rd\u20ac", "New Password=2nd",
                      "Confirm Password=2nd", "save"],
              status: "Password updated.", verifies: "2nd", title: changed, rows: closedRows, enabled: true },
            { tag: "both entries empty remove the key", stored: "old", steps: ["open", "Current Password=old", "save"],
              status: "Password updated.", verifies: null, title: unset, rows: closedRows, enabled: true },
            { tag: "reopening empties the entries", stored: "",
              steps: ["open", "New Password=a", "Confirm Password=b", "save", "New Password=c", "Confirm Password=c",
                      "save", "open"],
              status: "", verifies: "c", title: changed, rows: changeRows, enabled: false, texts: ["", "", ""] }
        ]
    }

    function test_sequences(data) {
        if (data.stored !== "")
            QtPreferencesHandler.setPasswordForLevel(data.stored, 99)
        var panel = makePanel("windows")
        run(panel, data.steps)
        compare(status(panel), data.status)
        var stored = QtPreferencesHandler.getStringFromSettings("PWLevel99", "")
        if (data.verifies === null) {
            compare(stored, "")
        } else {
            verify(/^pbkdf2-sha256\$100000\$[A-Za-z0-9+\/=]+\$[A-Za-z0-9+\/=]+$/.test(stored), stored)
            verify(QtPreferencesHandler.authenticatePasswordForLevel(data.verifies, 99))
            verify(!QtPreferencesHandler.authenticatePasswordForLevel(data.verifies.toUpperCase() + "x", 99))
        }
        var button = setOrChange(panel)
        compare(button.segmentTitle, data.title)
        compare(shownRows(panel), data.rows)
        compare([button.enabled, button.segmentSelected], [data.enabled, data.enabled])
        if (data.texts) {
            compare(["Current Password", "New Password", "Confirm Password"].map(function(caption) {
                return rowOf(panel, caption).text
            }), data.texts)
        }
    }

    // A disabled button takes no press: the open entries and their texts stay.
    function test_openEntriesTakeNoSecondOpening() {
        var panel = makePanel("windows")
        run(panel, ["open", "New Password=kept"])
        mouseClick(setOrChange(panel))
        compare([rowOf(panel, "New Password").text, shownRows(panel)], ["kept", firstRows])
    }

    // The entry's text is the field's content as typed, the field control
    // itself keeps the stored (empty) value; Return stores nothing and
    // Escape puts the empty default back.
    function test_entryTextIsTheLiveContent() {
        var panel = makePanel("windows")
        run(panel, ["open", "New Password=abc"])
        var row = rowOf(panel, "New Password")
        var field = part(row, "settingsInlineTextInput")
        compare([row.text, field.editText, field.text], ["abc", "abc", ""])
        keyClick(Qt.Key_Return)
        compare([row.text, field.text, field.isEditing], ["abc", "", false])
        compare(QtPreferencesHandler.getStringFromSettings("PWLevel99", ""), "")
        typeInto(panel, "New Password", "xyz")
        keyClick(Qt.Key_Escape)
        compare(row.text, "")
        row.text = "given"
        compare(field.editText, "given")
        compare(part(field, "textPreview").text, "\u2022\u2022\u2022\u2022\u2022")
    }

    // Hiding and showing the panel keeps the entries, texts and message.
    function test_nothingResetsOnHideAndShow() {
        var panel = makePanel("windows")
        run(panel, ["open", "New Password=one", "Confirm Password=two", "save"])
        panel.visible = false
        verify(waitForRendering(securityTest))
        panel.visible = true
        verify(waitForRendering(panel))
        compare([shownRows(panel), status(panel), rowOf(panel, "Confirm Password").text],
                [firstRows, "Password confirmation does not match.", "two"])
        compare(setOrChange(panel).enabled, false)
    }

    function test_entryMask_data() {
        return [
            { tag: "windows", platform: "windows", echo: TextInput.Password },
            { tag: "linux", platform: "linux", echo: TextInput.Password },
            { tag: "android", platform: "android", echo: TextInput.PasswordEchoOnEdit }
        ]
    }

    function test_entryMask(data) {
        var panel = makePanel(data.platform)
        compare(part(rowOf(panel, "Current Password"), "settingsInlineTextInput").echoMode, data.echo)
    }

    // --------------------------------------------------------- geometry

    // Heights, the buttons' box and the status line's band, wide and narrow.
    function test_layout_data() {
        return [
            { tag: "600 wide", width: 600, change: 48, save: 48, entry: 48, status: 48, button: [412, 176],
              saveTop: 0, field: [224, 364] },
            { tag: "496 narrow", width: 496, change: 80, save: 48, entry: 80, status: 80, button: [254, 230],
              saveTop: 0, field: [12, 472] }
        ]
    }

    function test_layout(data) {
        var panel = makePanel("windows")
        mouseClick(setOrChange(panel))
        var rows = {
            change: rowOf(panel, "SettingsOptionSecuritySetOrChangePassword"),
            save: rowOf(panel, "SettingsOptionSecuritySavePassword"),
            entry: rowOf(panel, "New Password"),
            status: rowOf(panel, "SettingsOptionSecurityStatus")
        }
        for (var name in rows)
            rows[name].width = data.width
        verify(waitForRendering(panel))
        compare([rows.change.height, rows.save.height, rows.entry.height, rows.status.height],
                [data.change, data.save, data.entry, data.status])
        var button = part(rows.change, "settingsButton1")
        var at = button.mapToItem(rows.change, 0, 0)
        compare([Math.round(at.x), button.width, button.height], [data.button[0], data.button[1], 48])
        var saveButton = part(rows.save, "settingsButton1")
        compare([Math.round(saveButton.mapToItem(rows.save, 0, 0).x), saveButton.mapToItem(rows.save, 0, 0).y],
                [data.button[0], data.saveTop])
        var field = part(rows.entry, "settingsInlineTextInput")
        compare([Math.round(field.mapToItem(rows.entry, 0, 0).x), field.width, field.height],
                [data.field[0], data.field[1], 26])

        // The message stands centred in the top band, whole.
        rows.status.label = "Password confirmation does not match. " + new Array(8).join("and more words ")
        var title = part(rows.status, "settingsLabelTitle")
        var band = part(rows.status, "settingsLabel")
        compare([band.x, band.y, band.width, band.height], [12, 0, data.width - 24, 32])
        compare([title.horizontalAlignment, title.verticalAlignment, title.wrapMode, title.elide],
                [Text.AlignHCenter, Text.AlignVCenter, Text.NoWrap, Text.ElideNone])
        verify(title.paintedWidth > band.width)
        compare(rows.status.height, data.status)
    }
}
