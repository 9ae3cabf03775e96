// The view chrome of the scene controller on the stubs over a real task
// database: the top bar's description of the shown list, the ribbon, the
// backstage and the command buttons, the library sidebar's commands and
// counters, and the command pickers.

#include "tests/views/map/scenetestfixture.h"

#include "data/library/projectlistmodel.h"
#include "data/pickers/pickeractionobject.h"
#include "data/tasks/speciallists.h"
#include "platform/scripteddialogservice.h"
#include "views/kdqmlhelper.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

namespace {
// Takes the action of each picker entry in list order. The expected lists below also hold "-" for
// the separators, so one QCOMPARE checks which rows are offered, their order and the grouping.
QStringList actionsOf(const QList<QObject *> &entries)
{
    return entryValues(entries, "action");
}

// Marks every text of the scene controller's context it is asked for.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator counts as empty while no translation data is loaded, and installTranslator()
    // returns false for an empty translator. This one computes its answers, so it has to say that
    // it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The context must match exactly. For other contexts the result is a null string, not just
        // an empty one: Qt takes null as "no translation here" and goes on to the next translator
        // or the source text.
        return qstrcmp(context, "AIActionMapWidget") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(sourceText))
                                                           : QString();
    }
};
}

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row with init() and cleanup() around every row. Each
// test builds its own SceneTest, so rows share no scene; what they could share are the settings,
// the dialog service and the application root object, and init() and cleanup() reset those.
class TestSceneChrome : public QObject
{
    Q_OBJECT

private:
    QQuickItem *topBar(SceneTest &t) { return t.stage.item(QStringLiteral("mapExtTopBar")); }
    QQuickItem *root(SceneTest &t) { return t.stage.item(QStringLiteral("mapLayoutItem")); }
    // The library sidebar. Tests read its sizes and marks from here, and write selectedUID on it
    // to play the user's selection, which the picker tests depend on.
    QQuickItem *deck(SceneTest &t) { return t.stage.item(QStringLiteral("menu_content_")); }

    // A project the user shares (S1), one without a share (P1), a context.
    static void addLists(SceneTest &t)
    {
        t.tasks.insert(QStringLiteral("aiprojects"), {{"uid", "P1"}, {"name", "Garden"}, {"category", "3"},
                                                     {"flagged", "1"}});
        // The null string stands for a project that has no value in this column, as opposed to one
        // holding an empty text. S1 also leaves out category and flagged, so the top bar is
        // expected to show both as empty.
        t.tasks.insert(QStringLiteral("aiprojects"),
                       {{"uid", "S1"}, {"name", "Shared"}, {"informonprogress", QVariant(QVariant::String)}});
        // This membership row is what makes S1 a project shared by the user: accessuid names the
        // project, accesstype says it is a project, and deleted_flag 0 keeps the share in force.
        // P1 has no such row and serves as the counterexample.
        t.tasks.insert(QStringLiteral("aisyncmembers"),
                       {{"uid", "m1"}, {"accessuid", "S1"}, {"accesstype", "PROJECT"}, {"deleted_flag", 0}});
        t.tasks.insert(QStringLiteral("aicontexts"), {{"uid", "C1"}, {"subject", "Phone"}, {"type", 2}});
    }

private slots:
    void init()
    {
        // Settings outlive a single test, so they are put back first. A test that needs a stored
        // value writes it after this point and before the code that reads it runs.
        resetSceneSettings();
        // A new service for each row means its records of shown inputs and messages start empty,
        // so projectPickerAnswers can expect a count of exactly 1.
        DialogService::setInstance(new ScriptedDialogService);
    }
    void cleanup()
    {
        DialogService::setInstance(nullptr);
        // Some tests set the root object to the window of their SceneTest, which is a local
        // variable and gone by now. Clearing the global pointer keeps the next test from reaching
        // a destroyed window.
        KDQMLHelper::setApplicationRootObject(nullptr);
    }

    // --- the top bar ---

