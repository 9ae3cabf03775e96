// Display helpers of KDHelper: scale factor, fonts,
// colour markers, view settings packing, protection levels, text helpers,
// calendar filter list, library icons and the overdue state.

#include "data/values/kdhelper.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// QSettings cannot be copied; returning it by value works because C++17 builds the object directly
// in the caller. Objects opened with the same two names in one process share their values, so what
// one sets is seen by the next at once.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// appUIScaleFactor values: 0 -> 1, 1 -> 1.5, 2 -> 2, 3 -> 3, 4 -> 4.
void useScaleFactorSetting(int factorSetting)
{
    QSettings settings = appSettings();
    // The stored factor counts only while the source is 1; with source 0 or 2 it is ignored and
    // the screen decides.
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), factorSetting);
}

double screenScaleFactor()
{
    // The expected value is worked out from the screen of the machine running the test, so the
    // rows that fall back to the screen pass at any resolution. It needs a primary screen, and so
    // a running GUI application.
    return KDHelper::scaleFactorForDpi(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

// Written past the preferences handler: the kept font settings are told.
void useStyleSet(int styleSet)
{
    // The temporary settings object is gone at the end of this statement, before KDHelper is told
    // to read the font settings again.
    appSettings().setValue(QStringLiteral("displayTaskStyleSet5"), styleSet);
    KDHelper::refreshFontSettings();
}

// Dark and light name the two picture sets: the path tests expect the dark one when multiColor is
// false and the light one when it is true.
const QString kDark = QStringLiteral("qrc:/IconSetScreenDark/Regular/png/");
const QString kLight = QStringLiteral("qrc:/IconSetScreenLight/Regular/png/");

// The texts stand in the order of the first four arguments of qrcIconPathForLibraryItem, as which
// they are passed on.
struct LibraryEntry
{
    QString uid;
    QString type;
    QString category;
    QString flagged;
};

// Every entry that has an icon, one per row of the icon table.
QList<LibraryEntry> entriesWithIcons()
{
    // The groups give 4 contexts, 10 review entries, 3 built-in lists and 6 project-like entries:
    // 23 in all. The icon test counts on each giving a different picture, so an entry added here
    // changes its totals.
    QList<LibraryEntry> entries;
    // "1", "2" and "3" have pictures of their own; "0" stands for every other category, which
    // share the desktop picture.
    for (const QString &category : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0")})
        entries.append({QStringLiteral("ctx"), QStringLiteral("C"), category, QStringLiteral("0")});
    for (const char *uid : {"INTERNAL PROJECT DASHBOARD", "INTERNAL REVIEW NEXT STEPS",
                            "INTERNAL REVIEW DURATION", "INTERNAL REVIEW FLAGGED", "INTERNAL REVIEW URGENT",
                            "INTERNAL REVIEW IMPORTANT", "INTERNAL REVIEW URGENT AND IMPORTANT",
                            "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING",
                            "INTERNAL REVIEW EVERYTHING"})
        entries.append({QLatin1String(uid), QStringLiteral("R"), QString(), QString()});
    for (const char *uid : {"GLOBAL COMPLETED", "GLOBAL DELETED", "GLOBAL INBOX"})
        entries.append({QLatin1String(uid), QStringLiteral("P"), QString(), QString()});
    // Folder, meeting and plain project, each without and with a flag, make six pictures.
    for (const QString &category : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")})
        for (const QString &flagged : {QStringLiteral("0"), QStringLiteral("1")})
            entries.append({QStringLiteral("p1"), QStringLiteral("P"), category, flagged});
    return entries;
}

}

// Each test function runs once per row of its _data partner, and init() comes before every one of
// these runs. A row therefore starts from empty settings and has to write all it needs itself.
class TestKDHelperDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // scale factor
    void scaleFactorForDpi_data();
    void scaleFactorForDpi();
    void pixelScaleFactorFromSettings_data();
    void pixelScaleFactorFromSettings();

    // fonts
    void basicFonts_data();
    void basicFonts();
    void scriptFontDefaultSizeFollowsScale_data();
    void scriptFontDefaultSizeFollowsScale();
    void fallbackFont_data();
    void fallbackFont();
    void sectionHeaderFont_data();
    void sectionHeaderFont();
    void singleTaskFont_data();
    void singleTaskFont();
    void notesFont_data();
    void notesFont();
    void calendarCellFont_data();
    void calendarCellFont();
    void fontNames();

    // colours, markers, levels
    void colorMarkers_data();
    void colorMarkers();
    void colorMarkerIcon_data();
    void colorMarkerIcon();
    void viewSettingsMerges_data();
    void viewSettingsMerges();
    void protectionLevelNames_data();
    void protectionLevelNames();
    void printItemBoxSize_data();
    void printItemBoxSize();
    void printItemBoxFill_data();
    void printItemBoxFill();

    // text and model helpers
    void htmlEscaped_data();
    void htmlEscaped();
    void decodeURLEscapes_data();
    void decodeURLEscapes();
    void firstLinesOfText_data();
    void firstLinesOfText();
    void depthOfIndex();
    void calendarIdentifiersRoundTrip_data();
    void calendarIdentifiersRoundTrip();
    void calendarIdentifiersShorterListReplacesLonger();

    // library icons and overdue state
    void libraryIconPath_data();
    void libraryIconPath();
    void everyLibraryIconIsABuiltInResource_data();
    void everyLibraryIconIsABuiltInResource();
    void runningLateState_data();
    void runningLateState();
};

void TestKDHelperDisplay::init()
{
    // The stored settings are emptied first and KDHelper is told afterwards. In the other order it
    // could keep a scale factor or font values from the row before, since it holds on to what it
    // has read.
    QSettings settings = appSettings();
    settings.clear();
    settings.sync();
    KDHelper::refreshPixelScaleFactor();
    KDHelper::refreshFontSettings();
}

// ------------------------------------------------------------ scale factor

void TestKDHelperDisplay::scaleFactorForDpi_data()
{
    // The limits are 100, 148 and 248, and a value has to be above one to reach the next factor:
    // 148 still gives 1.5 and 149 gives 2. In these rows even 384 gives no more than 3; a factor
    // of 4 appears only as a stored setting.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("expected");
    QTest::newRow("72") << 72.0 << 1.0;
    QTest::newRow("96") << 96.0 << 1.0;
    QTest::newRow("100 (not above)") << 100.0 << 1.0;
    QTest::newRow("101") << 101.0 << 1.5;
    QTest::newRow("144") << 144.0 << 1.5;
    QTest::newRow("148 (not above)") << 148.0 << 1.5;
    QTest::newRow("149") << 149.0 << 2.0;
    QTest::newRow("192") << 192.0 << 2.0;
    QTest::newRow("248 (not above)") << 248.0 << 2.0;
    QTest::newRow("249") << 249.0 << 3.0;
    QTest::newRow("384") << 384.0 << 3.0;
}

void TestKDHelperDisplay::scaleFactorForDpi()
{
    QFETCH(double, dpi);
    QFETCH(double, expected);
    QCOMPARE(KDHelper::scaleFactorForDpi(dpi), expected);
}

void TestKDHelperDisplay::pixelScaleFactorFromSettings_data()
{
    // An invalid QVariant means that the key is not written at all, which is a different case from
    // a stored 0.
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<double>("expected"); // 0 = derived from the screen

    QTest::newRow("nothing stored") << QVariant() << QVariant() << 0.0;
    QTest::newRow("source 1, factor 0") << QVariant(1) << QVariant(0) << 1.0;
    QTest::newRow("source 1, factor 1") << QVariant(1) << QVariant(1) << 1.5;
    QTest::newRow("source 1, factor 2") << QVariant(1) << QVariant(2) << 2.0;
    QTest::newRow("source 1, factor 3") << QVariant(1) << QVariant(3) << 3.0;
    QTest::newRow("source 1, factor 4") << QVariant(1) << QVariant(4) << 4.0;
    // Only 0 to 4 name a factor. A number on either side of that range is not pulled to the
    // nearest one but leaves the choice to the screen.
    QTest::newRow("source 1, factor 7 falls back to screen") << QVariant(1) << QVariant(7) << 0.0;
    QTest::newRow("source 1, factor -1 falls back to screen") << QVariant(1) << QVariant(-1) << 0.0;
    // A missing factor reads as 0, which is a known value, so the result is 1 and not the factor
    // of the screen.
    QTest::newRow("source 1, factor unset reads 0") << QVariant(1) << QVariant() << 1.0;
    QTest::newRow("source 0 ignores factor") << QVariant(0) << QVariant(3) << 0.0;
    QTest::newRow("source 2 ignores factor") << QVariant(2) << QVariant(4) << 0.0;
}

void TestKDHelperDisplay::pixelScaleFactorFromSettings()
{
    QFETCH(QVariant, source);
    QFETCH(QVariant, factor);
    QFETCH(double, expected);
    {
        QSettings settings = appSettings();
        if (source.isValid())
            settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
        if (factor.isValid())
            settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
    }
    // Written past the preferences handler: the kept value is told.
    KDHelper::refreshPixelScaleFactor();
    // 0 is free to serve as the marker because no factor is ever 0.
    const double wanted = expected == 0.0 ? screenScaleFactor() : expected;
    QCOMPARE(KDHelper::pixelScaleFactor(), wanted);
}

// ------------------------------------------------------------ fonts

void TestKDHelperDisplay::basicFonts_data()
{
    // The size -1 asks for the default of 13 pixels. Any other size below 6 is raised to 6, and
    // that includes 0, which is taken as a size and not as "no size given".
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("light -1") << "light" << -1 << "Segoe UI" << 13;
    QTest::newRow("light 3 floors to 6") << "light" << 3 << "Segoe UI" << 6;
    QTest::newRow("light 0 floors to 6") << "light" << 0 << "Segoe UI" << 6;
    QTest::newRow("light 6") << "light" << 6 << "Segoe UI" << 6;
    QTest::newRow("light 22") << "light" << 22 << "Segoe UI" << 22;
    QTest::newRow("regular -1") << "regular" << -1 << "Segoe UI" << 13;
    QTest::newRow("regular 5") << "regular" << 5 << "Segoe UI" << 6;
    QTest::newRow("regular 17") << "regular" << 17 << "Segoe UI" << 17;
    // Script has no row for -1 in this table because its default changes with the scale factor;
    // the next test covers it.
    QTest::newRow("script 2") << "script" << 2 << "Segoe Script" << 6;
    QTest::newRow("script 18") << "script" << 18 << "Segoe Script" << 18;
    QTest::newRow("serif -1") << "serif" << -1 << "Times New Roman" << 13;
    QTest::newRow("serif 4") << "serif" << 4 << "Times New Roman" << 6;
    QTest::newRow("mono -1") << "mono" << -1 << "Lucida Console" << 13;
    QTest::newRow("mono 1") << "mono" << 1 << "Lucida Console" << 6;
    QTest::newRow("mono 30") << "mono" << 30 << "Lucida Console" << 30;
}

void TestKDHelperDisplay::basicFonts()
{
    QFETCH(QString, which);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);

    // The last branch below takes any other text as monospace, so a misspelt name in the data
    // would be tested as that font.
    QFont font;
    if (which == QLatin1String("light"))
        font = KDHelper::appLightFontWithSize(size);
    else if (which == QLatin1String("regular"))
        font = KDHelper::regularFontWithSize(size);
    else if (which == QLatin1String("script"))
        font = KDHelper::scriptFontWithSize(size);
    else if (which == QLatin1String("serif"))
        font = KDHelper::serifFontWithSize(size);
    else
        font = KDHelper::monospaceFontWithSize(size);

    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    // The light font is picked by its style name and must be thinner than normal. The other fonts
    // must be upright, with a weight from normal up to, but not including, demi-bold.
    if (which == QLatin1String("light")) {
        QCOMPARE(font.styleName(), QStringLiteral("Light"));
        QVERIFY(font.weight() < QFont::Normal);
    } else {
        QVERIFY(!font.italic());
        QVERIFY(font.weight() >= QFont::Normal && font.weight() < QFont::DemiBold);
    }
}

void TestKDHelperDisplay::scriptFontDefaultSizeFollowsScale_data()
{
    // The sizes fit 13 plus twice the factor: 13 + 2 = 15 at factor 1, 13 + 3 = 16 at 1.5, 13 + 4
    // = 17 at 2 and 13 + 6 = 19 at 3. The first column is the stored setting, not the factor
    // itself.
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("scale 1") << 0 << 15;
    QTest::newRow("scale 1.5") << 1 << 16;
    QTest::newRow("scale 2") << 2 << 17;
    QTest::newRow("scale 3") << 3 << 19;
}

void TestKDHelperDisplay::scriptFontDefaultSizeFollowsScale()
{
    QFETCH(int, factorSetting);
    QFETCH(int, pixelSize);
    useScaleFactorSetting(factorSetting);
    QCOMPARE(KDHelper::scriptFontWithSize(-1).pixelSize(), pixelSize);
    // Calling without a size must give the same as passing -1.
    QCOMPARE(KDHelper::scriptFontWithSize().pixelSize(), pixelSize);
}

void TestKDHelperDisplay::fallbackFont_data()
{
    // Any size below 6 stands for 13, which is then multiplied by the factor with the fraction cut
    // off: 5 at 1.5 gives 13 x 1.5 = 19.5, so 19. Unlike the basic fonts, a small size is replaced
    // by the default and not raised to 6.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("5 means 13") << 5 << 0 << 13;
    QTest::newRow("-1 means 13") << -1 << 0 << 13;
    QTest::newRow("6 at 1") << 6 << 0 << 6;
    QTest::newRow("5 at 1.5 rounds down") << 5 << 1 << 19;
    QTest::newRow("11 at 1.5 rounds down") << 11 << 1 << 16;
    QTest::newRow("10 at 2") << 10 << 2 << 20;
    QTest::newRow("10 at 3") << 10 << 3 << 30;
}

void TestKDHelperDisplay::fallbackFont()
{
    QFETCH(int, size);
    QFETCH(int, factorSetting);
    QFETCH(int, pixelSize);
    useScaleFactorSetting(factorSetting);
    const QFont font = KDHelper::fallbackFontWithSize(size);
    QCOMPARE(font.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(font.styleName(), QStringLiteral("Light"));
    QCOMPARE(font.pixelSize(), pixelSize);
}

void TestKDHelperDisplay::sectionHeaderFont_data()
{
    // Three rules are covered. Sets 0 to 3 have a fixed family and size whatever is asked for; set
    // 4 takes family, size and style from the settings and scales them; every other number tested,
    // negative ones included, follows the rule of the fallback font.
    QTest::addColumn<int>("styleSet");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<QVariantMap>("extraSettings");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight"); // -1: not checked
    QTest::addColumn<bool>("italic");

    const QVariantMap none;
    QTest::newRow("set 0 ignores size and scale") << 0 << 30 << 2 << none << "Segoe UI" << 14 << -1 << false;
    QTest::newRow("set 1") << 1 << 8 << 2 << none << "Segoe UI" << 14 << -1 << false;
    // The asked size of 40 and the factor of 2 would give 80 if either counted; the script heading
    // stays at 15.
    QTest::newRow("set 2 is 15 whatever size") << 2 << 40 << 2 << none << "Segoe Script" << 15 << -1 << false;
    QTest::newRow("set 2 size -1") << 2 << -1 << 0 << none << "Segoe Script" << 15 << -1 << false;
    QTest::newRow("set 3") << 3 << 3 << 1 << none << "Lucida Console" << 14 << -1 << false;
    // With nothing stored, set 4 is bold and upright in Open Sans at 13 pixels.
    QTest::newRow("set 4 defaults") << 4 << -1 << 0 << none << "Open Sans" << 13 << int(QFont::Bold) << false;
    // The floor comes before the scaling: 4 is raised to 6 and doubled to 12. Scaled first, it
    // would be 8, which is above the floor and would stay.
    QTest::newRow("set 4 stored size 4 floors to 6, times 2")
            << 4 << -1 << 2
            << QVariantMap{{QStringLiteral("displayTaskSectionHeaderFontSize2"), 4}}
            << "Open Sans" << 12 << int(QFont::Bold) << false;
    // The same floor at 1.5: 6 x 1.5 = 9.
    QTest::newRow("set 4 stored size 4 at 1.5")
            << 4 << -1 << 1
            << QVariantMap{{QStringLiteral("displayTaskSectionHeaderFontSize2"), 4}}
            << "Open Sans" << 9 << int(QFont::Bold) << false;
    // A size passed in replaces the stored one and is still scaled: 11 x 1.5 = 16.5, cut to 16.
    // Flag 2 alone means italic without bold.
    QTest::newRow("set 4 explicit size times 1.5, italic only")
            << 4 << 11 << 1
            << QVariantMap{{QStringLiteral("displayTaskSectionHeaderFontName2"), QStringLiteral("DejaVu Serif")},
                           {QStringLiteral("displayTaskSectionHeaderFlag2"), 2}}
            << "DejaVu Serif" << 16 << int(QFont::Normal) << true;
    // The flag is a sum of bits, 1 for bold and 2 for italic, so 3 gives both.
    QTest::newRow("set 4 bold and italic")
            << 4 << 20 << 0
            << QVariantMap{{QStringLiteral("displayTaskSectionHeaderFlag2"), 3}}
            << "Open Sans" << 20 << int(QFont::Bold) << true;
    // A stored 0 turns both off, while a missing flag gives bold as in the defaults row; the two
    // must not be treated alike.
    QTest::newRow("set 4 flags 0")
            << 4 << 20 << 0
            << QVariantMap{{QStringLiteral("displayTaskSectionHeaderFlag2"), 0}}
            << "Open Sans" << 20 << int(QFont::Normal) << false;
    QTest::newRow("other set, size 5 means 13") << 9 << 5 << 0 << none << "Segoe UI" << 13 << -1 << false;
    QTest::newRow("other set, size 20 at 1.5") << 9 << 20 << 1 << none << "Segoe UI" << 30 << -1 << false;
    // -1 becomes 13 before the factor is applied, which gives 26.
    QTest::newRow("negative set, size -1 at 2") << -3 << -1 << 2 << none << "Segoe UI" << 26 << -1 << false;
}

void TestKDHelperDisplay::sectionHeaderFont()
{
    QFETCH(int, styleSet);
    QFETCH(int, size);
    QFETCH(int, factorSetting);
    QFETCH(QVariantMap, extraSettings);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    // useStyleSet already has the font settings read again, but the extra values are written after
    // that, so a second refresh has to follow them or set 4 would go on with its defaults.
    useStyleSet(styleSet);
    useScaleFactorSetting(factorSetting);
    {
        QSettings settings = appSettings();
        for (auto it = extraSettings.cbegin(); it != extraSettings.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    KDHelper::refreshFontSettings();
    const QFont font = KDHelper::sectionHeaderFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    // Rows with -1 leave the weight open; the set 4 rows are the ones that fix it, as their weight
    // follows from the flag.
    if (weight >= 0)
        QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), italic);
}

void TestKDHelperDisplay::singleTaskFont_data()
{
    // Sets 0 to 4 raise small sizes to 6. Any other set takes the size as it comes, so 4 stays 4.
    QTest::addColumn<int>("styleSet");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("set 0") << 0 << 18 << "Segoe UI" << 18;
    QTest::newRow("set 0 floor") << 0 << 3 << "Segoe UI" << 6;
    QTest::newRow("set 1") << 1 << 16 << "Segoe UI" << 16;
    QTest::newRow("set 1 floor") << 1 << 5 << "Segoe UI" << 6;
    QTest::newRow("set 2") << 2 << 18 << "Segoe Script" << 18;
    QTest::newRow("set 3") << 3 << 12 << "Lucida Console" << 12;
    QTest::newRow("set 4 serif") << 4 << 14 << "Times New Roman" << 14;
    QTest::newRow("set 4 floor") << 4 << 2 << "Times New Roman" << 6;
    QTest::newRow("other set") << 5 << 18 << "Open Sans Light" << 18;
    QTest::newRow("other set, no floor") << 12 << 4 << "Open Sans Light" << 4;
}

void TestKDHelperDisplay::singleTaskFont()
{
    QFETCH(int, styleSet);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);

    useStyleSet(styleSet);
    // A factor of 2 makes the check count: if the size were scaled, 18 would come out as 36.
    useScaleFactorSetting(2); // task rows do not scale
    const QFont font = KDHelper::singleTaskFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    if (styleSet == 0)
        QCOMPARE(font.styleName(), QStringLiteral("Light"));
    // The sets above 4 share one family and must also have the extra-light weight.
    if (styleSet > 4)
        QCOMPARE(font.weight(), int(QFont::ExtraLight));
}

void TestKDHelperDisplay::notesFont_data()
{
    // The size is looked for in this order: the argument if it is above 5, then the stored size
    // raised to at least 6, then 11. A small argument is passed over, not raised, so 5 with
    // nothing stored gives 11 and not 6.
    QTest::addColumn<QVariant>("storedFamily");
    QTest::addColumn<QVariant>("storedSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("defaults, size 5 reads 11") << QVariant() << QVariant() << 5 << "Lucida Console" << 11;
    QTest::newRow("defaults, size 6 taken") << QVariant() << QVariant() << 6 << "Lucida Console" << 6;
    QTest::newRow("defaults, size -1") << QVariant() << QVariant() << -1 << "Lucida Console" << 11;
    // The argument 0 is passed over and the stored 3 is raised to 6.
    QTest::newRow("stored size 3 floors to 6") << QVariant() << QVariant(3) << 0 << "Lucida Console" << 6;
    QTest::newRow("stored size 20") << QVariant() << QVariant(20) << 2 << "Lucida Console" << 20;
    // Only the size is overruled by the argument; the stored family still applies.
    QTest::newRow("size above 5 wins over stored")
            << QVariant(QStringLiteral("Liberation Mono")) << QVariant(20) << 9 << "Liberation Mono" << 9;
}

void TestKDHelperDisplay::notesFont()
{
    QFETCH(QVariant, storedFamily);
    QFETCH(QVariant, storedSize);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    {
        // Keys are written only for valid values, so the defaults rows really run without them.
        // The block closes the settings object before KDHelper reads again.
        QSettings settings = appSettings();
        if (storedFamily.isValid())
            settings.setValue(QStringLiteral("displayTaskNotesFontName2"), storedFamily);
        if (storedSize.isValid())
            settings.setValue(QStringLiteral("displayTaskNotesFontSize2"), storedSize);
    }
    KDHelper::refreshFontSettings();
    QCOMPARE(KDHelper::notesFontFamily(), family);
    const QFont font = KDHelper::notesFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), int(QFont::Normal));
}

