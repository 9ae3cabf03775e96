/*
 * Checks which settings a theme name leads to when it is applied. A small table of colour families
 * and a list of densities are combined into the full set of expected keys, and this is compared as
 * text with everything the settings store holds, so a surplus key fails as surely as a missing or
 * wrong one. The store is reset before each run, which makes that whole-store comparison possible.
 * Further tests cover unknown names, repeated and successive presets, the order of signals and
 * writes, and the default applied on first start.
 */
#include "app/preferenceshandler.h"
#include "tests/app/appfixture.h"

#include <QtTest>

namespace {

// One colour family's row of values, in the order of the keys below.
struct FamilyRow
{
    const char *family;
    int uiStyle;
    int border;
    int marker;
    const char *image;
    const char *color;
};

// The order counts: tests further down take the first row for the default theme and the second for
// the preset that replaces another.
const FamilyRow kRows[] = {
    {"Light", 4, 1, 1, "", "#ffffff"},
    {"Color", 1, 0, 0, "", "#427afb"},
    {"Image", 2, 2, 1, "Sea 1", "#427afb"},
    {"Dark", 5, 2, 1, "", "#000000"},
};

// These four values do not depend on family or density, and they are expected even after a name
// that matches no preset.
QVariantMap kanbanKeys()
{
    return {{"kanbanViewNodeStyle", 2},
            {"kanbanNodeBorderStyle", 0},
            {"kanbanTextColorStyle", 1},
            {"kanbanViewNodeColorMarkerStyle", 0}};
}

// Builds the 24 keys one preset must leave behind. For "DarkCompact" the four interface styles are
// 5, the three node styles 0, the borders 2 and the markers 1.
QVariantMap expectedKeys(const FamilyRow &row, int nodeStyle)
{
    QVariantMap keys = kanbanKeys();
    for (const char *key : {"displayLibraryUIWindowsStyleV5Selection", "itemInspectorUIStyle",
                            "dateTimeSelectorUIStyle", "topBarUIStyle"})
        keys.insert(QLatin1String(key), row.uiStyle);
    keys.insert("taskViewDefaultStyleForInbox", 0);
    keys.insert("taskViewDefaultStyleForProjects", 0);
    for (const char *key : {"taskViewNodeStyle", "lrDiagramViewNodeStyle", "wbsViewNodeStyle"})
        keys.insert(QLatin1String(key), nodeStyle);
    for (const char *key : {"taskViewNodeBorderStyle", "lrDiagramNodeBorderStyle", "wbsNodeBorderStyle"})
        keys.insert(QLatin1String(key), row.border);
    // The text colour style is 1 for every family, so it has no column in the table.
    for (const char *key : {"taskViewTextColorStyle", "lrDiagramTextColorStyle", "wbsTextColorStyle"})
        keys.insert(QLatin1String(key), 1);
    for (const char *key : {"taskViewNodeColorMarkerStyle", "lrDiagramViewNodeColorMarkerStyle",
                            "wbsViewNodeColorMarkerStyle"})
        keys.insert(QLatin1String(key), row.marker);
    keys.insert("displayUIBackgroundImageIntegrated5Selection", QString::fromUtf8(row.image));
    keys.insert("displayUIBackgroundColorCode5Selection", QString::fromUtf8(row.color));
    return keys;
}

// Every key of the store with its value as text, as the views read them.
// What the presets wrote: the service addresses every test starts with are
// not theirs.
QMap<QString, QString> storedKeys()
{
    QSettings settings = rawAppSettings();
    QMap<QString, QString> keys;
    for (const QString &key : settings.allKeys()) {
        if (!key.startsWith(QLatin1String("services/")))
            keys.insert(key, settings.value(key).toString());
    }
    return keys;
}

// Numbers can come back from a settings store as strings, so both sides are compared as text: an
// expected -1 becomes "-1".
QMap<QString, QString> asText(const QVariantMap &keys)
{
    QMap<QString, QString> text;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        text.insert(it.key(), it.value().toString());
    return text;
}

}

