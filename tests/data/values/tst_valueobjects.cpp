/*
 * Checks two value classes, DataObject and HistoryObject, and the Json class that turns maps into
 * text and back. For the objects, signal spies count how often a setter reports a change, and the
 * preview kind is compared with the URL it is derived from. For Json, maps are encoded and decoded
 * again, since the treatment of dates shows in the decoded text. Each test makes its own objects,
 * so none depends on another having run.
 */
#include "data/values/dataobject.h"
#include "data/values/historyobject.h"
#include "data/values/json.h"

#include <QSignalSpy>
#include <QtTest>

class TestValueObjects : public QObject
{
    Q_OBJECT

private slots:
    void previewKindFollowsUrl_data();
    void previewKindFollowsUrl();
    void dataObjectSettersEmitOnlyOnChange();
    void urlAllowsPreviewOnlyNotifies();
    void historyObjectSettersEmitOnlyOnChange();
    void encodeWritesTopLevelDatesAsUtc();
    void encodeKeepsNestedDatesAndNullDates();
    void decodeRefusesWhatIsNoObject_data();
    void decodeRefusesWhatIsNoObject();
    void decodeReadsNestedValues();
};

// The kind is a string: "1" for a web page, "2" for a picture, "0" for neither.
void TestValueObjects::previewKindFollowsUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("kind");
    QTest::newRow("web lower case") << "https://example.org/page" << "1";
    QTest::newRow("plain http") << "http://example.org" << "1";
    // Matching is case-sensitive, for the scheme here and for the .PNG ending below.
    QTest::newRow("web upper case") << "HTTPS://example.org/page" << "0";
    QTest::newRow("picture") << "/home/me/picture.png" << "2";
    QTest::newRow("jpeg") << "/home/me/photo.jpeg" << "2";
    QTest::newRow("picture upper case") << "/home/me/picture.PNG" << "0";
    // The ending decides for pictures, whatever the scheme.
    QTest::newRow("ftp gif") << "ftp://host/anim.gif" << "2";
    // Shorter than a dot with a three-letter ending, so a check on the last four characters has to
    // cope with it.
    QTest::newRow("three characters") << "a.b" << "0";
    QTest::newRow("document") << "/home/me/report.pdf" << "0";
    QTest::newRow("empty") << "" << "0";
}

void TestValueObjects::previewKindFollowsUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, kind);
    DataObject object(QStringLiteral("n"), url, QString(), QString(), QString());
    QCOMPARE(object.urlAllowsPreview(), kind);
}

void TestValueObjects::dataObjectSettersEmitOnlyOnChange()
{
    DataObject object(QStringLiteral("name"), QStringLiteral("u"), QStringLiteral("i"),
                      QStringLiteral("uid"), QStringLiteral("1"));
    QCOMPARE(object.color(), QString());
    // The spies are made after the object, so they count only what the setters emit.
    QSignalSpy nameSpy(&object, &DataObject::nameChanged);
    QSignalSpy colorSpy(&object, &DataObject::colorChanged);
    object.setName(QStringLiteral("name"));
    QCOMPARE(nameSpy.count(), 0);
    object.setName(QStringLiteral("other"));
    // The repeated value must stay silent, so the count is 1 after two calls.
    object.setName(QStringLiteral("other"));
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(object.name(), QStringLiteral("other"));
    object.setColor(QStringLiteral("red"));
    QCOMPARE(colorSpy.count(), 1);
}

void TestValueObjects::urlAllowsPreviewOnlyNotifies()
{
    DataObject object;
    QSignalSpy previewSpy(&object, &DataObject::urlAllowsPreviewChanged);
    QSignalSpy urlSpy(&object, &DataObject::urlChanged);
    object.setUrl(QStringLiteral("http://example.org"));
    QCOMPARE(urlSpy.count(), 1);
    // The new URL changes the preview kind, yet setUrl() reports only the URL. Whoever shows the
    // kind needs the separate signal.
    QCOMPARE(previewSpy.count(), 0);
    object.setUrlAllowsPreview(QStringLiteral("0"));
    QCOMPARE(previewSpy.count(), 1);
    // The setter was given "0", but the getter still works the kind out from the URL: the call
    // only notifies.
    QCOMPARE(object.urlAllowsPreview(), QStringLiteral("1"));
}

