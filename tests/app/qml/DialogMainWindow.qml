import QtQuick 2.10

// A recording main window that can also show message dialogs.
RecordingMainWindow {
    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        calls = calls.concat(["prepMessageDialog"])
    }
    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        calls = calls.concat(["showMessageDialogWithButtons"])
    }
}
