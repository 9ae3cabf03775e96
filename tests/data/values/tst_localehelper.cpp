// Locale-formatted dates for the documents: whole formats of three locales,
// the translatable patterns, range checks, and the answers taken from the
// translation (numeric date order, first day of the week).

#include "data/values/localehelper.h"

#include <QTranslator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A Wednesday whose day and month are both single digits, so padding shows: the short form is
// 6/7/17 in en_US but 07.06.17 in de_DE.
const QDate kDate(2017, 6, 7);
// Past noon with a single-digit minute, which tells 3:05 PM from 15:05. The 9 seconds must not
// show up in the short forms.
const QTime kTime(15, 5, 9);

// Answers the given texts of the LocaleHelper context, nothing else.
class MapTranslator : public QTranslator
{
public:
    explicit MapTranslator(QHash<QString, QString> map)
        : m_map(std::move(map))
    {
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator() then returns
    // false and sends no LanguageChange event. The texts here come from the map, so the answer has
    // to be false.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here": Qt then asks the next translator and in the
        // end falls back to the source text.
        if (qstrcmp(context, "LocaleHelper") != 0)
            return QString();
        // A text missing from the map gives a null string too, and so does one mapped to
        // QString(). The "untranslated" rows rely on this.
        return m_map.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_map;
};

// Sets the default locale for one test. QLocale() takes the default at the moment it is made, so
// declare this before the helper and before any QLocale() used for an expected value.
struct DefaultLocale
{
    explicit DefaultLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
    // Goes back to the C locale, not to the one set before, so two of these must not be nested.
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
};

// Keeps a translator installed for one scope. The application holds only a pointer to it, so the
// object has to outlive its use.
struct Installed
{
    explicit Installed(QHash<QString, QString> map)
        : translator(std::move(map))
    {
        QCoreApplication::installTranslator(&translator);
    }
    // The destructor body runs before the member is destroyed, so Qt lets go of the pointer while
    // it is still valid.
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
    MapTranslator translator;
};

}

// Qt Test pairs slots by name: it runs the one ending in _data first, then the plain one once for
// each row. Rename both together.
class TestLocaleHelper : public QObject
{
    Q_OBJECT

private slots:
    void formatsFollowTheLocale_data();
    void formatsFollowTheLocale();
    void formatsOutsideTheirGroupGiveNothing_data();
    void formatsOutsideTheirGroupGiveNothing();
    void pickerDateSaysTodayOrWeekday();
    void numericDateOrderComesFromTheTranslation_data();
    void numericDateOrderComesFromTheTranslation();
    void firstDayOfWeekComesFromTheTranslation_data();
    void firstDayOfWeekComesFromTheTranslation();
    void storedDatesReadInLocalTime();
    void storedMomentsShowInTheLocale_data();
    void storedMomentsShowInTheLocale();
    void aStoredMomentReadsBackAsItWas();
};

void TestLocaleHelper::formatsFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    // No translator is installed for these rows, so patterns keep their source order while the
    // names follow the locale: German expects "Mittwoch, Juni 7" here, but "7. Juni" in the full
    // long date.
    const struct { const char *locale; int format; const char *expected; } rows[] = {
        {"en_US", LocaleHelper::DateFullLong, "Wednesday, June 7, 2017"},
        {"en_US", LocaleHelper::DateFullShort, "6/7/17"},
        {"en_US", LocaleHelper::DateWeekdayMonthDate, "Wednesday, June 7"},
        {"en_US", LocaleHelper::DateWeekdayDateShort, "Wed 7"},
        {"en_US", LocaleHelper::DateMonthYear, "June 2017"},
        {"en_US", LocaleHelper::DateDay, "7"},
        {"en_US", LocaleHelper::DateMonth, "June"},
        {"en_US", LocaleHelper::DateMonthShort, "Jun"},
        {"en_US", LocaleHelper::DateYear, "2017"},
        {"en_US", LocaleHelper::TimeFullShort, "3:05 PM"},
        {"de_DE", LocaleHelper::DateFullLong, "Mittwoch, 7. Juni 2017"},
        {"de_DE", LocaleHelper::DateFullShort, "07.06.17"},
        {"de_DE", LocaleHelper::DateWeekdayMonthDate, "Mittwoch, Juni 7"},
        {"de_DE", LocaleHelper::DateMonthShort, "Juni"},
        {"de_DE", LocaleHelper::TimeFullShort, "15:05"},
        {"fr_FR", LocaleHelper::DateFullLong, "mercredi 7 juin 2017"},
        {"fr_FR", LocaleHelper::DateFullShort, "07/06/2017"},
        {"fr_FR", LocaleHelper::DateMonthYear, "juin 2017"},
        {"fr_FR", LocaleHelper::TimeFullShort, "15:05"},
        {"fr_FR", LocaleHelper::DateTimeFullShort, "07/06/2017 15:05"},
    };
    // Each locale and format pair occurs once, so the row names stay distinct.
    for (const auto &r : rows)
        QTest::addRow("%s %d", r.locale, r.format) << QString::fromLatin1(r.locale) << r.format
                                                   << QString::fromUtf8(r.expected);
}

