// The look and periphery of the task area on the stubs over a real task
// database: bar styles and backgrounds, node looks, tool tips and the help
// page, the My Day window, the cloud status and account picker, and the
// rating prompt with its request to a stand-in rating service.

#include "tests/views/map/scenetestfixture.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/speciallists.h"
#include "data/values/productidentity.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "platform/tooltippresenter.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "tests/support/standinserver.h"
#include "tests/support/urlrecorder.h"
#include "views/kdqmlhelper.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrlQuery>

namespace {
// Secrets held in memory only.
class MemorySecretStore : public SecretStore
{
public:
    // A key that was never written yields a null string, so a caller that tests isEmpty() sees a
    // missing secret and an empty one alike.
    QString read(const QString &key) const override { return values.value(key); }
    bool write(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        return true;
    }
    // QHash::remove() returns how many entries went, so removing an absent key reports false.
    bool remove(const QString &key) override { return values.remove(key) > 0; }
    QHash<QString, QString> values;
};

// Translates the help page's name as the German translation does.
class HelpPageTranslator : public QTranslator
{
public:
    explicit HelpPageTranslator(const QString &page)
        : m_page(page)
    {
    }
    // A QTranslator with no .qm file loaded reports itself as empty. This one answers from a
    // member instead of a file, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    // Context and disambiguation are ignored; only the source text decides. A null result means
    // "not found", which sends Qt on to the next translator and in the end back to the source
    // text, so other strings stay untranslated.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "shortcutswin.html") == 0 ? m_page : QString();
    }

private:
    QString m_page;
};

// A form decoder's reading of a query: "+" is a blank, %XX a byte.
QMap<QString, QString> formDecoded(const QString &query)
{
    // A repeated key keeps only its last value here, which is why the tests check formKeys() as
    // well.
    QMap<QString, QString> values;
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        // The split happens on the raw text, before decoding, so an escaped %26 or %3D stays
        // inside its value. With no "=" the index is -1, and left(-1) and mid(0) both return the
        // whole pair, making it its own value.
        const int equals = pair.indexOf(QLatin1Char('='));
        auto decode = [](QString text) {
            // Blanks have to be restored before the percent decoding. "a%2Bb+c" becomes "a%2Bb c"
            // and then "a+b c"; in the reverse order the escaped plus would turn into a blank too.
            text.replace(QLatin1Char('+'), QLatin1Char(' '));
            return QUrl::fromPercentEncoding(text.toUtf8());
        };
        values.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return values;
}

// Keeps the keys in sending order, with duplicates and without decoding, so a comparison with a
// list also catches an extra pair that a stray "&" would have created.
QStringList formKeys(const QString &query)
{
    QStringList keys;
    for (const QString &pair : query.split(QLatin1Char('&')))
        keys << pair.section(QLatin1Char('='), 0, 0);
    return keys;
}
}

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The helpers above the slots are plain methods, so they are not run as
// tests.
class TestSceneLook : public QObject
{
    Q_OBJECT

private:
    // This and the next two helpers look the item up by name at each call instead of keeping a
    // pointer. Several tests rely on lookup by name: they rename an item to put it out of the
    // controller's reach.
    QQuickItem *root(SceneTest &t) { return t.stage.item(QStringLiteral("mapLayoutItem")); }
    QQuickItem *inspector(SceneTest &t) { return t.stage.item(QStringLiteral("mapExtInspector")); }
    QQuickItem *deck(SceneTest &t) { return t.stage.item(QStringLiteral("menu_content_")); }
    // The cast holds only between init() and cleanup(), while the installed instance is the
    // ScriptedDialogService that init() created.
    ScriptedDialogService *dialogs() { return static_cast<ScriptedDialogService *>(DialogService::instance()); }

    // Points to the same object that init() hands to setInstance(), so a test can put secrets in
    // beforehand. Nothing in this class deletes it, and it must not be used once cleanup() has
    // run. The same goes for tips.
    MemorySecretStore *secrets = nullptr;
    RecordingToolTipPresenter *tips = nullptr;

private slots:
    void init()
    {
        // Settings outlast a single test, so they are reset first. The doubles are created anew
        // each time, which keeps queued answers, stored secrets and recorded tips from reaching
        // the next test.
        resetSceneSettings();
        DialogService::setInstance(new ScriptedDialogService);
        secrets = new MemorySecretStore;
        SecretStore::setInstance(secrets);
        tips = new RecordingToolTipPresenter;
        ToolTipPresenter::setInstance(tips);
    }
    void cleanup()
    {
        DialogService::setInstance(nullptr);
        SecretStore::setInstance(nullptr);
        ToolTipPresenter::setInstance(nullptr);
        // The My Day test installs lambdas that capture its local variables by reference. Left in
        // place, they would refer to a stack frame that is gone, so they are replaced by empty
        // hooks even when that test fails half way.
        KDQMLHelper::setMyDayHooks({});
    }

    // --- bar styles ---