void TestKDHelperDisplay::calendarCellFont_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<int>("pixelSize"); // -1: no pixel size set

    // The three sizes are indexed by the size class, 0 to 2, and are the pixel sizes at factor 1.
    struct Row { bool light; bool small; int sizes[3]; };
    const Row rows[] = {
        {true, true, {11, 13, 15}},
        {true, false, {13, 15, 17}},
        {false, true, {11, 12, 13}},
        {false, false, {11, 12, 13}},
    };
    // Four kinds of cell, three classes and three factors make 36 rows. In the light font the
    // small cells use smaller sizes than the others; in the bold font small makes no difference.
    for (const Row &row : rows) {
        for (int sizeClass = 0; sizeClass < 3; ++sizeClass) {
            for (int factorSetting : {0, 1, 2}) {
                // Repeats the meaning of the stored setting for the three values used: 0 is 1, 1
                // is 1.5 and 2 is 2.
                const double scale = factorSetting == 0 ? 1.0 : factorSetting == 1 ? 1.5 : 2.0;
                // Fractions are cut off, not rounded: 13 at 1.5 is 19.5 and gives 19, and 11 gives
                // 16 from 16.5.
                QTest::addRow("light %d small %d class %d scale %.1f", row.light, row.small, sizeClass, scale)
                        << row.small << sizeClass << row.light << factorSetting
                        << int(scale * row.sizes[sizeClass]);
            }
        }
    }
    // Outside classes 0 to 2 no pixel size is set, and QFont reports that as -1. Family and weight
    // are still expected as for any other cell.
    QTest::newRow("class 3 has no pixel size") << true << 3 << true << 0 << -1;
    QTest::newRow("class -1 has no pixel size") << false << -1 << false << 0 << -1;
}