void TestLocaleHelper::formatsFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, format);
    QFETCH(QString, expected);
    const DefaultLocale scope(locale);
    const LocaleHelper helper;
    // The format's number picks the method: up to DateEND a date, then up to TimeEND a time, above
    // that both. The order matters, as a date format also lies below TimeEND and would end up in
    // localTime() if that were tested first.
    if (format <= LocaleHelper::DateEND)
        QCOMPARE(helper.localDate(kDate, format), expected);
    else if (format <= LocaleHelper::TimeEND)
        QCOMPARE(helper.localTime(kTime, format), expected);
    else
        QCOMPARE(helper.localDateTime(QDateTime(kDate, kTime), format), expected);
}

void TestLocaleHelper::formatsOutsideTheirGroupGiveNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("warning");
    QTest::newRow("date 12") << "date" << 12 << "LocaleHelper: invalid date format: 12";
    QTest::newRow("date 0") << "date" << 0 << "LocaleHelper: invalid date format: 0";
    // 10 and 11 expect another warning than 0 and 12: they are not reported as invalid numbers but
    // as having an unexpected format string.
    QTest::newRow("date week year") << "date" << 10 << "LocaleHelper: unexpected format string";
    QTest::newRow("date week year short") << "date" << 11 << "LocaleHelper: unexpected format string";
    QTest::newRow("time 1") << "time" << 1 << "LocaleHelper: invalid time format: 1";
    QTest::newRow("time 16") << "time" << 16 << "LocaleHelper: invalid time format: 16";
    QTest::newRow("datetime 15") << "datetime" << 15 << "LocaleHelper: invalid datetime format: 15";
}

void TestLocaleHelper::formatsOutsideTheirGroupGiveNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, format);
    QFETCH(QString, warning);
    const LocaleHelper helper;
    // Has to come before the call that warns. The text must match exactly, and the test also fails
    // if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QString result;
    if (kind == QLatin1String("date"))
        result = helper.localDate(kDate, format);
    else if (kind == QLatin1String("time"))
        result = helper.localTime(kTime, format);
    else
        result = helper.localDateTime(QDateTime(kDate, kTime), format);
    QVERIFY(result.isEmpty());
}

void TestLocaleHelper::pickerDateSaysTodayOrWeekday()
{
    const DefaultLocale scope(QStringLiteral("en_US"));
    const LocaleHelper helper;
    QCOMPARE(helper.pickerDateByDaysFromNow(0), QStringLiteral("Today"));
    // A fixed day in the past cannot be today, so it gets the weekday form, with the day before
    // the month even in en_US.
    QCOMPARE(helper.pickerDate(kDate), QStringLiteral("Wed 7 Jun"));
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QCOMPARE(helper.pickerDateByDaysFromNow(1), QLocale().toString(tomorrow, QStringLiteral("ddd d MMM")));
    // The helper already exists when this translator is installed, so the next check passes only
    // if "Today" is looked up at each call.
    const Installed german({{QStringLiteral("Today"), QStringLiteral("Heute")}});
    QCOMPARE(helper.pickerDateByDaysFromNow(0), QStringLiteral("Heute"));
}

void TestLocaleHelper::numericDateOrderComesFromTheTranslation_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("expected");
    // With a null translation Qt returns the source text, "mdy", which is itself a valid order.
    QTest::newRow("untranslated") << QString() << "mdy";
    QTest::newRow("day first") << "dmy" << "dmy";
    QTest::newRow("year first") << "ymd" << "ymd";
    QTest::newRow("dotted") << "d.m.y" << QString();
    QTest::newRow("upper case") << "DMY" << QString();
    // Three letters from the right set are not enough: d, m and y must each occur, so "ddy" gives
    // an empty string.
    QTest::newRow("repeated letter") << "ddy" << QString();
}

void TestLocaleHelper::numericDateOrderComesFromTheTranslation()
{
    QFETCH(QString, translation);
    QFETCH(QString, expected);
    // The key is the source text the helper asks for. If that text changes there, it has to change
    // here, or the rows fall back to the untranslated answer.
    const Installed scope({{QStringLiteral("mdy"), translation}});
    QCOMPARE(LocaleHelper().numericDateOrder(), expected);
}

void TestLocaleHelper::firstDayOfWeekComesFromTheTranslation_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("expected");
    // Days count from 1 for Sunday to 7 for Saturday. The source text "1" therefore means Sunday,
    // which is also the answer for "8", "0" and "M", whereas a bad date order gives an empty
    // string.
    QTest::newRow("untranslated") << QString() << int(LocaleHelper::DaySunday);
    QTest::newRow("Monday") << "2" << int(LocaleHelper::DayMonday);
    QTest::newRow("Saturday") << "7" << int(LocaleHelper::DaySaturday);
    QTest::newRow("out of range") << "8" << int(LocaleHelper::DaySunday);
    QTest::newRow("zero") << "0" << int(LocaleHelper::DaySunday);
    QTest::newRow("letter") << "M" << int(LocaleHelper::DaySunday);
}

