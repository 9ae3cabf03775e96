// Project and context records read and written through the task model.

#include "tests/data/actionmodelfixture.h"

namespace {

} // namespace

// Checks that the task model's getters and setters for projects and contexts agree with the stored
// rows, the sharing state and the change log. Each test body builds its own TaskFixture for the
// engine named in its data row, fills the tables, and only then creates a model over the fixture's
// database. The expected values are therefore the model's answers to exactly those rows. Functions
// ending in _data supply the rows that the slot of the same base name fetches, so column names and
// types must match on both sides.
class TstActionModelRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, once the test body has returned. The fixture and
    // model are locals of that body, so they are already destroyed when the connections are
    // closed.
    void cleanup() { TestDatabase::closeAll(); }

    void shareAccess_data();
    void shareAccess();
    // Tests that vary only by engine share this helper instead of listing rows themselves. It has
    // to provide the "engine" column, because the bodies fetch it and QFETCH aborts on a missing
    // column.
    void builtInListsReadAsUnset_data() { addEngineRows(); }
    void builtInListsReadAsUnset();
    void listKind_data() { addEngineRows(); }
    void listKind();
    void readOnlyStateFollowsSharingChanges_data();
    void readOnlyStateFollowsSharingChanges();
    void projectNodeValuesReadTogetherEqualSingleReads_data() { addEngineRows(); }
    void projectNodeValuesReadTogetherEqualSingleReads();
    void projectSettersLogAndRefuse_data() { addEngineRows(); }
    void projectSettersLogAndRefuse();
    void contextFields_data();
    void contextFields();
};

// The expected level comes from three inputs: the marker on the project row, the access text of
// the member row, and that row's deleted flag. An empty marker with "PROJECT" gives "2", the
// marker "owner" with the same text gives "1", and "owner" with "PROJECT;0" gives "0". Without a
// live member row the answer is empty.
void TstActionModelRecords::shareAccess_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("access");
    QTest::addColumn<int>("memberDeleted");
    QTest::addColumn<QString>("expected");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " not shared").constData()) << engine << QString() << QString() << 0 << QString();
        // Differs from the "shared by the user" row only in the deleted flag, so it shows that a
        // member row marked deleted counts as no member row at all.
        QTest::newRow((e + " member removed").constData())
            << engine << QString() << QStringLiteral("PROJECT") << 1 << QString();
        QTest::newRow((e + " shared by the user").constData())
            << engine << QString() << QStringLiteral("PROJECT") << 0 << QStringLiteral("2");
        QTest::newRow((e + " joined as manager").constData())
            << engine << QStringLiteral("owner") << QStringLiteral("PROJECT") << 0 << QStringLiteral("1");
        QTest::newRow((e + " joined as team member").constData())
            << engine << QStringLiteral("owner") << QStringLiteral("PROJECT;0") << 0 << QStringLiteral("0");
    }
}

void TstActionModelRecords::shareAccess()
{
    QFETCH(QString, engine);
    QFETCH(QString, marker);
    QFETCH(QString, access);
    QFETCH(int, memberDeleted);
    QFETCH(QString, expected);
    TaskFixture fx(engine);
    // An empty marker is written as SQL NULL rather than as an empty string, so the rows without a
    // marker test a project whose column was never set.
    fx.insert(QStringLiteral("aiprojects"),
              {{QStringLiteral("uid"), QStringLiteral("S")},
               {QStringLiteral("name"), QStringLiteral("Shared")},
               {QStringLiteral("informonprogress"), marker.isEmpty() ? QVariant(QVariant::String) : marker}});
    // Empty access text means no member row is inserted. That keeps "not shared" distinct from
    // "member removed", where the row exists but is flagged deleted.
    if (!access.isEmpty())
        fx.insert(QStringLiteral("aisyncmembers"),
                  {{QStringLiteral("uid"), QStringLiteral("m1")},
                   {QStringLiteral("accessuid"), QStringLiteral("S")},
                   {QStringLiteral("accesstype"), access},
                   {QStringLiteral("deleted_flag"), memberDeleted}});
    // Checked before the model is asked, because a failed insert would otherwise look like a wrong
    // share level, or even pass in the rows that expect an empty answer.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(QStringLiteral("S")), fx.db);

    QCOMPARE(model->getProjectShareAccessLevelForProjectUID(QStringLiteral("S")), expected);
}

