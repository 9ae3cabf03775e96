// Picker entries and the refresh slots of the picker model.

#include "data/pickers/pickeractionobject.h"
#include "data/pickers/pickermodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A picker model with rows, as a subclass would fill it.
class FilledPickerModel : public PickerModel
{
public:
    explicit FilledPickerModel(int rows)
    {
        // Each row gets a single cell holding its own number, so FilledPickerModel(3) has rows 0
        // to 2 and only column 0; a count of 0 leaves the model empty.
        for (int i = 0; i < rows; ++i)
            appendRow({QString::number(i)});
    }
};

}

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void entryKeepsItsTexts();
    void settersSignalOnlyOnChange_data();
    void settersSignalOnlyOnChange();
    void refreshWithoutRowsOnlyRelaysOut();
    void refreshWithRowsReportsThemChanged();
    void reloadDropsEveryRow();
};

void TestPickers::entryKeepsItsTexts()
{
    QObject owner;
    // The entry is a child of owner, which deletes it when the test function ends, so there is no
    // delete here.
    auto *entry = new PickerActionObject(QStringLiteral("Web Link"), QStringLiteral("URL_INPUT"), QString(), &owner);
    QCOMPARE(entry->parent(), &owner);
    QCOMPARE(entry->label(), QStringLiteral("Web Link"));
    QCOMPARE(entry->action(), QStringLiteral("URL_INPUT"));
    QCOMPARE(entry->option(), QString());
}

void TestPickers::settersSignalOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("label") << QByteArray("label");
    QTest::newRow("action") << QByteArray("action");
    QTest::newRow("option") << QByteArray("option");
}

void TestPickers::settersSignalOnlyOnChange()
{
    QFETCH(QByteArray, property);
    PickerActionObject entry(QStringLiteral("File"), QStringLiteral("FILE"), QStringLiteral("x"));
    // The property is looked up by its name at run time, so each name in the data rows must match
    // a declared property.
    const QMetaProperty meta = entry.metaObject()->property(entry.metaObject()->indexOfProperty(property.constData()));
    QSignalSpy spy(&entry, meta.notifySignal());
    const QString current = meta.read(&entry).toString();
    meta.write(&entry, current);
    QCOMPARE(spy.count(), 0);
    // For the label the first write turns "File" into "File!" and signals; the second finds
    // "File!" already there and must stay silent, which makes one signal and not two.
    meta.write(&entry, current + QStringLiteral("!"));
    meta.write(&entry, current + QStringLiteral("!"));
    QCOMPARE(spy.count(), 1);
}

void TestPickers::refreshWithoutRowsOnlyRelaysOut()
{
    PickerModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    model.setNeedsRefresh();
    QCOMPARE(layout.count(), 1);
    // With no rows there is no first and last index to report, so only the layout signal may come.
    QCOMPARE(data.count(), 0);
}

void TestPickers::refreshWithRowsReportsThemChanged()
{
    FilledPickerModel model(3);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    model.setNeedsRefresh();
    QCOMPARE(data.count(), 1);
    // The signal carries the first index, the last index and the roles: three rows give one range
    // from row 0 to row 2, not a signal for each row.
    QCOMPARE(data.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(data.at(0).at(1).toModelIndex().row(), 2);
    QCOMPARE(data.at(0).at(1).toModelIndex().column(), 0);
    // An empty role list is Qt's way of saying that any role may have changed, so views read
    // everything again.
    QVERIFY(data.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TestPickers::reloadDropsEveryRow()
{
    FilledPickerModel model(2);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.reloadItems();
    // The rows were appended in the constructor of FilledPickerModel, which a reload does not run
    // again, so none come back.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout.count(), 1);
}

QTEST_GUILESS_MAIN(TestPickers)
#include "tst_pickers.moc"