void TestKDHelperDisplay::calendarCellFont()
{
    QFETCH(bool, small);
    QFETCH(int, sizeClass);
    QFETCH(bool, light);
    QFETCH(int, factorSetting);
    QFETCH(int, pixelSize);

    useScaleFactorSetting(factorSetting);
    const QFont font = KDHelper::fontForCalendarCell(small, sizeClass, light);
    QCOMPARE(font.family(), light ? QStringLiteral("Open Sans Light") : QStringLiteral("Open Sans"));
    // The light look comes from the family "Open Sans Light" at normal weight, while the other
    // cells use "Open Sans" in bold.
    QCOMPARE(font.weight(), light ? int(QFont::Normal) : int(QFont::Bold));
    QCOMPARE(font.pixelSize(), pixelSize);
}

void TestKDHelperDisplay::fontNames()
{
    QCOMPARE(KDHelper::defaultUIFontFamily(), QStringLiteral("Segoe UI"));
    QCOMPARE(KDHelper::lightFontStyleName(), QStringLiteral("Light"));
    QCOMPARE(KDHelper::appFontFamily(), QStringLiteral("Segoe UI"));
    // The family is kept inside KDHelper and lasts beyond this test, which is why the default is
    // put back at the end.
    KDHelper::setAppFontFamily(QStringLiteral("Calibri"));
    QCOMPARE(KDHelper::appFontFamily(), QStringLiteral("Calibri"));
    KDHelper::setAppFontFamily(QStringLiteral("Arial"));
    QCOMPARE(KDHelper::appFontFamily(), QStringLiteral("Arial"));
    KDHelper::setAppFontFamily(KDHelper::defaultUIFontFamily());
    QCOMPARE(KDHelper::appFontFamily(), QStringLiteral("Segoe UI"));
}