void TstActionModelRecords::builtInListsReadAsUnset()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    auto model = modelOf(listOf(SpecialLists::GlobalInbox), fx.db);
    const QString today = QStringLiteral("INTERNAL REVIEW TODAY");
    const QString quick = QStringLiteral("INTERNAL QUICK ACCESS");

    QCOMPARE(model->getProjectCategoryForProjectUID(today), QString());
    QCOMPARE(model->getProjectFlaggedForProjectUID(today), QString());
    // The unset value depends on the list: the review list reports -1 as its run status, while the
    // quick access list below reports 0. Callers can tell the two apart, so they must not be
    // merged into one default.
    QCOMPARE(model->getProjectRunstatusForProjectUID(today), -1);
    QCOMPARE(model->getProjectStatusForProjectUID(today), -1);
    QCOMPARE(model->getProjectCategoryForProjectUID(quick), QString());
    QCOMPARE(model->getProjectRunstatusForProjectUID(quick), 0);
    QCOMPARE(model->getProjectParentUIDForProjectUID(SpecialLists::GlobalInbox), QString());
    QCOMPARE(model->getContextParentUIDForContextUID(quick), QString());
    QCOMPARE(model->getProjectJoinedPublishFlagForProjectUID(SpecialLists::GlobalInbox), -1);
}

void TstActionModelRecords::listKind()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Own"));
    // This project carries both the marker and a publish flag, while P is added without either
    // through the fixture helper. The difference drives the "S" and "P" kinds expected below.
    fx.insert(QStringLiteral("aiprojects"),
              {{QStringLiteral("uid"), QStringLiteral("S")},
               {QStringLiteral("informonprogress"), QStringLiteral("o")},
               {QStringLiteral("publish_flag"), QStringLiteral("0")}});
    auto model = modelOf(listOf(QStringLiteral("P")), fx.db);

    QCOMPARE(model->getProjectTypeForProjectUID(SpecialLists::GlobalInbox), QStringLiteral("I"));
    QCOMPARE(model->getProjectTypeForProjectUID(QStringLiteral("S")), QStringLiteral("S"));
    QCOMPARE(model->getProjectTypeForProjectUID(QStringLiteral("P")), QStringLiteral("P"));
    // A uid with no row falls back to the ordinary kind "P" instead of an empty string.
    QCOMPARE(model->getProjectTypeForProjectUID(QStringLiteral("none")), QStringLiteral("P"));
    // The flag is stored as the text "0" and read back as the number 0. For a project that isn't
    // joined the answer is -1, so 0 always means joined with the flag cleared, never "no value".
    QCOMPARE(model->getProjectJoinedPublishFlagForProjectUID(QStringLiteral("S")), 0);
    QCOMPARE(model->getProjectJoinedPublishFlagForProjectUID(QStringLiteral("P")), -1);
}

void TstActionModelRecords::readOnlyStateFollowsSharingChanges_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("otherConnection");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("readOnly");
    // Each change starts from one joined row with publish flag 1. Clearing the flag makes the
    // project read only. Removing the marker makes it not joined, so the flag no longer matters.
    // Inserting a second row for the same uid must win over the first, which is still writable.
    const struct
    {
        const char *name;
        const char *change;
        bool readOnly;
    } rows[] = {
        {"made read only", "update aiprojects set publish_flag = 0 where uid = 'S'", true},
        {"left", "update aiprojects set informonprogress = null where uid = 'S'", false},
        {"a newer row of the project", "insert into aiprojects (uid, informonprogress, publish_flag) "
                                        "values ('S', 'owner', 0)",
         true},
    };
    for (const QString &engine : TestDatabase::engines()) {
        // Every change runs once on the model's own connection and once on a second one, giving
        // six rows per engine.
        for (const bool other : {false, true}) {
            for (const auto &r : rows)
                QTest::newRow(qPrintable(engine + (other ? " another connection: " : " ") + r.name))
                    << engine << other << QString::fromLatin1(r.change) << r.readOnly;
        }
    }
}

