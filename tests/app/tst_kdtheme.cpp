/*
 * Checks the fonts, colours and scaled sizes a KDTheme hands out, and how it is shared with QML
 * engines. The scale factor and the notes font travel through the application settings, so a test
 * stores them first and builds its theme afterwards. The font family tests register and remove a
 * real font while the program runs, to see that answers given earlier do not outlive the font
 * database's state. The last tests look at the state held per theme and at the one theme each
 * engine gets.
 */
#include "app/kdtheme.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "platform/fontfamilycache.h"
#include "tests/app/appfixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>
#include <memory>

namespace {

// appUIScaleFactor 0, 1 and 2 stand for the scale factors 1, 1.5 and 2.
void useScale(int scaleIndex)
{
    // The local settings object is destroyed on return, which writes its pending changes, so a
    // theme built after this call can find them. Call it before constructing the theme.
    QSettings settings = rawAppSettings();
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), scaleIndex);
}

// Calls a font operation by name through the meta-object, as QML does, so it must be a slot or
// invokable and work without arguments. An unknown name gives a warning and a default QFont, and
// it is left to the caller's comparisons to fail.
QFont invokeFont(KDTheme &theme, const QString &operation)
{
    QFont font;
    if (!QMetaObject::invokeMethod(&theme, operation.toLatin1().constData(), Q_RETURN_ARG(QFont, font)))
        qWarning("no operation %s", qPrintable(operation));
    return font;
}

}

