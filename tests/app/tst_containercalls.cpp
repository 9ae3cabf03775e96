// Every controller call written in the main container document, its region
// documents, the pickers, the list row and its in-place text field reaches a
// member of the real controller with that name and argument count: the
// scene controller (QtHandler), the main window controller
// (QtApplicationHandler), the preferences (QtPreferencesHandler) and the
// cloud login handler (QtCloudLoginHandler). The recording doubles
// the QML tests use offer the same calls, so a document test that passes
// against them cannot hide a call the program lacks.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "tests/support/recordinghandlers.h"
#include "views/map/aiactionmapwidget.h"

#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Call
{
    QString object;
    QString name;
    int arguments;
};

// The number of top-level arguments of the call whose opening parenthesis
// is at open; -1 when the parentheses never close.
int argumentCount(const QString &text, int open)
{
    int depth = 0;
    int commas = 0;
    bool any = false;
    QChar quote;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            any = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
            any = true;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (depth == 0)
                return any ? commas + 1 : 0;
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            ++commas;
        } else if (!c.isSpace()) {
            any = true;
        }
    }
    return -1;
}

// The controller calls of a document's text. A call the text guards with
// `typeof Controller.name === "function"` is one the document makes only
// where the controller offers it, so it is left out.
QList<Call> controllerCallsIn(const QString &text)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(QtHandler|QtApplicationHandler|QtPreferencesHandler|QtCloudLoginHandler)\\.(\\w+)\\s*\\("));
    static const QRegularExpression guard(
        QStringLiteral("\\btypeof\\s+(\\w+\\.\\w+)\\s*===\\s*[\"']function[\"']"));
    QSet<QString> guarded;
    for (auto it = guard.globalMatch(text); it.hasNext();)
        guarded << it.next().captured(1);
    QList<Call> calls;
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!guarded.contains(match.captured(1) + QLatin1Char('.') + match.captured(2)))
            calls << Call{match.captured(1), match.captured(2), argumentCount(text, match.capturedEnd() - 1)};
    }
    return calls;
}

QList<Call> controllerCalls(const QString &document)
{
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return controllerCallsIn(QString::fromUtf8(file.readAll()));
}

// Slots and invokables with that name and exactly that many parameters:
// a C++ default argument gives the shorter forms their own entries.
bool offers(const QMetaObject &meta, const QString &name, int arguments)
{
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method)
            continue;
        if (method.access() == QMetaMethod::Public && QString::fromLatin1(method.name()) == name
            && method.parameterCount() == arguments)
            return true;
    }
    return false;
}

}

