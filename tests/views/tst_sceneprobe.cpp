// The scene probe as a process: a small task database in, the scene it
// made out as JSON.

#include "tests/data/actionmodelfixture.h"
#include "data/values/kdhelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// Each test fills its own database through a TaskFixture, closes it, runs the probe program on
// that file and compares the JSON it prints. Nothing is shared between the processes but the file,
// the arguments and the stored settings.
class TestSceneProbe : public QObject
{
    Q_OBJECT

private:
    // The probe's exit code; its JSON in out.
    int probe(const QStringList &arguments, QJsonObject *out = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(SCENEPROBE), arguments);
        // False on a timeout and also when the program could not start. The -1 differs from both
        // exit codes the tests expect, 0 and 1, so neither case can pass for an answer of the
        // probe.
        if (!process.waitForFinished(60000))
            return -1;
        // Output that does not parse gives an empty object. Lookups in it return defaults, such as
        // 0 or an empty string, instead of failing here, so the tests compare the exit code first.
        if (out)
            *out = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        return process.exitCode();
    }

    // Project P1 with the tasks dig, plant and water, written and closed.
    static bool addGarden(TaskFixture &tasks)
    {
        // The fixture's connection is closed before another process opens the file. databaseName()
        // can still be read after the close, which is how the tests pass the path on.
        tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        for (const char *uid : {"dig", "plant", "water"})
            tasks.addTask(QLatin1String(uid), QStringLiteral("P1"));
        tasks.db.close();
        return tasks.errors.isEmpty();
    }

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so the scale settings are stored before any probe
        // starts. QSettings objects in one process share values not yet saved, so the refresh may
        // come while this one is still open.
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), 0);
        KDHelper::refreshPixelScaleFactor();
    }

    void probeShowsTheSceneOfAList()
    {
        TaskFixture tasks(TestDatabase::sqlite());
        QVERIFY(addGarden(tasks));

        QJsonObject scene;
        // The scene is asked for with style 2, and the call then changes it: the checks below
        // expect mapStyle 0 and the scale 0.5 given after the call's colon.
        const int code = probe({tasks.db.databaseName(), "--list", "P1", "--type", "0", "--style", "2",
                                "--viewport", "800x600", "--call", "viewAsMindMap:0.5"},
                               &scene);

        QCOMPARE(code, 0);
        QCOMPARE(scene.value("mapStyle").toInt(), 0);
        QCOMPARE(scene.value("scaleFactor").toDouble(), 0.5);
        QStringList names;
        for (const QJsonValue &node : scene.value("nodes").toArray())
            names << node.toObject().value("name").toString();
        // The mind map the call rebuilt: the list's root and its tasks.
        QCOMPARE(names.takeFirst(), QStringLiteral("INTERNAL SECTION HEADER"));
        // The root has to be the first node, but the order of the tasks is no part of the test, so
        // they are sorted before the comparison.
        names.sort();
        QCOMPARE(names, (QStringList{"dig", "plant", "water"}));
        // One line for each task: four nodes, one of them the root, make three.
        QCOMPARE(scene.value("lines").toArray().size(), 3);
        // Nodes of the diagram style at half scale.
        QCOMPARE(scene.value("measures").toObject().value("itemWidth").toInt(), 150);
        const QJsonArray calls = scene.value("calls").toArray();
        QVERIFY(calls.contains(QStringLiteral("mapScrollView.setupFlickableForList()")));
        // The view is set up as a list first and as a map by the call, so the last setup counts
        // and not just its presence. The check above has found one call with this prefix, so
        // last() has an entry to return.
        QStringList setups;
        for (const QJsonValue &call : calls) {
            if (call.toString().startsWith(QLatin1String("mapScrollView.setupFlickableFor")))
                setups << call.toString();
        }
        QCOMPARE(setups.last(), QStringLiteral("mapScrollView.setupFlickableForMap()"));
        QVERIFY(scene.value("signals").toArray().contains(QStringLiteral("actionListDisplayTypeChanged")));
        QCOMPARE(scene.value("misses").toArray(), QJsonArray());
    }

    void probeRunsKeysAndEditsOnTheSelection()
    {
        TaskFixture tasks(TestDatabase::sqlite());
        QVERIFY(addGarden(tasks));

        QJsonObject scene;
        // Starting from plant, one key press without an argument and one with true must leave dig
        // as the current task and two tasks selected.
        const int code = probe({tasks.db.databaseName(), "--list", "P1", "--style", "2", "--select", "plant",
                                "--call", "keysDownPressed", "--call", "keysDownPressed:true", "--edit",
                                "dig:name:Dig deep"},
                               &scene);

        QCOMPARE(code, 0);
        QCOMPARE(scene.value("currentUID").toString(), QStringLiteral("dig"));
        QCOMPARE(scene.value("selectionCount").toInt(), 2);
        QString title;
        for (const QJsonValue &node : scene.value("nodes").toArray()) {
            // The node keeps the uid as its name, so dig is still found after the edit changed its
            // title. If no such node exists, title stays empty and the comparison fails.
            if (node.toObject().value("name").toString() == QLatin1String("dig"))
                title = node.toObject().value("properties").toObject().value("itemTitle").toString();
        }
        QCOMPARE(title, QStringLiteral("Dig deep"));
    }

    // The stub row records its calls; the program's row has no such
    // record and is as high as a compact row of the program's platform.
    void probeMakesTheRowsOfTheDocumentsAskedFor_data()
    {
        // The documents column holds extra arguments put after the common ones; an empty list
        // leaves the probe at its default.
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<bool>("recordsCalls");
        QTest::addColumn<double>("height");
        QTest::newRow("stubs by default") << QStringList() << true << 40.0;
        QTest::newRow("the program's") << QStringList{"--documents", "program"} << false << 49.0;
    }

    void probeMakesTheRowsOfTheDocumentsAskedFor()
    {
        QFETCH(QStringList, documents);
        QFETCH(bool, recordsCalls);
        QFETCH(double, height);
        TaskFixture tasks(TestDatabase::sqlite());
        QVERIFY(addGarden(tasks));

        QJsonObject scene;
        // Spelled out as a QStringList because a bare braced list cannot be the left side of +.
        QCOMPARE(probe(QStringList{tasks.db.databaseName(), "--list", "P1", "--style", "2"} + documents, &scene), 0);
        QJsonObject dig;
        for (const QJsonValue &node : scene.value("nodes").toArray()) {
            if (node.toObject().value("name").toString() == QLatin1String("dig"))
                dig = node.toObject();
        }
        QCOMPARE(dig.value("properties").toObject().value("itemTitle").toString(), QStringLiteral("dig"));
        // A missing key gives an undefined value, for which isArray() is false, so the row without
        // a record needs no separate check.
        QCOMPARE(dig.value("properties").toObject().value("calls").isArray(), recordsCalls);
        QCOMPARE(dig.value("height").toDouble(), height);
        QCOMPARE(scene.value("misses").toArray(), QJsonArray());
    }

    void probeShowsTheDashboardItsChartsAndPickers()
    {
        TaskFixture tasks(TestDatabase::sqlite());
        QVERIFY(addGarden(tasks));

        QJsonObject scene;
        // Here the list is the dashboard itself and --tiles names its two panels, the project and
        // a chart, separated by a comma.
        const int code = probe({tasks.db.databaseName(), "--list", "INTERNAL PROJECT DASHBOARD", "--type", "2",
                                "--tiles", "P1,INTERNAL REVIEW COMPSTATS DAILY", "--call",
                                "actionBarColumnStylesForSelectionChanged:COL2_100,", "--picker",
                                "actionBarShowOptionsForSelection:P,GLOBAL INBOX", "--picker",
                                "dashboardShowOptionsForPanelPickerList:P1"},
                               &scene);

        QCOMPARE(code, 0);
        QCOMPARE(scene.value("mapStyle").toInt(), 3);
        const QJsonArray panels = scene.value("panels").toArray();
        // Has to come before at(0) and at(1): QCOMPARE leaves the test on a mismatch, so neither
        // index is read from a shorter array.
        QCOMPARE(panels.size(), 2);
        QCOMPARE(panels.at(0).toObject().value("label").toString(), QStringLiteral("Garden"));
        // The second panel starts at 506: a gap of 12, the first panel's 482 and another gap of
        // 12.
        QCOMPARE(panels.at(1).toObject().value("x").toDouble(), 12 + 482 + 12.0);
        QCOMPARE(panels.at(1).toObject().value("chart").toObject().value("xValueCount").toInt(), 7);
        QCOMPARE(scene.value("nodes").toArray().size(), 3);
        // Results are keyed by the exact text given to --picker, arguments included, so the keys
        // below must repeat those strings letter for letter.
        const QJsonObject pickers = scene.value("pickers").toObject();
        QCOMPARE(pickers.value("actionBarShowOptionsForSelection:P,GLOBAL INBOX").toArray(),
                 QJsonArray{"Share Inbox/SHARE_INBOX/"});
        QCOMPARE(pickers.value("dashboardShowOptionsForPanelPickerList:P1").toArray().size(), 3);
        QCOMPARE(scene.value("misses").toArray(), QJsonArray());
    }

    void probeShowsTheMatrixQuadrants()
    {
        TaskFixture tasks(TestDatabase::sqlite());
        QVERIFY(addGarden(tasks));

        QJsonObject scene;
        QCOMPARE(probe({tasks.db.databaseName(), "--list", "P1", "--style", "5"}, &scene), 0);

        QStringList quadrants;
        for (const QJsonValue &panel : scene.value("panels").toArray())
            quadrants << QString::number(panel.toObject().value("loadflag").toInt()) + ' '
                    + panel.toObject().value("sublabel").toString();
        // The panels are compared unsorted, so their order is part of the test. The fourth has an
        // empty sublabel, which leaves "8 " with its trailing space.
        QCOMPARE(quadrants, (QStringList{"7 Urgent and Important", "5 Important", "6 Urgent", "8 "}));
        QCOMPARE(scene.value("nodes").toArray().size(), 3);
    }

    void probeRefusesAMissingDatabase()
    {
        // The folder is missing as well as the file, since SQLite would create a missing file in a
        // folder that exists. The 1 shows that the probe itself refused, as a timeout would give
        // -1.
        QCOMPARE(probe({QStringLiteral("/nonexistent/folder/none.tdb"), "--list", "P1"}), 1);
    }
};

QTEST_MAIN(TestSceneProbe)
#include "tst_sceneprobe.moc"