class TestThemePresets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so no row sees keys written by an earlier one.
    void init() { resetAppStores(); }

    void presetWritesExactlyItsRow_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QVariantMap>("expected");
        const struct
        {
            // The density decides the node style alone. The value 1 has no name here, and
            // "LightNormal" is tested below as an unknown name.
            const char *name;
            int nodeStyle;
        } densities[] = {{"Single", -1}, {"Compact", 0}, {"Expanded", 2}};
        for (const FamilyRow &row : kRows) {
            // Four families times three densities give twelve rows, each named after its theme,
            // such as "LightSingle".
            for (const auto &density : densities) {
                const QString theme = QLatin1String(row.family) + QLatin1String(density.name);
                QTest::newRow(qPrintable(theme)) << theme << expectedKeys(row, density.nodeStyle);
            }
        }
    }

    void presetWritesExactlyItsRow()
    {
        QFETCH(QString, theme);
        QFETCH(QVariantMap, expected);
        // With false the keys are written all the same, only the signals stay out.
        PreferencesHandler().applyTheme(theme, false);
        QCOMPARE(storedKeys(), asText(expected));
    }

    // Names must match exactly: a different case or one blank at the end is enough to make a name
    // unknown.
    void otherNamesWriteOnlyTheKanbanKeys_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("lower case") << "lightsingle";
        QTest::newRow("trailing blank") << "DarkCompact ";
        QTest::newRow("density 1") << "LightNormal";
        QTest::newRow("empty") << "";
    }

    void otherNamesWriteOnlyTheKanbanKeys()
    {
        QFETCH(QString, theme);
        PreferencesHandler handler;
        SignalLog log(&handler);
        handler.applyTheme(theme);
        QCOMPARE(storedKeys(), asText(kanbanKeys()));
        // An unknown name still sends all three signals, in this order, as the kanban keys have
        // been written.
        QCOMPARE(log.names, (QStringList{"displaySettingsChanged", "taskListSettingsChanged",
                                         "inspectorSettingsChanged"}));
    }

    // Borrows the twelve themes. The expected column comes along but is not fetched, since the
    // store is compared with its own earlier state.
    void applyingTwiceChangesNothingMore_data() { presetWritesExactlyItsRow_data(); }

    void applyingTwiceChangesNothingMore()
    {
        QFETCH(QString, theme);
        PreferencesHandler handler;
        handler.applyTheme(theme);
        const QMap<QString, QString> once = storedKeys();
        handler.applyTheme(theme);
        QCOMPARE(storedKeys(), once);
    }

    void laterPresetReplacesEarlierOne()
    {
        PreferencesHandler handler;
        handler.applyTheme(QStringLiteral("ImageExpanded"));
        handler.applyTheme(QStringLiteral("ColorCompact"));
        // Image and Color differ in border, marker and image, and the densities in node style (2
        // against 0), so a value left over from the first preset would show.
        QCOMPARE(storedKeys(), asText(expectedKeys(kRows[1], 0)));
    }

    void signalsFollowTheWrites_data()
    {
        QTest::addColumn<bool>("applyNow");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("apply now") << true
                                   << QStringList{"displaySettingsChanged", "taskListSettingsChanged",
                                                  "inspectorSettingsChanged"};
        QTest::newRow("not now") << false << QStringList();
    }

    void signalsFollowTheWrites()
    {
        QFETCH(bool, applyNow);
        QFETCH(QStringList, expected);
        PreferencesHandler handler;
        SignalLog log(&handler);
        // The views read the keys when told, so the keys must be there first.
        QString colorSeenBySignal;
        // The lambda runs directly inside the emit, while applyTheme is still at work, so it reads
        // what is stored at the moment of the signal.
        connect(&handler, &PreferencesHandler::displaySettingsChanged, this, [&] {
            colorSeenBySignal = handler.getStringFromSettings(QStringLiteral("displayUIBackgroundColorCode5Selection"));
        });
        handler.applyTheme(QStringLiteral("DarkSingle"), applyNow);
        QCOMPARE(log.names, expected);
        // Without signals the lambda never runs, so there is no colour to compare in that case.
        if (applyNow)
            QCOMPARE(colorSeenBySignal, QStringLiteral("#000000"));
    }

    void firstStartAppliesTheDefaultOnce()
    {
        QVERIFY(PreferencesHandler::applyDefaultThemeOnFirstStart());
        // The first start leaves the LightSingle keys and one more, which records that the default
        // has been applied.
        QVariantMap expected = expectedKeys(kRows[0], -1);
        expected.insert("defaultThemeAppliedForVersion", 5);
        QCOMPARE(storedKeys(), asText(expected));
        QCOMPARE(PreferencesHandler().defaultThemeForEdition(), QStringLiteral("LightSingle"));

        // The preset had set this key to 4. Changing it to 1 stands for a user's choice, which the
        // second call must leave alone while returning false.
        PreferencesHandler().setIntForSettings(QStringLiteral("topBarUIStyle"), 1);
        QVERIFY(!PreferencesHandler::applyDefaultThemeOnFirstStart());
        QCOMPARE(PreferencesHandler().getIntFromSettings(QStringLiteral("topBarUIStyle")), 1);
    }
};

// No window is needed here, so the tests run with a core application only.
QTEST_GUILESS_MAIN(TestThemePresets)
#include "tst_themepresets.moc"
