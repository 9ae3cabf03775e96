// The invitation list as the share views see it, fed by the controller
// from the stand-in's replies.

#include "sync/sharing/invitationmodel.h"
#include "tests/sync/cloudfixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace CloudTest;

namespace {

QJsonObject invitation(const QString &name, const QString &member)
{
    return {{"invitedby", "o@example.org"}, {"name", name},      {"invited", "m@example.org"},
            {"status", "UNVERIFIED"},       {"accessuid", "P-" + name}, {"targetdbname", "userdb1"},
            {"aisyncmembers_uid", member}};
}

QByteArray reply(const QJsonArray &list, bool success = true)
{
    return QJsonDocument(QJsonObject{{"success", success}, {"list", list}}).toJson(QJsonDocument::Compact);
}

QStringList rowsOf(const InvitationModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        // Roles 17 to 24 are, in order, invitedby, name, invited, status, accessuid, targetdbname,
        // aisyncmembers_uid and membertype. The replies carry no membertype, so the expected rows
        // end in -1.
        for (int role = 17; role <= 24; ++role)
            values << model.index(row, 0).data(role).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

int listRequests(Fixture &fx)
{
    // The log keeps growing through a test, so this is a total and not the number since the last
    // call.
    return scriptsOf(fx.log()).count(QStringLiteral("invitationlist.php"));
}

}

class TstInvitationModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { forgetAccount(); }

    void repliesBecomeRows_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rows");
        // A missing member costs only its own value: the row stays, with empty text between two
        // bars.
        QJsonObject withoutInvited = invitation("B", "M2");
        withoutInvited.remove("invited");
        // A number turns into its digits, 7 into "7", while a nested object has no text form and
        // reads as empty.
        QJsonObject numbers = invitation("C", "M3");
        numbers.insert("status", 7);
        numbers.insert("name", QJsonObject{{"nested", "x"}});
        QTest::newRow("order kept, a member missing")
            << reply({invitation("A", "M1"), withoutInvited})
            << QStringList{"o@example.org|A|m@example.org|UNVERIFIED|P-A|userdb1|M1|-1",
                           "o@example.org|B||UNVERIFIED|P-B|userdb1|M2|-1"};
        // Of the five entries only the last is an object, so one row is expected.
        QTest::newRow("entries that are no objects skipped")
            << reply({"text", 5, QJsonArray{1}, QJsonValue(), invitation("A", "M1")})
            << QStringList{"o@example.org|A|m@example.org|UNVERIFIED|P-A|userdb1|M1|-1"};
        QTest::newRow("values read as text")
            << reply({numbers}) << QStringList{"o@example.org||m@example.org|7|P-C|userdb1|M3|-1"};
        QTest::newRow("no list") << QByteArray("{\"success\":true}") << QStringList();
        QTest::newRow("list not an array") << QByteArray("{\"success\":true,\"list\":{\"a\":1}}") << QStringList();
        QTest::newRow("not json") << QByteArray("\xff\xfe{") << QStringList();
    }

    void repliesBecomeRows()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rows);
        InvitationModel model(nullptr);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        model._setupModelFromCloud(body);
        QCOMPARE(rowsOf(model), rows);
        // Rows are announced one at a time: a reply with two entries gives two signals, an
        // unusable one none.
        QCOMPARE(inserted.count(), rows.size());
        // The layout signal comes once per reply, even when the reply added nothing.
        QCOMPARE(layout.count(), 1);
        if (rows.isEmpty())
            return;
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole), model.index(0, 0).data(18));
        // A value can be reached by column with the edit role or by its own role from column 0;
        // both ways must agree.
        QCOMPARE(model.index(0, InvitationModel::MemberUIDColumn).data(Qt::EditRole), model.index(0, 0).data(23));
        QCOMPARE(model.roleNames().value(23), QByteArray("aisyncmembers_uid"));
        QCOMPARE(model.roleNames().value(24), QByteArray("membertype"));
        // 25 is one past the last role.
        QVERIFY(!model.index(0, 0).data(25).isValid());
        // 35 is selectable (1) plus editable (2) plus enabled (32).
        QCOMPARE(int(model.flags(model.index(0, 0))), 35);
    }

    void repliesAddUpUntilAReload()
    {
        InvitationModel model(nullptr);
        model._setupModelFromCloud(reply({invitation("A", "M1")}));
        // Replies are appended without matching member uids, so the same invitation stands twice
        // until a reload.
        model._setupModelFromCloud(reply({invitation("A", "M1")}));
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!model.removeRows(0, 1));
        // The edit is reported as done, yet the name in column 1 still reads "A" afterwards.
        QVERIFY(model.setData(model.index(0, 1), "changed"));
        QCOMPARE(model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("A"));
        QVERIFY(!model.acceptRow("M1", "userdb1"));
        model.reloadItems();
        QCOMPARE(model.rowCount(), 0);
    }

    // Built with a controller, the model asks for the list; an answer goes
    // to the service, and the service's answer reloads the list.
    void followsTheController()
    {
        Fixture fx;
        // The reply has to be in place before the model exists, because the constructor already
        // sends the request.
        QVERIFY(fx.standIn.control().addFault("invitationlist.php", "body", 1, 0, reply({invitation("A", "M1")})));
        InvitationModel model(fx.cloud.get());
        QVERIFY(waitFor([&] { return model.rowCount() == 1; }));
        QCOMPARE(listRequests(fx), 1);
        // Watched only from here, so the reset counted below belongs to the reload and not to the
        // first load.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The result is false here as well as without a controller, so it does not tell whether a
        // request went out.
        QVERIFY(!model.acceptRow("M1", "userdb1"));
        QVERIFY(waitFor([&] { return reset.count() == 1; }));
        QCOMPARE(scriptsOf(fx.log()).count("invitation/process.php"), 1);
        // The reset may be seen before the second request is logged, hence the wait. The 2
        // includes the constructor's request.
        QVERIFY(waitFor([&] { return listRequests(fx) == 2; }));
        QCOMPARE(model.rowCount(), 0);
    }

    // A view over the model follows its inserts and its row count.
    void listViewFollowsRows()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The delegate finds "name" through the model's role names, so a renamed role would break
        // it.
        component.setData("import QtQuick 2.15\nListView { width: 200; height: 100; "
                          "delegate: Text { height: 20; text: name; textFormat: Text.PlainText } }",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        InvitationModel model(nullptr);
        view->setProperty("model", QVariant::fromValue<QObject *>(&model));
        QCOMPARE(view->property("count").toInt(), 0);
        model._setupModelFromCloud(reply({invitation("<b>A</b>", "M1"), invitation("B", "M2")}));
        // Read without waiting: the view must have taken in the inserts by the time the call
        // returns.
        QCOMPARE(view->property("count").toInt(), 2);
        model._setupModelFromCloud(reply({invitation("C", "M3")}));
        QCOMPARE(view->property("count").toInt(), 3);
        model.reloadItems();
        QCOMPARE(view->property("count").toInt(), 0);
    }
};

// The Qt Quick view needs a GUI application, which the guiless main would not create.
QTEST_MAIN(TstInvitationModel)
#include "tst_invitationmodel.moc"
