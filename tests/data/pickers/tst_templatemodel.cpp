// The built-in template list of each language, and how a template list is
// read: key order, missing values, several arrays, the document element.

#include "data/pickers/templatemodel.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The root argument replaces only the opening tag; the closing tag is always that of plist, so a
// different root element has to be written out by hand.
QString plist(const QString &body, const QString &root = QStringLiteral("<plist version=\"1.0\">"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + root + body + QStringLiteral("</plist>");
}

QString dict(const QString &inner)
{
    return QStringLiteral("<dict>") + inner + QStringLiteral("</dict>");
}

// The keys stand in the order of the model's columns; kFullRow is the entry that must be read from
// them.
const QString kFull = QStringLiteral("<key>title</key><string>T</string><key>uid</key><string>U</string>"
                                     "<key>comment</key><string>C</string><key>image</key><string>I</string>"
                                     "<key>template</key><string>F.ttb</string>");
const QStringList kFullRow{"T", "U", "C", "I", "F.ttb"};

}

class TestTemplateModel : public QObject
{
    Q_OBJECT

private slots:
    void builtInListFollowsTheLanguage_data();
    void builtInListFollowsTheLanguage();
    void listTextIsRead_data();
    void listTextIsRead();
};

void TestTemplateModel::builtInListFollowsTheLanguage_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("files");
    // The number is the stored language setting. Titles and files are listed in row order and
    // matched by position, so an entry must have the same place in both lists.
    QTest::newRow("English") << 1 << "en"
                             << QStringList{"Out of Office", "New Coworker", "Doing a Presentation", "Moving"}
                             << QStringList{"Out_of_Office_2017-06-07.ttb", "New_Coworker_2017-06-07.ttb",
                                            "DoingPresentation_2017-06-07.ttb", "Moving_2017-06-07.ttb"};
    QTest::newRow("German") << 2 << "de"
                            << QStringList{QStringLiteral("Abwesenheit aus Büro (Urlaub)"),
                                           QStringLiteral("Einführung neuer Mitarbeiter"),
                                           "Einen Vortrag halten", "Umzug"}
                            << QStringList{"Abwesenheit_2017-06-07.ttb", "Neuer_Mitarbeiter_2017-06-07.ttb",
                                           "Vortrag_halten_2017-06-07.ttb", "Umzug_2017-06-07.ttb"};
    QTest::newRow("French") << 3 << "fr"
                            << QStringList{"Absent du bureau", QStringLiteral("Nouveau collègue"),
                                           QStringLiteral("Faire une présentation"),
                                           QStringLiteral("Déménagement")}
                            << QStringList{"Absent_du_bureau_2017-06-07.ttb", "Nouveau_collegue_2017-06-07.ttb",
                                           "Faire_une_presentation_2017-06-07.ttb",
                                           "Demenagement_2017-06-07.ttb"};
}

void TestTemplateModel::builtInListFollowsTheLanguage()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, folder);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, files);
    // TemplateModel is built without arguments, so the language has to be in the settings before
    // it is constructed. The temporary QSettings writes its change out when it is destroyed at the
    // end of this statement. The value stays stored after the test, and each data row overwrites
    // it.
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).setValue(QStringLiteral("appLanguage"), appLanguage);
    const TemplateModel model;
    // The uids and their order are the same in every language; only titles, folder and file names
    // differ.
    const QStringList uids{"ActionListHTMLMail2", "ActionListFull", "ActionTableRACI", "ActionTableFull"};
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("template"));
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(model.data(index, roles.key("title")).toString(), titles.at(row));
        QCOMPARE(model.data(index, roles.key("uid")).toString(), uids.at(row));
        QCOMPARE(model.data(index, roles.key("comment")).toString(), QString());
        // The image is a path without size or file ending, the same for all four rows of a
        // language.
        QCOMPARE(model.data(index, roles.key("image")).toString(),
                 QStringLiteral("qrc:/QMLUI/Templates/%1/Projects/ProjectTemplate").arg(folder));
        QCOMPARE(model.data(index, roles.key("template")).toString(), files.at(row));
        // Column 1 holds the uid, so the display text of a cell depends on its column, while the
        // named roles above are all read from column 0.
        QCOMPARE(model.data(model.index(row, 1), Qt::DisplayRole).toString(), uids.at(row));
        QVERIFY(!model.parent(index).isValid());
    }
    // Adding "48px.png" to the image path must give a file that exists. QFile takes the ":/" form
    // of the resource path, where the model gives the "qrc:/" form.
    QVERIFY(QFile::exists(QStringLiteral(":/QMLUI/Templates/%1/Projects/ProjectTemplate48px.png").arg(folder)));
}