// ------------------------------------------------------------ colours, markers, levels

void TestKDHelperDisplay::colorMarkers_data()
{
    // Only the lowest hexadecimal digit of the code counts, so a whole view settings number can be
    // passed in. Digits 1 to 7 are colours; 0 and everything from 8 up mean none.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");

    QTest::newRow("0") << 0 << "None" << "white";
    QTest::newRow("1") << 1 << "Yellow" << "#ffff9c";
    QTest::newRow("2") << 2 << "Red" << "#ff2b36";
    QTest::newRow("3") << 3 << "Brown" << "#af7129";
    QTest::newRow("4") << 4 << "Green" << "#b2ff33";
    QTest::newRow("5") << 5 << "Blue" << "#56b1ff";
    QTest::newRow("6") << 6 << "Pink" << "#ffa2f8";
    QTest::newRow("7") << 7 << "Magenta" << "#d37fff";
    QTest::newRow("8 is none") << 8 << "None" << "white";
    QTest::newRow("15 is none") << 15 << "None" << "white";
    // 0x15 is 21 in decimal; its last digit 5 gives blue. The plain 15 two rows up is 0xF and
    // gives none.
    QTest::newRow("0x15 is blue") << 0x15 << "Blue" << "#56b1ff";
    // The digits 9 and B are passed over and the final 2 gives red.
    QTest::newRow("0x9B2 is red") << 0x9B2 << "Red" << "#ff2b36";
    QTest::newRow("0x18 is none") << 0x18 << "None" << "white";
}

void TestKDHelperDisplay::colorMarkers()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, color);
    QCOMPARE(KDHelper::colorMarkerName(code), name);
    QCOMPARE(KDHelper::hexColorForColorMarker(code), color);
}

void TestKDHelperDisplay::colorMarkerIcon_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("framed");
    QTest::newRow("framed red") << "#ff2b36" << true;
    QTest::newRow("plain blue") << "#56b1ff" << false;
    QTest::newRow("framed named white") << "white" << true;
}

void TestKDHelperDisplay::colorMarkerIcon()
{
    QFETCH(QString, color);
    QFETCH(bool, framed);

    const QIcon icon = KDHelper::createColorMarkerIcon(color, framed);
    QVERIFY(!icon.isNull());
    // The icon carries a single 32 by 32 pixmap, so asking for that size below returns it without
    // scaling and the pixels can be checked one by one.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));

    const QRgb fill = QColor(color).rgb();
    const QRgb grey = QColor(Qt::lightGray).rgb();
    // Framed or not, the middle has the marker's colour and the two right-hand corners show the
    // light grey ground, as the square does not reach the edge.
    QCOMPARE(image.pixel(16, 16), fill);
    QCOMPARE(image.pixel(31, 31), grey);
    QCOMPARE(image.pixel(31, 0), grey);
    if (framed) {
        // The 4 pixel pen is centred on the rectangle's edge at (2, 2).
        QCOMPARE(image.pixel(2, 16), QColor(Qt::black).rgb());
        // A pen 4 wide around the line at 2 covers pixels 0 to 3, so 3 is the last black row; by 6
        // the fill has begun.
        QCOMPARE(image.pixel(16, 3), QColor(Qt::black).rgb());
        QCOMPARE(image.pixel(6, 16), fill);
    } else {
        // Without a frame the fill runs from 2 to 29 in both directions. That is a square of 28
        // pixels with a border of 2 grey pixels around it.
        QCOMPARE(image.pixel(1, 1), grey);
        QCOMPARE(image.pixel(2, 2), fill);
        QCOMPARE(image.pixel(29, 29), fill);
        QCOMPARE(image.pixel(30, 30), grey);
    }
}

void TestKDHelperDisplay::viewSettingsMerges_data()
{
    // The two merges treat the rest of the number differently. A marker replaces the lowest
    // hexadecimal digit and keeps all the others; a view type becomes the second digit, keeps the
    // lowest and drops everything above.
    QTest::addColumn<bool>("marker"); // true: merge a marker, false: merge a view type
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("viewSettings");
    QTest::addColumn<int>("expected");

    // 0x9BB with marker 3 becomes 0x9B3: the 9 and the first B stay.
    QTest::newRow("marker 3 into 0x9BB") << true << 3 << 0x9BB << 0x9B3;
    QTest::newRow("marker 0 into 0x9BB") << true << 0 << 0x9BB << 0x9B0;
    QTest::newRow("marker 7 into 0") << true << 7 << 0 << 0x7;
    QTest::newRow("marker 5 into 0x20") << true << 5 << 0x20 << 0x25;
    // View type 2 over the last digit B gives 0x2B, so the 9 is lost. Code that needs the higher
    // digits must keep them before merging a view type.
    QTest::newRow("view type 2 into 0x9BB") << false << 2 << 0x9BB << 0x2B;
    QTest::newRow("view type 0 into 0x9BB") << false << 0 << 0x9BB << 0xB;
    QTest::newRow("view type 3 into 0") << false << 3 << 0 << 0x30;
    // The view type is already 1, so the number stays as it is.
    QTest::newRow("view type 1 into 0x15") << false << 1 << 0x15 << 0x15;
}

