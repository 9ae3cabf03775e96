// The item-model skeleton that the small list models share.

#include "data/tasks/treelistmodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<int>)

namespace {

class SmallModel : public TreeListModel
{
public:
    // Every node holds a copy of token when one is given, so that its
    // use count shows how many nodes are alive.
    SmallModel(const QVector<QVariant> &titles, int rows, const std::shared_ptr<int> &token = {})
        : TreeListModel(titles)
    {
        for (int row = 0; row < rows; ++row) {
            auto *item = new TreeItem(rowValues(titles.size(), row, token), rootItem());
            rootItem()->appendChild(item);
            // A grandchild, to show that rowCount in column 1 still says 0.
            item->appendChild(new TreeItem(rowValues(titles.size(), row, token), item));
        }
    }
    static QVector<QVariant> rowValues(int columns, int row, const std::shared_ptr<int> &token)
    {
        QVector<QVariant> values;
        for (int column = 0; column < columns; ++column)
            values << QStringLiteral("r%1c%2").arg(row).arg(column);
        if (token)
            values << QVariant::fromValue(token);
        return values;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? itemAt(index)->data(index.column()) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override { return editableRowFlags(index); }
};

}

class TstTreeListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void skeleton_data();
    void skeleton();
    void refreshRereadsHeldRows_data();
    void refreshRereadsHeldRows();
    void destroyedModelFreesEveryNode();
};

void TstTreeListModel::initTestCase()
{
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TstTreeListModel::skeleton_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("child at -1") << "child-1" << QVariant(true);
    QTest::newRow("child at count") << "childCount" << QVariant(true);
    QTest::newRow("data past last column") << "dataPast" << QVariant(false);
    QTest::newRow("row of root") << "rootRow" << QVariant(0);
    QTest::newRow("rowCount in column 1") << "rowCountColumn1" << QVariant(0);
    QTest::newRow("rowCount in column 0") << "rowCountColumn0" << QVariant(1);
    QTest::newRow("parent of top-level row") << "topParent" << QVariant(false);
    QTest::newRow("parent of nested row") << "nestedParent" << QVariant(1);
    QTest::newRow("vertical header") << "vertical" << QVariant(false);
    QTest::newRow("header past last column") << "headerPast" << QVariant(false);
    QTest::newRow("horizontal header") << "horizontal" << QVariant(QStringLiteral("B"));
    QTest::newRow("index past last row") << "indexPast" << QVariant(false);
    QTest::newRow("flags of a row") << "rowFlags" << QVariant(35);
    QTest::newRow("flags of no row") << "noRowFlags" << QVariant(0);
}

void TstTreeListModel::skeleton()
{
    QFETCH(QString, probe);
    QFETCH(QVariant, expected);
    SmallModel model({QStringLiteral("A"), QStringLiteral("B")}, 3);
    TreeItem *root = model.index(0, 0).isValid()
                         ? static_cast<TreeItem *>(model.index(0, 0).internalPointer())->parentItem()
                         : nullptr;
    QVERIFY(root);
    const QModelIndex second = model.index(1, 0);
    const QModelIndex nested = model.index(0, 0, second);
    const QHash<QString, std::function<QVariant()>> probes = {
        {"child-1", [&] { return QVariant(root->child(-1) == nullptr); }},
        {"childCount", [&] { return QVariant(root->child(root->childCount()) == nullptr); }},
        {"dataPast", [&] { return QVariant(root->child(0)->data(2).isValid()); }},
        {"rootRow", [&] { return QVariant(root->row()); }},
        {"rowCountColumn1", [&] { return QVariant(model.rowCount(model.index(1, 1))); }},
        {"rowCountColumn0", [&] { return QVariant(model.rowCount(second)); }},
        {"topParent", [&] { return QVariant(model.parent(second).isValid()); }},
        {"nestedParent", [&] { return QVariant(model.parent(nested).row()); }},
        {"vertical", [&] { return QVariant(model.headerData(0, Qt::Vertical).isValid()); }},
        {"headerPast", [&] { return QVariant(model.headerData(2, Qt::Horizontal).isValid()); }},
        {"horizontal", [&] { return model.headerData(1, Qt::Horizontal); }},
        {"indexPast", [&] { return QVariant(model.index(3, 0).isValid()); }},
        {"rowFlags", [&] { return QVariant(int(model.flags(second))); }},
        {"noRowFlags", [&] { return QVariant(int(model.flags(QModelIndex()))); }},
    };
    QCOMPARE(probes.value(probe)(), expected);
}

void TstTreeListModel::refreshRereadsHeldRows_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 2 << 0;
    QTest::newRow("filled") << 2 << 4;
    QTest::newRow("filled, root without columns") << 0 << 3;
}

void TstTreeListModel::refreshRereadsHeldRows()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QVector<QVariant> titles;
    for (int column = 0; column < columns; ++column)
        titles << QString::number(column);
    SmallModel model(titles, rows);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setNeedsRefresh();
    QCOMPARE(layout.count(), 1);
    QVERIFY(layout.at(0).at(0).value<QList<QPersistentModelIndex>>().isEmpty());
    QCOMPARE(changed.count(), rows > 0 ? 1 : 0);
    if (rows == 0)
        return;
    const QModelIndex first = changed.at(0).at(0).toModelIndex();
    const QModelIndex last = changed.at(0).at(1).toModelIndex();
    QCOMPARE(first.row(), 0);
    QCOMPARE(last.row(), rows - 1);
    QCOMPARE(last.column(), 0);
    QVERIFY(last.isValid());
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TstTreeListModel::destroyedModelFreesEveryNode()
{
    const auto token = std::make_shared<int>(0);
    {
        SmallModel model({QStringLiteral("A")}, 5, token);
        QCOMPARE(token.use_count(), 11L);
    }
    QCOMPARE(token.use_count(), 1L);
}

QTEST_GUILESS_MAIN(TstTreeListModel)
#include "tst_treelistmodel.moc"