// The read-only state is asked at every selection and may be kept while the
// data stays as it was; a change of the project's sharing, on this
// connection or committed on another, shows at the next ask.
void TstActionModelRecords::readOnlyStateFollowsSharingChanges()
{
    QFETCH(QString, engine);
    QFETCH(bool, otherConnection);
    QFETCH(QString, change);
    QFETCH(bool, readOnly);
    TaskFixture fx(engine);
    fx.insert(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("S")},
                                             {QStringLiteral("informonprogress"), QStringLiteral("owner")},
                                             {QStringLiteral("publish_flag"), QStringLiteral("1")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(QStringLiteral("S")), fx.db);
    // Asked twice with no change in between, so the second answer may come from a kept value. The
    // comparison after the change then fails if that value is not dropped.
    QVERIFY(!KDHelper::isProjectReadOnly(model.get(), false, QStringLiteral("S")));
    QVERIFY(!KDHelper::isProjectReadOnly(model.get(), false, QStringLiteral("S")));

    if (otherConnection) {
        // The inner block ends the life of the second QSqlDatabase handle before removeDatabase is
        // called. Qt requires that no handle or query on a connection is still in use when its
        // name is removed.
        const QString name = QStringLiteral("OTHER");
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(fx.db, name);
            // A cloned connection copies the settings but starts closed, so it has to be opened
            // before the change can run.
            QVERIFY(other.open());
            QVERIFY(TestDatabase::run(other, change).isActive());
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    } else {
        QVERIFY(TestDatabase::run(fx.db, change).isActive());
    }

    QCOMPARE(KDHelper::isProjectReadOnly(model.get(), false, QStringLiteral("S")), readOnly);
    // The short form works because "left" is the only change that expects false, and there the
    // marker is gone, which reads as -1. A new row that stays joined and writable would need its
    // own expected flag.
    QCOMPARE(model->getProjectJoinedPublishFlagForProjectUID(QStringLiteral("S")), readOnly ? 0 : -1);
}