    void topBarDescribesTheList_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("category");
        // view style, view filter, grouping, columns, shared by me
        QTest::addColumn<QString>("flags");
        QTest::newRow("Inbox") << "GLOBAL INBOX" << 0 << "Inbox" << "P" << "" << "11000";
        QTest::newRow("completed") << "GLOBAL COMPLETED" << 0 << "COMPLETED" << "P" << "" << "01000";
        QTest::newRow("review") << "INTERNAL REVIEW TODAY" << 0 << "Today" << "R" << "" << "01100";
        QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << 0 << "Project Dashboard" << "R" << ""
                                   << "00010";
        // For a context the category column carries the type number of its row, here 2 from
        // addLists. For the project P1 it is the category 3.
        QTest::newRow("context") << "C1" << 1 << "Phone" << "C" << "2" << "01000";
        QTest::newRow("shared by the user") << "S1" << 0 << "Shared" << "P" << "" << "11001";
        QTest::newRow("project without a share") << "P1" << 0 << "Garden" << "P" << "3" << "11000";
        // The same uid as the row above but with list kind 3. The bar is expected to describe it
        // exactly like the plain project.
        QTest::newRow("focus area") << "P1" << 3 << "Garden" << "P" << "3" << "11000";
    }

    void topBarDescribesTheList()
    {
        QFETCH(QString, uid);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, type);
        QFETCH(QString, category);
        QFETCH(QString, flags);
        SceneTest t;
        addLists(t);
        // Every row gets the same Inbox model; only the uid and the kind differ. The expected
        // description therefore has to follow from these two and the database rows, not from the
        // tasks in the model.
        t.controller().setModel(t.model(listOf(SpecialLists::GlobalInbox)));
        t.controller().setCurrentProjectUID(uid, ListKind(kind));
        // The uid must be set first, because this call writes the description of the current list
        // to the bar and the checks below read it from there.
        t.controller().initTopBar();

        QQuickItem *bar = topBar(t);
        QCOMPARE(bar->property("projectUID").toString(), uid);
        QCOMPARE(bar->property("projectTitle").toString(), title);
        QCOMPARE(bar->property("projectType").toString(), type);
        QCOMPARE(bar->property("projectCategory").toString(), category);
        // The position in this array is the position of the digit in flags, so a name added or
        // moved here needs the same change in every row of the table.
        const char *names[] = {"viewStyleSelectionEnabled", "viewFilterSelectionEnabled",
                               "groupStyleSelectionEnabled", "columnStyleSelectionEnabled", "projectIsSharedByMe"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(bar->property(names[i]).toBool() == (flags.at(i) == QLatin1Char('1')), names[i]);
        QVERIFY(!bar->property("joinedProjectAsTeamMember").toBool());
        QVERIFY(!bar->property("joinedProjectAsManager").toBool());
        // Only P1 was stored with flagged 1, so the bar has to show "1" for its two rows, project
        // and focus area, and an empty text elsewhere. The property is compared as text because an
        // empty value differs from "0".
        QCOMPARE(bar->property("projectFlagged").toString(),
                 type == QLatin1String("P") && uid == QLatin1String("P1") ? QStringLiteral("1") : QString());
        // None of the lists in this table covers a span of days, so the subtitle stays empty. The
        // lists that do have one are checked in spanSubtitles.
        QCOMPARE(bar->property("displaySpanSubtitle").toString(), QString());
    }

    // The span lists tell their span under the title.
    void spanSubtitles_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("next steps") << "INTERNAL REVIEW NEXT STEPS";
        QTest::newRow("by duration") << "INTERNAL REVIEW DURATION";
    }

    void spanSubtitles()
    {
        QFETCH(QString, uid);
        SceneTest t;
        ListModelRequest options = listOf(uid);
        // The span runs from the start of 6 May to the last minute of 12 May 2024, seven whole
        // days. A fixed range keeps the subtitle independent of the day the test runs on.
        options.from = QDateTime(QDate(2024, 5, 6), QTime(0, 0));
        options.till = QDateTime(QDate(2024, 5, 12), QTime(23, 59));
        t.controller().setModel(t.model(options));
        t.controller().setCurrentProjectUID(uid, ListKind::Project);
        t.controller().initTopBar();
        // The list by duration takes its subtitle from the duration picker's text and the next
        // steps list from the day picker's. The uid ending tells the two rows apart.
        const QString expected = uid.endsWith(QLatin1String("DURATION"))
                                     ? t.controller().hrtextForDurationPickerSelection()
                                     : t.controller().hrtextForDayPickerSelection();
        // Without this check the comparison below would also pass if the picker text and the
        // subtitle were both empty.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(topBar(t)->property("displaySpanSubtitle").toString(), expected);
    }

    void totalsAndManagerReachTheTopBar()
    {
        SceneTest t;
        t.controller().setDuration(QStringLiteral("3h"));
        t.controller().setProgress(40);
        // Duration and progress set on the controller are copied to the bar by this call. The
        // manager mark at the end of the test needs no such call: its setter has to reach the bar
        // by itself.
        t.controller().initTopBar();
        QCOMPARE(topBar(t)->property("projectDuration").toString(), QStringLiteral("3h"));
        QCOMPARE(topBar(t)->property("projectProgressValue").toInt(), 40);
        // The recount replaces the two values set by hand. With no task list put up in this test,
        // the expected totals are an empty duration and a progress of 0, so 3h and 40 must not
        // survive.
        t.controller().updateTopViewTotals();
        QCOMPARE(topBar(t)->property("projectDuration").toString(), QString());
        QCOMPARE(topBar(t)->property("projectProgressValue").toInt(), 0);
        t.controller().setProjectJoinedAsManager(true);
        QVERIFY(topBar(t)->property("joinedProjectAsManager").toBool());
    }

    // The top edge of the free task area below the top bar.
    void topBarOffsets_data()
    {
        QTest::addColumn<bool>("collapses");
        QTest::addColumn<int>("offset");
        QTest::newRow("collapses") << true << 26;
        QTest::newRow("stays whole") << false << 0;
    }

    void topBarOffsets()
    {
        QFETCH(bool, collapses);
        QFETCH(int, offset);
        SceneTest t;
        QQuickItem *bar = topBar(t);
        bar->setY(30);
        bar->setHeight(72);
        bar->setProperty("autoCollapseEnabled", collapses);
        bar->setProperty("collapsibleAreaHeight", 32);
        bar->setProperty("collapsibleAreaAdjust", 6);
        // The bottom edge is y plus height: 30 + 72 = 102. It does not depend on whether the bar
        // collapses, so both rows expect the same value.
        QCOMPARE(t.controller()._topBarBottom(), 102);
        // When the bar collapses by itself, the offset is the collapsible height less its
        // adjustment: 32 - 6 = 26. Otherwise these two numbers are ignored and the offset is 0.
        QCOMPARE(t.controller()._topBarCollapsibleOffset(), offset);
    }

    // --- the ribbon ---

    void ribbonAtStartup_data()
    {
        QTest::addColumn<QVariant>("showOnStartup");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("visible");
        // An invalid QVariant means that the test leaves the key out of the settings. With
        // showOnStartup absent the ribbon shows although false is stored, so the default acts like
        // 1. In the rows for 0 and 1 the stored value is the opposite of the expected one, which
        // proves that it is not consulted.
        QTest::newRow("default shows") << QVariant() << QVariant(false) << true;
        QTest::newRow("0 hides") << QVariant(0) << QVariant(true) << false;
        QTest::newRow("1 shows") << QVariant(1) << QVariant(false) << true;
        QTest::newRow("2 as last time, hidden") << QVariant(2) << QVariant(false) << false;
        QTest::newRow("2 as last time, nothing stored") << QVariant(2) << QVariant() << true;
        // The stub's own value stays: it starts hidden here.
        QTest::newRow("3 leaves it") << QVariant(3) << QVariant(true) << false;
    }

    void ribbonAtStartup()
    {
        QFETCH(QVariant, showOnStartup);
        QFETCH(QVariant, stored);
        QFETCH(bool, visible);
        if (showOnStartup.isValid())
            sceneSettings().setValue(QStringLiteral("displayRibbonUIShowOnStartup"), showOnStartup);
        if (stored.isValid())
            sceneSettings().setValue(QStringLiteral("ribbonBarVisible"), stored);
        SceneTest t(false);
        // The start value is false so that the rows expecting a visible ribbon need a real change,
        // and the row for 3 can show that the property was left alone even though true is stored.
        root(t)->setProperty("ribbonBarVisible", false);
        t.controller().initRibbonUIFromSettings();
        QCOMPARE(root(t)->property("ribbonBarVisible").toBool(), visible);
        QCOMPARE(t.controller().qmlRibbonUIVisible(), visible);
    }

    void ribbonStateIsMirrored()
    {
        SceneTest t;
        t.controller().setQMLRibbonUIVisible(false);
        QVERIFY(!root(t)->property("ribbonBarVisible").toBool());
        QCOMPARE(sceneSettings().value(QStringLiteral("ribbonBarVisible")).toBool(), false);
        // Called without an argument, the setter means true. Each change has to arrive in two
        // places, the QML property and the settings, since the setting is what the start option
        // "as last time" reads back.
        t.controller().setQMLRibbonUIVisible();
        QVERIFY(t.controller().qmlRibbonUIVisible());
        QCOMPARE(sceneSettings().value(QStringLiteral("ribbonBarVisible")).toBool(), true);

        t.controller().setQMLRibbonUIShowExpanded(false);
        QVERIFY(!t.controller().qmlRibbonUIExpanded());
        QCOMPARE(sceneSettings().value(QStringLiteral("ribbonBarShowExpanded")).toBool(), false);
        t.controller().setQMLRibbonUIShowExpanded();
        QVERIFY(root(t)->property("ribbonBarShowExpanded").toBool());
        QCOMPARE(sceneSettings().value(QStringLiteral("ribbonBarShowExpanded")).toBool(), true);
    }

    // The row names give the bits: 1 action, 2 information, 4 decision, 8 intelligent action. So 9
    // is 1 + 8 and 15 is all four. The three without the 8 (7) get the same icon as no filter at
    // all, and an unknown bit such as 16 also falls back to icon 0.
    void aidFilterIcon_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("icon");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("all three") << 7 << 0;
        QTest::newRow("action and intelligent action") << 9 << 1;
        QTest::newRow("all four") << 15 << 1;
        QTest::newRow("action and information") << 3 << 2;
        QTest::newRow("information and decision") << 6 << 3;
        QTest::newRow("decision") << 4 << 4;
        QTest::newRow("an unknown bit") << 16 << 0;
    }

    void aidFilterIcon()
    {
        QFETCH(int, bits);
        QFETCH(int, icon);
        SceneTest t;
        t.controller().setAIDFilter(bits);
        t.controller().updateRibbonAIDFilterIcon();
        QQuickItem *button = t.stage.item(QStringLiteral("ribbonButtonAIDFilter"));
        QCOMPARE(button->property("currentSelectionIconId").toInt(), icon);
    }

    void taskStyleIcon()
    {
        SceneTest t;
        QQuickItem *layout = t.stage.item(QStringLiteral("mapExtRibbonBar"));
        // One value for each case: a negative number of lines gives icon 0, none gives 1, and any
        // positive number gives 2, so 3 lines lead to icon 2. The same scene is used throughout,
        // so each pass also has to replace the icon of the one before.
        for (int lines : {-1, 0, 3}) {
            t.controller().setNumberOfPreviewLines(lines);
            t.controller().updateRibbonTaskStyleIcon();
            QCOMPARE(layout->property("taskStyleSelectionIconId").toInt(), lines < 0 ? 0 : lines == 0 ? 1 : 2);
        }
    }

    // Both sides must exceed 700 pixels at the interface scale.
    void wideDevice_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("wide");
        // The limit itself does not count as wide: 700 by 700 fails and 701 by 701 passes. The
        // next row has enough width but a height of exactly 700, so it fails on the height alone.
        QTest::newRow("exactly 700") << 0 << 700 << 700 << false;
        QTest::newRow("701") << 0 << 701 << 701 << true;
        QTest::newRow("only wide") << 0 << 1280 << 700 << false;
        // Scale setting 2 moves the limit to 1400. Here the height passes and only the width sits
        // on the limit. In the next row 1401 is enough, which would be lost if it were halved to a
        // whole 700 before the comparison.
        QTest::newRow("p 2, 1400") << 2 << 1400 << 1401 << false;
        QTest::newRow("p 2, 1401") << 2 << 1401 << 1401 << true;
    }

    void wideDevice()
    {
        QFETCH(int, scaleSetting);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, wide);
        // Repeats the reset of init() with the scale of this row. It has to come before the
        // SceneTest, so that the scene is built at that scale.
        resetSceneSettings(scaleSetting);
        SceneTest t;
        root(t)->setSize(QSizeF(width, height));
        QCOMPARE(t.controller().isWideDevice(), wide);
    }

    // --- backstage and preferences ---

    void preferencesOpenAMomentLater()
    {
        SceneTest t;
        t.stage.clearCalls();
        t.controller().showPreferences(QStringLiteral("LIBRARY"));
        // Nothing may have been called yet, as the backstage opens from the event loop.
        // QTRY_COMPARE below runs that loop until both calls have arrived in the right order:
        // first the backstage, then its section.
        QVERIFY(t.stage.calls().isEmpty());
        QTRY_COMPARE(t.stage.calls(), (QStringList{"mapLayoutItem.showRibbonBackstage()",
                                                   "mapLayoutItem.showRibbonBackstageSettings(LIBRARY)"}));
        QCOMPARE(t.controller().preferencesSection(), QStringLiteral("LIBRARY"));
        t.stage.clearCalls();
        // Unlike showPreferences, these three act at once, so a plain QCOMPARE is enough. The
        // calendar variant is the same pair of calls with the section fixed to INTEGRATION.
        t.controller().showCalendarPreferences();
        t.controller().hidePreferences();
        t.controller().hideProjectFromTemplatePicker();
        QCOMPARE(t.stage.calls(), (QStringList{"mapLayoutItem.showRibbonBackstage()",
                                               "mapLayoutItem.showRibbonBackstageSettings(INTEGRATION)",
                                               "mapLayoutItem.hideRibbonBackstage()",
                                               "applicationTemplatePicker_.hide()"}));
    }

    void calendarSettingsReloadOnlyWhileTheBackstageShows()
    {
        SceneTest t;
        t.stage.clearCalls();
        t.controller().reloadBackstageSettingsForCalendar();
        QVERIFY(t.stage.calls().isEmpty());
        // The visible state of the backstage item is the only thing changed between the two calls,
        // so it alone decides whether the reload is passed on.
        t.stage.item(QStringLiteral("mapExtRibbonBackstage"))->setVisible(true);
        t.controller().reloadBackstageSettingsForCalendar();
        QCOMPARE(t.stage.calls(), QStringList{"mapExtRibbonBackstage.reloadSettingsForCalendar()"});
    }

    // --- command buttons ---

    // The add buttons end the edit and close the pickers, then raise their
    // signal 100 ms later; the export buttons raise theirs at once.
    void addButtonsWaitForThePickers_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("add, no argument") << 0;
        QTest::newRow("add plain") << 1;
        QTest::newRow("add top level") << 2;
    }

    void addButtonsWaitForThePickers()
    {
        QFETCH(int, button);
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        QSignalSpy andEdit(&c, &AIActionMapWidget::addAndEditButtonPressed);
        QSignalSpy plain(&c, &AIActionMapWidget::addPlainButtonPressed);
        QSignalSpy topLevel(&c, &AIActionMapWidget::addTopLevelButtonPressed);
        // Makes the stub window the application's root object, through which code outside the
        // controller can find the scene. It has to be in place before a button is pressed, and
        // cleanup() takes it away again.
        KDQMLHelper::setApplicationRootObject(t.stage.window.get());
        t.stage.clearCalls();
        // Invoking by name without arguments works because moc also registers a slot in a shorter
        // form for its default argument, the way a QML call without arguments uses it. The default
        // is expected to raise the signal for adding and editing, and false the plain one.
        if (button == 0)
            QVERIFY(QMetaObject::invokeMethod(&c, "qmlAddButtonPressed"));
        else if (button == 1)
            c.qmlAddButtonPressed(false);
        else
            c.qmlAddTopLevelButtonPressed();
        // Both calls must already be recorded here, before any signal: the open edit is ended
        // first and the pickers are hidden after it. The sum of the three counters being 0 then
        // shows that the signal is still waiting.
        QCOMPARE(t.stage.calls(), (QStringList{"mapLayoutItem.endMenuGridEdit(true)", "mapLayoutItem.hideAllPicker()"}));
        QCOMPARE(andEdit.count() + plain.count() + topLevel.count(), 0);
        // Waits for whichever signal comes, so that a wrong one ends the wait as well. The check
        // after it then tells whether it was the one that belongs to the button.
        QTRY_COMPARE(andEdit.count() + plain.count() + topLevel.count(), 1);
        QSignalSpy *raised = button == 0 ? &andEdit : button == 1 ? &plain : &topLevel;
        QCOMPARE(raised->count(), 1);
    }

    void otherButtons()
    {
        SceneTest t;
        KDQMLHelper::setApplicationRootObject(t.stage.window.get());
        AIActionMapWidget &c = t.controller();
        QSignalSpy deleted(&c, &AIActionMapWidget::deleteButtonPressed);
        QSignalSpy completed(&c, &AIActionMapWidget::showCompletedToggleButtonPressed);
        c.qmlDeleteButtonPressed();
        c.qmlShowCompletedToggleButtonPressed();
        QCOMPARE(deleted.count() + completed.count(), 0);
        // These two buttons are also delayed. Waiting for both here keeps them from arriving
        // during the table below, where the recorded calls are cleared and checked for one button
        // at a time.
        QTRY_COMPARE(deleted.count() + completed.count(), 2);

        struct Button
        {
            const char *slot;
            void (AIActionMapWidget::*signal)();
            // Whether pressing the button also hides the open pickers. The check in the loop is an
            // equality, so a button marked false fails if it hides them.
            bool closesPickers;
        };
        const Button buttons[] = {
            {"qmlQuickAddButtonPressed", &AIActionMapWidget::quickAddButtonPressed, true},
            {"qmlPrintButtonPressed", &AIActionMapWidget::printButtonPressed, true},
            {"qmlExitButtonPressed", &AIActionMapWidget::exitButtonPressed, true},
            {"qmlShareButtonPressed", &AIActionMapWidget::shareButtonPressed, false},
            {"qmlShareCurrentTaskButtonPressed", &AIActionMapWidget::sendCurrentTaskByMailButtonPressed, false},
            {"qmlSendListByMailButtonPressed", &AIActionMapWidget::sendListByMailButtonPressed, false},
            {"qmlExportAsReportButtonPressed", &AIActionMapWidget::exportAsReportButtonPressed, false},
            {"qmlExportAsImageButtonPressed", &AIActionMapWidget::exportAsImageButtonPressed, false},
            {"qmlExportAsCSVButtonPressed", &AIActionMapWidget::exportAsCSVButtonPressed, false},
            {"qmlExportAsXMLButtonPressed", &AIActionMapWidget::exportAsXMLButtonPressed, false},
            {"qmlExportAsJSONButtonPressed", &AIActionMapWidget::exportAsJSONButtonPressed, false},
            {"qmlShowOnlineManualButtonPressed", &AIActionMapWidget::showOnlineManualButtonPressed, false},
            {"qmlShowOnlineSupportButtonPressed", &AIActionMapWidget::showOnlineSupportButtonPressed, false},
            {"qmlCheckForUpdatesButtonPressed", &AIActionMapWidget::checkForUpdatesButtonPressed, false},
        };
        for (const Button &button : buttons) {
            QSignalSpy raised(&c, button.signal);
            t.stage.clearCalls();
            // The slot is looked up by its name, as QML does it. A renamed or removed slot makes
            // invokeMethod return false and fails here instead of going unnoticed.
            QVERIFY(QMetaObject::invokeMethod(&c, button.slot));
            QVERIFY2(raised.count() == 1, button.slot);
            QVERIFY2(t.stage.calls().contains(QStringLiteral("mapLayoutItem.hideAllPicker()")) == button.closesPickers,
                     button.slot);
        }
    }

    void actionBarButtonNames_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "addButton";
        QTest::newRow("1") << 1 << "quickAddButton";
        QTest::newRow("2") << 2 << "deleteButton";
        QTest::newRow("3") << 3 << "showCompletedToggleButton";
        QTest::newRow("4") << 4 << "authorizeButton";
        QTest::newRow("5") << 5 << "uiStylePickerButton";
        // Values outside the enumeration, above as well as below it, give an empty name rather
        // than that of a neighbour.
        QTest::newRow("6") << 6 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void actionBarButtonNames()
    {
        QFETCH(int, button);
        QFETCH(QString, name);
        QCOMPARE(AIActionMapWidget::objectNameForActionBarButton(AIActionMapWidget::AIActionBarButton(button)), name);
    }

    // Buttons the window does not show, or values outside the list, change
    // nothing.
    void actionBarButtonStates()
    {
        SceneTest t;
        QQuickItem *completed = t.stage.item(QStringLiteral("showCompletedToggleButton"));
        QQuickItem *authorize = t.stage.item(QStringLiteral("authorizeButton"));
        t.controller().setChecked(AIActionMapWidget::showCompletedToggleButton);
        t.controller().setEnabled(AIActionMapWidget::authorizeButton, false);
        // The add button is not among the items of the stub window, and 9 lies outside the
        // enumeration. Neither call may change the two buttons that are checked below.
        t.controller().setChecked(AIActionMapWidget::addButton);
        t.controller().setChecked(AIActionMapWidget::AIActionBarButton(9));
        QVERIFY(completed->property("checked").toBool());
        // Checked and enabled are separate states. The completed button was only checked and must
        // stay enabled; the authorize button was only disabled and must stay unchecked.
        QVERIFY(completed->isEnabled());
        QVERIFY(!authorize->property("checked").toBool());
        QVERIFY(!authorize->isEnabled());
        t.controller().setChecked(AIActionMapWidget::showCompletedToggleButton, false);
        QVERIFY(!completed->property("checked").toBool());
    }

    // The unplaced buttons are looked for once per document load: the next
    // load finds one its documents bring.
    void actionBarButtonOfALaterDocumentLoad()
    {
        SceneTest t(false);
        QQuickItem *completed = t.stage.item(QStringLiteral("showCompletedToggleButton"));
        // Buttons are found by their object name, so renaming the item makes it look absent for
        // the first load without removing it from the window.
        completed->setObjectName(QStringLiteral("notLoadedYet"));
        AIActionMapWidget controller;
        controller.initSceneView(nullptr, t.stage.window.get());
        controller.setChecked(AIActionMapWidget::showCompletedToggleButton);
        QVERIFY(!completed->property("checked").toBool());

        completed->setObjectName(QStringLiteral("showCompletedToggleButton"));
        // Loading again is what makes the controller search anew. The name was put back just
        // before, so the button that was missed the first time now answers to both setters.
        controller.initSceneView(nullptr, t.stage.window.get());
        controller.setChecked(AIActionMapWidget::showCompletedToggleButton);
        controller.setEnabled(AIActionMapWidget::showCompletedToggleButton, false);
        QVERIFY(completed->property("checked").toBool());
        QVERIFY(!completed->isEnabled());
    }

    // --- the library sidebar ---

    // A rename of the shown project puts the name where the list shows it
    // and keeps its rows; a rename of another project rebuilds the list.
    void renamingTheShownProjectKeepsItsRows()
    {
        SceneTest t;
        addLists(t);
        t.tasks.addProject(QStringLiteral("P2"), QStringLiteral("Shed"));
        t.tasks.addTask(QStringLiteral("t1"), QStringLiteral("P1"));
        AIActionMapWidget &c = t.controller();
        c.reloadLibrary();
        c.setMapStyle(ViewStyle::Tree, false);
        t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));
        // The QPointer turns null when the row item is destroyed. This matters for the last
        // comparison: a new item may be given the address of the old one, and a raw pointer would
        // then make a rebuilt list look unchanged.
        QPointer<QQuickItem> row = c.nodeForUID(QStringLiteral("t1"));
        QVERIFY(row);

        c.updateProjectTitle(QStringLiteral("P1"), QStringLiteral("Orchard"));
        // The same item must still stand for t1. The checks that follow look for the new name in
        // each place that shows it: the row, the heading node, the top bar and the database.
        QCOMPARE(c.nodeForUID(QStringLiteral("t1")), row.data());
        QCOMPARE(row->property("itemProjectName").toString(), QStringLiteral("Orchard"));
        QCOMPARE(c.nodes().first()->property("title").toString(), QStringLiteral("Orchard"));
        QCOMPARE(t.stage.item("mapExtTopBar")->property("projectTitle").toString(), QStringLiteral("Orchard"));
        QCOMPARE(TestDatabase::scalar(t.tasks.db, QStringLiteral("select name from aiprojects where uid='P1'")).toString(),
                 QStringLiteral("Orchard"));

        c.updateProjectTitle(QStringLiteral("P2"), QStringLiteral("Barn"));
        // P2 is not the shown list, and its rename rebuilds the nodes. If the old row is gone,
        // row.data() is null, so the check also demands that t1 has a node again and not merely
        // that the old one vanished.
        QVERIFY(c.nodeForUID(QStringLiteral("t1")) != row.data());
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A command of the contexts tab changes only the context tree.
    void sectionsFollowTheSelectedTab()
    {
        SceneTest t;
        addLists(t);
        t.controller().reloadLibrary();
        AIActionMapWidget &c = t.controller();
        // The focus tree may start with some sections collapsed, so the test remembers its state
        // and expects it unchanged, instead of expecting an empty list.
        const QStringList focuses = c.focusModel()->collapsedFocuses();
        c.selectLibraryTab(2);
        QCOMPARE(c.selectedLibraryTab(), 2);
        QCOMPARE(c.selectedLibraryTabType(), QStringLiteral("C"));
        // Collapse and expand act on the tree of the selected tab, so the tab has to be chosen
        // first. With tab 2 only the context model may record C1; the project and focus models
        // stay as they were.
        c.collapseLibrarySection(QStringLiteral("C1"));
        QCOMPARE(c.contextModel()->collapsedContexts(), QStringList{"C1"});
        QVERIFY(c.projectModel()->collapsedProjects().isEmpty());
        QCOMPARE(c.focusModel()->collapsedFocuses(), focuses);
        // Expanding the active entry is not expanding everything: C1 was collapsed by uid and must
        // stay so until it is named itself or all sections are expanded.
        c.libraryExpandActive();
        QCOMPARE(c.contextModel()->collapsedContexts(), QStringList{"C1"});
        c.expandLibrarySection(QStringLiteral("C1"));
        QVERIFY(c.contextModel()->collapsedContexts().isEmpty());

        c.selectLibraryTab(1);
        c.collapseLibrarySection(QStringLiteral("P1"));
        QCOMPARE(c.projectModel()->collapsedProjects(), QStringList{"P1"});
        c.libraryExpandAll();
        QVERIFY(c.projectModel()->collapsedProjects().isEmpty());
        QVERIFY(c.contextModel()->collapsedContexts().isEmpty());
    }

    void searchInTheSelectedTab()
    {
        SceneTest t;
        addLists(t);
        AIActionMapWidget &c = t.controller();
        c.selectLibraryTab(1);
        t.stage.clearCalls();
        c.reloadLibrarySectionForSearch(QStringLiteral("Gar"));
        // The search text goes only to the model of the selected tab, here the projects. The
        // sidebar is then asked once to take the focus back.
        QCOMPARE(c.projectModel()->searchString(), QStringLiteral("Gar"));
        QCOMPARE(c.contextModel()->searchString(), QString());
        QCOMPARE(t.stage.calls(), QStringList{"menu_content_.refocusAfterSearch()"});
    }

    // Before the trees exist the search does nothing, not even the refocus.
    void searchBeforeTheTreesDoesNothing()
    {
        SceneTest t(false);
        // A second controller on the same window, because the one in the fixture may already have
        // its trees. This one gets no reloadLibrary(), and the last check confirms that it still
        // has no focus model after the search.
        AIActionMapWidget controller;
        controller.initSceneView(nullptr, t.stage.window.get());
        t.stage.clearCalls();
        controller.reloadLibrarySectionForSearch(QStringLiteral("Gar"));
        QVERIFY(t.stage.calls().isEmpty());
        QVERIFY(!controller.focusModel());
    }

    void startEditAndTabs()
    {
        SceneTest t;
        t.stage.clearCalls();
        t.controller().selectedLibraryStartEdit();
        // There is no tab 7, so the selection falls back to the first tab: index 0, announced to
        // the sidebar as FOCUS. Its type is P, the same letter as for projects.
        t.controller().selectLibraryTab(7);
        QCOMPARE(t.stage.calls(), (QStringList{"menu_content_.startEdit()",
                                               "menu_content_.changeTabBarSelection(FOCUS)"}));
        QCOMPARE(t.controller().selectedLibraryTab(), 0);
        QCOMPARE(t.controller().selectedLibraryTabType(), QStringLiteral("P"));
    }

    // A completed project is not in the tree but still has its count.
    void counterOfAHiddenProject()
    {
        SceneTest t;
        t.tasks.insert(QStringLiteral("aiprojects"), {{"uid", "DONE"}, {"name", "Done"}, {"runstatus", 3}});
        t.tasks.addTask(QStringLiteral("d1"), QStringLiteral("DONE"));
        t.tasks.addTask(QStringLiteral("d2"), QStringLiteral("DONE"));
        t.tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        t.tasks.addTask(QStringLiteral("p1"), QStringLiteral("P1"));
        // These options are set before the reload that builds the tree, and leave the completed
        // project DONE (runstatus 3) out of it. The invalid index below confirms this before the
        // counters are read.
        t.controller().presetProjectLoadOptions(true, true, false);
        t.controller().reloadLibrary();
        QVERIFY(!t.controller().projectModel()->indexForUID(QStringLiteral("DONE")).isValid());
        // The count cannot come from a tree row, as DONE has none: its two tasks d1 and d2 have to
        // be counted all the same. P1 with its one task is the visible counterpart.
        QCOMPARE(t.controller().projectCounterForUID(QStringLiteral("DONE")), 2);
        QCOMPARE(t.controller().projectCounterForUID(QStringLiteral("P1")), 1);
    }

    // The Inbox row is recounted and the deck learns whether the user
    // shares the Inbox.
    void inboxCounterSetsThePublishedMark_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("shared") << true;
        QTest::newRow("not shared") << false;
    }

    void inboxCounterSetsThePublishedMark()
    {
        QFETCH(bool, shared);
        SceneTest t;
        t.tasks.addTask(QStringLiteral("i1"), SpecialLists::GlobalInbox);
        if (shared)
            t.tasks.insert(QStringLiteral("aisyncmembers"), {{"uid", "m1"}, {"accessuid", "GLOBAL INBOX"},
                                                             {"accesstype", "PROJECT"}, {"deleted_flag", 0}});
        // Starts from the opposite of the expected mark, so the test fails if the update does not
        // write it at all.
        deck(t)->setProperty("itemInboxPublishedByMe", !shared);
        t.controller().updateProjectCounterForUID(SpecialLists::GlobalInbox);
        QCOMPARE(deck(t)->property("itemInboxPublishedByMe").toBool(), shared);
        const QModelIndex inbox = t.controller().focusModel()->indexForUID(SpecialLists::GlobalInbox);
        // An invalid index would give an invalid sibling and an empty value, which reads as 0.
        // Checking it first tells a missing Inbox row from a wrong count. The count of 1 is the
        // task i1.
        QVERIFY(inbox.isValid());
        QCOMPARE(inbox.sibling(inbox.row(), ProjectListModel::CountColumn).data().toInt(), 1);
    }

    void countForwarders()
    {
        SceneTest t;
        // The signal has overloads with different arguments, so the one with two strings must be
        // picked explicitly. The second string, at index 1, is the project.
        QSignalSpy lists(&t.controller(), qOverload<const QString &, const QString &>(
                                              &AIActionMapWidget::itemCountInListChanged));
        QSignalSpy contexts(&t.controller(), &AIActionMapWidget::itemCountForContextUIDChanged);
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::contextModelInvalidated);
        t.controller().setItemCountInListChanged(QStringLiteral("T1"), QStringLiteral("P1"));
        t.controller().setItemCountForContextUIDChanged(QStringLiteral("C1"));
        t.controller().setContextModelInvalidated();
        QCOMPARE(lists.count(), 1);
        QCOMPARE(lists.first().value(1).toString(), QStringLiteral("P1"));
        QCOMPARE(contexts.first().value(0).toString(), QStringLiteral("C1"));
        QCOMPARE(invalidated.count(), 1);
    }

    // The top bar tells which inspectors the shown list offers.
    void libraryInspector()
    {
        SceneTest t;
        // With this set on the top bar the list offers the context inspector too, so the first
        // toggle is expected to open both overlays. An open edit is ended before that; the second
        // toggle only hides.
        topBar(t)->setProperty("contextActionEnabled", true);
        t.stage.clearCalls();
        t.controller().toggleLibraryInspector();
        QVERIFY(t.controller().isLibraryInspectorVisible());
        t.controller().toggleLibraryInspector();
        QVERIFY(!t.controller().isLibraryInspectorVisible());
        // Only calls on the layout item are compared, so that calls recorded for other items of
        // the scene do not matter here.
        QCOMPARE(callsStartingWith(t.stage.calls(), QStringLiteral("mapLayoutItem.")),
                 (QStringList{"mapLayoutItem.endMenuGridEdit(true)", "mapLayoutItem.showProjectSettingsOverlay()",
                              "mapLayoutItem.showContextSettingsOverlay()", "mapLayoutItem.hideSettingsOverlays()"}));
    }

    void librarySize()
    {
        SceneTest t;
        t.controller().setLibraryUISize(2, 3);
        QCOMPARE(deck(t)->property("uiTabSize").toInt(), 2);
        QCOMPARE(deck(t)->property("uiFontSize").toInt(), 3);
        // The two numbers come back as one QSize, with the tab size as width and the font size as
        // height.
        QCOMPARE(t.controller().libraryUISize(), QSize(2, 3));
    }

    // The stored colour style decides; the number handed in is remembered.
    void libraryColourStyles_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("solid");
        // Nothing stored behaves like 5: dark with background 1. The unknown number 9 behaves like
        // 0 and 4 instead, light with background 1, so absent and invalid are two different cases.
        QTest::newRow("default 5") << QVariant() << true << 1;
        QTest::newRow("0") << QVariant(0) << false << 1;
        QTest::newRow("1") << QVariant(1) << false << 0;
        QTest::newRow("2") << QVariant(2) << true << 0;
        QTest::newRow("3") << QVariant(3) << false << 2;
        QTest::newRow("4") << QVariant(4) << false << 1;
        QTest::newRow("5") << QVariant(5) << true << 1;
        QTest::newRow("9") << QVariant(9) << false << 1;
    }

    void libraryColourStyles()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, dark);
        QFETCH(int, solid);
        if (stored.isValid())
            sceneSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), stored);
        SceneTest t;
        root(t)->setProperty("libraryDarkUIStyle", !dark);
        // 11 is deliberately none of the styles in the table. If the argument decided the look,
        // the rows could not differ; it only has to come back from libraryUIStyle(), while the
        // look follows the stored value.
        t.controller().setLibraryUIStyle(11);
        QCOMPARE(root(t)->property("libraryDarkUIStyle").toBool(), dark);
        QCOMPARE(root(t)->property("librarySolidBackgroundColor_").toInt(), solid);
        QCOMPARE(t.stage.window->property("uiStyle").toInt(), dark ? 1 : 0);
        QCOMPARE(t.controller().libraryUIStyle(), 11);
        // Changing the style also reloads the styles of the bars. Only the last of these loads is
        // checked, and it has to be that of the inspector.
        QCOMPARE(t.controller().barStyleLoads().last(), QStringLiteral("loadInspectorUIStyle"));
    }

    void quickAccessLoader()
    {
        SceneTest t;
        t.controller().librarySectionHeaderSelectionChanged(QStringLiteral("QUICK_OVERDUE"));
        QCOMPARE(sceneSettings().value(QStringLiteral("QuickAccessLoader")).toString(), QStringLiteral("QUICK_OVERDUE"));
        // A name that is not one of the quick lists is ignored, and the earlier choice stays
        // stored. It is not replaced by an empty value or a default.
        t.controller().librarySectionHeaderSelectionChanged(QStringLiteral("QUICK_NOTHING"));
        QCOMPARE(sceneSettings().value(QStringLiteral("QuickAccessLoader")).toString(), QStringLiteral("QUICK_OVERDUE"));
        QCOMPARE(actionsOf(t.controller().librarySectionHeaderSelection(QStringLiteral("INTERNAL REVIEW"))),
                 QStringList());
        QCOMPARE(actionsOf(t.controller().librarySectionHeaderSelection(SpecialLists::InternalQuickAccess)),
                 (QStringList{"QUICK_FLAGGED", "-", "QUICK_RED", "QUICK_YELLOW", "-", "QUICK_UPCOMING",
                              "QUICK_RUNNING", "QUICK_OVERDUE"}));
    }

    void projectFilterUIDsOutsideTheList()
    {
        SceneTest t;
        QCOMPARE(t.controller().contextFilterUID(-1), QString());
        // No filter has been set in this test, so even index 0 is past the end. Negative and too
        // large indexes have to give an empty uid as well.
        QCOMPARE(t.controller().contextFilterUID(0), QString());
        QCOMPARE(t.controller().projectFilterUID(5), QString());
    }

    // --- the command pickers ---

    void taskAutomateRows_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::newRow("Inbox") << "GLOBAL INBOX" << 0 << 6;
        QTest::newRow("context") << "C1" << 1 << 8;
        QTest::newRow("perspective") << "INTERNAL REVIEW TODAY" << 0 << 8;
        QTest::newRow("project") << "P1" << 0 << 6;
        // The uid begins like that of a built-in perspective, but list kind 3 has the last word:
        // the row gets the 6 entries of a project, not the 8 of a perspective.
        QTest::newRow("focus area") << "INTERNAL X" << 3 << 6;
    }

    void taskAutomateRows()
    {
        QFETCH(QString, uid);
        QFETCH(int, kind);
        QFETCH(int, rows);
        SceneTest t;
        t.controller().setCurrentProjectUID(uid, ListKind(kind));
        const QStringList actions = actionsOf(t.controller().taskAutomateActionList());
        QCOMPARE(actions.size(), rows);
        // The two extra rows belong to lists that are not a project of their own, where going to
        // the task's project makes sense. This check ties the count of 8 to that action, so other
        // additional rows cannot make up the number.
        QCOMPARE(actions.contains(QStringLiteral("GO_TO_PROJECT")), rows == 8);
    }

    // The library pickers add their last rows for a real selection only.
    void libraryPickers_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("projectRows");
        QTest::addColumn<int>("contextRows");
        QTest::newRow("Inbox") << "GLOBAL INBOX" << 4 << 3;
        QTest::newRow("built-in group") << "INTERNAL REVIEW" << 4 << 3;
        // A real project adds two rows to the project picker, 4 + 2 = 6, and leaves the context
        // picker at 3. A context adds one to its own picker, 3 + 1 = 4. Groups, the Inbox, uids
        // that no longer exist and an empty selection add nothing.
        QTest::newRow("project") << "P1" << 6 << 3;
        QTest::newRow("context") << "C1" << 4 << 4;
        QTest::newRow("gone") << "GONE" << 4 << 3;
        QTest::newRow("nothing") << "" << 4 << 3;
    }

    void libraryPickers()
    {
        QFETCH(QString, selected);
        QFETCH(int, projectRows);
        QFETCH(int, contextRows);
        SceneTest t;
        addLists(t);
        t.controller().reloadLibrary();
        deck(t)->setProperty("selectedUID", selected);
        QCOMPARE(t.controller().focusActionPickerList().size(), 3);
        // The size functions are separate calls, so each one is checked against the same number as
        // the list it belongs to. A row added to only one of the two shows up here.
        QCOMPARE(t.controller().focusActionPickerListSize(), 3);
        QCOMPARE(t.controller().projectsActionPickerList().size(), projectRows);
        QCOMPARE(t.controller().projectsActionPickerListSize(), projectRows);
        QCOMPARE(t.controller().contextsActionPickerList().size(), contextRows);
        QCOMPARE(t.controller().contextsActionPickerListSize(), contextRows);
    }

    void automateAnswersRaiseTheirSignals()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        QSignalSpy convert(&c, &AIActionMapWidget::convertItemToProjectRequested);
        QSignalSpy overdue(&c, &AIActionMapWidget::automateMoveAllOverdueToToday);
        QSignalSpy completed(&c, &AIActionMapWidget::automateMoveAllCompletedToTrash);
        QSignalSpy trash(&c, &AIActionMapWidget::automateEmptyTrash);
        QCOMPARE(c.automatePickerList().size(), 4);
        QCOMPARE(c.automatePickerSelection(), -1);
        // The four entries raise one signal each, while 4 and -1 lie outside the list and must
        // raise none.
        for (int index : {0, 1, 2, 3, 4, -1})
            c.automatePickerSelectionChanged(index);
        c.taskAutomateActionListSelectionChanged(QStringLiteral("TASK_CONVERT_TO_PROJECT"));
        // One comes from the picker loop and one from the task action just before, so both ways
        // lead to the same signal. The first carries an empty uid. The other three signals come
        // once each from the loop, 3 in total.
        QCOMPARE(convert.count(), 2);
        QCOMPARE(convert.first().value(0).toString(), QString());
        QCOMPARE(overdue.count() + completed.count() + trash.count(), 3);
    }

    void goToProjectFromTheInspector()
    {
        SceneTest t;
        // The target project is taken from the inspector's property, not from the shown list. P9
        // exists nowhere else in the test, so finding it in the signal proves the source.
        t.stage.item(QStringLiteral("mapExtInspector"))->setProperty("itemProjectUID", QStringLiteral("P9"));
        QSignalSpy sent(&t.controller(), &AIActionMapWidget::goToProjectRequested);
        t.controller().taskAutomateActionListSelectionChanged(QStringLiteral("GO_TO_PROJECT"));
        QTRY_COMPARE(sent.count(), 1);
        QCOMPARE(sent.first().value(0).toString(), QStringLiteral("P9"));

        QSignalSpy deleted(&t.controller(), &AIActionMapWidget::deleteButtonPressed);
        QSignalSpy plain(&t.controller(), &AIActionMapWidget::addPlainButtonPressed);
        t.controller().taskAutomateActionListSelectionChanged(QStringLiteral("TASK_DELETE"));
        t.controller().taskAutomateActionListSelectionChanged(QStringLiteral("ADD_SUBTASK"));
        // Deleting and adding a subtask from this menu raise the signals of the ordinary buttons,
        // and they may arrive later, so the test waits for the sum of both.
        QTRY_COMPARE(deleted.count() + plain.count(), 2);
    }

    void importAnswers()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        QCOMPARE(actionsOf(c.importPickerList()), (QStringList{"IMPORT_OUTLOOK_TASKS", "-", "IMPORT_GOOGLE_TASKS", "-",
                                                               "IMPORT_MM", "IMPORT_MMAP", "-", "IMPORT_CSV"}));
        // Every entry in the interface language, Outlook's and Google's too.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const QStringList labels = entryValues(c.importPickerList(), "label");
        // Removed right after the labels are read, before any check can leave the function, so
        // that no text asked for later is marked. Separators have no text to translate and stay
        // empty.
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(labels, (QStringList{"<Import Outlook Tasks...>", "", "<Import Google Tasks...>", "",
                                      "<Import MindMap (.mm)...>", "<Import MindMap (.mmap)...>", "",
                                      "<Import from CSV File (.csv)...>"}));
        QCOMPARE(c.importPickerSelection(), -1);
        struct Answer
        {
            const char *action;
            void (AIActionMapWidget::*signal)();
        };
        const Answer answers[] = {
            {"IMPORT_OUTLOOK_TASKS", &AIActionMapWidget::importFromOutlookButtonPressed},
            {"IMPORT_GOOGLE_TASKS", &AIActionMapWidget::importFromGoogleTasksButtonPressed},
            {"IMPORT_MM", &AIActionMapWidget::importMindMapButtonPressed},
            {"IMPORT_MMAP", &AIActionMapWidget::importMindManagerMapButtonPressed},
            {"IMPORT_CSV", &AIActionMapWidget::importTaskListCSVButtonPressed},
            {"IMPORT_JSON", &AIActionMapWidget::importTaskListJSONButtonPressed},
            {"IMPORT_XML", &AIActionMapWidget::importTaskListXMLButtonPressed},
            {"IMPORT_IOS_REMINDERS", &AIActionMapWidget::importFromIOSReminderButtonPressed},
            {"IMPORT_MACOS_REMINDERS", &AIActionMapWidget::importFromOSXReminderButtonPressed},
        };
        // The last four actions of the table are not in the list the picker offered above. Their
        // answers still have to raise the matching signal, exactly once for each.
        for (const Answer &answer : answers) {
            QSignalSpy raised(&c, answer.signal);
            c.importPickerSelectionChanged(QLatin1String(answer.action));
            QVERIFY2(raised.count() == 1, answer.action);
        }
    }

    // Saving the selected project as a template asks for its name; deleting
    // asks whether to go on.
    void projectPickerAnswers()
    {
        SceneTest t;
        addLists(t);
        t.tasks.addTask(QStringLiteral("p1"), QStringLiteral("P1"));
        t.controller().reloadLibrary();
        t.controller().setReadOnly(false);
        t.show(QStringLiteral("P1"), ListKind::Project, listOf(QStringLiteral("P1")));
        t.controller().selectLibraryTab(1);
        // The picker acts on the project selected in the sidebar. Without this selection rows 4
        // and 5, which the test answers next, would not exist, since the picker then has only 4
        // rows.
        deck(t)->setProperty("selectedUID", QStringLiteral("P1"));
        // The cast holds because init() installed exactly this type for the running test.
        auto *dialogs = static_cast<ScriptedDialogService *>(DialogService::instance());
        // Returns 0 at once, and the question appears later from the event loop, hence the waiting
        // comparison. Row 4 asks for a text, the template's name, and row 5 shows a message, so
        // each answer is counted in its own record.
        QCOMPARE(t.controller().projectsActionPickerSelectionChanged(4), 0);
        QTRY_COMPARE(dialogs->shownInputs.size(), 1);
        QCOMPARE(t.controller().projectsActionPickerSelectionChanged(5), 0);
        QTRY_COMPARE(dialogs->shownMessages.size(), 1);
    }
};

// Creates the application object, runs the tests of the class and returns the result as the exit
// code. As the class with Q_OBJECT is defined in a source file, its moc output has to be included
// here, after the definition; without it the program does not link.
QTEST_MAIN(TestSceneChrome)
#include "tst_scenechrome.moc"
