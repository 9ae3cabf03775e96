import QtQuick 2.10

// Answers as the dialog helper does: it takes the first report for its
// dialog kind and clears the window's handler property at once, so a second
// report of the same press finds nobody. It notes whether the dialog (and
// the shade, when given) still showed at each report.
QtObject {
    property var window
    property string handlerProperty
    property var dialog
    property var shade
    property var calls: []
    property var dialogShownAtReport: []
    property var shadeShownAtReport: []

    function report(name) {
        calls = calls.concat([name])
        if (dialog)
            dialogShownAtReport = dialogShownAtReport.concat([dialog.visible])
        if (shade)
            shadeShownAtReport = shadeShownAtReport.concat([shade.visible])
        window[handlerProperty] = null
    }

    function dialogCancelButtonClicked() { report("dialogCancelButtonClicked") }
    function dialogConfirmButtonClicked() { report("dialogConfirmButtonClicked") }
    function dialogInfoButtonClicked() { report("dialogInfoButtonClicked") }
    function inputCancelButtonClicked() { report("inputCancelButtonClicked") }
    function inputConfirmButtonClicked() { report("inputConfirmButtonClicked") }
    function inputInfoButtonClicked() { report("inputInfoButtonClicked") }
    function ratingInputCancelButtonClicked() { report("ratingInputCancelButtonClicked") }
    function ratingInputConfirmButtonClicked() { report("ratingInputConfirmButtonClicked") }
    function ratingInputInfoButtonClicked() { report("ratingInputInfoButtonClicked") }
}