void TestKDHelperDisplay::viewSettingsMerges()
{
    QFETCH(bool, marker);
    QFETCH(int, value);
    QFETCH(int, viewSettings);
    QFETCH(int, expected);
    // Both functions take the new value first and the settings second; as both are plain ints,
    // swapped arguments would still compile.
    const int merged = marker ? KDHelper::mergeColorMarkerIntoViewSettings(value, viewSettings)
                              : KDHelper::mergeViewTypeIntoViewSettings(value, viewSettings);
    QCOMPARE(merged, expected);
}

void TestKDHelperDisplay::protectionLevelNames_data()
{
    // Levels 1 to 5 have names of their own. Zero and numbers outside the range read as
    // unclassified, so an unknown level is shown like the lowest one.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("-1") << -1 << "Unclassified";
    QTest::newRow("0") << 0 << "Unclassified";
    QTest::newRow("1") << 1 << "Controlled Unclassified";
    QTest::newRow("2") << 2 << "Restricted";
    QTest::newRow("3") << 3 << "Confidential";
    QTest::newRow("4") << 4 << "Secret";
    QTest::newRow("5") << 5 << "Top Secret";
    QTest::newRow("6") << 6 << "Unclassified";
    QTest::newRow("99") << 99 << "Unclassified";
}

void TestKDHelperDisplay::protectionLevelNames()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(KDHelper::displayNameForProtectionLevel(level), name);
}

void TestKDHelperDisplay::printItemBoxSize_data()
{
    // Only a tag of exactly one character gets a column of its own beside the label. "@@" and
    // "PROJECT" leave the width as if there were no tag.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("tagColumn");

    for (int scale : {1, 2, 3}) {
        QTest::addRow("no tag, scale %d", scale) << QString() << "Errands" << scale << false;
        QTest::addRow("one-char tag, scale %d", scale) << "@" << "Errands" << scale << true;
        QTest::addRow("PROJECT tag, scale %d", scale) << "PROJECT" << "Garden" << scale << false;
        QTest::addRow("two-char tag, scale %d", scale) << "@@" << "Errands" << scale << false;
    }
    // The tag column does not depend on the label: with an empty one the width is just the two
    // margins and the column, 10 + 10 = 20 at scale 1.
    QTest::newRow("empty label with tag") << "#" << QString() << 1 << true;
    QTest::newRow("empty label") << QString() << QString() << 1 << false;
}

void TestKDHelperDisplay::printItemBoxSize()
{
    QFETCH(QString, tag);
    QFETCH(QString, label);
    QFETCH(int, scale);
    QFETCH(bool, tagColumn);

    // Large enough for the biggest case: at scale 3 the box starts at 5 and is 60 high.
    QImage image(800, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12 * scale);
    const QRect rect(10, 5, 600, 20 * scale);

    painter.setFont(font);
    // Measured with the same painter, font and alignment, so the expected width fits whatever font
    // the machine really uses for the name given.
    const int labelWidth = painter.boundingRect(rect, Qt::AlignLeft | Qt::AlignVCenter, label).width();

    const QSize size = KDHelper::drawPrintItemBox(&painter, font, rect, tag, label, false, false, scale);
    QCOMPARE(size.height(), rect.height());
    // A margin of 5 on both sides and a tag column of 10, all times the scale. With "@" at scale 2
    // that is the label plus 20 plus 20.
    QCOMPARE(size.width(), labelWidth + 2 * 5 * scale + (tagColumn ? 10 * scale : 0));

    // The painter's state is left as it was.
    QCOMPARE(painter.pen().style(), Qt::SolidLine);
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
}

void TestKDHelperDisplay::printItemBoxFill_data()
{
    // Selected goes before highlighted, and the tag "PROJECT" goes before both: its row is
    // selected and still expects the grey fill.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("plain") << QString() << false << false << QColor(164, 189, 236, 50);
    QTest::newRow("highlighted") << QString() << true << false << QColor(109, 149, 224, 80);
    QTest::newRow("selected") << QString() << false << true << QColor(109, 149, 224);
    QTest::newRow("selected wins over highlighted") << QString() << true << true << QColor(109, 149, 224);
    QTest::newRow("PROJECT") << "PROJECT" << false << true << QColor(QStringLiteral("#dedede"));
}

void TestKDHelperDisplay::printItemBoxFill()
{
    QFETCH(QString, tag);
    QFETCH(bool, highlighted);
    QFETCH(bool, selected);
    QFETCH(QColor, fill);

    // On a fully transparent picture the alpha of a painted pixel is that of the fill itself,
    // which is how the test tells 50, 80 and 255 apart.
    QImage image(300, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QRect rect(0, 0, 250, 30);
    const QSize size = KDHelper::drawPrintItemBox(&painter, font, rect, tag, QStringLiteral("Office"),
                                                  highlighted, selected, 1);
    // The painter is ended before the pixels are read, so all drawing has reached the image.
    painter.end();

    // Inside the box, left of the text and clear of the rounded corners.
    const QColor inside = image.pixelColor(2, 15);
    QCOMPARE(inside.alpha(), fill.alpha());
    // The colour is compared only for opaque fills. With alpha 50 or 80 the parts are rounded when
    // the picture stores them and may come back slightly changed.
    if (fill.alpha() == 255)
        QCOMPARE(inside.rgb(), fill.rgb());
    // Right of the box nothing is drawn.
    QCOMPARE(image.pixelColor(size.width() + 2, 15).alpha(), 0);
    // Without a painter nothing is drawn and an empty size comes back, so a caller can tell that
    // there is no box.
    QVERIFY(KDHelper::drawPrintItemBox(nullptr, font, rect, tag, QStringLiteral("x"), false, false, 1).isEmpty());
}

// ------------------------------------------------------------ text and model helpers

void TestKDHelperDisplay::htmlEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // An empty text and a single blank are replaced by a non-breaking space. Two blanks are left
    // alone, so the rule is about these two exact texts and not about blank texts in general.
    QTest::newRow("empty") << "" << "&nbsp;";
    QTest::newRow("single blank") << " " << "&nbsp;";
    QTest::newRow("two blanks kept") << "  " << "  ";
    QTest::newRow("plain") << "Buy milk" << "Buy milk";
    QTest::newRow("ampersand") << "A & B" << "A &amp; B";
    // Text that already looks escaped is treated as plain text, so calling the function twice
    // changes the result again.
    QTest::newRow("entity escaped again") << "&lt;" << "&amp;lt;";
    QTest::newRow("tags") << "<b>x</b>" << "&lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("quotes") << "\"a\" 'b'" << "&quot;a&quot; &apos;b&apos;";
    QTest::newRow("line feeds") << "a\nb\n" << "a<br/>b<br/>";
    QTest::newRow("single line feed") << "\n" << "<br/>";
    // The ampersand has to be handled before, or together with, the other signs; replaced after
    // them, it would also hit the ampersands of their escapes. In the same way the brackets of the
    // line break must not be escaped themselves.
    QTest::newRow("all") << "<&>\"'\n" << "&lt;&amp;&gt;&quot;&apos;<br/>";
}

void TestKDHelperDisplay::htmlEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::htmlEscaped(text), expected);
}