    void barStylesReachTheContainer_data()
    {
        // Four bars times the values 0 to 6 give 28 rows, named for example "filterBar 5". The key
        // column is the setting; the bar column is the prefix of the property names on the
        // container.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("background");
        const QList<QPair<QString, QString>> bars{{"actionBarUIStyle", "actionBar"},
                                                  {"dateTimeSelectorUIStyle", "filterBar"},
                                                  {"topBarUIStyle", "topBar"},
                                                  {"itemInspectorUIStyle", "inspector"}};
        // Both arrays are indexed by the stored value. Value 2 means dark with background 0, value
        // 5 dark with background 1, value 3 light with background 2. Any change to the range needs
        // both arrays and the loop limit changed together.
        const bool dark[] = {false, false, true, false, false, true, false};
        const int background[] = {0, 0, 0, 2, 1, 1, 0};
        for (const auto &bar : bars) {
            for (int value = 0; value <= 6; ++value) {
                QTest::addRow("%s %d", qPrintable(bar.second), value)
                    << bar.first << bar.second << value << dark[value] << background[value];
            }
        }
    }
    void barStylesReachTheContainer()
    {
        QFETCH(QString, key);
        QFETCH(QString, bar);
        QFETCH(int, value);
        QFETCH(bool, dark);
        QFETCH(int, background);
        SceneTest t;
        sceneSettings().setValue(key, value);
        AIActionMapWidget &c = t.controller();
        // Set explicitly because the tiny screen changes the result: there the inspector is light
        // even for a dark value.
        c.setRunsOnTinyScreen(false);
        // All eight loaders run in each row although only one key is stored, so the style and
        // background loaders of the bar under test are both covered without a lookup from bar to
        // method.
        for (auto load : {&AIActionMapWidget::loadActionBarUIStyle, &AIActionMapWidget::loadActionBarUIBackgroundStyle,
                          &AIActionMapWidget::loadFilterBarUIStyle, &AIActionMapWidget::loadFilterBarUIBackgroundStyle,
                          &AIActionMapWidget::loadTopBarUIStyle, &AIActionMapWidget::loadTopBarUIBackgroundStyle,
                          &AIActionMapWidget::loadInspectorUIStyle,
                          &AIActionMapWidget::loadInspectorUIBackgroundStyle})
            (c.*load)();
        // The property name is put together from the row, "topBar" giving "topBarDarkUIStyle" and
        // "topBarSolidBackgroundColor_". The flag is compared as a QVariant because toBool() would
        // turn a leftover text such as "unset" into true.
        QCOMPARE(root(t)->property(qPrintable(bar + "DarkUIStyle")), QVariant(dark));
        QCOMPARE(root(t)->property(qPrintable(bar + "SolidBackgroundColor_")).toInt(), background);
        // The container is not the only receiver. The filter bar and the inspector carry the dark
        // flag on their own items as well, and for the top bar the controller keeps it for
        // topBarDarkStyle().
        if (bar == QLatin1String("filterBar")) {
            QCOMPARE(t.stage.item(QStringLiteral("mapExtButtonFilterBar"))->property("filterBarDarkUIStyle"),
                     QVariant(dark));
        }
        if (bar == QLatin1String("inspector"))
            QCOMPARE(inspector(t)->property("inspectorDarkUIStyle"), QVariant(dark));
        if (bar == QLatin1String("topBar"))
            QCOMPARE(c.topBarDarkStyle(), dark);
        // The automatic values stay 0 whatever the settings say.
        QCOMPARE((QList<int>{c.actionBarUiStyle(), c.actionBarUiBackgroundStyle(), c.filterBarUiStyle(),
                             c.filterBarUiBackgroundStyle(), c.topBarUiStyle(), c.topBarUiBackgroundStyle(),
                             c.inspectorUiStyle(), c.inspectorUiBackgroundStyle()}),
                 (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void topBarIsDarkUntilLoaded()
    {
        AIActionMapWidget controller;
        QVERIFY(controller.topBarDarkStyle());
    }

    // The backstage and the about panel name the product as the window
    // title and the splash do, from one place.
    void productTexts()
    {
        AIActionMapWidget controller;
        QCOMPARE((QStringList{controller.getFullAppName(), controller.getFullVersionString(),
                              controller.getAppSignatureColorCode()}),
                 (QStringList{"Tollibar:Me 4", "TollibarMe 4.9.54.0", "#3e84d4"}));
        // The literals above pin the wording, and these two lines tie it to the shared functions.
        // A change made in one place only fails one of the two checks.
        QCOMPARE(controller.getFullAppName(), productLabel());
        QCOMPARE(controller.getAppSignatureColorCode(), productAccentColor());
    }

    // Dark glass is light on a tiny screen, and the inspector is solid there.
    void inspectorOnATinyScreen()
    {
        SceneTest t;
        // On a normal screen value 2 gives dark with background 0, as in the bar style rows. Here
        // both results turn round, to light with background 1.
        sceneSettings().setValue(QStringLiteral("itemInspectorUIStyle"), 2);
        // Has to come before the two loaders, since they work out the look when they are called.
        t.controller().setRunsOnTinyScreen(true);
        t.controller().loadInspectorUIStyle();
        t.controller().loadInspectorUIBackgroundStyle();
        QCOMPARE(root(t)->property("inspectorDarkUIStyle"), QVariant(false));
        QCOMPARE(root(t)->property("inspectorSolidBackgroundColor_").toInt(), 1);
    }

    void inspectorStaysDuringStartUp()
    {
        // With false the controller is still in start-up, so the first load has to leave the
        // inspector alone until the test calls startupFinised() itself.
        SceneTest t(false);
        sceneSettings().setValue(QStringLiteral("itemInspectorUIStyle"), 2);
        // Building the stage may already have logged calls on the inspector, so later counts are
        // taken relative to this snapshot.
        const QStringList before = nodeCalls(inspector(t));
        t.controller().loadInspectorUIStyle();
        // The stub property starts out as the text "unset". Finding it unchanged proves that
        // nothing was written, which a false value could not show.
        QCOMPARE(root(t)->property("inspectorDarkUIStyle"), QVariant(QStringLiteral("unset")));
        QCOMPARE(nodeCalls(inspector(t)), before);
        t.controller().startupFinised();
        t.controller().loadInspectorUIStyle();
        QCOMPARE(root(t)->property("inspectorDarkUIStyle"), QVariant(true));
        QCOMPARE(inspector(t)->property("inspectorDarkUIStyle"), QVariant(true));
        // Exactly one more initUIFromValues than before: the new look must rebuild the rows once,
        // not once per property written.
        const int inits = callsStartingWith(before, "initUIFromValues").size() + 1;
        QCOMPARE(callsStartingWith(nodeCalls(inspector(t)), "initUIFromValues").size(), inits);
        // The same look again leaves the inspector's rows as they are.
        t.controller().loadInspectorUIStyle();
        QCOMPARE(callsStartingWith(nodeCalls(inspector(t)), "initUIFromValues").size(), inits);
    }

    void filterBarStyleNeedsItsBar()
    {
        SceneTest t;
        sceneSettings().setValue(QStringLiteral("dateTimeSelectorUIStyle"), 5);
        // Renaming hides the filter bar's own item from the lookup while the container stays
        // reachable. The container must remain "unset" too, so the loader writes to neither unless
        // it finds the bar.
        t.stage.item(QStringLiteral("mapExtButtonFilterBar"))->setObjectName(QStringLiteral("gone"));
        t.controller().loadFilterBarUIStyle();
        QCOMPARE(root(t)->property("filterBarDarkUIStyle"), QVariant(QStringLiteral("unset")));
    }

    void inPlacePickers_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("inPlace");
        // Only the stored value 1 switches the pickers in place. 0 and 2 both give false, so the
        // check must compare with 1 and not merely test for non-zero.
        QTest::newRow("system") << 0 << false;
        QTest::newRow("in place") << 1 << true;
        QTest::newRow("popover") << 2 << false;
    }
    void inPlacePickers()
    {
        QFETCH(int, value);
        QFETCH(bool, inPlace);
        sceneSettings().setValue(QStringLiteral("itemValueSelectionUIStyle"), value);
        AIActionMapWidget controller;
        QCOMPARE(controller.featureCheckInPlacePickerEnabled(), inPlace);
    }

    // --- node looks ---

    void nodeLooksPerStyle_data()
    {
        // The marker key has its own column because it cannot be formed from the prefix in one
        // way: "wbs" needs an extra "View" before "NodeColorMarkerStyle", while "taskView" already
        // ends in it. List, Eisenhower and Gantt share the taskView settings.
        QTest::addColumn<int>("mapStyle");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("markerKey");
        QTest::newRow("diagram") << 0 << "lrDiagram" << "lrDiagramViewNodeColorMarkerStyle";
        QTest::newRow("work breakdown") << 1 << "wbs" << "wbsViewNodeColorMarkerStyle";
        QTest::newRow("list") << 2 << "taskView" << "taskViewNodeColorMarkerStyle";
        QTest::newRow("kanban") << 4 << "kanban" << "kanbanViewNodeColorMarkerStyle";
        QTest::newRow("Eisenhower") << 5 << "taskView" << "taskViewNodeColorMarkerStyle";
        QTest::newRow("Gantt") << 6 << "taskView" << "taskViewNodeColorMarkerStyle";
    }
    void nodeLooksPerStyle()
    {
        QFETCH(int, mapStyle);
        QFETCH(QString, prefix);
        QFETCH(QString, markerKey);
        AIActionMapWidget c;
        // QSettings objects on the same store within one process see each other's changes at once,
        // so this one can stay open while the controller reads, with no sync() in between.
        QSettings settings = sceneSettings();
        settings.setValue(prefix + "NodeBorderStyle", 1);
        settings.setValue(prefix + "TextColorStyle", 0);
        settings.setValue(markerKey, 3);
        c.loadNodeUIStyle(ViewStyle(mapStyle));
        QCOMPARE(c.nodeUIStyle(), 1);
        QCOMPARE(c.textColorStyle(), 0);
        QCOMPARE(c.colorMarkerStyle(), 3);
        // No scale factor has been set on this controller, and loading the node style must not
        // work out a spacing by itself.
        QCOMPARE(c.listRowSpacing(), 0);
        // Without the border the text colour is 1 whatever is stored.
        settings.setValue(prefix + "NodeBorderStyle", 0);
        c.loadNodeUIStyle(ViewStyle(mapStyle));
        QCOMPARE(c.nodeUIStyle(), 0);
        QCOMPARE(c.textColorStyle(), 1);
    }

    // The style reload keeps the row spacing the scale setter gave:
    // floor(4 x p x scale), also from p = 1.5 on.
    void rowSpacingFollowsTheInterfaceScale_data()
    {
        // The uiScale column is the stored choice, not the factor: 0, 1, 2 and 3 stand for p = 1,
        // 1.5, 2 and 3.
        QTest::addColumn<int>("uiScale");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("spacing");
        QTest::newRow("p 1") << 0 << 1.0 << 4;
        QTest::newRow("p 1.5") << 1 << 1.0 << 6;
        // 4 x 2 x 0.7 is 5.6, which floors to 5. Rounding would give 6, so this is the row that
        // tells the two apart.
        QTest::newRow("p 2, scale 0.7") << 2 << 0.7 << 5;
        QTest::newRow("p 3") << 3 << 1.0 << 12;
    }
    void rowSpacingFollowsTheInterfaceScale()
    {
        QFETCH(int, uiScale);
        QFETCH(double, scale);
        QFETCH(int, spacing);
        // init() has already reset the settings with the default scale. This second reset stores
        // the row's scale, and it has to happen before the controller is built.
        resetSceneSettings(uiScale);
        AIActionMapWidget c;
        c.setMapStyle(ViewStyle::Tree, false);
        c.setScaleFactor(scale);
        QCOMPARE(c.listRowSpacing(), spacing);
        c.loadNodeUIStyle(ViewStyle::Tree);
        QCOMPARE(c.listRowSpacing(), spacing);
    }

    // --- backgrounds ---

    void wallpapersAndColours()
    {
        SceneTest t;
        AIActionMapWidget &c = t.controller();
        // The steps below share one controller and build on each other, so their order matters:
        // the colour set first is the one the unknown title has to leave alone.
        QQuickItem *background = t.stage.item(QStringLiteral("mapBackground"));
        QQuickItem *colour = t.stage.item(QStringLiteral("contentAreaBackgroundColor"));
        c.setBackgroundColor(QColor("#102030"));
        QCOMPARE(colour->property("color").value<QColor>(), QColor("#102030"));
        // The steps show the values of backgroundStyle: 0 for a plain colour, 2 for a picture and
        // 1 for a gradient.
        QCOMPARE(background->property("backgroundStyle").toInt(), 0);

        c.setBackgroundFromIntegratedImage(QStringLiteral("Paper"));
        QCOMPARE(background->property("backgroundStyle").toInt(), 2);
        QVERIFY(background->property("backgroundImage").toString().endsWith("seamless_pattern.jpg"));
        // Repeating depends on the title: the Paper pattern is tiled, while London is shown once.
        QCOMPARE(background->property("backgroundRepeat").toBool(), true);

        c.setBackgroundFromIntegratedImage(QStringLiteral("London"));
        QCOMPARE(background->property("backgroundStyle").toInt(), 2);
        QCOMPARE(background->property("backgroundRepeat").toBool(), false);

        // An unknown title clears the picture; the colour set before stays.
        c.setBackgroundFromIntegratedImage(QStringLiteral("Atlantis"));
        QCOMPARE(background->property("backgroundStyle").toInt(), 0);
        QCOMPARE(background->property("backgroundImage").toString(), QString());
        QCOMPARE(colour->property("color").value<QColor>(), QColor("#102030"));

        // An empty picture leaves the style at 0, yet the repeat flag is still passed on. It was
        // false after London, so finding it true shows that this call wrote it.
        c.setBackgroundImage(QString(), true);
        QCOMPARE(c.backgroundStyle(), 0);
        QCOMPARE(background->property("backgroundRepeat").toBool(), true);

        // The gradient's first colour also goes to the plain colour item, replacing the #102030
        // that survived the picture steps.
        c.setBackgroundGradient(Qt::red, Qt::blue);
        QCOMPARE(background->property("backgroundStyle").toInt(), 1);
        QCOMPARE(colour->property("color").value<QColor>(), QColor(Qt::red));
    }

    // A rebuilt container gets the background the controller holds.
    void setUpAppliesTheStoredBackground()
    {
        SceneTest t;
        t.controller().setBackgroundFromIntegratedImage(QStringLiteral("Dark Wood"));
        QQuickItem *background = t.stage.item(QStringLiteral("mapBackground"));
        // Wiping the item by hand puts it in the state of a newly created one, while the
        // controller still holds Dark Wood. Running initSceneView() again must then restore all
        // three properties from the controller.
        background->setProperty("backgroundStyle", 0);
        background->setProperty("backgroundImage", QString());
        t.controller().initSceneView(&t.stage.engine, t.stage.window.get());
        QCOMPARE(background->property("backgroundStyle").toInt(), 2);
        QVERIFY(background->property("backgroundImage").toString().endsWith("wood2.jpg"));
        QCOMPARE(background->property("backgroundRepeat").toBool(), true);
    }

    // --- tool tips and help ---

    void toolTipPositions()
    {
        // Choice 2 is an interface scale of 2. The 20 pixel offset and the 24 pixel font expected
        // below belong to this scale.
        resetSceneSettings(2);
        SceneTest t;
        QQuickWindow *window = root(t)->window();
        const int inset = t.controller().leftMapInset();
        // windowX counts with its sign turned round and windowY as it is. The tip for (5, 7) is
        // expected at x = 300 + inset + 5 + 20 and y = 40 + 7 inside the window, then mapped to
        // the screen so that the window's own place does not matter.
        inspector(t)->setProperty("windowX", -300);
        inspector(t)->setProperty("windowY", 40);
        t.controller().showToolTip(QStringLiteral("Due"), 5, 7);
        QCOMPARE(tips->position, window->mapToGlobal(QPoint(300 + inset + 5 + 20, 40 + 7)));
        QCOMPARE(tips->shownText, QStringLiteral("Due"));
        QCOMPARE(tips->font.pixelSize(), 24);
        QVERIFY(tips->visible);

        const int projectY = t.controller().projectSettingsInspectorY();
        // This call and the header one take the position before the text, unlike showToolTip().
        // The project inspector keeps the 20 pixel offset but ignores windowX, and its y starts
        // from projectSettingsInspectorY().
        t.controller().showProjectInspectorToolTip(5, 7, QStringLiteral("Start"));
        QCOMPARE(tips->position, window->mapToGlobal(QPoint(inset + 5 + 20, 7 + projectY)));

        const int topBarBottom = t.controller()._topBarBottom();
        t.controller().showHeaderToolTip(5, 7, QStringLiteral("Title"));
        // Header tips have neither the 20 pixel offset nor the inspector's position; they only
        // move down by the bottom edge of the top bar.
        QCOMPARE(tips->position, window->mapToGlobal(QPoint(inset + 5, 7 + topBarBottom)));
        t.controller().hideToolTip();
        QVERIFY(!tips->visible);
    }

    void toolTipsWithoutTheirBars()
    {
        SceneTest t;
        QQuickWindow *window = root(t)->window();
        // A missing top bar counts as a bottom edge of 0, so the header tip still appears, at y =
        // 7. A missing inspector is treated differently further down: its tip is not shown at all.
        t.stage.item(QStringLiteral("mapExtTopBar"))->setObjectName(QStringLiteral("gone"));
        t.controller().showHeaderToolTip(5, 7, QStringLiteral("Title"));
        QCOMPARE(tips->position, window->mapToGlobal(QPoint(t.controller().leftMapInset() + 5, 7)));
        inspector(t)->setObjectName(QStringLiteral("gone too"));
        // Cleared by hand so that a true value afterwards could only come from the showToolTip()
        // call that follows.
        tips->visible = false;
        t.controller().showToolTip(QStringLiteral("Due"), 5, 7);
        QVERIFY(!tips->visible);
    }

    void helpPagePerLanguage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        // An empty page means that no translator is installed, so the untranslated name is used.
        // In the last row the translated name leads to no file, and the help text has to come back
        // empty without falling back to English.
        QTest::newRow("English") << "" << ":/QMLUI/Help/shortcutswin.html";
        QTest::newRow("German") << "shortcutswin_de.html" << ":/QMLUI/Help/shortcutswin_de.html";
        QTest::newRow("French") << "shortcutswin_fr.html" << ":/QMLUI/Help/shortcutswin_fr.html";
        QTest::newRow("missing page") << "shortcutswin_xx.html" << "";
    }
    void helpPagePerLanguage()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        HelpPageTranslator translator(page);
        if (!page.isEmpty())
            QCoreApplication::installTranslator(&translator);
        AIActionMapWidget c;
        const QString text = c.shortCutHelpText();
        // Removed before the checks, because a failing check returns from the function at once. In
        // the English row nothing was installed, and the call then does nothing.
        QCoreApplication::removeTranslator(&translator);
        QString wanted;
        if (!expected.isEmpty()) {
            QFile file(expected);
            QVERIFY(file.open(QIODevice::ReadOnly));
            wanted = QString::fromUtf8(file.readAll());
            // Guards the comparison below: with an empty resource file, an empty help text would
            // pass unnoticed.
            QVERIFY(!wanted.isEmpty());
        }
        QCOMPARE(text, wanted);
    }

