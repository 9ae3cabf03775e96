// What a choice in a Task View, Library or Review option row does to the
// running program: the row documents made in the main window's own engine,
// their pickers answering as a click does, and the real main window, scene
// and list controllers over a fixture database, on both engines.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/tasks/actionmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/testdatabase.h"
#include "views/map/aiactionmapwidget.h"
#include "views/map/viewstyle.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest>

namespace {
const QString kNextActions = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

struct Started : MainWindowHarness
{
    AIActionMapWidget *scene() const { return controller.sceneController(); }

    // A row document of the settings panels, made in this window's engine.
    QObject *makeRow(const char *document)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Settings/") + QLatin1String(document)
                                              + QStringLiteral(".qml")));
        QObject *row = component.create();
        if (!row)
            qWarning() << component.errorString();
        else
            rows.append(row);
        return row;
    }

    // Its picker answers a click on that segment.
    static void choose(QObject *row, int segment)
    {
        QObject *picker = row ? row->findChild<QObject *>(QStringLiteral("_inlinePicker")) : nullptr;
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, segment)));
    }

    ~Started() { qDeleteAll(rows); }

    QList<QObject *> rows;
};
}

class TestSettingsRowsEffects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init()
    {
        resetStoresPastFirstRun();
        DialogService::setInstance(new ScriptedDialogService());
    }

    void cleanup()
    {
        DialogService::setInstance(nullptr);
        TestDatabase::closeAll();
    }

    // Any bar's row applies the styles of all four bars, once each.
    void aBarStyleChoiceAppliesAllFourBars_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("key");
        QTest::newRow("inspector") << "SettingsOptionTasklistInspectorUIStyle" << "itemInspectorUIStyle";
        QTest::newRow("filter bar") << "SettingsOptionTasklistDateTimeSelectorUIStyle" << "dateTimeSelectorUIStyle";
        QTest::newRow("top bar") << "SettingsOptionTasklistTopBarUIStyle" << "topBarUIStyle";
        QTest::newRow("action bar") << "SettingsOptionTasklistActionBarUIStyle" << "actionBarUIStyle";
    }

    void aBarStyleChoiceAppliesAllFourBars()
    {
        QFETCH(QString, document);
        QFETCH(QString, key);
        TaskFixture fixture(TestDatabase::sqlite());
        Started s;
        QTRY_VERIFY(s.finished());
        QObject *row = s.makeRow(qPrintable(document));
        // The scene keeps its last eight loads: filled with one name, it
        // shows the eight in order only after a whole round.
        for (int i = 0; i < 8; ++i)
            s.scene()->loadActionBarUIStyle();

        Started::choose(row, 5);

        QCOMPARE(rawAppSettings().value(key).toInt(), 5);
        const QStringList order{"loadInspectorUIBackgroundStyle", "loadInspectorUIStyle",
                                "loadFilterBarUIBackgroundStyle", "loadFilterBarUIStyle",
                                "loadTopBarUIBackgroundStyle",    "loadTopBarUIStyle",
                                "loadActionBarUIBackgroundStyle", "loadActionBarUIStyle"};
        QCOMPARE(s.scene()->barStyleLoads(), order);
    }

    // The tab and font sizes reach the scene, which hands them to the deck,
    // at the choice.
    void libraryTabAndFontSizesApplyAtOnce()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        Started s;
        QTRY_VERIFY(s.finished());
        QCOMPARE(s.scene()->libraryUISize(), QSize(1, 1));

        Started::choose(s.makeRow("SettingsOptionLibraryUITabSize"), 0);
        QCOMPARE(s.scene()->libraryUISize(), QSize(0, 1));
        Started::choose(s.makeRow("SettingsOptionLibraryUIFontSize"), 2);
        QCOMPARE(s.scene()->libraryUISize(), QSize(0, 2));
    }

    // A task whose only date in today's window is its start date: listed
    // while start dates count, gone from the shown list at the choice.
    void startDateSwitchReloadsNextActions_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void startDateSwitchReloadsNextActions()
    {
        QFETCH(QString, engine);
        TaskFixture fixture(engine);
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addTask(QStringLiteral("starts today"), QStringLiteral("P"),
                        {{"start_dt", localDay(0, 9)}, {"review_dt", localDay(40)}});
        fixture.addTask(QStringLiteral("due today"), QStringLiteral("P"),
                        {{"end_dt", localDay(0, 17)}, {"review_dt", localDay(40)}});
        Started s;
        QTRY_VERIFY(s.finished());
        s.controller.projectSelectionChanged(QStringLiteral("P"), kNextActions);
        QTRY_VERIFY(s.scene()->model() && s.scene()->model()->indexForUID(QStringLiteral("starts today")).isValid());
        QVERIFY(s.scene()->model()->indexForUID(QStringLiteral("due today")).isValid());

        Started::choose(s.makeRow("SettingsOptionNextActionsIncludeTimelineStartDate"), 0);

        QTRY_VERIFY(!s.scene()->model()->indexForUID(QStringLiteral("starts today")).isValid());
        QVERIFY(s.scene()->model()->indexForUID(QStringLiteral("due today")).isValid());
    }

    // A preselection changes nothing on the list shown; its perspective
    // takes it the next time it opens.
    void aPreselectionAppliesWhenItsPerspectiveOpens_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("perspective");
        QTest::addColumn<int>("segment");
        QTest::newRow("Next Actions, Week") << "SettingsOptionNextActionsPreselection" << kNextActions << 1;
        QTest::newRow("By Duration, 1 day") << "SettingsOptionNextByDurationPreselection"
                                            << "INTERNAL REVIEW DURATION" << 6;
    }

    void aPreselectionAppliesWhenItsPerspectiveOpens()
    {
        QFETCH(QString, document);
        QFETCH(QString, perspective);
        QFETCH(int, segment);
        TaskFixture fixture(TestDatabase::sqlite());
        Started s;
        QTRY_VERIFY(s.finished());
        s.controller.projectSelectionChanged(QStringLiteral("P"), perspective);
        QTRY_COMPARE(s.scene()->currentProjectUID(), perspective);
        const int opened = s.scene()->pickerbarSelection();
        QVERIFY(opened != segment);

        Started::choose(s.makeRow(qPrintable(document)), segment);
        QCOMPARE(s.scene()->pickerbarSelection(), opened);

        s.controller.projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"));
        QTRY_COMPARE(s.scene()->currentProjectUID(), QStringLiteral("GLOBAL INBOX"));
        s.controller.projectSelectionChanged(QStringLiteral("P"), perspective);
        QTRY_COMPARE(s.scene()->currentProjectUID(), perspective);
        QCOMPARE(s.scene()->pickerbarSelection(), segment);
    }

    // "In Place" reaches the inspector at its next load; "Inline Editor"
    // is what the nodes hear when they ask at a double click.
    void inspectorChoicesApplyAtTheNextUse()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        Started s;
        QTRY_VERIFY(s.finished());
        QQmlComponent component(&s.engine);
        component.setData("import QtQuick 2.0\nItem { objectName: \"mapExtInspector\";"
                          " property bool useInPlacePickers: false }",
                          QUrl());
        QScopedPointer<QObject> inspector(component.create());
        QVERIFY2(inspector, qPrintable(component.errorString()));
        inspector->setParent(s.scene()->sceneRootItem());
        QCOMPARE(s.scene()->itemDoubleClickDefaultBehaviour(), 1);

        Started::choose(s.makeRow("SettingsOptionTasklistValueSelectionUIStyle"), 1);
        QVERIFY(!inspector->property("useInPlacePickers").toBool());
        s.scene()->loadInspectorValues();
        QVERIFY(inspector->property("useInPlacePickers").toBool());

        Started::choose(s.makeRow("SettingsOptionTasklistDefaultEditor"), 0);
        QCOMPARE(s.scene()->itemDoubleClickDefaultBehaviour(), 0);
    }

    // The default view for projects shows at the next project chosen, not
    // on the list shown; "Remember" takes the view last chosen in a project.
    void projectsDefaultViewOpensTheNextProject_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("switchToWBS");
        QTest::addColumn<ViewStyle>("opens");
        QTest::newRow("Kanban") << 4 << false << ViewStyle::Kanban;
        QTest::newRow("Remember, after WBS") << 0 << true << ViewStyle::WBS;
        QTest::newRow("Remember, nothing remembered") << 0 << false << ViewStyle::Tree;
    }

    void projectsDefaultViewOpensTheNextProject()
    {
        QFETCH(int, segment);
        QFETCH(bool, switchToWBS);
        QFETCH(ViewStyle, opens);
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addProject(QStringLiteral("P"), QStringLiteral("First"));
        fixture.addProject(QStringLiteral("Q"), QStringLiteral("Second"));
        fixture.addTask(QStringLiteral("q task"), QStringLiteral("Q"));
        Started s;
        QTRY_VERIFY(s.finished());
        s.controller.projectSelectionChanged(QStringLiteral("P"), QStringLiteral("P"));
        QTRY_COMPARE(s.scene()->currentProjectUID(), QStringLiteral("P"));
        QCOMPARE(s.scene()->mapStyle(), ViewStyle::Tree);

        Started::choose(s.makeRow("SettingsOptionTasklistDefaultViewProjects"), segment);
        QCOMPARE(s.scene()->mapStyle(), ViewStyle::Tree);
        if (switchToWBS)
            s.scene()->viewAsWBS(1.0);

        s.controller.projectSelectionChanged(QStringLiteral("Q"), QStringLiteral("Q"));
        QTRY_COMPARE(s.scene()->currentProjectUID(), QStringLiteral("Q"));
        QCOMPARE(s.scene()->mapStyle(), opens);
    }
};

QTEST_MAIN(TestSettingsRowsEffects)
#include "tst_settingsrowseffects.moc"
