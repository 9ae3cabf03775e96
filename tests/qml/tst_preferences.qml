import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0

// The settings panels' view of the preferences object, the global handler
// and the theme singleton.
TestCase {
    name: "Preferences"

    SignalSpy {
        id: displaySpy
        target: QtPreferencesHandler
        signalName: "displaySettingsChanged"
    }

    SignalSpy {
        id: networkSpy
        target: QtPreferencesHandler
        signalName: "networkSettingsChanged"
    }

    SignalSpy {
        id: printSpy
        target: QtPreferencesHandler
        signalName: "printCurrentList"
    }

    function init() {
        displaySpy.clear()
        networkSpy.clear()
        printSpy.clear()
    }

    function test_readsWhatItWrote() {
        QtPreferencesHandler.setIntForSettings("displayTaskNumberOfPreviewLinesSelection", 4)
        compare(QtPreferencesHandler.getIntFromSettings("displayTaskNumberOfPreviewLinesSelection", 2), 4)
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundColorCode5Selection",
                                                  QtPreferencesHandler.colorNameFromColor("white"))
        compare(QtPreferencesHandler.getStringFromSettings("displayUIBackgroundColorCode5Selection", ""), "#ffffff")
    }

    function test_missingKeysGiveTheDefault() {
        compare(QtPreferencesHandler.getIntFromSettings("qmlNeverWrittenKey"), 0)
        compare(QtPreferencesHandler.getIntFromSettings("qmlNeverWrittenKey", 7), 7)
        compare(QtPreferencesHandler.getStringFromSettings("qmlNeverWrittenKey", "none"), "none")
    }

    function test_relayAfterWrite() {
        QtPreferencesHandler.setIntForSettings("itemUIAutohideInspector", 1)
        QtPreferencesHandler.defaultDisplaySettingsChanged()
        compare(displaySpy.count, 1)
        compare(networkSpy.count, 0)

        QtPreferencesHandler.setStringForSettings("networkManualProxyConnectionPassword", "qml-proxy-secret")
        QtPreferencesHandler.defaultNetworkSettingsChanged()
        compare(networkSpy.count, 1)
        compare(QtPreferencesHandler.getStringFromSettings("networkManualProxyConnectionPassword", ""),
                "qml-proxy-secret")
    }

    function test_printRelayPassesItsArguments() {
        QtPreferencesHandler.printNow(2, 11, 3, false)
        compare(printSpy.count, 1)
        compare(printSpy.signalArguments[0][0], 2)
        compare(printSpy.signalArguments[0][1], 11)
        compare(printSpy.signalArguments[0][2], 3)
        compare(printSpy.signalArguments[0][3], false)
    }

    function test_themePresetSignalsInOrder() {
        var order = []
        function display() { order.push("display") }
        function taskList() { order.push("taskList") }
        function inspector() { order.push("inspector") }
        QtPreferencesHandler.displaySettingsChanged.connect(display)
        QtPreferencesHandler.taskListSettingsChanged.connect(taskList)
        QtPreferencesHandler.inspectorSettingsChanged.connect(inspector)

        QtPreferencesHandler.applyTheme("ImageExpanded")
        QtPreferencesHandler.applyTheme("ImageExpanded", false)

        QtPreferencesHandler.displaySettingsChanged.disconnect(display)
        QtPreferencesHandler.taskListSettingsChanged.disconnect(taskList)
        QtPreferencesHandler.inspectorSettingsChanged.disconnect(inspector)
        compare(order, ["display", "taskList", "inspector"])
        compare(QtPreferencesHandler.getStringFromSettings("displayUIBackgroundImageIntegrated5Selection", ""), "Sea 1")
        compare(QtPreferencesHandler.getIntFromSettings("wbsViewNodeStyle", 0), 2)
    }

    function test_securityPanelPassword() {
        QtPreferencesHandler.setPasswordForLevel("", 99)
        compare(QtPreferencesHandler.getStringFromSettings("PWLevel99", ""), "")
        QtPreferencesHandler.setPasswordForLevel("pässwort", 99)
        verify(QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== "")
        verify(!QtPreferencesHandler.authenticatePasswordForLevel("Pässwort", 99))
        verify(QtPreferencesHandler.authenticatePasswordForLevel("pässwort", 99))
        QtPreferencesHandler.setPasswordForLevel("", 99)
    }

    function test_globalsHandler() {
        var translucent = kdGlobalsHandler.addAlphaToColor("#ff0000", 128)
        compare(translucent.r, 1)
        fuzzyCompare(translucent.a, 128 / 255, 0.001)
        compare(typeof kdGlobalsHandler.activeLanguage(), "string")
        verify(__kdGlobalsHandler === kdGlobalsHandler)
    }

    function test_themeSingleton() {
        compare(KDTheme.uiFeatureRenderStyle, 0)
        compare(KDTheme.lightFont(3).pixelSize, 6)
        compare(KDTheme.lightFont(14).family, "Segoe UI Light")
        compare(KDTheme.textColorForIndex(2), "#fbfbfb")
        verify(KDTheme.uiExternalLinksAllowed())
        var first = KDTheme.getNextAccessibleCount()
        compare(Number(KDTheme.getNextAccessibleCount()), Number(first) + 1)
    }
}
