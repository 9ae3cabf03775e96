import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.LocaleHelper 1.0
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/Settings"

// The Storage panel over the real preferences object, this run's own
// settings and database files and scripted dialogs: its column per
// platform, the geometry of its rows around the narrow limit, the backup
// and its line, the database row's create, select and reveal, and the
// maintenance rows, selected again before their confirmation shows.
DocumentTestCase {
    id: storageTest
    name: "SettingsStorage"
    width: 1100
    height: 900

    readonly property var usedKeys: ["lastBackup", "prefBackupPath", "prefDBDatabaseName", "prefDBDatabaseSelection",
                                     "prefDBServerAddress", "prefDBLoginUser", "prefDBLoginPassword"]

    Component {
        id: panelComponent
        SettingsPanelStorage {
            width: 600
            height: storageTest.height
        }
    }

    LocaleHelper { id: localeHelper }

    SignalSpy { id: switchSpy; target: QtPreferencesHandler; signalName: "databasePreferencesChanged" }

    property var requests: []
    function recordRequest(name) { return function() { requests.push(name) } }
    readonly property var requestNames: ["cleanUpDatabaseRequested", "resetAllTablesRequested",
                                         "hidePreferencesRequested", "runTourRequested"]
    property var recorders: ({})

    function initTestCase() {
        requestNames.forEach(function(name) {
            recorders[name] = recordRequest(name)
            QtPreferencesHandler[name].connect(recorders[name])
        })
    }

    function cleanupTestCase() {
        requestNames.forEach(function(name) { QtPreferencesHandler[name].disconnect(recorders[name]) })
    }

    function init() {
        resetHarness()
        usedKeys.forEach(function(key) { qmlTestHarness.removeSetting(key) })
        qmlDialogs.clear()
        switchSpy.clear()
        requests = []
    }

    // A database file of its own in a new folder, in use.
    function useNewDatabase(folder) {
        var path = folder + "/tasks.tdb"
        QtPreferencesHandler.createDatabaseWithPath(path)
        QtPreferencesHandler.setStringForSettings("prefDBDatabaseName", path)
        return path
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

    function lineOf(panel, kind) {
        return part(rowOf(panel, kind), "settingsLabelTitle").text
    }

    function spyOn(row) {
        var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"actionFinished\" }",
                                           storageTest, "finishedSpy")
        spy.target = row
        return spy
    }

    // ------------------------------------------------------------ column

    function test_columnPerPlatform_data() {
        var database = ["Database", "SettingsOptionStorageDatabase", "SettingsOptionStorageDatabaseLocation"]
        var rest = ["Backup and Reorg", "SettingsOptionStorageVacuumDatabase", "SettingsOptionStorageBackup",
                    "SettingsOptionStorageLastBackup", "Reset Database", "SettingsOptionStorageResetDatabase",
                    "SettingsOptionStorageResetAndCreateTour"]
        var noFileDialogs = database.filter(function(name) { return name !== "SettingsOptionStorageDatabase" })
        return [
            { tag: "windows", platform: "windows", rows: database.concat(rest), reveal: true },
            { tag: "osx", platform: "osx", rows: database.concat(rest), reveal: true },
            { tag: "linux", platform: "linux", rows: noFileDialogs.concat(rest), reveal: false }
        ]
    }

    function test_columnPerPlatform(data) {
        var panel = makePanel(data.platform)
        var rows = part(panel, "settingsOptionsColumn").children
        var shown = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].visible)
                shown.push(rowName(rows[i]))
            if (rows[i].pixelScaleFactor !== undefined)
                compare(rows[i].width, part(panel, "settingsOptionsColumn").width, rowName(rows[i]) + " spans the column")
        }
        compare(shown, data.rows)
        compare(part(panel, "revealBackupButton").visible, data.reveal)
        compare(lineOf(panel, "SettingsOptionStorageDatabaseLocation"), QtPreferencesHandler.pathForActiveDatabaseFile())
    }

    // ---------------------------------------------------------- geometry

    // Each row at a width and scale: the layout, the label column, the
    // row's height and each button's left edge and width in the row.
    function test_layout_data() {
        var sizes = [
            { tag: "496 @1", width: 496, scale: 1, wide: false, label: 472, area: [12, 472], line: 48, band: 32,
              three: 149, two: 230 },
            { tag: "497 @1", width: 497, scale: 1, wide: true, label: 166, area: [190, 295], line: 48, band: 0,
              three: 90, two: 142 },
            { tag: "600 @1", width: 600, scale: 1, wide: true, label: 200, area: [224, 364], line: 48, band: 0,
              three: 113, two: 176 },
            { tag: "744 @1.5", width: 744, scale: 1.5, wide: false, label: 708, area: [18, 708], line: 72, band: 48,
              three: 224, two: 345 },
            { tag: "745 @1.5", width: 745, scale: 1.5, wide: true, label: 248, area: [284, 443], line: 72, band: 0,
              three: 135, two: 213 },
            { tag: "992 @2", width: 992, scale: 2, wide: false, label: 944, area: [24, 944], line: 96, band: 64,
              three: 298, two: 460 },
            { tag: "1000 @2", width: 1000, scale: 2, wide: true, label: 333, area: [381, 595], line: 96, band: 0,
              three: 182, two: 286 }
        ]
        var rows = []
        sizes.forEach(function(size) {
            var left = size.area[0], right = size.area[0] + size.area[1]
            var kinds = [
                { name: "database", kind: "SettingsOptionStorageDatabase",
                  buttons: [[left, size.three], [left + (size.area[1] - size.three) / 2, size.three],
                            [right - size.three, size.three]] },
                { name: "backup", kind: "SettingsOptionStorageBackup",
                  buttons: [[left, size.two], [right - size.two, size.two]] },
                { name: "clean up", kind: "SettingsOptionStorageVacuumDatabase", buttons: [[right - size.two, size.two]] },
                { name: "reset", kind: "SettingsOptionStorageResetDatabase", buttons: [[right - size.two, size.two]] },
                { name: "tour", kind: "SettingsOptionStorageResetAndCreateTour",
                  buttons: [[right - size.two, size.two]] }
            ]
            kinds.forEach(function(kind) {
                rows.push({ tag: kind.name + " " + size.tag, kind: kind.kind, width: size.width, scale: size.scale,
                            wide: size.wide, label: size.label, height: size.line + size.band, top: size.band,
                            line: size.line, buttons: kind.buttons })
            })
        })
        return rows
    }

    function test_layout(data) {
        var panel = makePanel("windows")
        panel.pixelScaleFactor = data.scale
        var row = rowOf(panel, data.kind)
        row.width = data.width
        verify(waitForRendering(panel))
        compare([row.wideLayout, row.labelColumnWidth, row.height], [data.wide, data.label, data.height])
        var buttons = part(row, "settingsPicker").children
        compare(buttons.length, data.buttons.length)
        for (var i = 0; i < buttons.length; ++i) {
            var at = buttons[i].mapToItem(row, 0, 0)
            verify(Math.abs(at.x - data.buttons[i][0]) <= 0.5, "button " + i + " at " + at.x)
            compare([buttons[i].width, buttons[i].height, at.y], [data.buttons[i][1], data.line, data.top])
            // The buttons keep the program's scale; only their box is the row's.
            compare(buttons[i].pixelScaleFactor, qtPixelScaleFactor)
        }
    }

    // A long path is cut on the left, so the file's name stays whole.
    function test_locationKeepsTheFileName() {
        var folder = qmlFixtureFiles.newFolder() + new Array(30).join("/a long folder name")
        verify(qmlFixtureFiles.makeFolder(folder))
        var path = useNewDatabase(folder)
        var panel = makePanel("linux")
        var title = part(rowOf(panel, "SettingsOptionStorageDatabaseLocation"), "settingsLabelTitle")
        compare(title.text, path)
        compare(title.elide, Text.ElideLeft)
        verify(waitForRendering(panel))
        verify(title.truncated, title.width + " " + title.paintedWidth)
        compare(part(rowOf(panel, "SettingsOptionStorageLastBackup"), "settingsLabelTitle").elide, Text.ElideNone)
    }

    // The backup line is shown whole at every width and scale: a line
    // wider than the row goes on below, the row growing with it and the
    // rows after it moving down.
    function test_backupLineShowsWhole_data() {
        var german = "Letzte Sicherung: 31.12.26 16:48"
        var longLine = "Letzte Sicherung: Donnerstag, 31. Dezember 2026 um 16:48:08 Mitteleurop\u00e4ische Normalzeit"
        var rows = []
        ;[1, 1.5, 2].forEach(function(scale) {
            ;[180, 320, 496, 600, 1000].forEach(function(width) {
                rows.push({ tag: "short " + width + " @" + scale, width: width, scale: scale, label: german })
                rows.push({ tag: "long " + width + " @" + scale, width: width, scale: scale, label: longLine })
            })
        })
        return rows
    }

    function test_backupLineShowsWhole(data) {
        var panel = makePanel("windows")
        panel.width = data.width
        panel.pixelScaleFactor = data.scale
        var row = rowOf(panel, "SettingsOptionStorageLastBackup")
        row.label = data.label
        verify(waitForRendering(panel))
        var title = part(row, "settingsLabelTitle")
        var box = title.mapToItem(row, 0, 0)
        verify(box.x >= 0 && box.x + title.width <= row.width, "inside the row: " + box.x + " " + title.width)
        verify(title.contentWidth <= title.width + 0.5, "whole across: " + title.contentWidth + " > " + title.width)
        verify(box.y >= 0 && box.y + title.contentHeight <= row.height + 0.5,
               "whole down: " + title.contentHeight + " in " + row.height)
        compare(title.truncated, false)
        var next = rowOf(panel, "Reset Database")
        verify(next.y >= row.y + row.height, "the next row below it")
    }

    // ------------------------------------------------------------ backup

    function backupNames(folder) {
        return qmlFixtureFiles.entryNames(folder).filter(function(name) { return name.indexOf("Backup") >= 0 })
    }

    function test_backupNow() {
        var folder = qmlFixtureFiles.newFolder()
        useNewDatabase(folder)
        var backups = folder + "/backups"
        verify(qmlFixtureFiles.makeFolder(backups))
        QtPreferencesHandler.setStringForSettings("prefBackupPath", backups)
        var panel = makePanel("linux")
        compare(lineOf(panel, "SettingsOptionStorageLastBackup"), "Last Backup: Never")
        var row = rowOf(panel, "SettingsOptionStorageBackup")
        var finished = spyOn(row)
        var button = part(row, "backupNowButton")
        var selectedDuring = null
        function seen() { selectedDuring = button.segmentSelected }
        row.actionFinished.connect(seen)
        mouseClick(button)
        row.actionFinished.disconnect(seen)
        compare([finished.count, selectedDuring, button.segmentSelected], [1, false, true])
        var names = backupNames(backups)
        compare(names.length, 1)
        verify(/^TollibarMe Backup \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.tdb$/.test(names[0]), names[0])
        compare(qmlFixtureFiles.fileMode(backups + "/" + names[0]), 384, "owner read and write only")
        compare(qmlFixtureFiles.rowCount(backups + "/" + names[0], "aiprojects"),
                qmlFixtureFiles.rowCount(folder + "/tasks.tdb", "aiprojects"))
        var stored = QtPreferencesHandler.getStringFromSettings("lastBackup", "")
        verify(stored !== "")
        compare(lineOf(panel, "SettingsOptionStorageLastBackup"), "Last Backup: " + localeHelper.textDateToLocaleDateTime(stored))
    }

    // A copy that is refused keeps the line and stores nothing; the row
    // still reports that it is done.
    function test_refusedBackup_data() {
        return [
            { tag: "database file missing", missing: true },
            { tag: "name taken", missing: false }
        ]
    }

    function test_refusedBackup(data) {
        var folder = qmlFixtureFiles.newFolder()
        useNewDatabase(folder)
        var backups = folder + "/backups"
        verify(qmlFixtureFiles.makeFolder(backups))
        QtPreferencesHandler.setStringForSettings("prefBackupPath", backups)
        QtPreferencesHandler.setStringForSettings("lastBackup", "Mon Dec 28 10:00:00 2026")
        if (data.missing) {
            QtPreferencesHandler.setStringForSettings("prefDBDatabaseName", folder + "/gone.tdb")
            compare(qmlFixtureFiles.digest(QtPreferencesHandler.pathForActiveDatabaseFile()), "",
                    "nor is there a default file")
        } else {
            // Every name of the next minute is taken.
            var start = new Date()
            for (var s = 0; s < 60; ++s) {
                var at = new Date(start.getTime() + s * 1000)
                verify(qmlFixtureFiles.makeFile(backups + "/TollibarMe Backup "
                                                + Qt.formatDateTime(at, "yyyy-MM-dd HH-mm-ss") + ".tdb", "taken"))
            }
        }
        var before = backupNames(backups).length
        var panel = makePanel("linux")
        var row = rowOf(panel, "SettingsOptionStorageBackup")
        var finished = spyOn(row)
        mouseClick(part(row, "backupNowButton"))
        compare(finished.count, 1)
        compare(backupNames(backups).length, before)
        compare(QtPreferencesHandler.getStringFromSettings("lastBackup", ""), "Mon Dec 28 10:00:00 2026")
        compare(lineOf(panel, "SettingsOptionStorageLastBackup"),
                "Last Backup: " + localeHelper.textDateToLocaleDateTime("Mon Dec 28 10:00:00 2026"))
    }

    // --------------------------------------------------------- database

    function test_createAndSelect_data() {
        return [
            { tag: "create", button: "createDatabaseButton", title: "Create Tollibar Database", existing: false },
            { tag: "create over a database", button: "createDatabaseButton", title: "Create Tollibar Database",
              existing: true },
            { tag: "select", button: "selectDatabaseButton", title: "Open Tollibar Database", existing: true }
        ]
    }

    function test_createAndSelect(data) {
        var oldPath = useNewDatabase(qmlFixtureFiles.newFolder())
        QtPreferencesHandler.setStringForSettings("prefDBServerAddress", "db.example:5432")
        QtPreferencesHandler.setStringForSettings("prefDBLoginUser", "someone")
        var folder = qmlFixtureFiles.newFolder() + "/with blanks #1"
        verify(qmlFixtureFiles.makeFolder(folder))
        var path = folder + "/chosen.tdb"
        if (data.existing)
            QtPreferencesHandler.createDatabaseWithPath(path)
        var projects = data.existing ? qmlFixtureFiles.rowCount(path, "aiprojects") : -1
        var panel = makePanel("windows")
        var row = rowOf(panel, "SettingsOptionStorageDatabase")
        var finished = spyOn(row)
        var location = rowOf(panel, "SettingsOptionStorageDatabaseLocation")
        qmlDialogs.answerNextFile(path)
        mouseClick(part(row, data.button))
        compare(qmlDialogs.fileDialogTitles(), [data.title])
        compare([switchSpy.count, finished.count], [1, 1])
        verify(qmlFixtureFiles.rowCount(path, "aiitems") >= 0, "the task tables are there")
        verify(qmlFixtureFiles.rowCount(path, "aiprojects") > 0, "with the built-in projects")
        if (data.existing)
            compare(qmlFixtureFiles.rowCount(path, "aiprojects"), projects)
        compare(QtPreferencesHandler.getIntFromSettings("prefDBDatabaseSelection", -1), 0)
        compare(QtPreferencesHandler.getStringFromSettings("prefDBDatabaseName", ""), path)
        compare(QtPreferencesHandler.getStringFromSettings("prefDBServerAddress", "unset"), "")
        compare(QtPreferencesHandler.getStringFromSettings("prefDBLoginUser", "unset"), "")
        compare(QtPreferencesHandler.getStringFromSettings("prefDBLoginPassword", "unset"), "unset")
        compare(part(location, "settingsLabelTitle").text, path)
        verify(oldPath !== path)

        // Its folder, blanks and "#" kept as the name has them.
        mouseClick(part(row, "revealDatabaseButton"))
        compare(qmlNoteLinks.opened().map(function(url) { return qmlFixtureFiles.localPathOf(url) }), [folder])
        compare(finished.count, 1, "reveal reports nothing")
    }

    // A cancelled dialog writes nothing and switches nothing, yet the
    // line shows the file in use again; a file that is no database is
    // refused whole.
    function test_refusedChoice_data() {
        return [
            { tag: "create cancelled", button: "createDatabaseButton", answer: "" },
            { tag: "select cancelled", button: "selectDatabaseButton", answer: "" },
            { tag: "create over a letter", button: "createDatabaseButton", answer: "letter.txt" }
        ]
    }

    function test_refusedChoice(data) {
        var folder = qmlFixtureFiles.newFolder()
        var oldPath = useNewDatabase(folder)
        var letter = folder + "/letter.txt"
        verify(qmlFixtureFiles.makeFile(letter, "Dear reader, this is no database."))
        var letterDigest = qmlFixtureFiles.digest(letter)
        var panel = makePanel("osx")
        var row = rowOf(panel, "SettingsOptionStorageDatabase")
        var location = part(rowOf(panel, "SettingsOptionStorageDatabaseLocation"), "settingsLabelTitle")
        var finished = spyOn(row)
        // Changed behind the panel's back: the refresh shows it.
        var other = useNewDatabase(qmlFixtureFiles.newFolder())
        compare(location.text, oldPath)
        if (data.answer !== "")
            qmlDialogs.answerNextFile(folder + "/" + data.answer)
        mouseClick(part(row, data.button))
        compare([switchSpy.count, finished.count], [0, 1])
        compare(QtPreferencesHandler.getStringFromSettings("prefDBDatabaseName", ""), other)
        compare(location.text, other)
        compare(qmlFixtureFiles.digest(letter), letterDigest)
    }

    // ------------------------------------------------------ maintenance

    function test_maintenance_data() {
        return [
            { tag: "clean up cancelled", kind: "SettingsOptionStorageVacuumDatabase", name: "InlineButtonCleanUpNow",
              title: "Clean Up Database", confirm: false, requests: [] },
            { tag: "clean up", kind: "SettingsOptionStorageVacuumDatabase", name: "InlineButtonCleanUpNow",
              title: "Clean Up Database", confirm: true, requests: ["cleanUpDatabaseRequested"] },
            { tag: "reset cancelled", kind: "SettingsOptionStorageResetDatabase", name: "InlineButtonResetNow",
              title: "Reset Database", confirm: false, requests: [] },
            { tag: "reset", kind: "SettingsOptionStorageResetDatabase", name: "InlineButtonResetNow",
              title: "Reset Database", confirm: true, requests: ["resetAllTablesRequested", "hidePreferencesRequested"] },
            { tag: "tour cancelled", kind: "SettingsOptionStorageResetAndCreateTour", name: "InlineButtonReset & Tour",
              title: "Reset Database and create Tour", confirm: false, requests: [] },
            { tag: "tour", kind: "SettingsOptionStorageResetAndCreateTour", name: "InlineButtonReset & Tour",
              title: "Reset Database and create Tour", confirm: true,
              requests: ["hidePreferencesRequested", "resetAllTablesRequested", "runTourRequested"] }
        ]
    }

    function test_maintenance(data) {
        var path = useNewDatabase(qmlFixtureFiles.newFolder())
        var digest = qmlFixtureFiles.digest(path)
        var panel = makePanel("linux")
        var row = rowOf(panel, data.kind)
        var finished = spyOn(row)
        var button = part(row, "actionButton")
        compare(button.Accessible.name, data.name)
        if (data.confirm)
            qmlNoteLinks.confirmNextMessage()
        mouseClick(button)
        // The click has ended, selected again, before the question shows.
        compare([finished.count, button.segmentSelected, qmlNoteLinks.shownMessages()], [1, true, 0])
        tryVerify(function() { return qmlNoteLinks.shownMessages() === 1 })
        compare(qmlDialogs.lastMessageTitle(), data.title)
        compare(requests, data.requests)
        compare(qmlFixtureFiles.digest(path), digest)
    }
}
