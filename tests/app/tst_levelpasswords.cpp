/*
 * Checks how PreferencesHandler stores, matches, replaces and removes the password of a level, and
 * which levels it then reports as unlockable. Qt Test runs a function once for each row that its
 * _data() partner adds, and the expected results count on every run starting with no password set.
 * Most tests go through the handler alone. The others read or write its settings directly, under
 * the key PWLevel followed by the level number, to pin down what is stored as well as what is
 * answered.
 */
#include "app/preferenceshandler.h"
#include "tests/app/appfixture.h"

#include <QCryptographicHash>
#include <QtTest>

class TestLevelPasswords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, not just once per function. A password left by
    // an earlier row would break rows such as "no password, level 1".
    void init() { resetAppStores(); }

    void onlyTheSameTextMatches_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same text") << QStringLiteral("pässwort") << 99 << true;
        QTest::newRow("capital first letter") << QStringLiteral("Pässwort") << 99 << false;
        // Looks like the stored text but has nine UTF-16 units instead of eight. Refusing it means
        // the handler must not normalise Unicode before comparing.
        QTest::newRow("decomposed umlaut") << QStringLiteral("pa\u0308sswort") << 99 << false;
        QTest::newRow("trailing blank") << QStringLiteral("pässwort ") << 99 << false;
        QTest::newRow("empty") << QString() << 99 << false;
        // The right text at the wrong level: authentication looks at exactly the level asked for,
        // although a password of level 99 also makes lower ones unlockable.
        QTest::newRow("other level") << QStringLiteral("pässwort") << 98 << false;
    }

    void onlyTheSameTextMatches()
    {
        QFETCH(QString, attempt);
        QFETCH(int, level);
        QFETCH(bool, accepted);
        // The handler that sets the password is destroyed before another one checks it, so the
        // match has to come from state kept outside the object.
        PreferencesHandler().setPasswordForLevel(QStringLiteral("pässwort"), 99);
        QCOMPARE(PreferencesHandler().authenticatePasswordForLevel(attempt, level), accepted);
    }

    // A level can be unlocked by a password of its own, of a higher level
    // or the Universal one; none is needed for level 0.
    void levelsThatCanBeUnlocked_data()
    {
        QTest::addColumn<QList<int>>("passwords");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("unlockable");
        // Above level 0 the answer is true when some level with a password is not below the one
        // asked for: 5 opens 2, 2 does not open 3, and 99 opens both 5 and itself.
        QTest::newRow("no password, level 0") << QList<int>{} << 0 << true;
        QTest::newRow("no password, level 1") << QList<int>{} << 1 << false;
        QTest::newRow("its own") << QList<int>{3} << 3 << true;
        QTest::newRow("a higher one") << QList<int>{5} << 2 << true;
        QTest::newRow("only a lower one") << QList<int>{2} << 3 << false;
        QTest::newRow("universal") << QList<int>{99} << 5 << true;
        QTest::newRow("universal opens itself") << QList<int>{99} << 99 << true;
        QTest::newRow("level 5 does not open universal") << QList<int>{5} << 99 << false;
    }

    void levelsThatCanBeUnlocked()
    {
        QFETCH(QList<int>, passwords);
        QFETCH(int, level);
        QFETCH(bool, unlockable);
        PreferencesHandler handler;
        for (int withPassword : passwords)
            handler.setPasswordForLevel(QStringLiteral("secret"), withPassword);
        // No attempt is passed here. The question is whether a password exists that could open the
        // level, so the text set above plays no part.
        QCOMPARE(handler.levelCanBeUnlocked(level), unlockable);
    }

    void levelWithoutPasswordRefusesEverything_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::newRow("empty") << QString();
        QTest::newRow("text") << QStringLiteral("anything");
    }

    void levelWithoutPasswordRefusesEverything()
    {
        QFETCH(QString, attempt);
        PreferencesHandler handler;
        QVERIFY(!handler.authenticatePasswordForLevel(attempt, 99));
        handler.setPasswordForLevel(QStringLiteral("secret"), 99);
        // Setting a null string removes the password. The key itself has to go, since contains()
        // would still find one holding an empty value.
        handler.setPasswordForLevel(QString(), 99);
        QVERIFY(!rawAppSettings().contains(QStringLiteral("PWLevel99")));
        QVERIFY(!handler.authenticatePasswordForLevel(attempt, 99));
        QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("secret"), 99));
    }

    void settingsTellThatAPasswordIsSet()
    {
        PreferencesHandler handler;
        QVERIFY(handler.getStringFromSettings(QStringLiteral("PWLevel99")).isEmpty());
        handler.setPasswordForLevel(QStringLiteral("pässwort"), 99);
        QVERIFY(!handler.getStringFromSettings(QStringLiteral("PWLevel99")).isEmpty());
    }

    void newPasswordReplacesTheOldOne()
    {
        PreferencesHandler handler;
        handler.setPasswordForLevel(QStringLiteral("first"), 7);
        handler.setPasswordForLevel(QStringLiteral("second"), 7);
        QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("first"), 7));
        QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("second"), 7));
    }

    void storedValueIsSalted()
    {
        PreferencesHandler handler;
        const QString password = QStringLiteral("pässwort");
        handler.setPasswordForLevel(password, 99);
        // Taken before the second call, which overwrites the stored value under the same key.
        const QByteArray first = settingsFileBytes();
        handler.setPasswordForLevel(password, 99);
        const QByteArray second = settingsFileBytes();
        QVERIFY2(first != second, "the same password must not store the same value twice");
        QVERIFY(handler.authenticatePasswordForLevel(password, 99));

        const QByteArray utf8 = password.toUtf8();
        for (const QByteArray &file : {first, second}) {
            QVERIFY(!file.contains(utf8));
            for (auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha1, QCryptographicHash::Sha256,
                                   QCryptographicHash::Sha512}) {
                const QByteArray digest = QCryptographicHash::hash(utf8, algorithm);
                // The search is bytewise and case-sensitive, so each unsalted digest is tried raw,
                // in both hex cases and in Base64.
                for (const QByteArray &form : {digest, digest.toHex(), digest.toHex().toUpper(), digest.toBase64()})
                    QVERIFY2(!file.contains(form), form.constData());
            }
        }
    }

    // Values in the stored form made by another PBKDF2-HMAC-SHA256 (the
    // standard's own vector among them) keep matching their passwords.
    void storedValuesOfTheStandardMatch_data()
    {
        // The stored form has four fields split by dollar signs: scheme, round count, salt and
        // digest. Rows with 1 and 2000 rounds both match only if the count is read from the value
        // itself.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("standard vector, one round")
            << "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=" << "passwd";
        QTest::newRow("beyond ASCII, 2000 rounds")
            << "pbkdf2-sha256$2000$MDEyMzQ1Njc4OWFiY2RlZg==$BUZhAWo1YQ5JN6H+QhZF6K8kZU53Hnlq3HXwHg626aU="
            << QString::fromUtf8("P\xc3\xa4ssw\xc3\xb6rd\xe2\x82\xac");
    }

    void storedValuesOfTheStandardMatch()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        // Written past setPasswordForLevel(), which would derive a value of its own instead of
        // keeping this one.
        rawAppSettings().setValue(QStringLiteral("PWLevel99"), stored);
        QVERIFY(PreferencesHandler().authenticatePasswordForLevel(password, 99));
        QVERIFY(!PreferencesHandler().authenticatePasswordForLevel(password + QLatin1Char(' '), 99));
    }

    void valuesNotInTheStoredFormNeverMatch_data()
    {
        // The column is a QVariant because one row stores raw bytes and the others strings. Each
        // value is wrapped explicitly, as the streamed type must equal the column type.
        QTest::addColumn<QVariant>("stored");
        const QByteArray sha1 = QCryptographicHash::hash(QByteArrayLiteral("secret"), QCryptographicHash::Sha1);
        QTest::newRow("unsalted SHA-1 bytes") << QVariant(sha1);
        QTest::newRow("unsalted SHA-1 hex") << QVariant(QString::fromLatin1(sha1.toHex()));
        QTest::newRow("plain password") << QVariant(QStringLiteral("secret"));
        QTest::newRow("zero iterations") << QVariant(QStringLiteral("pbkdf2-sha256$0$c2FsdA==$AAAA"));
        // An empty digest must be refused outright: compared over its own length of zero, it would
        // equal the start of any derived key.
        QTest::newRow("no digest") << QVariant(QStringLiteral("pbkdf2-sha256$1000$c2FsdA==$"));
        QTest::newRow("empty") << QVariant(QString());
    }

    void valuesNotInTheStoredFormNeverMatch()
    {
        QFETCH(QVariant, stored);
        rawAppSettings().setValue(QStringLiteral("PWLevel5"), stored);
        QVERIFY(!PreferencesHandler().authenticatePasswordForLevel(QStringLiteral("secret"), 5));
        QVERIFY(!PreferencesHandler().authenticatePasswordForLevel(QString(), 5));
    }
};

// Starts a QCoreApplication, so these tests need no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLevelPasswords)
#include "tst_levelpasswords.moc"