    void helpOverlay()
    {
        SceneTest t;
        t.controller().showHelpOverlay();
        t.controller().hideHelpOverlay();
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem."),
                 (QStringList{"mapLayoutItem.loadHelpOverlay()", "mapLayoutItem.unloadHelpOverlay()"}));
    }

    // --- My Day ---

    void twoQuickTogglesEndWhereTheyStarted()
    {
        // The hooks stand for a window whose state is just this flag. Apart from isVisible, each
        // hook also adds an entry to asked, so the list counts the requests that got through.
        bool visible = false;
        QStringList asked;
        KDQMLHelper::MyDayHooks hooks;
        hooks.toggle = [&](const QString &) {
            visible = !visible;
            asked << "toggle";
        };
        hooks.show = [&](const QString &) {
            visible = true;
            asked << "show";
        };
        hooks.hide = [&] {
            visible = false;
            asked << "hide";
        };
        hooks.isVisible = [&] { return visible; };
        KDQMLHelper::setMyDayHooks(hooks);
        AIActionMapWidget c;
        c.toggleMyDayPanel();
        c.toggleMyDayPanel();
        // Nothing may happen inside the calls themselves; the requests run later from the event
        // loop. Both must arrive, taking the flag to true and back to false. Merging the two would
        // leave a count of 1.
        QVERIFY(asked.isEmpty());
        QTRY_COMPARE(asked.size(), 2);
        QVERIFY(!visible);

        c.viewMyDayPanel();
        QTRY_VERIFY(visible);
        // Asking to view an open window must not act as a toggle. The count rises to 4, two
        // toggles plus two requests to show, and the window is still visible.
        c.viewMyDayPanel();
        QTRY_COMPARE(asked.size(), 4);
        QVERIFY(visible);
        c.hideMyDayPanel();
        QTRY_VERIFY(!visible);
    }

    // --- cloud ---

    void backlogInTheDeck()
    {
        SceneTest t;
        // The pull backlog comes first and the push backlog second, so (0, 3) means three changes
        // waiting to go out.
        t.controller().privateCloudSyncStatusUpdated(0, 3);
        QCOMPARE(deck(t)->property("cloudSyncPushBacklog").toInt(), 3);
        QCOMPARE(deck(t)->property("cloudSyncPullBacklog").toInt(), 0);
        t.controller().privateCloudSyncStatusUpdated(4, 1);
        QCOMPARE(deck(t)->property("cloudSyncPullBacklog").toInt(), 4);
        // Completion takes no counts; it has to clear both backlogs, here 4 and 1, by itself.
        t.controller().privateCloudSyncCompleted();
        QCOMPARE(deck(t)->property("cloudSyncPushBacklog").toInt(), 0);
        QCOMPARE(deck(t)->property("cloudSyncPullBacklog").toInt(), 0);
    }

    void cloudStatusFromTheSecretStore_data()
    {
        QTest::addColumn<QString>("fileToken");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << "" << "" << -1;
        // Shows which token wins. If the one from the file replaced the stored "deactivated", the
        // status would be 0 as in the last row, not -1.
        QTest::newRow("deactivated") << "from-the-file" << "deactivated" << -1;
        QTest::newRow("active") << "from-the-file" << "t0k3n" << 0;
        QTest::newRow("moved out of the file") << "from-the-file" << "" << 0;
    }
    void cloudStatusFromTheSecretStore()
    {
        QFETCH(QString, fileToken);
        QFETCH(QString, token);
        QFETCH(int, status);
        // A token in the settings file moves to the secret store once; one
        // already there is the newer.
        if (!fileToken.isEmpty())
            sceneSettings().setValue(QStringLiteral("prefPrivateCloudToken"), fileToken);
        if (!token.isEmpty())
            secrets->write(QStringLiteral("prefPrivateCloudToken"), token);
        AIActionMapWidget c;
        // -2 is the state before the first reload. It differs from -1, which a reload reports when
        // there is no usable token.
        QCOMPARE(c.cloudStatus(), -2);
        c.reloadCloudSyncStatus();
        QCOMPARE(c.cloudStatus(), status);
        // The key must be gone from the settings file even when the secret store already had a
        // token and the file's one was not used.
        QVERIFY(!sceneSettings().contains(QStringLiteral("prefPrivateCloudToken")));
    }

    void syncPhaseCycles()
    {
        AIActionMapWidget c;
        c.privateCloudSyncStarted();
        QList<int> seen;
        // The step is called directly, with no waiting between calls. Five calls are needed to see
        // the four phases and the return from 3 to 0.
        for (int i = 0; i < 5; ++i) {
            c._privateCloudSyncStatusUpdate();
            seen << c.cloudStatus();
        }
        QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 0}));
    }

    void shareOrLogIn()
    {
        SceneTest t;
        // Only the stored e-mail differs between the two calls: without one the login picker
        // opens, with one the share picker. The log keeps the order, so each call is tied to its
        // own picker.
        t.controller().cloudShareOrLogin();
        sceneSettings().setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("me@example.org"));
        t.controller().cloudShareOrLogin();
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.show"),
                 (QStringList{"mapLayoutItem.showCloudLoginPicker()", "mapLayoutItem.showShareOnCloudPicker()"}));
    }

    // The e-mail reaches the account page whole, "+" and "&" included.
    void manageAccountPage()
    {
        // Receives https addresses for as long as it lives, so the pages are recorded in opened.
        UrlRecorder https(QStringLiteral("https"));
        AIActionMapWidget c;
        QCOMPARE(c.manageCloudPickerList().size(), 2);
        QCOMPARE(c.manageCloudPickerSelection(), -1);
        // Each special character would break a badly escaped query in its own way: "+" would read
        // as a blank, "&" would start a second pair and "#" would cut the rest off as a fragment.
        sceneSettings().setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("a+b&c=d#e@example.org"));
        c.manageCloudPickerSelectionChanged(0);
        c.manageCloudOpenInWebPage(QStringLiteral("x y%z@example.org"));
        // The list has two entries, so index 2 lies past its end and must open nothing. The count
        // stays at 2, one page from the picker and one from the direct call.
        c.manageCloudPickerSelectionChanged(2);
        QCOMPARE(https.opened.size(), 2);
        const QUrl page = https.opened.first();
        QCOMPARE(page.host(), QStringLiteral("cloud.kandrovell.example"));
        QCOMPARE(page.path(), QStringLiteral("/manage/"));
        // The fully encoded form is what goes over the wire. A prettier form could already have
        // undone some escapes before formDecoded() sees them.
        const QString query = page.query(QUrl::FullyEncoded);
        QCOMPARE(formKeys(query), QStringList{"EMAIL"});
        QCOMPARE(formDecoded(query).value("EMAIL"), QStringLiteral("a+b&c=d#e@example.org"));
        QCOMPARE(formDecoded(https.opened.last().query(QUrl::FullyEncoded)).value("EMAIL"),
                 QStringLiteral("x y%z@example.org"));
    }

    void resetSyncAsksFirst()
    {
        SceneTest t;
        KDPrivateCloudSyncController cloud;
        cloud.setDatabase(t.tasks.db);
        t.controller().setPrivateCloudSyncController(&cloud);
        // One row in each sync table and a last sync ID give the reset something to delete, so
        // both "untouched" and "cleared" can be told from an empty start.
        t.tasks.insert(QStringLiteral("aisyncdispatch"), {{"action", "INSERT"}, {"tablename", "aiitems"}, {"uid", "T1"}});
        t.tasks.insert(QStringLiteral("aisyncmembers"),
                       {{"uid", "m1"}, {"accessuid", "S1"}, {"accesstype", "PROJECT"}, {"deleted_flag", 0}});
        sceneSettings().setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 77);

        // No answer is queued, so the question is shown but not confirmed, and both tables and the
        // ID have to stay as they were.
        t.controller().manageCloudPickerSelectionChanged(1);
        QCOMPARE(dialogs()->shownMessages.size(), 1);
        QCOMPARE(dialogs()->shownMessages.first().confirmButton, QStringLiteral("Reset Sync"));
        QCOMPARE(t.tasks.count("select count(*) from aisyncdispatch"), 1);
        QCOMPARE(t.tasks.count("select count(*) from aisyncmembers"), 1);
        QCOMPARE(sceneSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt(), 77);

        // Answer 1 confirms. This time the method is called directly instead of through the
        // picker, and the ID has to be removed, not just set to 0.
        dialogs()->messageAnswers.enqueue(1);
        t.controller().manageCloudResetSync();
        QCOMPARE(t.tasks.count("select count(*) from aisyncdispatch"), 0);
        QCOMPARE(t.tasks.count("select count(*) from aisyncmembers"), 0);
        QVERIFY(!sceneSettings().contains(QStringLiteral("prefPrivateCloudLastSyncID")));
    }

    // --- rating ---

    void ratingPromptIsDue_data()
    {
        // The prompt needs at least three starts, and on top of that either no rating so far or
        // one given for a different version.
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("ratedVersion");
        QTest::addColumn<bool>("due");
        QTest::newRow("two starts") << 2 << false << "" << false;
        QTest::newRow("three starts") << 3 << false << "" << true;
        // "current" is exchanged for the controller's own version string inside the test, because
        // a data row has no controller to ask.
        QTest::newRow("rated this version") << 9 << true << "current" << false;
        QTest::newRow("rated an older version") << 9 << true << "Tollibar 4.1" << true;
        // An older rating lifts only the block by version; the three starts are still required.
        QTest::newRow("rated an older version, two starts") << 2 << true << "Tollibar 4.1" << false;
    }
    void ratingPromptIsDue()
    {
        QFETCH(int, counter);
        QFETCH(bool, disabled);
        QFETCH(QString, ratedVersion);
        QFETCH(bool, due);
        AIActionMapWidget c;
        QSettings settings = sceneSettings();
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), counter);
        settings.setValue(QStringLiteral("rateMeDisabled"), disabled);
        settings.setValue(QStringLiteral("lastRatedVersion"),
                          ratedVersion == QLatin1String("current") ? c.getShortVersionString() : ratedVersion);
        QCOMPARE(c.featureCheckForRateMe(), due);
    }

    void clearingRatingDataWaitsForTheCounter()
    {
        SceneTest t;
        QSettings settings = sceneSettings();
        // Five starts would be enough for the prompt, so the first "not due" below can only come
        // from disabling it.
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), 5);
        settings.setValue(QStringLiteral("lastOpenedVersion"), QStringLiteral("4.9"));
        t.controller().disableRateMeForCurrentVersion();
        QVERIFY(!t.controller().featureCheckForRateMe());
        t.controller().clearRatingData();
        // Clearing removes the block by version, yet the prompt must not return at once: the five
        // starts counted earlier no longer suffice.
        QVERIFY(!t.controller().featureCheckForRateMe());
        QVERIFY(!settings.contains(QStringLiteral("lastOpenedVersion")));
        // Disabling and clearing each have the deck reload its rating, two in all. The reloads
        // arrive later, hence the wait.
        QTRY_COMPARE(callsStartingWith(t.stage.calls(), "menu_content_.reloadRating").size(), 2);
    }

    void cancelAndStoreButtonWriteNothing_data()
    {
        // These are the dialog's result codes: 0 for cancel and 2 for the store button. Code 1,
        // which sends the rating, has its own tests below.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storePages");
        QTest::newRow("cancel") << 0 << 0;
        QTest::newRow("store button") << 2 << 1;
    }
    void cancelAndStoreButtonWriteNothing()
    {
        QFETCH(int, code);
        QFETCH(int, storePages);
        UrlRecorder https(QStringLiteral("https"));
        AIActionMapWidget c;
        RatingDialogAnswer answer;
        answer.code = code;
        // A rating is filled in even though it is not sent, so the checks show that the code
        // decides and not whether the form has content.
        answer.rating = QStringLiteral("5");
        dialogs()->ratingAnswers.enqueue(answer);
        c.rateCurrentVersion(4);
        // The dialog opens from the event loop after the call has returned. Its first entry must
        // carry the 4 passed in, not the 5 from the scripted answer.
        QTRY_COMPARE(dialogs()->shownRatings.size(), 1);
        QCOMPARE(dialogs()->shownRatings.first().initialRating, 4);
        QCOMPARE(dialogs()->shownRatings.first().windowTitle, "Rate " + c.getShortVersionString());
        QCOMPARE(https.opened.size(), storePages);
        QVERIFY(!sceneSettings().contains(QStringLiteral("rateMeDisabled")));
        QVERIFY(!sceneSettings().contains(QStringLiteral("lastRatedVersion")));
    }

    void sentRatingReachesTheService()
    {
        StandInServer service;
        // The service address is read from the settings, so storing the local server's address
        // there is enough to redirect the request.
        sceneSettings().setValue(QStringLiteral("services/rating"), service.baseUrl());
        sceneSettings().setValue(QStringLiteral("UUID"), QStringLiteral("{1234}"));
        SceneTest t;
        RatingDialogAnswer answer;
        answer.code = 1;
        answer.rating = QStringLiteral("4");
        // The text holds the characters that have a meaning in a query, and the reply address adds
        // a plus. Each must come back unchanged after form decoding, with no extra key.
        answer.review = QStringLiteral("Fast + light & \"neat\" = 100% #1");
        answer.reply = QStringLiteral("a+b@example.org");
        dialogs()->ratingAnswers.enqueue(answer);
        t.controller().rateCurrentVersion(4);
        QTRY_COMPARE(service.log.size(), 1);
        const QString line = service.log.first();
        QVERIFY2(line.startsWith("GET /nimba4/review/process.php?"), qPrintable(line));
        // Takes all that follows the first question mark, so another one inside a value would not
        // cut the query short.
        const QString query = line.section(QLatin1Char('?'), 1);
        // Compares names, order and number at once. An unescaped "&" in the review would show up
        // here as a twelfth key.
        QCOMPARE(formKeys(query), (QStringList{"ACTION", "PRODUCT", "VERSION", "ARCH", "PLATFORM",
                                               "PLATFORMVERSION", "EDITIONID", "UUID", "RATING", "REPLYTO",
                                               "REVIEW"}));
        const QMap<QString, QString> values = formDecoded(query);
        QCOMPARE(values.value("ACTION"), QStringLiteral("RATING"));
        QCOMPARE(values.value("UUID"), QStringLiteral("{1234}"));
        QCOMPARE(values.value("RATING"), QStringLiteral("4"));
        QCOMPARE(values.value("REVIEW"), answer.review);
        QCOMPARE(values.value("REPLYTO"), answer.reply);
        QCOMPARE(values.value("ARCH"), QSysInfo::currentCpuArchitecture());
        // Sending also marks this version as rated, the state that featureCheckForRateMe() treats
        // as not due. Cancelling or choosing the store leaves both keys unwritten.
        QVERIFY(sceneSettings().value(QStringLiteral("rateMeDisabled")).toBool());
        QCOMPARE(sceneSettings().value(QStringLiteral("lastRatedVersion")).toString(),
                 t.controller().getShortVersionString());
        QTRY_VERIFY(!callsStartingWith(t.stage.calls(), "menu_content_.reloadRating").isEmpty());
    }

    // A request that fails counts as sent; nothing goes to plain http
    // elsewhere than this machine.
    void failedOrUnsafeRequestsAreIgnored()
    {
        StandInServer service;
        service.status = 500;
        sceneSettings().setValue(QStringLiteral("services/rating"), service.baseUrl());
        AIActionMapWidget c;
        RatingDialogAnswer answer;
        // Only the code is set; rating, review and reply stay at their defaults, and the request
        // is still sent.
        answer.code = 1;
        dialogs()->ratingAnswers.enqueue(answer);
        c.rateCurrentVersion(2);
        QTRY_COMPARE(service.log.size(), 1);
        QVERIFY(sceneSettings().value(QStringLiteral("rateMeDisabled")).toBool());
        // Gives the error reply time to arrive and be handled while the first address is still in
        // the settings.
        QTest::qWait(50);

        sceneSettings().setValue(QStringLiteral("services/rating"), QStringLiteral("http://ratings.example"));
        dialogs()->ratingAnswers.enqueue(answer);
        c.rateCurrentVersion(2);
        // The dialog opens again although rateMeDisabled is already set: that flag holds back the
        // automatic prompt, not a direct call to rateCurrentVersion().
        QTRY_COMPARE(dialogs()->shownRatings.size(), 2);
        QTest::qWait(50);
        QCOMPARE(service.log.size(), 1);
    }
};

// Supplies main() with the application object whose event loop the QTRY checks need. The include
// after it is required because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same unit.
QTEST_MAIN(TestSceneLook)
#include "tst_scenelook.moc"
