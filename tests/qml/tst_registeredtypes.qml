import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.KDTheme 1.0
import com.kandrovell.KDTextEditorHandler 1.0
import com.kandrovell.LocaleHelper 1.0
import com.kandrovell.KDGraphicsLineItem 1.0
import com.kandrovell.KDPopOverItem 1.0
import com.kandrovell.CalendarBarList 1.0
import com.kandrovell.CalendarBarObject 1.0
import com.kandrovell.KDQuickItemViewDrag 1.0
import com.kandrovell.KDQuickItemSwipeHandler 1.0
import com.kandrovell.DataObject 1.0

// Every program type the documents can create, each from its own module.
TestCase {
    name: "RegisteredTypes"

    Component { id: textEditorHandler; KDTextEditorHandler {} }
    Component { id: localeHelper; LocaleHelper {} }
    Component { id: lineItem; KDGraphicsLineItem {} }
    Component { id: popOverItem; KDPopOverItem {} }
    Component { id: calendarBarList; CalendarBarList {} }
    Component { id: calendarBarObject; CalendarBarObject {} }
    Component { id: viewDrag; KDQuickItemViewDrag {} }
    Component { id: swipeHandler; KDQuickItemSwipeHandler {} }
    Component { id: dataObject; DataObject {} }

    function test_eachTypeCanBeCreated_data() {
        return [
            { tag: "KDTextEditorHandler", component: textEditorHandler },
            { tag: "LocaleHelper", component: localeHelper },
            { tag: "KDGraphicsLineItem", component: lineItem },
            { tag: "KDPopOverItem", component: popOverItem },
            { tag: "CalendarBarList", component: calendarBarList },
            { tag: "CalendarBarObject", component: calendarBarObject },
            { tag: "KDQuickItemViewDrag", component: viewDrag },
            { tag: "KDQuickItemSwipeHandler", component: swipeHandler },
            { tag: "DataObject", component: dataObject }
        ]
    }

    function test_eachTypeCanBeCreated(data) {
        verify(createTemporaryObject(data.component, null) !== null, data.tag)
    }

    function test_themeIsASingleton() {
        verify(KDTheme.wideLayoutThreshold() > 0)
    }

    function test_dragItemsKeepLabelAndKeys_data() {
        return [ { tag: "drag", component: viewDrag }, { tag: "swipe", component: swipeHandler } ]
    }

    function test_dragItemsKeepLabelAndKeys(data) {
        var item = createTemporaryObject(data.component, null, { label: "Call Anna", keys: ["kd-action"] })
        compare(item.label, "Call Anna")
        compare(item.keys, ["kd-action"])
    }
}