void TestLocaleHelper::firstDayOfWeekComesFromTheTranslation()
{
    QFETCH(QString, translation);
    QFETCH(int, expected);
    const Installed scope({{QStringLiteral("1"), translation}});
    QCOMPARE(LocaleHelper().firstDayOfWeek(), expected);
}

void TestLocaleHelper::storedDatesReadInLocalTime()
{
    const DefaultLocale scope(QStringLiteral("de_DE"));
    const LocaleHelper helper;
    const QString stored = QStringLiteral("2017-06-07 13:05:00 +0000");
    // Worked out with the machine's own time zone, so the test holds in any zone: at UTC+2 the
    // stored 13:05 becomes 15:05.
    const QDateTime local = QDateTime(kDate, QTime(13, 5), Qt::UTC).toLocalTime();
    // This form is the same in every locale; the German default only affects the checks after it.
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate(stored), local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(helper.sqlDateToLocaleDate(stored, true), QLocale().toString(local.time(), QLocale::ShortFormat));
    // Without the flag the date stands in front of the time; only the ending is checked here.
    QVERIFY(helper.sqlDateToLocaleDate(stored).endsWith(QLocale().toString(local.time(), QLocale::ShortFormat)));
    QVERIFY(helper.sqlDateToLocaleDate(QString()).isEmpty());
    QCOMPARE(helper.decimalPoint(), QStringLiteral(","));
}

// The backup's moment is stored in UTC, whatever the language; older
// releases stored it in Qt's text form, with the names of the system's
// language. Each shows in the short date and time of the locale of the day.
void TestLocaleHelper::storedMomentsShowInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The UTC rows depend on the machine's zone, so their expected text is computed: at UTC+1,
    // 09:00Z shows as 10:00.
    const QDateTime nine = QDateTime(QDate(2026, 12, 28), QTime(9, 0), Qt::UTC).toLocalTime();
    // Names its locale outright, because the rows are built before the test sets a default locale.
    const auto inLocale = [&nine](const char *name) {
        const QLocale locale{QLatin1String(name)};
        return locale.toString(nine, locale.dateTimeFormat(QLocale::ShortFormat));
    };
    QTest::newRow("UTC, German") << "de_DE" << "2026-12-28T09:00:00Z" << inLocale("de_DE");
    QTest::newRow("UTC, French") << "fr_FR" << "2026-12-28T09:00:00Z" << inLocale("fr_FR");
    QTest::newRow("UTC, English") << "en_US" << "2026-12-28T09:00:00Z" << inLocale("en_US");
    // The old text form carries no zone, so its 10:00 stays 10:00 everywhere and the expected text
    // can be written out.
    QTest::newRow("English text, German") << "de_DE" << "Mon Dec 28 10:00:00 2026" << "28.12.26 10:00";
    QTest::newRow("English text, French") << "fr_FR" << "Mon Dec 28 10:00:00 2026" << "28/12/2026 10:00";
    QTest::newRow("English text, English") << "en_US" << "Mon Dec 28 10:00:00 2026" << "12/28/26 10:00 AM";
    QTest::newRow("German text, German") << "de_DE" << "Mo. Dez. 28 10:00:00 2026" << "28.12.26 10:00";
    QTest::newRow("German text, French") << "fr_FR" << "Do. Dez. 31 16:48:08 2026" << "31/12/2026 16:48";
    // German names have to be read under an English locale, so trying only the current language
    // would not do. "Mai" has no dot, unlike "Dez.", and the seconds are dropped.
    QTest::newRow("German text, English") << "en_US" << "Mo. Mai 4 06:08:09 2026" << "5/4/26 6:08 AM";
    QTest::newRow("French text, German") << "de_DE" << QString::fromUtf8("lun. d\u00e9c. 28 10:00:00 2026")
                                          << "28.12.26 10:00";
    // Text that cannot be read as a moment comes back unchanged.
    QTest::newRow("not a moment") << "de_DE" << "Never" << "Never";
    QTest::newRow("empty") << "de_DE" << "" << "";
}

void TestLocaleHelper::storedMomentsShowInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const DefaultLocale scope(locale);
    QCOMPARE(LocaleHelper().textDateToLocaleDateTime(stored), shown);
}

void TestLocaleHelper::aStoredMomentReadsBackAsItWas()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The stored form ends at whole seconds, so the milliseconds are taken off first: 12:00:00.250
    // has to read back as 12:00:00.
    const QDateTime second = now.addMSecs(-now.time().msec());
    const QString stored = LocaleHelper::storedMoment(now);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")).match(stored).hasMatch(),
             qPrintable(stored));
    // QDateTime compares moments, so a UTC value equals the local one it came from.
    QCOMPARE(LocaleHelper::momentOfStoredText(stored), second);
}

// A QCoreApplication is enough for installing translators. The .moc include is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLocaleHelper)
#include "tst_localehelper.moc"