class TestKDTheme : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAppStores(); }

    void sizesFollowTheScaleFactor_data()
    {
        QTest::addColumn<int>("scaleIndex");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        const QString light = QStringLiteral("Segoe UI Light");
        const QString semibold = QStringLiteral("Segoe UI Semibold");
        const struct
        {
            const char *operation;
            QString family;
            // A base of 13 gives 19.5 at scale 1.5 and is expected as 19; rounding would give 20.
            // In the same way 15 becomes 22 and 11 becomes 16.
            int sizes[3]; // at 1, 1.5 and 2, cut to whole numbers
        } rows[] = {
            {"compactHeaderFontForView", light, {15, 22, 30}},
            {"compactSectionHeaderFontForList", light, {11, 16, 22}},
            {"headerFontForPopOver", QStringLiteral("Segoe UI Semilight"), {13, 19, 26}},
            {"headerFontForDialog", semibold, {15, 22, 30}},
            {"sectionHeaderFontForDialog", semibold, {15, 22, 30}},
            {"tabFontForDialog", light, {13, 19, 26}},
            {"buttonFontForDialog", light, {13, 19, 26}},
            {"selectionListFontForDialog", light, {13, 19, 26}},
            {"labelFontForDialog", light, {13, 19, 26}},
            {"singleLineLabelFontForDialog", light, {15, 22, 30}},
            {"infoLabelFontForDialog", light, {15, 22, 30}},
            {"gridLabelFontForDialog", light, {10, 15, 20}},
            {"chartLabelFontForDialog", light, {10, 15, 20}},
        };
        for (int scaleIndex = 0; scaleIndex < 3; ++scaleIndex) {
            for (const auto &row : rows) {
                // Thirteen operations at three scales make 39 rows. The name carries both the
                // operation and the scale setting, so a failing row can be told from the others.
                QTest::addRow("%s at scale setting %d", row.operation, scaleIndex)
                        << scaleIndex << row.operation << row.family << row.sizes[scaleIndex];
            }
        }
    }

    void sizesFollowTheScaleFactor()
    {
        QFETCH(int, scaleIndex);
        QFETCH(QString, operation);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        // The scale is stored before the theme exists; keep this order, since the test does not
        // tell a living theme about a changed setting.
        useScale(scaleIndex);
        KDTheme theme;
        const QFont font = invokeFont(theme, operation);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), pixelSize);
    }

    void scaledValuesWithArguments_data()
    {
        QTest::addColumn<int>("scaleIndex");
        QTest::addColumn<int>("wideLayoutThreshold");
        QTest::addColumn<int>("sectionHeaderOfTwo");
        // The threshold is 460 times the scale: 690 at 1.5 and 920 at 2. The section header for an
        // argument of 2 starts from 13, where the call without an argument in the table above
        // starts from 11.
        QTest::newRow("scale 1") << 0 << 460 << 13;
        QTest::newRow("scale 1.5") << 1 << 690 << 19;
        QTest::newRow("scale 2") << 2 << 920 << 26;
    }

    void scaledValuesWithArguments()
    {
        QFETCH(int, scaleIndex);
        QFETCH(int, wideLayoutThreshold);
        QFETCH(int, sectionHeaderOfTwo);
        useScale(scaleIndex);
        KDTheme theme;
        QCOMPARE(theme.wideLayoutThreshold(), wideLayoutThreshold);
        QCOMPARE(theme.compactSectionHeaderFontForList(2).pixelSize(), sectionHeaderOfTwo);
    }

    void faces_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<int>("pixelSize");
        // Qt Test runs a data function ahead of init(), so this theme is built on whatever
        // settings are stored at that moment. The rows expect the pixel size that was passed in,
        // not a scaled one.
        KDTheme theme;
        QTest::newRow("light") << theme.lightFont(14) << "Segoe UI Light" << "Light" << 14;
        // Sizes below 6 are raised to 6: 3 here, and 0 in the semibold row.
        QTest::newRow("light below 6") << theme.lightFont(3) << "Segoe UI Light" << "Light" << 6;
        QTest::newRow("base") << theme.baseFont(12) << "Segoe UI" << "Normal" << 12;
        QTest::newRow("regular") << theme.regularFont(12) << "Segoe UI Semilight" << "Light" << 12;
        QTest::newRow("semibold") << theme.semiBoldFont(0) << "Segoe UI Semibold" << "" << 6;
        QTest::newRow("bold") << theme.boldFont(20) << "Segoe UI Semibold" << "Bold" << 20;
    }

    void faces()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(QString, styleName);
        QFETCH(int, pixelSize);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.styleName(), styleName);
        QCOMPARE(font.pixelSize(), pixelSize);
    }

    void lightFacesAreOneFont()
    {
        KDTheme theme;
        // QFont's comparison covers the whole request, not just the family, so the three
        // operations must agree in size, weight and style as well.
        QCOMPARE(theme.ultraLightFont(14), theme.lightFont(14));
        QCOMPARE(theme.thinFont(14), theme.lightFont(14));
    }

    void regularIsBoldAndBaseCanBeCapital()
    {
        KDTheme theme;
        // The weight is bold although the family is Segoe UI Semilight and the style name is
        // Light, as the rows of faces() show. The cast keeps both sides of QCOMPARE the same type.
        QCOMPARE(theme.regularFont(12).weight(), int(QFont::Bold));
        QCOMPARE(theme.baseFont(12, true).capitalization(), QFont::AllUppercase);
        QCOMPARE(theme.baseFont(12).capitalization(), QFont::MixedCase);
    }

    void commentPreviewUsesTheNotesFamily()
    {
        // The temporary settings object writes its change when this statement ends. Only then is
        // the refresh called, and the theme is built last, so that the new family is in place when
        // the preview font is asked for.
        rawAppSettings().setValue(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("Liberation Mono"));
        KDHelper::refreshFontSettings();
        const QFont font = KDTheme().commentPreviewFont(4);
        QCOMPARE(font.family(), QStringLiteral("Liberation Mono"));
        // The lower limit of 6 pixels holds for this font too: 4 becomes 6.
        QCOMPARE(font.pixelSize(), 6);
    }

    // Families are looked up once; a font registered later is still found.
    void fontFamiliesFollowTheDatabase()
    {
        const QString file = QStringLiteral("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Dialogs/qml/icons.ttf");
        if (!QFile::exists(file))
            QSKIP("the dialogs module's icon font is not installed");
        // Neither family has to be installed; the cache only has to agree with the font database,
        // whichever way the answer goes.
        for (const QString &family : {QStringLiteral("Open Sans"), QStringLiteral("Segoe UI Light")})
            QCOMPARE(FontFamilyCache::hasFamily(family), QFontDatabase().hasFamily(family));

        // The font is registered once just to learn its family name, then removed so that the
        // first lookup of that name answers no. After the second registration the answer must turn
        // to yes, and after the last removal back to no. Without the early lookup there would be
        // no earlier answer to go stale.
        int id = QFontDatabase::addApplicationFont(file);
        QVERIFY(id >= 0);
        const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        QVERIFY(QFontDatabase::removeApplicationFont(id));
        QVERIFY(!FontFamilyCache::hasFamily(family));
        id = QFontDatabase::addApplicationFont(file);
        QVERIFY(FontFamilyCache::hasFamily(family));
        QVERIFY(QFontDatabase::removeApplicationFont(id));
        QVERIFY(!FontFamilyCache::hasFamily(family));
    }

    // The chart kit gives its canvas the family a font of the asked family
    // is drawn in, through the theme's family cache: also a family added to
    // the font database or taken out of it after the first answer.
    void chartKitFontFollowsTheDatabase()
    {
        const QString file = QStringLiteral("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Dialogs/qml/icons.ttf");
        if (!QFile::exists(file))
            QSKIP("the dialogs module's icon font is not installed");
        // The registration comes before the component is created, because the chart kit reaches
        // the family cache through the theme singleton.
        QmlTypes::registerThemeSingleton();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The small document wraps the kit's fontOf() in a function that C++ can invoke. It is
        // given an empty address of its own, so the kit has to be imported by an absolute file
        // url.
        component.setData("import QtQml 2.2\n"
                          "import \"" + QUrl::fromLocalFile(QStringLiteral(TOLLIBAR_CHART_KIT)).toEncoded() + "\" as Charts\n"
                          "QtObject { function font(family) {\n"
                          "    return Charts.fontOf({ scaleFontSize: 12, scaleFontFamily: \"'\" + family + \"'\" }) } }\n",
                          QUrl());
        // Declared after the engine, so the object is destroyed before the engine it belongs to. A
        // document that does not compile gives null here, and the next check prints the
        // component's errors.
        const std::unique_ptr<QObject> kit(component.create());
        QVERIFY2(kit, qPrintable(component.errorString()));
        const auto canvasFont = [&kit](const QString &family) {
            QVariant font;
            // Functions declared in QML take and return QVariant, hence the types of the
            // arguments.
            QMetaObject::invokeMethod(kit.get(), "font", Q_RETURN_ARG(QVariant, font), Q_ARG(QVariant, family));
            return font.toString();
        };
        // QFontInfo names the family really used for drawing. For a family that is not installed
        // this is the substitute, so the comparison holds on machines with different fonts.
        const auto drawnIn = [](const QString &family) {
            return QStringLiteral("12px '%1'").arg(QFontInfo(QFont(family)).family());
        };
        for (const QString &family : {QStringLiteral("Open Sans"), QStringLiteral("Arial"), QStringLiteral("Segoe UI")})
            QCOMPARE(canvasFont(family), drawnIn(family));

        int id = QFontDatabase::addApplicationFont(file);
        QVERIFY(id >= 0);
        const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        const QString itself = QStringLiteral("12px '%1'").arg(family);
        QVERIFY(QFontDatabase::removeApplicationFont(id));
        // While the font is absent the kit must name some substitute. This call also leaves a
        // first answer behind, which the registration below has to overturn.
        QVERIFY(canvasFont(family) != itself);
        id = QFontDatabase::addApplicationFont(file);
        QCOMPARE(canvasFont(family), itself);
        QVERIFY(QFontDatabase::removeApplicationFont(id));
        QVERIFY(canvasFont(family) != itself);
    }

    void colourCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("hasMarker");
        QTest::addColumn<QString>("text");
        const QString dark = QStringLiteral("#040404");
        const QString light = QStringLiteral("#fbfbfb");
        // Codes 1 to 9 have a colour and a marker of their own. The others tested share one
        // background and have no marker, but their text differs: dark for 0, light for -1 and 12.
        QTest::newRow("-1") << -1 << "#f0eff5" << false << light;
        QTest::newRow("0") << 0 << "#f0eff5" << false << dark;
        QTest::newRow("1") << 1 << "#ffff9c" << true << dark;
        QTest::newRow("2") << 2 << "#ff2b36" << true << light;
        QTest::newRow("3") << 3 << "#af7129" << true << dark;
        QTest::newRow("4") << 4 << "#b2ff33" << true << dark;
        QTest::newRow("5") << 5 << "#56b1ff" << true << light;
        QTest::newRow("6") << 6 << "#ffa2f8" << true << light;
        QTest::newRow("7") << 7 << "#d37fff" << true << light;
        QTest::newRow("8") << 8 << "#999999" << true << light;
        QTest::newRow("9") << 9 << "#444444" << true << light;
        QTest::newRow("12") << 12 << "#f0eff5" << false << light;
    }

    void colourCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, background);
        QFETCH(bool, hasMarker);
        QFETCH(QString, text);
        KDTheme theme;
        QCOMPARE(theme.backgroundColorForIndex(code), QColor(background));
        QCOMPARE(theme.barColorForIndex(code), QColor(background));
        QCOMPARE(theme.markerColorForIndex(code), hasMarker ? QColor(background) : QColor(Qt::transparent));
        QCOMPARE(theme.textColorForIndex(code), QColor(text));
        // The flag must be true exactly where the text colour is the light one, so the two answers
        // cannot drift apart.
        QCOMPARE(theme.lightTextOnDarkBackgroundForIndex(code), text == QLatin1String("#fbfbfb"));

        // With true as second argument the same colour comes back with alpha 216. A code without a
        // marker stays fully transparent instead of getting that alpha.
        QColor translucent(background);
        translucent.setAlpha(216);
        QCOMPARE(theme.backgroundColorForIndex(code, true).rgba(), translucent.rgba());
        QCOMPARE(theme.markerColorForIndex(code, true).rgba(),
                 hasMarker ? translucent.rgba() : QColor(Qt::transparent).rgba());
    }

    void imageHidpiTag_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("tag");
        QTest::newRow("1.0") << 1.0 << "";
        // The step lies above 1.09 and at or below 1.1. Larger scales do not get a tag of their
        // own: 3 still gives @2x.
        QTest::newRow("1.09") << 1.09 << "";
        QTest::newRow("1.1") << 1.1 << "@2x";
        QTest::newRow("1.5") << 1.5 << "@2x";
        QTest::newRow("3") << 3.0 << "@2x";
    }

    void imageHidpiTag()
    {
        QFETCH(double, scale);
        QFETCH(QString, tag);
        QCOMPARE(KDTheme().imageHidpiTag(scale), tag);
    }

    void accessibleCountIsPerInstance()
    {
        KDTheme first;
        QCOMPARE(first.getNextAccessibleCount(), QStringLiteral("0"));
        QCOMPARE(first.getNextAccessibleCount(), QStringLiteral("1"));
        // A new theme starts again from 0 although the first one has already counted to 1, so the
        // numbers are unique only within one theme.
        QCOMPARE(KDTheme().getNextAccessibleCount(), QStringLiteral("0"));
    }

    void documentsGetOneThemePerEngine()
    {
        // Registration has to come first, since qmlTypeId() returns -1 for a type it does not
        // know.
        QmlTypes::registerAll();
        const int type = qmlTypeId("com.kandrovell.KDTheme", 1, 0, "KDTheme");
        QVERIFY(type >= 0);
        QQmlEngine first;
        QQmlEngine second;
        KDTheme *a = first.singletonInstance<KDTheme *>(type);
        QVERIFY(a);
        QCOMPARE(first.singletonInstance<KDTheme *>(type), a);
        KDTheme *b = second.singletonInstance<KDTheme *>(type);
        QVERIFY(b && b != a);
        // A QML engine normally owns its singleton objects and deletes them with itself, so the
        // theme the C++ code shares must not be the one handed to documents.
        QVERIFY(a != globalKDTheme());
    }
};

// Font calls need a GUI application object, which QTEST_MAIN creates when the test is built with
// Qt Gui or Qt Widgets.
QTEST_MAIN(TestKDTheme)
#include "tst_kdtheme.moc"