void TestTemplateModel::listTextIsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVector<QStringList>>("entries");
    // The full entry with its keys shuffled, and an unknown key at the end that must be ignored.
    const QString reordered = QStringLiteral("<key>template</key><string>F.ttb</string><key>image</key><string>I</string>"
                                             "<key>uid</key><string>U</string><key>comment</key><string>C</string>"
                                             "<key>title</key><string>T</string><key>other</key><string>x</string>");
    QTest::newRow("keys in another order") << plist("<array>" + dict(reordered) + "</array>") << true
                                           << QVector<QStringList>{kFullRow};
    // The title key has no value after it. The field stays empty and the uid read before it is
    // kept, which gives "", "U" and three more empty fields.
    QTest::newRow("key without value")
        << plist("<array>" + dict("<key>uid</key><string>U</string><key>title</key>") + "</array>") << true
        << QVector<QStringList>{{"", "U", "", "", ""}};
    // An empty string element counts as the value of title, so the uid that follows is not taken
    // for the title.
    QTest::newRow("empty value element")
        << plist("<array>" + dict("<key>title</key><string/><key>uid</key><string>U</string>") + "</array>") << true
        << QVector<QStringList>{{"", "U", "", "", ""}};
    // The entries of both arrays land in one list, in document order. The dict with uid X is in an
    // element that is not an array and is skipped.
    QTest::newRow("second array follows the first")
        << plist("<array>" + dict(kFull) + "</array><other>" + dict("<key>uid</key><string>X</string>")
                 + "</other><array>" + dict("<key>uid</key><string>V</string>") + "</array>")
        << true << QVector<QStringList>{kFullRow, {"", "V", "", "", ""}};
    // A string directly inside the array is no entry, and the dict after it is still read.
    QTest::newRow("other elements skipped")
        << plist("<array><string>no</string>" + dict(kFull) + "</array>") << true << QVector<QStringList>{kFullRow};
    // A missing version is accepted, while the next row shows that a different one is refused.
    QTest::newRow("no version") << plist("<array>" + dict(kFull) + "</array>", "<plist>") << true
                                << QVector<QStringList>{kFullRow};
    QTest::newRow("wrong version") << plist("<array>" + dict(kFull) + "</array>", "<plist version=\"2.0\">")
                                   << false << QVector<QStringList>{};
    // Well-formed text with a proper array, refused only because of its document element.
    QTest::newRow("wrong root") << QStringLiteral("<list><array>") + dict(kFull) + "</array></list>" << false
                                << QVector<QStringList>{};
    // Neither element is closed, so the XML reader ends in an error and the text is refused.
    QTest::newRow("malformed") << QStringLiteral("<plist><array>") << false << QVector<QStringList>{};
    QTest::newRow("empty") << QString() << false << QVector<QStringList>{};
}

void TestTemplateModel::listTextIsRead()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QVector<QStringList>, entries);
    QVector<QStringList> read;
    // The return value tells whether the text was accepted. The list is compared in both cases, so
    // a refused text must leave it empty.
    QCOMPARE(TemplateModel::entriesFromPlist(text, &read), accepted);
    QCOMPARE(read, entries);
}

QTEST_GUILESS_MAIN(TestTemplateModel)
#include "tst_templatemodel.moc"