void TestValueObjects::historyObjectSettersEmitOnlyOnChange()
{
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0));
    HistoryObject entry(QStringLiteral("GLOBAL INBOX"), 1, 0, 2, start, QDateTime(), 0, 60);
    QSignalSpy startSpy(&entry, &HistoryObject::startChanged);
    QSignalSpy orderSpy(&entry, &HistoryObject::orderChanged);
    // QDateTime equality looks at the moment and not at the zone, so this is no change.
    entry.setStart(start.toUTC()); // the same moment in another options
    QCOMPARE(startSpy.count(), 0);
    entry.setStart(start.addSecs(60));
    QCOMPARE(startSpy.count(), 1);
    entry.setOrder(2);
    QCOMPARE(orderSpy.count(), 0);
    entry.setOrder(3);
    QCOMPARE(orderSpy.count(), 1);
    // The last constructor argument, untouched by the setters above.
    QCOMPARE(entry.durationEnd(), 60);
}

void TestValueObjects::encodeWritesTopLevelDatesAsUtc()
{
    const QDateTime local(QDate(2026, 1, 15), QTime(10, 0), Qt::LocalTime);
    // At UTC+1, 10:00 local has to be written as "2026-01-15 09:00:00 +0000".
    const QString expected = local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    const QVariantMap decoded = Json().rawdecode(Json().encode({{QStringLiteral("due"), local},
                                                                {QStringLiteral("name"), QStringLiteral("Bob's")}}));
    QCOMPARE(decoded.value(QStringLiteral("due")).toString(), expected);
    QCOMPARE(decoded.value(QStringLiteral("name")).toString(), QStringLiteral("Bob's"));
}

void TestValueObjects::encodeKeepsNestedDatesAndNullDates()
{
    const QDateTime local(QDate(2026, 1, 15), QTime(10, 0), Qt::LocalTime);
    const QVariantMap nested{{QStringLiteral("when"), local}};
    // Only dates at the top level get the "+0000" form; one inside an inner map keeps its ISO
    // form. The null date goes along to show that the text still decodes with it.
    const QString text = Json().encode({{QStringLiteral("inner"), nested},
                                        {QStringLiteral("none"), QDateTime()}});
    const QVariantMap decoded = Json().rawdecode(text);
    const QString inner = decoded.value(QStringLiteral("inner")).toMap().value(QStringLiteral("when")).toString();
    QVERIFY2(!inner.endsWith(QStringLiteral("+0000")), qPrintable(inner));
    // The ISO text has to lead back to the same moment, whatever the machine's zone.
    QCOMPARE(QDateTime::fromString(inner, Qt::ISODateWithMs), local);
    QVERIFY(text.contains(QLatin1Char('\n'))); // indented form
}

void TestValueObjects::decodeRefusesWhatIsNoObject_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("array") << "[1, 2]";
    QTest::newRow("truncated") << "{\"a\": 1";
    // Valid JSON values are refused too when they are not objects, as a map has no place for them.
    QTest::newRow("scalar") << "42";
}

void TestValueObjects::decodeRefusesWhatIsNoObject()
{
    QFETCH(QString, text);
    // A refusal shows only as an empty map.
    QVERIFY(Json().rawdecode(text).isEmpty());
}

void TestValueObjects::decodeReadsNestedValues()
{
    const QVariantMap map = Json().rawdecode(QStringLiteral("{\"a\": {\"b\": [1, \"x\"]}, \"n\": 2.5}"));
    QCOMPARE(map.value(QStringLiteral("n")).toDouble(), 2.5);
    const QVariantList list = map.value(QStringLiteral("a")).toMap().value(QStringLiteral("b")).toList();
    // A missing key would give an empty list. QCOMPARE leaves the test on failure, so at(1) below
    // is reached only when it is in range.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).toString(), QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(TestValueObjects)
#include "tst_valueobjects.moc"
