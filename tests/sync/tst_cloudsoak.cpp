// Two soak instances (tools/cloudsoak), each a program's database of its
// own, on one cloud stand-in account: random edits on both sides while
// faults are injected at random, then quiet. Both databases must then
// equal the stand-in's store: nothing lost, nothing twice. The crash soak
// kills one instance again and again at random moments and starts it
// anew; its file stays sound after each kill and what it journaled
// reaches the other side. TOLLIBAR_CLOUD_SOAK_EDITS sets the edits per
// instance (bench/cloud_soak.sh runs the full length).

#include "tests/support/cloudstandin.h"
#include "tests/sync/soakcomparison.h"
#include "tests/sync/soakinstanceprocess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFirst = QStringLiteral("2026-01-01 10:00:00 1 +0000/DESKTOP/soak first");
const QString kSecond = QStringLiteral("2026-01-01 10:00:00 2 +0000/DESKTOP/soak second");
const int kKills = 20;

int editsPerInstance()
{
    const int edits = qEnvironmentVariableIntValue("TOLLIBAR_CLOUD_SOAK_EDITS");
    return edits > 0 ? edits : 60;
}

// Generous: every instance settles long before on an idle machine.
int capMs()
{
    return 60000 + editsPerInstance() * 300;
}

// One fault of a random kind on a random script, for one request. A
// record read is only failed as a network fails: three refusals of its
// record in a row give an entry up, as they should.
void injectFault(CloudStandInControl &control, QRandomGenerator &random)
{
    static const char *const scripts[] = {"*", "updatecheck.php", "updatelist.php", "readupdate.php",
                                          "task/update.php", "task/create.php"};
    static const char *const kinds[] = {"status500", "lostreply", "delay", "noreply", "failure", "notjson"};
    const QString script = QString::fromLatin1(scripts[random.bounded(int(std::size(scripts)))]);
    const bool read = script == QLatin1String("*") || script == QLatin1String("readupdate.php");
    const QString kind = QString::fromLatin1(kinds[random.bounded(int(std::size(kinds)) - (read ? 2 : 0))]);
    control.addFault(script, kind, 1, kind == QLatin1String("delay") ? 300 : 0);
}

bool allEdited(QVector<SoakInstanceProcess *> &instances)
{
    for (SoakInstanceProcess *instance : instances) {
        if (!instance->hasEdited() && instance->process().state() == QProcess::Running)
            return false;
    }
    return true;
}

// Until every instance has edited, and a while after, so that pulls meet
// faults too: a fault now and then. Then none.
void editWithFaults(CloudStandIn &standIn, QVector<SoakInstanceProcess *> instances, quint32 seed)
{
    QRandomGenerator random(seed);
    const QDeadlineTimer deadline(capMs());
    const QDeadlineTimer faulty(3000 + editsPerInstance() * 10);
    while ((!allEdited(instances) || !faulty.hasExpired()) && !deadline.hasExpired()) {
        QTest::qWait(int(random.bounded(20, 120)));
        injectFault(standIn.control(), random);
    }
    standIn.control().clearFaults();
}

bool settles(SoakInstanceProcess &instance)
{
    const bool done = instance.process().waitForFinished(capMs() + CloudStandIn::kWaitMs);
    return done && instance.process().exitStatus() == QProcess::NormalExit && instance.process().exitCode() == 0;
}

QString said(SoakInstanceProcess &instance)
{
    return instance.output().trimmed().replace(QLatin1Char('\n'), QLatin1String("; "));
}

// Two instances on one stand-in account, the settle file they wait for.
struct SoakPair
{
    SoakPair()
        : settle(shared.filePath(QStringLiteral("settle")))
        , first(standIn, kFirst, settle)
        , second(standIn, kSecond, settle)
    {
    }

    // Faults while they edit, then quiet; what differs once both are
    // quiet, and why they did not get there if they did not.
    QStringList differencesOnceQuiet(quint32 seed)
    {
        editWithFaults(standIn, {&first, &second}, seed);
        QFile(settle).open(QIODevice::WriteOnly);
        QStringList found;
        for (SoakInstanceProcess *instance : {&first, &second}) {
            if (!settles(*instance)) {
                found << QStringLiteral("not quiet: ") + said(*instance);
                instance->stop();
            }
        }
        const QJsonObject store = standIn.control().store(CloudStandIn::kToken);
        qInfo().noquote() << said(first) << "/" << said(second) << "/ records stored:" << store.size();
        if (store.size() < editsPerInstance() / 2)
            found << QStringLiteral("only %1 records stored").arg(store.size());
        return found
            + SoakComparison({{QStringLiteral("first"), first.databaseFile(), first.journalFile()},
                              {QStringLiteral("second"), second.databaseFile(), second.journalFile()}},
                             store)
                  .differences();
    }

    CloudStandIn standIn;
    QTemporaryDir shared;
    QString settle;
    SoakInstanceProcess first;
    SoakInstanceProcess second;
};

}

class TestCloudSoak : public QObject
{
    Q_OBJECT

private slots:
    void editsOnBothSidesConverge()
    {
        SoakPair soak;
        QVERIFY(soak.standIn.isRunning());
        soak.first.start(editsPerInstance(), 11, capMs());
        soak.second.start(editsPerInstance(), 22, capMs());
        const QStringList differences = soak.differencesOnceQuiet(33);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    void killedInstanceCatchesUp()
    {
        SoakPair soak;
        QVERIFY(soak.standIn.isRunning());
        soak.first.start(editsPerInstance(), 44, capMs());
        // Killed while it opens, edits, pushes or applies; each start edits on.
        QRandomGenerator random(55);
        for (int kill = 0; kill < kKills; ++kill) {
            soak.second.start(editsPerInstance() * 10, 100 + quint32(kill), capMs());
            QTest::qWait(int(random.bounded(50, 1500)));
            soak.second.crash();
            const QStringList problems = SoakComparison::fileProblems(soak.second.databaseFile());
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("after kill %1: ").arg(kill + 1) + problems.join(QLatin1Char('\n'))));
        }
        soak.second.start(editsPerInstance() / 4, 99, capMs());
        const QStringList differences = soak.differencesOnceQuiet(66);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestCloudSoak)
#include "tst_cloudsoak.moc"