void TestKDHelperDisplay::decodeURLEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << "file:///tmp/a.txt" << "file:///tmp/a.txt";
    // The %22 that comes out of decoding %25 is left as it is, unlike the %20 and %3C in the rows
    // further down. The place of the quote in the order of replacement therefore matters.
    QTest::newRow("%2522 decoded once") << "%2522" << "%22";
    QTest::newRow("quotes") << "%22Plan%22" << "\"Plan\"";
    QTest::newRow("percent") << "100%25" << "100%";
    QTest::newRow("bars both cases") << "a%7Cb%7cc" << "a|b|c";
    QTest::newRow("greater both cases") << "%3E%3e" << ">>";
    QTest::newRow("less both cases") << "%3C%3c" << "<<";
    QTest::newRow("blank") << "My%20Notes" << "My Notes";
    // %25 is decoded before the later sequences, so these decode on.
    QTest::newRow("%2520 after %25") << "%2520" << " ";
    QTest::newRow("%253C after %25") << "%253C" << "<";
    // Only the escapes for quote, percent, bar, greater, less and blank are known. All others stay
    // as typed, so the result is not what a full URL decoder would give.
    QTest::newRow("other escapes kept") << "%2F%2a%7B" << "%2F%2a%7B";
    QTest::newRow("mixed case %7C only exact") << "%7C%7c%7C" << "|||";
}

void TestKDHelperDisplay::decodeURLEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::decodeURLEscapes(text), expected);
}

void TestKDHelperDisplay::firstLinesOfText_data()
{
    // A count below 1 is treated as 1, so the first line is always given. A count above the number
    // of lines gives the whole text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString three = QStringLiteral("one\ntwo\nthree");
    QTest::newRow("count 0 gives first line") << three << 0 << "one";
    QTest::newRow("count -5 gives first line") << three << -5 << "one";
    QTest::newRow("count 1") << three << 1 << "one";
    QTest::newRow("count 2") << three << 2 << "one\ntwo";
    QTest::newRow("count 3") << three << 3 << three;
    QTest::newRow("count above lines") << three << 10 << three;
    // Empty lines count like any other: a, an empty line and c make three.
    QTest::newRow("empty lines kept") << "a\n\nc\nd" << 3 << "a\n\nc";
    // The first line is the empty one before the line feed, so the result is empty although text
    // follows.
    QTest::newRow("leading empty line") << "\nb" << 1 << "";
    // The line feed at the end starts a second, empty line. The count of 5 covers it, so it is
    // kept and the text comes back unchanged.
    QTest::newRow("trailing line feed") << "a\n" << 5 << "a\n";
    QTest::newRow("empty text") << "" << 2 << "";
    QTest::newRow("single line") << "only" << 4 << "only";
}

void TestKDHelperDisplay::firstLinesOfText()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(KDHelper::firstLinesOfText(text, count), expected);
}

void TestKDHelperDisplay::depthOfIndex()
{
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("top"));
    auto *child = new QStandardItem(QStringLiteral("child"));
    auto *grandChild = new QStandardItem(QStringLiteral("grandchild"));
    auto *greatGrandChild = new QStandardItem(QStringLiteral("great-grandchild"));
    // From here on the model owns the items, and each item owns the rows appended to it, so none
    // of them is deleted by hand.
    model.appendRow(top);
    model.appendRow(new QStandardItem(QStringLiteral("second top")));
    top->appendRow(child);
    child->appendRow(grandChild);
    grandChild->appendRow(greatGrandChild);

    // An invalid index gives 0 just like a top-level one, so the depth alone does not tell the two
    // apart.
    QCOMPARE(KDHelper::getDepthOfIndex(QModelIndex()), 0);
    QCOMPARE(KDHelper::getDepthOfIndex(top->index()), 0);
    QCOMPARE(KDHelper::getDepthOfIndex(model.index(1, 0)), 0);
    QCOMPARE(KDHelper::getDepthOfIndex(child->index()), 1);
    QCOMPARE(KDHelper::getDepthOfIndex(grandChild->index()), 2);
    // Each parent on the way up adds one; this item has three above it.
    QCOMPARE(KDHelper::getDepthOfIndex(greatGrandChild->index()), 3);
    QCOMPARE(KDHelper::getDepthOfIndex(model.index(5, 0)), 0); // out of range: invalid
}

void TestKDHelperDisplay::calendarIdentifiersRoundTrip_data()
{
    QTest::addColumn<QStringList>("identifiers");
    QTest::newRow("empty") << QStringList();
    QTest::newRow("one") << QStringList{QStringLiteral("CAL-1")};
    // The list must come back unsorted, with a slash and a letter outside ASCII unharmed. The
    // slash matters because it separates groups in a settings key, though here it stands in the
    // value.
    QTest::newRow("order kept")
            << QStringList{QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("m/with slash"),
                           QStringLiteral("with space and ümlaut")};
}

void TestKDHelperDisplay::calendarIdentifiersRoundTrip()
{
    QFETCH(QStringList, identifiers);
    QCOMPARE(KDHelper::readEnabledCalendarIdentifiers(), QStringList()); // missing array
    // init() has emptied the settings, so what is read afterwards can only come from this write.
    KDHelper::writeEnabledCalendarIdentifiers(identifiers);
    QCOMPARE(KDHelper::readEnabledCalendarIdentifiers(), identifiers);

    // Stored as a settings array under the documented keys.
    QSettings settings = appSettings();
    // Read back through QSettings itself and not through KDHelper, so that a change of the key
    // names cannot pass unseen just because reader and writer changed together.
    const int size = settings.beginReadArray(QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers"));
    QCOMPARE(size, identifiers.size());
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        QCOMPARE(settings.value(QStringLiteral("calsidebarFilterEnabledCalendar")).toString(), identifiers.at(i));
    }
    settings.endArray();
}

