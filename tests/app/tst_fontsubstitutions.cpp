/*
 * Checks which installed font answers when a Windows or macOS family is asked for, and which
 * family name the program picks from a list of installed ones. Each _data() method fills a table,
 * and Qt Test runs the method of the same name once per row. The resolving rows rely on the
 * substitutions installed at the start; the picking rows pass their own list.
 */
#include "app/fontsubstitutions.h"
#include "app/kdtheme.h"

#include <QFontInfo>
#include <QtTest>

// Needs the fonts of fonts-open-sans and fonts-liberation2.
class TestFontSubstitutions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FontSubstitutions::install(); }

    void windowsFacesResolveToTheNearestInstalledFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("styleName");
        QTest::newRow("Segoe UI") << QFont(QStringLiteral("Segoe UI")) << "Open Sans" << "Regular";
        QTest::newRow("Segoe UI Light") << QFont(QStringLiteral("Segoe UI Light")) << "Open Sans" << "Light";
        // Semilight is expected to land on Regular, not on the Light face.
        QTest::newRow("Segoe UI Semilight") << QFont(QStringLiteral("Segoe UI Semilight")) << "Open Sans" << "Regular";
        QTest::newRow("Segoe UI Semibold") << QFont(QStringLiteral("Segoe UI Semibold")) << "Open Sans" << "Semibold";
        QTest::newRow("Arial") << QFont(QStringLiteral("Arial")) << "Liberation Sans" << "Regular";
        QTest::newRow("Calibri") << QFont(QStringLiteral("Calibri")) << "Liberation Sans" << "Regular";
        QTest::newRow("Helvetica Neue") << QFont(QStringLiteral("Helvetica Neue")) << "Liberation Sans" << "Regular";
        // The rows hold copies of the fonts, so the theme may end with this method.
        KDTheme theme;
        QTest::newRow("theme light") << theme.lightFont(13) << "Open Sans" << "Light";
        QTest::newRow("theme base") << theme.baseFont(13) << "Open Sans" << "Regular";
        QTest::newRow("theme semibold") << theme.semiBoldFont(13) << "Open Sans" << "Semibold";
    }

    void windowsFacesResolveToTheNearestInstalledFace()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(QString, styleName);
        // QFont::family() would only repeat the requested name; QFontInfo reports the matched
        // font.
        const QFontInfo resolved(font);
        // The prefix allows a suffix on the family, such as a foundry in brackets; the style must
        // match exactly.
        QVERIFY2(resolved.family().startsWith(family), qPrintable(resolved.family()));
        QCOMPARE(resolved.styleName(), styleName);
    }

    void appFontFamilyPrefersSegoeThenCalibri_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        // Arial comes first in the list yet Segoe UI wins, so list order does not decide.
        QTest::newRow("all three") << QStringList{"Arial", "Calibri", "Segoe UI"} << "Segoe UI";
        QTest::newRow("Calibri and Arial") << QStringList{"Arial", "Calibri"} << "Calibri";
        // Arial is the fallback even when the list lacks it.
        QTest::newRow("neither") << QStringList{"Open Sans", "Liberation Sans"} << "Arial";
        QTest::newRow("names compare case-sensitively") << QStringList{"segoe ui", "CALIBRI"} << "Arial";
        QTest::newRow("a face is not the family") << QStringList{"Segoe UI Light"} << "Arial";
    }

    void appFontFamilyPrefersSegoeThenCalibri()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QCOMPARE(FontSubstitutions::appFontFamilyFrom(installed), expected);
    }
};

// Creates the application object that font lookups need before any test runs.
QTEST_MAIN(TestFontSubstitutions)
#include "tst_fontsubstitutions.moc"