class TestContainerCalls : public QObject
{
    Q_OBJECT

private slots:
    void everyCallHasItsMember_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("least");
        QTest::newRow("MapExtContainer") << QStringLiteral(":/QMLUI/Map/MapExtContainer.qml") << 1;
        // The task area's shortcut tables alone call 22 commands; each other
        // region that calls the controllers calls at least one.
        QTest::newRow("TaskArea") << QStringLiteral(":/QMLUI/Map/Container/TaskArea.qml") << 23;
        const char *regions[] = {"TaskDropArea", "BarStack", "FloatingZoomButton", "FloatingAddButton", "SideBarRight",
                                 "SettingsHosts", "LibraryDock", "Overlays", "ListPickers", "Panels"};
        for (const char *region : regions)
            QTest::newRow(region) << QStringLiteral(":/QMLUI/Map/Container/%1.qml").arg(QLatin1String(region)) << 1;
        // The ribbon's panel buttons alone make over 60 calls.
        QTest::newRow("RibbonBar") << QStringLiteral(":/QMLUI/Map/RibbonBar.qml") << 60;
        // The File backstage: its title, its empty area and Exit; the
        // information menu's rating.
        QTest::newRow("RibbonBackstage") << QStringLiteral(":/QMLUI/Map/RibbonBackstage.qml") << 3;
        QTest::newRow("RibbonBackstageInfoMenu") << QStringLiteral(":/QMLUI/Map/RibbonBackstageInfoMenu.qml") << 1;
        // The top bar's background, title icon, My Day and history buttons
        // and its search run.
        QTest::newRow("MapExtTopBar") << QStringLiteral(":/QMLUI/Map/MapExtTopBar.qml") << 6;
        const char *pickers[] = {"PopOver4Picker", "PickerRepeat", "PickerUIStyle2"};
        for (const char *picker : pickers)
            QTest::newRow(picker) << QStringLiteral(":/QMLUI/Map/%1.qml").arg(QLatin1String(picker)) << 1;
        // The project, lane, context, subtasks and duration pop-overs leave
        // every call to the inline picker or wheels they hold.
        QTest::newRow("PickerDuration") << QStringLiteral(":/QMLUI/Map/PickerDuration.qml") << 0;
        QTest::newRow("PickerContext") << QStringLiteral(":/QMLUI/Map/PickerContext.qml") << 0;
        QTest::newRow("PickerProject") << QStringLiteral(":/QMLUI/Map/PickerProject.qml") << 0;
        QTest::newRow("PickerKanban") << QStringLiteral(":/QMLUI/Map/PickerKanban.qml") << 0;
        QTest::newRow("PickerSubtasks") << QStringLiteral(":/QMLUI/Map/PickerSubtasks.qml") << 0;
        // The review-date pop-over and its inline picker leave the calls to
        // the calendar script.
        QTest::newRow("PickerReviewDate") << QStringLiteral(":/QMLUI/Map/PickerReviewDate.qml") << 0;
        QTest::newRow("PickerReviewDateInline") << QStringLiteral(":/QMLUI/Map/PickerReviewDateInline.qml") << 0;
        QTest::newRow("PickerCalendarHelperJS") << QStringLiteral(":/QMLUI/Map/PickerCalendarHelperJS.js") << 2;
        // The filter bar calls through its entries and the calendar's date script.
        QTest::newRow("MapExtButtonFilterBar") << QStringLiteral(":/QMLUI/Map/MapExtButtonFilterBar.qml") << 0;
        QTest::newRow("MapExtButtonFilterBarItemView")
            << QStringLiteral(":/QMLUI/Map/MapExtButtonFilterBarItemView.qml") << 8;
        QTest::newRow("MapExtBarCalendarPicker") << QStringLiteral(":/QMLUI/Map/MapExtBarCalendarPicker.qml") << 0;
        QTest::newRow("MapExtCalendarPickerJS") << QStringLiteral(":/QMLUI/Map/MapExtCalendarPickerJS.js") << 1;
        // The library deck calls the controller for its tabs, search,
        // rating, rows and bottom bar; its row view for the renames; the
        // section header view, the search field, the deck's mouse area, the
        // scope bar button and the close mark call nothing.
        QTest::newRow("MenuGridView") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGridView.qml") << 12;
        // Its regions: the search header's reloads; the rating panel's
        // version, rating and dismissal; the close circle's two ways; the
        // header menu's choice; the rows' drops of links and tasks. The tab
        // bar and the bottom bar hand their clicks to the deck.
        QTest::newRow("DeckSearchHeader") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckSearchHeader.qml") << 3;
        QTest::newRow("DeckRatingPanel") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckRatingPanel.qml") << 3;
        QTest::newRow("DeckSideButtons") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckSideButtons.qml") << 2;
        QTest::newRow("DeckHeaderMenu") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckHeaderMenu.qml") << 1;
        QTest::newRow("DeckRowDrops") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckRowDrops.qml") << 2;
        QTest::newRow("DeckTabBar") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckTabBar.qml") << 0;
        QTest::newRow("DeckBottomBar") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGrid/DeckBottomBar.qml") << 0;
        // The row: selection, renames, the keyboard, its buttons and sections.
        QTest::newRow("MenuGridItemView") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGridItemView.qml") << 13;
        QTest::newRow("MenuGridSectionHeaderView")
            << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGridSectionHeaderView.qml") << 2;
        // The older rows: the heading's swipe; the flat row's click; the
        // focus row's click, swipe, press and task move; the drop rules
        // both rows share.
        QTest::newRow("MenuSectionHeaderView")
            << QStringLiteral(":/QMLUI/Map/DeckViews/MenuSectionHeaderView.qml") << 1;
        QTest::newRow("MenuGridFocusItemView")
            << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGridFocusItemView.qml") << 1;
        QTest::newRow("MenuFocusItemView") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuFocusItemView.qml") << 5;
        QTest::newRow("LibraryRowDrop") << QStringLiteral(":/QMLUI/Map/DeckViews/LibraryRowDrop.js") << 7;
        QTest::newRow("MenuInlineMouseArea") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuInlineMouseArea.qml") << 0;
        QTest::newRow("MenuGridCloseX") << QStringLiteral(":/QMLUI/Map/DeckViews/MenuGridCloseX.qml") << 0;
        QTest::newRow("MapExtSearchFieldInput") << QStringLiteral(":/QMLUI/Map/MapExtSearchFieldInput.qml") << 0;
        // The task inspector, its loading step and its header; the in-place
        // context list asks for its rows, tells of changed links and asks
        // for a new parent.
        QTest::newRow("MapExtInspector") << QStringLiteral(":/QMLUI/Map/MapExtInspector.qml") << 19;
        // The inspector's header, rows and menus that call the controller
        // themselves; the history's entries call nothing.
        const char *inspectorRegions[] = {"InspectorHeader", "InspectorFirstRows", "InspectorReviewDateRow",
                                          "InspectorContextsRow", "InspectorNoteRow", "InspectorSubtasksRow",
                                          "InspectorAttachmentsRow", "InspectorTimelineRow", "InspectorPeopleRow",
                                          "InspectorSecurityRow", "InspectorProgressRow", "InspectorMenus"};
        for (const char *region : inspectorRegions)
            QTest::newRow(region) << QStringLiteral(":/QMLUI/Map/Inspector/%1.qml").arg(QLatin1String(region)) << 1;
        QTest::newRow("InspectorHistoryEntries") << QStringLiteral(":/QMLUI/Map/Inspector/InspectorHistoryEntries.qml")
                                                 << 0;
        QTest::newRow("PickerContextInline") << QStringLiteral(":/QMLUI/Map/PickerContextInline.qml") << 4;
        // The in-place text field's Up key.
        // The list row's clicks, edits, drag and double click; its title
        // field's Up key.
        QTest::newRow("ItemViewTree") << QStringLiteral(":/QMLUI/Map/ItemViewTree.qml") << 15;
        QTest::newRow("ItemViewTextInput") << QStringLiteral(":/QMLUI/Map/ItemViewTextInput.qml") << 1;
        // The scope bar's empty spot, toggles, kinds, entries and search.
        QTest::newRow("MapExtScopeBar") << QStringLiteral(":/QMLUI/Map/MapExtScopeBar.qml") << 10;
        QTest::newRow("MapExtScopeBarButton") << QStringLiteral(":/QMLUI/Map/MapExtScopeBarButton.qml") << 0;
        // The action bar calls for duplicate, add, the empty bar and its
        // two cloud anchors; its style button calls nothing.
        QTest::newRow("ActionBar") << QStringLiteral(":/QMLUI/Map/ActionBar.qml") << 5;
        QTest::newRow("ActionBarUIStyleButton") << QStringLiteral(":/QMLUI/Map/ActionBarUIStyleButton.qml") << 0;
        // The inspector's in-place pickers of the timeline, people, project
        // and lane rows: the duration pickers write the duration, the
        // project and lane lists ask for their lists, create entries and
        // move the task; the calendar hands its day to
        // the row, and the role button and the marker call nothing.
        QTest::newRow("PickerCalendarDate") << QStringLiteral(":/QMLUI/Map/PickerCalendarDate.qml") << 0;
        QTest::newRow("PickerDurationInline") << QStringLiteral(":/QMLUI/Map/PickerDurationInline.qml") << 2;
        QTest::newRow("PickerDurationTumbler") << QStringLiteral(":/QMLUI/Map/PickerDurationTumbler.qml") << 2;
        QTest::newRow("PickerProjectInline") << QStringLiteral(":/QMLUI/Map/PickerProjectInline.qml") << 7;
        QTest::newRow("PickerKanbanInline") << QStringLiteral(":/QMLUI/Map/PickerKanbanInline.qml") << 4;
        QTest::newRow("MapExtInspectorContextPicker")
            << QStringLiteral(":/QMLUI/Map/MapExtInspectorContextPicker.qml") << 0;
        QTest::newRow("PickerTriangle") << QStringLiteral(":/QMLUI/Map/PickerTriangle.qml") << 0;
        // The protection tumbler writes Set and Remove itself, also for its
        // pop-over, which calls nothing of its own; the authorize pop-over
        // hands its password to its host only; the small widgets and the
        // marker call nothing.
        QTest::newRow("PickerSecurityLevelInline") << QStringLiteral(":/QMLUI/Map/PickerSecurityLevelInline.qml") << 2;
        QTest::newRow("PickerSecurityLevel") << QStringLiteral(":/QMLUI/Map/PickerSecurityLevel.qml") << 0;
        QTest::newRow("PickerAuthorize") << QStringLiteral(":/QMLUI/Map/PickerAuthorize.qml") << 0;
        const char *widgets[] = {"PickerCloudInputField", "PickerCloudButton", "PickerCloudOptionsLink",
                                 "PickerBarButton"};
        for (const char *widget : widgets)
            QTest::newRow(widget) << QStringLiteral(":/QMLUI/Map/Widgets/%1.qml").arg(QLatin1String(widget)) << 0;
        // The cloud account pop-over opens the account page for a forgotten
        // password and hands the rest to its host, which calls the cloud
        // login handler; its status page answers invitations and its
        // task-by-mail page copies the address; its switch asks for the
        // corner radius.
        QTest::newRow("PickerCloudLogin") << QStringLiteral(":/QMLUI/Map/PickerCloudLogin.qml") << 5;
        QTest::newRow("CloudLoginPanel") << QStringLiteral(":/QMLUI/Map/Container/CloudLoginPanel.qml") << 5;
        // The sharing pop-over asks whether an address is a member already
        // and hands an invitation to its host; the member row removes its
        // member, the invitation and activity rows only report.
        QTest::newRow("PickerCloudShare") << QStringLiteral(":/QMLUI/Map/PickerCloudShare.qml") << 1;
        QTest::newRow("CloudSharePanel") << QStringLiteral(":/QMLUI/Map/Container/CloudSharePanel.qml") << 1;
        QTest::newRow("PickerCloudShareMemberBrowserDelegate")
            << QStringLiteral(":/QMLUI/Map/Widgets/PickerCloudShareMemberBrowserDelegate.qml") << 1;
        const char *rows[] = {"PickerCloudInvitationBrowserDelegate", "PickerCloudActivityBrowserDelegate",
                              "PickerCloudRowButton", "PickerCloudRowConfirmation", "PickerCloudRowText"};
        for (const char *row : rows)
            QTest::newRow(row) << QStringLiteral(":/QMLUI/Map/Widgets/%1.qml").arg(QLatin1String(row)) << 0;
        QTest::newRow("PickerCloudSegmentedButton")
            << QStringLiteral(":/QMLUI/Map/Widgets/PickerCloudSegmentedButton.qml") << 1;
        // The inspector's in-place subtask list: its filter, Return and
        // ticks; the attachment line's double click. The stand-alone context
        // picker calls its host's displayContextPickerAt, which no
        // controller of the program offers.
        QTest::newRow("PickerSubtasksInline") << QStringLiteral(":/QMLUI/Map/PickerSubtasksInline.qml") << 4;
        QTest::newRow("AIAttachmentsBrowserDelegate")
            << QStringLiteral(":/QMLUI/Map/Widgets/AIAttachmentsBrowserDelegate.qml") << 1;
    }

    void everyCallHasItsMember()
    {
        QFETCH(QString, document);
        QFETCH(int, least);
        const QList<Call> calls = controllerCalls(document);
        // A picker calls at least one.
        QVERIFY2(calls.size() >= least, qPrintable(QString::number(calls.size())));

        const QHash<QString, QList<const QMetaObject *>> controllers{
            {QStringLiteral("QtHandler"), {&AIActionMapWidget::staticMetaObject, &RecordingQtHandler::staticMetaObject}},
            {QStringLiteral("QtApplicationHandler"),
             {&MainWindowQMLIntegrated::staticMetaObject, &RecordingApplicationHandler::staticMetaObject}},
            {QStringLiteral("QtPreferencesHandler"), {&PreferencesHandler::staticMetaObject}},
            {QStringLiteral("QtCloudLoginHandler"),
             {&AICloudLoginInspectorHandler::staticMetaObject, &RecordingCloudLoginHandler::staticMetaObject}},
        };
        QStringList missing;
        for (const Call &call : calls) {
            QVERIFY2(call.arguments >= 0, qPrintable(call.name));
            for (const QMetaObject *meta : controllers.value(call.object)) {
                if (!offers(*meta, call.name, call.arguments))
                    missing << QStringLiteral("%1::%2 with %3").arg(QLatin1String(meta->className()), call.name)
                                   .arg(call.arguments);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
    }

    void callsAreCountedByTheirArguments()
    {
        const QString text = QStringLiteral("a(); b(x); c(f(1, 2), [3, 4], \"5, 6\", {k: 7}); d(\n  y,\n  z)");
        QCOMPARE(argumentCount(text, text.indexOf(QLatin1String("a(")) + 1), 0);
        QCOMPARE(argumentCount(text, text.indexOf(QLatin1String("b(")) + 1), 1);
        QCOMPARE(argumentCount(text, text.indexOf(QLatin1String("c(")) + 1), 4);
        QCOMPARE(argumentCount(text, text.indexOf(QLatin1String("d(")) + 1), 2);
        QCOMPARE(argumentCount(QStringLiteral("e(1, 2"), 1), -1);
    }

    void aGuardedCallIsOptional()
    {
        const QList<Call> calls = controllerCallsIn(QStringLiteral(
            "if (typeof QtHandler.showAt === \"function\") QtHandler.showAt(1, 2); QtHandler.endEdit(true);"
            " QtApplicationHandler.showAt(3)"));
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].name, QStringLiteral("endEdit"));
        QCOMPARE(calls[1].object, QStringLiteral("QtApplicationHandler"));
    }

    void aMissingMemberIsFound()
    {
        QVERIFY(offers(AIActionMapWidget::staticMetaObject, QStringLiteral("keysUpPressed"), 2));
        QVERIFY(offers(AIActionMapWidget::staticMetaObject, QStringLiteral("mapSizeChanged"), 0));
        QVERIFY(!offers(AIActionMapWidget::staticMetaObject, QStringLiteral("keysUpPressed"), 3));
        QVERIFY(!offers(AIActionMapWidget::staticMetaObject, QStringLiteral("noSuchOperation"), 0));
        // A signal is no operation to call.
        QVERIFY(!offers(AIActionMapWidget::staticMetaObject, QStringLiteral("escapePressed"), 0));
    }
};

QTEST_GUILESS_MAIN(TestContainerCalls)

#include "tst_containercalls.moc"