void TestKDHelperDisplay::calendarIdentifiersShorterListReplacesLonger()
{
    // Three entries first, then one. QSettings leaves old entries beyond the new length in place
    // when an array is written again, so the writer has to remove them.
    KDHelper::writeEnabledCalendarIdentifiers({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    KDHelper::writeEnabledCalendarIdentifiers({QStringLiteral("x")});
    QCOMPARE(KDHelper::readEnabledCalendarIdentifiers(), QStringList{QStringLiteral("x")});
    // Arrays are numbered from 1 in the stored keys, so 3 is the place where "c" was.
    QVERIFY(!appSettings().contains(
            QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers/3/calsidebarFilterEnabledCalendar")));

    // An empty list must clear the first entry too; the size alone would hide it from the reader
    // but leave the key stored.
    KDHelper::writeEnabledCalendarIdentifiers(QStringList());
    QCOMPARE(KDHelper::readEnabledCalendarIdentifiers(), QStringList());
    QVERIFY(!appSettings().contains(
            QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers/1/calsidebarFilterEnabledCalendar")));
}

// ------------------------------------------------------------ library icons and overdue state

void TestKDHelperDisplay::libraryIconPath_data()
{
    // The first six columns are the arguments in their order, with iconStyle and multiColor last.
    // factorSetting is the stored setting, so 1 means a factor of 1.5. An empty expected path
    // means that the entry has no icon.
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("flagged");
    QTest::addColumn<int>("iconStyle");
    QTest::addColumn<bool>("multiColor");
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<QString>("expected");

    // Contexts: iconStyle is not consulted.
    QTest::newRow("context people dark") << "c1" << "C" << "1" << "0" << 0 << false << 0 << kDark + "isbContextPeople.png";
    QTest::newRow("context people light") << "c1" << "C" << "1" << "0" << 0 << true << 0 << kLight + "isbContextPeopleWhite.png";
    // The double-size picture is used at factors 2, 3 and 4. At 1.5 the plain one stays, as the
    // last context row shows.
    QTest::newRow("context location @2x") << "c1" << "C" << "2" << "0" << 0 << false << 2 << kDark + "isbContextLocation@2x.png";
    QTest::newRow("context event at 3") << "c1" << "C" << "3" << "0" << 0 << true << 3 << kLight + "isbContextEventWhite@2x.png";
    // Any category but 1, 2 or 3, the empty one included, falls back to the desktop picture, so a
    // context is never without an icon here.
    QTest::newRow("context other category") << "c1" << "C" << "7" << "0" << 0 << false << 0 << kDark + "isbContextDesktop.png";
    QTest::newRow("context empty category") << "c1" << "C" << "" << "1" << 0 << true << 0 << kLight + "isbContextDesktopWhite.png";
    QTest::newRow("context with iconStyle 1 keeps icon") << "c1" << "C" << "1" << "0" << 1 << false << 0 << kDark + "isbContextPeople.png";
    QTest::newRow("context at 1.5 has no @2x") << "c1" << "C" << "2" << "0" << 0 << false << 1 << kDark + "isbContextLocation.png";

    // Review perspectives.
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << "R" << "" << "" << 0 << false << 0 << kDark + "isbDashboard.png";
    QTest::newRow("review next steps light") << "INTERNAL REVIEW NEXT STEPS" << "R" << "" << "" << 0 << true << 0 << kLight + "isbReviewNextStepsWhite.png";
    QTest::newRow("review duration") << "INTERNAL REVIEW DURATION" << "R" << "" << "" << 0 << false << 0 << kDark + "isbReviewDuration.png";
    QTest::newRow("review flagged") << "INTERNAL REVIEW FLAGGED" << "R" << "" << "" << 0 << false << 2 << kDark + "isbReviewFlagged@2x.png";
    QTest::newRow("review urgent") << "INTERNAL REVIEW URGENT" << "R" << "" << "" << 0 << true << 0 << kLight + "isbReviewUrgentWhite.png";
    QTest::newRow("review important") << "INTERNAL REVIEW IMPORTANT" << "R" << "" << "" << 0 << false << 0 << kDark + "isbReviewImportant.png";
    QTest::newRow("review urgent and important") << "INTERNAL REVIEW URGENT AND IMPORTANT" << "R" << "" << "" << 0 << false << 0 << kDark + "isbReviewUrgentAndImportant.png";
    QTest::newRow("review priority") << "INTERNAL REVIEW PRIORITY" << "R" << "" << "" << 0 << true << 0 << kLight + "isbReviewPrioritizedWhite.png";
    QTest::newRow("review repeating") << "INTERNAL REVIEW REPEATING" << "R" << "" << "" << 0 << false << 0 << kDark + "isbReviewRepeating.png";
    QTest::newRow("review everything") << "INTERNAL REVIEW EVERYTHING" << "R" << "" << "" << 0 << false << 0 << kDark + "isbReviewEverything.png";
    QTest::newRow("review not in table") << "INTERNAL REVIEW TODAY" << "R" << "" << "" << 0 << false << 0 << QString();
    // Outside the contexts any iconStyle other than 0 gives an empty path, even for an entry that
    // otherwise has an icon.
    QTest::newRow("review with iconStyle 1") << "INTERNAL REVIEW FLAGGED" << "R" << "" << "" << 1 << false << 0 << QString();

    // Built-in lists and project-like entries.
    QTest::newRow("completed") << "GLOBAL COMPLETED" << "P" << "" << "" << 0 << false << 0 << kDark + "ActionCheckboxTaskOn24.png";
    // Here "White" goes before the size in the name and not at its end, so the light name cannot
    // be made by adding it to the dark one.
    QTest::newRow("completed light @2x") << "GLOBAL COMPLETED" << "P" << "" << "" << 0 << true << 2 << kLight + "ActionCheckboxTaskOnWhite24@2x.png";
    QTest::newRow("deleted") << "GLOBAL DELETED" << "P" << "" << "" << 0 << false << 0 << kDark + "isbTrash.png";
    // The uid is decided before type, category and flag. Category 1 with flag 1 would otherwise
    // give the flagged folder.
    QTest::newRow("inbox light") << "GLOBAL INBOX" << "L" << "1" << "1" << 0 << true << 0 << kLight + "isbInboxWhite.png";
    QTest::newRow("inbox with iconStyle 1") << "GLOBAL INBOX" << "P" << "" << "" << 1 << false << 0 << QString();
    QTest::newRow("folder") << "p1" << "P" << "1" << "0" << 0 << false << 0 << kDark + "isbProjectFolder.png";
    QTest::newRow("folder flagged") << "p1" << "P" << "1" << "1" << 0 << true << 0 << kLight + "isbProjectFolderFlaggedWhite.png";
    QTest::newRow("meeting") << "p1" << "P" << "2" << "" << 0 << true << 0 << kLight + "isbProjectMeetingWhite.png";
    QTest::newRow("meeting flagged @2x dark") << "p1" << "P" << "2" << "1" << 0 << false << 2
                                              << kDark + "isbProjectMeetingFlagged@2x.png";
    QTest::newRow("project") << "p1" << "P" << "0" << "0" << 0 << false << 0 << kDark + "isbProject.png";
    QTest::newRow("project flagged") << "p1" << "P" << "" << "1" << 0 << false << 0 << kDark + "isbProjectFlagged.png";
    // Only the exact text "1" counts as flagged; "true" is read as not flagged.
    QTest::newRow("project flagged text other than 1") << "p1" << "P" << "" << "true" << 0 << false << 0 << kDark + "isbProject.png";
    QTest::newRow("project at scale 4") << "p1" << "P" << "" << "" << 0 << true << 4 << kLight + "isbProjectWhite@2x.png";
    QTest::newRow("project with iconStyle 2") << "p1" << "P" << "" << "" << 2 << false << 0 << QString();
    QTest::newRow("project with iconStyle -1") << "p1" << "P" << "" << "" << -1 << false << 0 << QString();
    // An empty type is handled like "P", so its category still picks the folder.
    QTest::newRow("empty type is project-like") << "p1" << "" << "1" << "" << 0 << false << 0 << kDark + "isbProjectFolder.png";

    // No icon at all.
    QTest::newRow("type I") << "GLOBAL INBOX" << "I" << "1" << "1" << 0 << true << 0 << QString();
}

void TestKDHelperDisplay::libraryIconPath()
{
    QFETCH(QString, uid);
    QFETCH(QString, type);
    QFETCH(QString, category);
    QFETCH(QString, flagged);
    QFETCH(int, iconStyle);
    QFETCH(bool, multiColor);
    QFETCH(int, factorSetting);
    QFETCH(QString, expected);

    // init() has cleared the settings and had the scale factor refreshed; the setting is written
    // here before the path is asked for, since it decides on the double-size name.
    useScaleFactorSetting(factorSetting);
    QCOMPARE(KDHelper::qrcIconPathForLibraryItem(uid, type, category, flagged, iconStyle, multiColor), expected);
}

void TestKDHelperDisplay::everyLibraryIconIsABuiltInResource_data()
{
    // The pictures are 24 pixels at factor 1 and 48 at factor 2, which uses the double-size files.
    QTest::addColumn<int>("factorSetting");
    QTest::addColumn<int>("pixels");
    QTest::newRow("scale 1") << 0 << 24;
    QTest::newRow("scale 2") << 2 << 48;
}

void TestKDHelperDisplay::everyLibraryIconIsABuiltInResource()
{
    QFETCH(int, factorSetting);
    QFETCH(int, pixels);
    useScaleFactorSetting(factorSetting);

    // Equal paths collapse in the set, so its size shows how many different pictures the entries
    // lead to.
    QSet<QString> paths;
    for (const LibraryEntry &entry : entriesWithIcons()) {
        for (bool multiColor : {false, true}) {
            // iconStyle is 0 because any other value would give empty paths for everything except
            // the contexts.
            const QString path = KDHelper::qrcIconPathForLibraryItem(entry.uid, entry.type, entry.category,
                                                                     entry.flagged, 0, multiColor);
            QVERIFY2(path.startsWith(QLatin1String("qrc:/")), qPrintable(entry.uid + QLatin1Char(' ') + entry.type));
            const QString resource = path.mid(3); // "qrc:/x" -> ":/x"
            // The path is a URL, but QFile and QImage open resources by the form that begins with
            // a colon. A picture left out of the resource list would fail here.
            QVERIFY2(QFile::exists(resource), qPrintable(resource));
            const QImage image(resource);
            QVERIFY2(!image.isNull(), qPrintable(resource));
            QCOMPARE(image.size(), QSize(pixels, pixels));
            QVERIFY(image.hasAlphaChannel());
            paths.insert(resource);
        }
    }
    // 23 distinct icons in each of the two sets.
    QCOMPARE(paths.size(), 46);

    // Light glyphs are white, dark ones dark grey; both are drawn, not empty.
    for (const QString &resource : qAsConst(paths)) {
        // One common format, so pixelColor reads all pictures alike, whatever format the file was
        // loaded in.
        const QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Smoothed edges are partly transparent and may carry other colours, so only fully
                // opaque pixels are judged.
                if (c.alpha() == 255) {
                    ++opaque;
                    if (resource.startsWith(QLatin1String(":/IconSetScreenLight/")))
                        QCOMPARE(c.rgb(), qRgb(255, 255, 255));
                    else
                        QVERIFY2(c.lightness() < 100, qPrintable(resource));
                }
            }
        }
        // More than a twentieth of the area must be opaque: over 28 of 576 pixels at 24, and over
        // 115 of 2304 at 48. An empty or nearly empty picture fails.
        QVERIFY2(opaque > pixels * pixels / 20, qPrintable(resource));
    }

    // Beside them the library deck's button pictures, whose names carry
    // their size: each at the desktop's and the touch platforms' size in
    // both densities, of that size.
    const QRegularExpression button(QStringLiteral("\\dpx(@2x)?\\.png$"));
    // Each entry goes on where "IconSetScreen" ends, so it starts with the name of the set and
    // stops before the size.
    const QStringList deckPictures{
        QStringLiteral("Dark/Regular/png/isbAdd"),      QStringLiteral("Light/Regular/png/isbAddWhite"),
        QStringLiteral("Dark/Regular/png/769-male"),    QStringLiteral("Light/Regular/png/769-male"),
        QStringLiteral("Dark/Regular/png/837-palette"), QStringLiteral("Light/Regular/png/837-palette"),
        QStringLiteral("Dark/Regular/png/740-gear"),    QStringLiteral("Light/Regular/png/740-gear")};
    for (const QString &picture : deckPictures) {
        for (int size : {18, 28}) {
            // Gives for example ":/IconSetScreenDark/Regular/png/isbAdd18px", to which the two
            // endings are added.
            const QString resource = QStringLiteral(":/IconSetScreen%1%2px").arg(picture).arg(size);
            QCOMPARE(QImage(resource + QStringLiteral(".png")).size(), QSize(size, size));
            // The double-density pictures must be 36 and 56 pixels wide and high.
            QCOMPARE(QImage(resource + QStringLiteral("@2x.png")).size(), QSize(2 * size, 2 * size));
        }
    }

    // Each set holds exactly these icons at both sizes, the dark one also
    // the task rows' paper clip and the light one the library rows'
    // inspector and rename buttons and My Day's two strip arrows, besides the
    // pictures named by their size (the deck's, the action bar's and My
    // Day's close button).
    const QStringList dark = QDir(QStringLiteral(":/IconSetScreenDark/Regular/png")).entryList(QDir::Files);
    // The whole folder is listed, so a picture added to either set without changing the numbers
    // below makes the test fail.
    const QStringList light = QDir(QStringLiteral(":/IconSetScreenLight/Regular/png")).entryList(QDir::Files);
    // 23 icons in two sizes are 46, and the paper clip in two sizes makes 48. Files named by a
    // pixel size are taken off first.
    QCOMPARE(dark.size() - dark.filter(button).size(), 48);
    // The same 46 and four more pictures in two sizes each: inspector, rename and the two arrows,
    // 46 + 8 = 54.
    QCOMPARE(light.size() - light.filter(button).size(), 54);
}

void TestKDHelperDisplay::runningLateState_data()
{
    // The result is 0 for open and not yet due, 1 for open and overdue, 2 for completed in time
    // and 3 for completed late.
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<int>("expected");

    // Taken once, so all rows share one moment. They keep at least an hour's distance from it, so
    // the time the test takes cannot turn a future date into a past one.
    const QDateTime now = QDateTime::currentDateTime();
    const QString past = KDHelper::dateTimeToSQLString(now.addDays(-2));
    const QString future = KDHelper::dateTimeToSQLString(now.addDays(2));
    const QString longAgo = QStringLiteral("2001-03-04 05:06:07 +0000");

    QTest::newRow("future, open") << future << "" << 0;
    QTest::newRow("past, open") << past << "" << 1;
    QTest::newRow("an hour ago, open") << KDHelper::dateTimeToSQLString(now.addSecs(-3600)) << "" << 1;
    QTest::newRow("in an hour, open") << KDHelper::dateTimeToSQLString(now.addSecs(3600)) << "" << 0;
    // Completed at the very second of the date is still in time; one second more, two rows down,
    // is late.
    QTest::newRow("completed exactly at its date") << longAgo << longAgo << 2;
    QTest::newRow("completed before its date") << longAgo << "2001-03-04 05:06:06 +0000" << 2;
    QTest::newRow("completed a second late") << longAgo << "2001-03-04 05:06:08 +0000" << 3;
    // Once a completion is given, only the two texts are compared with each other. The current
    // time plays no part, so a completion lying in the future is accepted.
    QTest::newRow("completed late, future date passes") << past << future << 3;
    QTest::newRow("completed in time, past date") << future << past << 2;
    // 12:00 at +0100 is 11:00 UTC, so 11:30 UTC is half an hour late, although its text shows the
    // earlier clock time.
    QTest::newRow("offsets compared as instants, late")
            << "2020-01-01 12:00:00 +0100" << "2020-01-01 11:30:00 +0000" << 3;
    // 13:30 at +0200 is 11:30 UTC, half an hour before the date. Compared as text it would look
    // late.
    QTest::newRow("offsets compared as instants, in time")
            << "2020-01-01 12:00:00 +0000" << "2020-01-01 13:30:00 +0200" << 2;
    // 17:30 at +0530 is exactly 12:00 UTC, and equal counts as in time.
    QTest::newRow("same instant, different offsets")
            << "2020-01-01 12:00:00 +0000" << "2020-01-01 17:30:00 +0530" << 2;
    // Texts without an offset are read too, and as both lack it the second between them still
    // decides.
    QTest::newRow("no offset form") << "2001-03-04 05:06:07" << "2001-03-04 05:06:08" << 3;

    // Empty or unreadable texts: "no date set" (chosen behaviour).
    QTest::newRow("empty date, open") << "" << "" << 0;
    QTest::newRow("invalid date, open") << "not a date" << "" << 0;
    // Without a date nothing can be late, so a completed task counts as in time.
    QTest::newRow("empty date, completed") << "" << past << 2;
    // Any text in the completed column marks the task as done, even one that is not a date. As it
    // cannot be compared, the task is not called late, although its date is past.
    QTest::newRow("invalid completed counts as completed") << past << "garbage" << 2;
}

void TestKDHelperDisplay::runningLateState()
{
    QFETCH(QString, date);
    QFETCH(QString, completed);
    QFETCH(int, expected);
    QCOMPARE(KDHelper::isRunningLateState(date, completed), expected);
}

// Fonts, pixmaps and the primary screen need a GUI application, so the guiless main that suits
// tests without them would not do here.
QTEST_MAIN(TestKDHelperDisplay)
#include "tst_kdhelper_display.moc"