void TstActionModelRecords::projectNodeValuesReadTogetherEqualSingleReads()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Own"));
    const QString project = QStringLiteral("aiprojects");
    fx.insert(project, {{QStringLiteral("uid"), QStringLiteral("S0")},
                        {QStringLiteral("name"), QStringLiteral("Joined, read only")},
                        {QStringLiteral("category"), QStringLiteral("3")},
                        {QStringLiteral("informonprogress"), QStringLiteral("o")},
                        {QStringLiteral("publish_flag"), QStringLiteral("0")}});
    fx.insert(project, {{QStringLiteral("uid"), QStringLiteral("S1")},
                        {QStringLiteral("name"), QStringLiteral("Joined")},
                        {QStringLiteral("informonprogress"), QStringLiteral("o")},
                        {QStringLiteral("publish_flag"), QStringLiteral("1")}});
    // Has publish flag 0 but no marker, so it catches a combined read that returns the stored flag
    // without checking whether the project is joined.
    fx.insert(project, {{QStringLiteral("uid"), QStringLiteral("N")},
                        {QStringLiteral("name"), QStringLiteral("Not joined")},
                        {QStringLiteral("publish_flag"), QStringLiteral("0")}});
    // Two rows of one uid: the later one answers.
    fx.insert(project, {{QStringLiteral("uid"), QStringLiteral("D")}, {QStringLiteral("name"), QStringLiteral("Old")}});
    fx.insert(project, {{QStringLiteral("uid"), QStringLiteral("D")},
                        {QStringLiteral("name"), QStringLiteral("New")},
                        {QStringLiteral("category"), QStringLiteral("2")}});
    // A built-in list with a row of its own still reads as built in.
    fx.insert(project, {{QStringLiteral("uid"), SpecialLists::GlobalInbox},
                        {QStringLiteral("name"), QStringLiteral("Stored inbox")},
                        {QStringLiteral("informonprogress"), QStringLiteral("o")},
                        {QStringLiteral("publish_flag"), QStringLiteral("0")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
    // The list mixes stored, duplicated, built-in, unknown and null uids. All nine are distinct,
    // so the result must hold nine entries, including ones for uids without a row.
    const QStringList uids = {QStringLiteral("P"), QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("N"),
                              QStringLiteral("D"), SpecialLists::GlobalInbox, QStringLiteral("INTERNAL REVIEW TODAY"),
                              QStringLiteral("missing"), QString()};

    const auto values = model->getProjectNodeValuesForUIDs(uids);

    // Needed because value() returns a default entry for an absent key, which could hide a uid
    // that was left out.
    QCOMPARE(values.size(), uids.size());
    for (const QString &uid : uids) {
        const ActionModel::ProjectNodeValues value = values.value(uid);
        QCOMPARE(value.name, model->getProjectNameForProjectUID(uid, false));
        QCOMPARE(value.category, model->getProjectCategoryForProjectUID(uid));
        QCOMPARE(value.joinedPublishFlag, model->getProjectJoinedPublishFlagForProjectUID(uid));
    }
    // Fixed values back up the loop above, which would also pass if the combined and the single
    // reads were wrong in the same way.
    QCOMPARE(values.value(QStringLiteral("S0")).joinedPublishFlag, 0);
    QCOMPARE(values.value(QStringLiteral("D")).name, QStringLiteral("New"));
}

void TstActionModelRecords::projectSettersLogAndRefuse()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Own"));
    auto model = modelOf(listOf(QStringLiteral("P")), fx.db);

    // A built-in list and a null uid are both refused. Neither attempt may leave a log row, since
    // the log is later compared with exactly four entries.
    QVERIFY(!model->setProjectNameForProjectUID(SpecialLists::GlobalInbox, QStringLiteral("x")));
    QVERIFY(!model->setProjectNameForProjectUID(QString(), QStringLiteral("x")));
    QVERIFY(model->setProjectNameForProjectUID(QStringLiteral("P"), QStringLiteral("Bob's")));
    QVERIFY(model->setProjectRunStatusForProjectUID(QStringLiteral("P"), 2));
    QVERIFY(model->setFlagForProjectUID(QStringLiteral("P"), true));
    // The time is given with an offset and read back in UTC: midnight on 1 June at +0200 is 22:00
    // on 31 May.
    QVERIFY(model->setProjectReviewDTSForProjectUID(QStringLiteral("P"), QStringLiteral("2024-06-01 00:00:00 +0200")));
    QCOMPARE(model->getProjectRunstatusForProjectUID(QStringLiteral("P")), 2);
    QCOMPARE(model->getProjectFlaggedForProjectUID(QStringLiteral("P")), QStringLiteral("1"));
    QCOMPARE(model->getProjectReviewDTSForProjectUID(QStringLiteral("P")), QStringLiteral("2024-05-31 22:00:00 +0000"));
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P"), false), QStringLiteral("Bob's"));
    // One entry for each of the four accepted setters: name, run status, flag and review time.
    QStringList fourUpdates;
    for (int i = 0; i < 4; ++i)
        fourUpdates << QStringLiteral("UPDATE|aiprojects|P");
    QCOMPARE(fx.logRows(), fourUpdates);

    // The merged view type sits above the lowest four bits of the view settings, so 2 is stored as
    // 32 plus whatever those bits hold, and shifting right by 4 gives 2 again. This setter adds no
    // log row, so the count stays at four.
    model->setProjectMergedViewTypeForProjectUID(QStringLiteral("P"), 2);
    QCOMPARE(model->getProjectViewSettingsForProjectUID(QStringLiteral("P")) >> 4, 2);
    QCOMPARE(fx.logRows().size(), 4);
}

void TstActionModelRecords::contextFields_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("allowed");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " e-mail").constData()) << engine << QStringLiteral("adr_email") << true;
        QTest::newRow((e + " location").constData()) << engine << QStringLiteral("location_name") << true;
        // Not a column name but a piece of SQL. Pasted into an UPDATE, the "--" would turn the
        // rest of the statement into a comment, including any condition on the uid.
        QTest::newRow((e + " injected").constData()) << engine << QStringLiteral("subject='x' --") << false;
        // The row does have a uid, "C", yet the test expects an empty read. The getter must
        // therefore refuse the key as well, not only the setter.
        QTest::newRow((e + " key").constData()) << engine << QStringLiteral("uid") << false;
        QTest::newRow((e + " country").constData()) << engine << QStringLiteral("adr_country") << true;
        QTest::newRow((e + " readable, not written by name").constData()) << engine << QStringLiteral("adr_state")
                                                                           << false;
        QTest::newRow((e + " note").constData()) << engine << QStringLiteral("comment") << false;
        QTest::newRow((e + " unknown").constData()) << engine << QStringLiteral("nosuch") << false;
    }
}

void TstActionModelRecords::contextFields()
{
    QFETCH(QString, engine);
    QFETCH(QString, field);
    QFETCH(bool, allowed);
    TaskFixture fx(engine);
    fx.addContext(QStringLiteral("C"), QStringLiteral("Office"));
    auto model = modelOf(listOf(QStringLiteral("C"), ListKind::Context), fx.db);

    // The apostrophe in the value checks that quotes survive the write and the read unchanged.
    QCOMPARE(model->setContextStringFieldForContextUID(QStringLiteral("C"), field, QStringLiteral("it's")), allowed);
    QCOMPARE(model->getContextStringFieldForContextUID(QStringLiteral("C"), field),
             allowed ? QStringLiteral("it's") : QString());
    // The name must be untouched whether the write was accepted or refused, and a refused write
    // must leave the log empty.
    QCOMPARE(model->getContextNameForContextUID(QStringLiteral("C")), QStringLiteral("Office"));
    QCOMPARE(fx.logRows(), allowed ? QStringList{QStringLiteral("UPDATE|aicontexts|C")} : QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TstActionModelRecords)
#include "tst_actionmodel_records.moc"
