import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import ".."

// The print panel of the backstage's print menu: the list type and, for a
// task list, its type and note sizes, then the button that prints the
// list open in the main window with them. Nothing is stored; a new panel
// starts at Checklist, Normal, Normal. It slides by the menu's
// navLayoutWidth, read from the document that makes the panel.
RibbonBackstageBackPanel {
    id: settingsMenuGeneral
    objectName: "settingsMenuGeneral"

    slideDistance: typeof navLayoutWidth === "undefined" ? Math.floor(188 * pixelScaleFactor) : navLayoutWidth
    areaColor: "#f0f0f0"

    // The sizes go as they stand, also while their rows are hidden; the
    // checklist ignores them. Notes print in grey.
    function printNow() {
        DocumentTrace.write("START PRINTING")
        QtPreferencesHandler.printNow(toPrinterListTypeSelector.currentSegmentSelection,
                                      toPrinterFontSize.currentSegmentSelection,
                                      toPrinterNoteSize.currentSegmentSelection, false)
    }

    ToPrinterOptionListTypeSelector {
        id: toPrinterListTypeSelector
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    ToPrinterOptionFontSize {
        id: toPrinterFontSize
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionNoteSize {
        id: toPrinterNoteSize
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionPrintNow {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: settingsMenuGeneral.printNow()
    }
}
