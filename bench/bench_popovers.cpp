// The stand-alone pop-overs in the host window the tests show them in
// (tests/support/popoverhost.h). Run under Xvfb with the xcb platform, so
// that frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_popovers
//
// The scope picker over the project names of the heavy-user database
// (bench/heavydb.h: 1,500), made and shown until its first frame is drawn:
// under 100 ms, the rows made the same at 15,000 names (made). A scroll
// step of its list and a flick frame of the progress picker's list, each
// the main thread's CPU time until drawn: under 16 ms (drawnMs the frame's
// time beside it). A month step of the calendar picker likewise.
//
// The sharing pop-over on a project of 500 and of 5,000 members, made and
// shown until drawn: under 100 ms, the rows made (made) and the resident
// memory (rssKiB) the same at both sizes; a scroll step of its member list
// under 16 ms. The account pop-over's status page switched to Activity
// over the heavy user's change log until drawn: under 100 ms.
//
// The sharing pop-over as the program opens it: in the real main window,
// signed in, the project of 500 or 5,000 members chosen in the library,
// opened by the scene controller until the frame with its rows is drawn
// (firstMs: the first opening after the start has settled).
//
// The cloud activity pop-over over the invitations the cloud stand-in
// serves (500 and 5,000), the cloud engine signed in over TLS: the list
// read again, from the service's reply until the frame showing its rows is
// drawn, under 100 ms at 500 (replyMs the request's time before it); the
// rows made (made) and the resident memory (rssKiB, VmRSS over the filled
// list against the same pop-over over none) the same at both sizes. A
// scroll step of its list of 500 under 16 ms.

#include "bench/benchdatabase.h"
#include "bench/heavylists.h"
#include "bench/processstatus.h"
#include "bench/realmainwindow.h"
#include "platform/secretstore.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "sync/sharing/activitymodel.h"
#include "sync/sharing/invitationmodel.h"
#include "sync/sharing/membermodel.h"
#include "app/qmltypes.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/countedlistmodel.h"
#include "tests/support/popoverhost.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/qmlwarningguard.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// count names: the database's project names, then the same again with a
// number, as a library that many times as big would hold.
QStringList projectNames(int count)
{
    QSqlQuery query(HeavyLists::heavyUserDatabase(QStringLiteral("popovers.tdb")));
    QStringList stored;
    if (query.exec(QStringLiteral("select name from aiprojects order by name"))) {
        while (query.next())
            stored << query.value(0).toString();
    }
    QStringList names;
    for (int i = 0; !stored.isEmpty() && names.size() < count; ++i)
        names << (i < stored.size() ? stored.at(i) : stored.at(i % stored.size()) + QLatin1Char(' ')
                                                          + QString::number(i / stored.size()));
    return names;
}

std::unique_ptr<PopOverHost> shownHost(const QString &document, const PopOverHost::Options &options,
                                       const QSize &size)
{
    auto host = std::make_unique<PopOverHost>(document, options);
    host->resize(size);
    QSignalSpy frames(host.get(), &QQuickWindow::frameSwapped);
    host->show();
    if (!frames.wait(2000))
        return nullptr;
    return host;
}

PopOverHost::Options scopeOptions(const QStringList &names)
{
    PopOverHost::Options options;
    options.showHandle = true;
    options.direction = 3;
    options.context.insert(QStringLiteral("qtScopeModel"), names);
    return options;
}

int rowsMade(QQuickItem *list)
{
    QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
    int made = 0;
    for (QQuickItem *child : content->childItems())
        made += child->objectName() == QLatin1String("scopeFieldSelectionButton") ? 1 : 0;
    return made;
}

const QSize kScopeSize(260, 420);

void BM_ScopePickerShown(benchmark::State &state)
{
    const QStringList names = projectNames(int(state.range(0)));
    if (names.size() != state.range(0)) {
        state.SkipWithError("the heavy-user database has no projects");
        return;
    }
    // The document compiled once, as at a program's first pop-over.
    shownHost(QStringLiteral("AIScopePicker.qml"), scopeOptions(names), kScopeSize);
    int made = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIScopePicker.qml"), scopeOptions(names),
                                                      kScopeSize);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!host) {
            state.SkipWithError("the picker was not drawn");
            break;
        }
        made = rowsMade(host->part(QStringLiteral("themeGridScrollView")));
    }
    state.counters["names"] = names.size();
    state.counters["made"] = made;
}

void BM_ScopePickerScrollStep(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIScopePicker.qml"),
                                                  scopeOptions(projectNames(1500)), kScopeSize);
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    QQuickItem *list = host->part(QStringLiteral("themeGridScrollView"));
    RealMainWindow::timeScrollStepsIn(host.get(), state, list, 3 * 24);
    state.counters["made"] = rowsMade(list);
}

// A frame of a flick: the list moved by a quarter row.
void BM_ProgressFlickFrame(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AIProgressPicker.qml"), PopOverHost::Options(),
                                                  QSize(320, 420));
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    RealMainWindow::timeScrollStepsIn(host.get(), state, host->part(QStringLiteral("progressList")), 13);
}

// The next month's cells filled and drawn, a year of steps round.
void BM_CalendarMonthStep(benchmark::State &state)
{
    std::unique_ptr<PopOverHost> host = shownHost(QStringLiteral("AICalendarPicker.qml"), PopOverHost::Options(),
                                                  QSize(420, 260));
    if (!host) {
        state.SkipWithError("the picker was not drawn");
        return;
    }
    QQuickItem *root = host->rootObject();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const QString before = root->property("currentMonth").toString();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            host.get(), [root] { QMetaObject::invokeMethod(root, "nextMonth"); },
            [root, before] { return root->property("currentMonth").toString() != before; });
        if (!RealMainWindow::timeStep(state, cost, "the next month was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

QSqlDatabase popoversDatabase()
{
    return HeavyLists::heavyUserDatabase(QStringLiteral("popovers.tdb"));
}

// A project with that many members, added once.
QString membersProject(int count)
{
    const QString project = QStringLiteral("POPOVER MEMBERS %1").arg(count);
    QSqlDatabase db = popoversDatabase();
    if (BenchDatabase::value(db, QStringLiteral("select count(*) from aisyncmembers where accessuid = ?"), {project})
            .toInt()
        == count)
        return project;
    db.transaction();
    for (int i = 0; i < count; ++i)
        BenchDatabase::exec(db,
                            QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, "
                                           "status) values (?, ?, ?, ?, ?, 'ACCEPTED')"),
                            {project + QStringLiteral(" M%1").arg(i), QStringLiteral("PROJECT;%1").arg(i % 2), project,
                             QStringLiteral("Member %1").arg(i, 5, 10, QLatin1Char('0')),
                             QStringLiteral("m%1@example.org").arg(i)});
    db.commit();
    return project;
}

// A cloud pop-over as the main container holds it: the program's context
// with the recording controllers, shown until its first frame.
class CloudHost : public QQuickView
{
public:
    CloudHost(const QString &document, QObject *model, const char *modelProperty)
    {
        m_warnings.watch(engine());
        QmlTypes::publishContext(engine());
        QmlTestHarness::install(engine());
        setResizeMode(QQuickView::SizeRootObjectToView);
        setInitialProperties({{QStringLiteral("baseToken"), QStringLiteral("bench-token")},
                              {QStringLiteral("baseEmail"), QStringLiteral("me@example.org")},
                              {QStringLiteral("visible"), true},
                              {QStringLiteral("manualPositioning"), true},
                              {QLatin1String(modelProperty), QVariant::fromValue(model)}});
        setSource(QUrl(QStringLiteral("qrc:/QMLUI/") + document));
    }
    QStringList warnings() const { return m_warnings.warnings(); }
    QQuickItem *part(const QString &objectName) const
    {
        return rootObject() ? rootObject()->findChild<QQuickItem *>(objectName) : nullptr;
    }

private:
    QmlWarningGuard m_warnings;
};

std::unique_ptr<CloudHost> shownCloudHost(const QString &document, QObject *model, const char *modelProperty)
{
    auto host = std::make_unique<CloudHost>(document, model, modelProperty);
    host->resize(330, 464);
    QSignalSpy frames(host.get(), &QQuickWindow::frameSwapped);
    host->show();
    if (!frames.wait(2000))
        return nullptr;
    return host;
}

int membersMade(QQuickItem *list)
{
    QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
    int made = 0;
    for (QQuickItem *child : content->childItems())
        made += child->property("displayDeleteConfirmation").isValid() ? 1 : 0;
    return made;
}

void BM_SharePickerShown(benchmark::State &state)
{
    const QString project = membersProject(int(state.range(0)));
    {
        MemberModel warm(popoversDatabase(), project, MemberModel::Project);
        shownCloudHost(QStringLiteral("Map/PickerCloudShare.qml"), &warm, "memberModel");
    }
    int made = 0;
    const qint64 before = BenchDatabase::residentBytes();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        MemberModel model(popoversDatabase(), project, MemberModel::Project);
        std::unique_ptr<CloudHost> host = shownCloudHost(QStringLiteral("Map/PickerCloudShare.qml"), &model,
                                                         "memberModel");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!host || !host->warnings().isEmpty()) {
            state.SkipWithError("the sharing pop-over was not drawn without warnings");
            break;
        }
        made = membersMade(host->part(QStringLiteral("memberList")));
    }
    state.counters["members"] = state.range(0);
    state.counters["made"] = made;
    state.counters["rssKiB"] = double(BenchDatabase::residentBytes() - before) / 1024.0;
}

void BM_ShareMemberListScrollStep(benchmark::State &state)
{
    MemberModel model(popoversDatabase(), membersProject(5000), MemberModel::Project);
    std::unique_ptr<CloudHost> host = shownCloudHost(QStringLiteral("Map/PickerCloudShare.qml"), &model,
                                                     "memberModel");
    if (!host) {
        state.SkipWithError("the sharing pop-over was not drawn");
        return;
    }
    QQuickItem *list = host->part(QStringLiteral("memberList"));
    RealMainWindow::timeScrollStepsIn(host.get(), state, list, 3 * 48);
    state.counters["made"] = membersMade(list);
}

// From the invitations to the activity, its rows made and drawn.
void BM_StatusPageActivity(benchmark::State &state)
{
    ActivityModel model(popoversDatabase());
    model.reloadItems();
    if (model.rowCount() == 0)
        BenchDatabase::exec(popoversDatabase(),
                            QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) "
                                           "select uid, 'UPDATE', 'aiitems', '2026-01-01 10:00:00 +0000' from aiitems "
                                           "order by id limit 40"));
    model.reloadItems();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CloudHost> host = shownCloudHost(QStringLiteral("Map/PickerCloudLogin.qml"), &model,
                                                         "activityModel");
        state.ResumeTiming();
        if (!host) {
            state.SkipWithError("the account pop-over was not drawn");
            break;
        }
        QQuickItem *root = host->rootObject();
        QMetaObject::invokeMethod(root, "showPage", Q_ARG(QVariant, QStringLiteral("DEFAULT")));
        QQuickItem *segments = host->part(QStringLiteral("statusPageSegmentedButton_"));
        QQuickItem *list = host->part(QStringLiteral("activityList"));
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            host.get(), [segments] { segments->setProperty("segmentSelected", 1); },
            [list, &model] { return list->isVisible() && list->property("count").toInt() == model.rowCount(); });
        if (!RealMainWindow::timeStep(state, cost, "the activity was not drawn", cpu, drawn, true))
            break;
    }
    state.counters["rows"] = model.rowCount();
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

// Signed in to a server nothing listens on: the account is valid, and
// nothing is fetched.
void signInOffline()
{
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("bench-token"));
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("me@example.org"));
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("127.0.0.1:9"));
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("bench access"));
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), 1);
    settings.sync();
}

RealMainWindow &signedInWindow()
{
    static RealMainWindow *shared = nullptr;
    if (!shared) {
        signInOffline();
        shared = new RealMainWindow;
        // Past the start's deferred making and preloads, as a user who
        // opens the panel finds the window.
        handleEventsFor(4000);
    }
    return *shared;
}

// The project in the library, with its members read by the handler.
bool chooseSharedProject(RealMainWindow &w, const QString &project, int members)
{
    BenchDatabase::exec(popoversDatabase(), QStringLiteral("insert into aiprojects (uid, name) select ?, ? "
                                                           "where not exists (select 1 from aiprojects where uid = ?)"),
                        {project, project, project});
    w.controller.projectSelectionChanged(QStringLiteral("P"), project);
    AICloudLoginInspectorHandler *handler = w.scene()->cloudLoginHandler();
    return waitFor([handler, members] { return handler->memberModel() && handler->memberModel()->rowCount() == members; });
}

void BM_SharePickerInMainWindow(benchmark::State &state)
{
    const int members = int(state.range(0));
    const QString project = membersProject(members);
    RealMainWindow &w = signedInWindow();
    if (!chooseSharedProject(w, project, members)) {
        state.SkipWithError("the project's members were not read");
        return;
    }
    QQuickItem *container = w.item("mapLayoutItem");
    QVector<double> cpu;
    QVector<double> drawn;
    double first = -1;
    int made = 0;
    for (auto _ : state) {
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { w.scene()->showShareOnCloudPicker(); },
            [&w, members] {
                QQuickItem *picker = w.item("cloudSharePicker");
                QQuickItem *list = picker ? shownItem(picker, QStringLiteral("memberList")) : nullptr;
                return list && picker->isVisible() && list->isVisible() && list->property("count").toInt() == members;
            });
        if (!RealMainWindow::timeStep(state, cost, "the sharing pop-over was not drawn", cpu, drawn, true))
            break;
        if (first < 0)
            first = double(cost.drawnMs);
        state.PauseTiming();
        made = membersMade(shownItem(w.item("cloudSharePicker"), QStringLiteral("memberList")));
        QMetaObject::invokeMethod(container, "hideAllPicker");
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["members"] = members;
    state.counters["made"] = made;
    state.counters["firstMs"] = first;
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

// The run's cloud stand-in, holding count invitations for an account of
// their own, and the settings signed in to that account over TLS; false
// when the stand-in refused.
bool signInWithInvitations(int count)
{
    static CloudStandIn standIn;
    static QSet<int> served;
    const QString token = QStringLiteral("bench-invited-%1").arg(count);
    if (!served.contains(count)) {
        const QString email = QStringLiteral("invited%1@example.org").arg(count);
        const QString owner = QStringLiteral("bench-owner");
        if (standIn.control().addAccount(owner, QStringLiteral("owner@example.org")).isEmpty()
            || standIn.control().addAccount(token, email).isEmpty()
            || !standIn.control().invite(owner, email, QStringLiteral("BENCH SHARED"), QStringLiteral("Garden plan"),
                                         count))
            return false;
        served.insert(count);
    }
    standIn.signIn(true, token);
    return true;
}

// The cloud engine over the heavy user's database signed in to an account
// with count invitations, and their model as the pop-over's window hands
// it on, filled once.
struct ServedInvitations
{
    explicit ServedInvitations(int count)
        : rows(count)
    {
        if (!signInWithInvitations(count))
            return;
        cloud.setDatabase(popoversDatabase());
        // Before the model's own connection: the reply's arrival.
        QObject::connect(&cloud, &KDPrivateCloudSyncController::invitationListUpdated, [this] {
            repliedAt = clock.elapsed();
        });
        model = std::make_unique<InvitationModel>(&cloud);
        counted = std::make_unique<CountedListModel>(model.get());
        filled = waitFor([this] { return model->rowCount() == rows; });
    }

    const int rows;
    QElapsedTimer clock;
    qint64 repliedAt = -1;
    KDPrivateCloudSyncController cloud;
    std::unique_ptr<InvitationModel> model;
    std::unique_ptr<CountedListModel> counted;
    bool filled = false;
};

// One pop-over for every size, made once: the window and its GL context
// are paid for before any size is measured. Shown over the model given;
// null when it was not drawn.
PopOverHost *cloudActivityOver(QObject *model)
{
    static PopOverHost *host = shownHost(QStringLiteral("AICloudActivity.qml"), PopOverHost::Options(),
                                         QSize(400, 420))
                                   .release();
    if (!host)
        return nullptr;
    host->show();
    host->rootContext()->setContextProperty(QStringLiteral("invitationModel"), QVariant::fromValue(model));
    return RealMainWindow::nextFrameOf(host) ? host : nullptr;
}

// Over no model and hidden, out of the other benchmarks' way.
void putAway(PopOverHost *host)
{
    host->rootContext()->setContextProperty(QStringLiteral("invitationModel"), QVariant::fromValue<QObject *>(nullptr));
    host->hide();
}

// The list read again: emptied, asked for and filled from the reply. The
// time on served.clock when the frame showing every row was drawn; -1 when
// none was.
qint64 refilledUntilDrawn(PopOverHost *host, ServedInvitations &served)
{
    QQuickItem *list = host->part(QStringLiteral("memberList"));
    served.clock.start();
    served.repliedAt = -1;
    RealMainWindow::FrameWatch watch(host, served.clock, [list, &served] {
        return list->property("count").toInt() == served.rows;
    });
    served.model->reloadItems();
    return waitFor([&served] { return served.repliedAt >= 0; }) ? watch.drawnAt() : -1;
}

// The memory is read with the pop-over shown over no list, then over the
// filled one after the runs.
void BM_CloudActivityFilled(benchmark::State &state)
{
    ServedInvitations served(int(state.range(0)));
    PopOverHost *host = served.filled ? cloudActivityOver(served.counted.get()) : nullptr;
    if (!host) {
        state.SkipWithError("the pop-over was not drawn over the served invitations");
        return;
    }
    // Its rows drawn a few times first, so that the memory read after is
    // theirs alone.
    for (int i = 0; i < 3; ++i)
        refilledUntilDrawn(host, served);
    cloudActivityOver(nullptr);
    const qint64 before = statusKiB("VmRSS:");
    cloudActivityOver(served.counted.get());
    QVector<double> replies;
    for (auto _ : state) {
        const qint64 drawnAt = refilledUntilDrawn(host, served);
        if (drawnAt < 0 || !host->warnings().isEmpty()) {
            state.SkipWithError("the invitations were not drawn without warnings");
            break;
        }
        state.SetIterationTime(double(drawnAt - served.repliedAt) / 1000);
        replies << double(served.repliedAt);
    }
    state.counters["invitations"] = served.rows;
    state.counters["made"] = membersMade(host->part(QStringLiteral("memberList")));
    state.counters["replyMs"] = medianOf(replies);
    state.counters["rssKiB"] = double(statusKiB("VmRSS:") - before);
    putAway(host);
}

void BM_CloudActivityScrollStep(benchmark::State &state)
{
    ServedInvitations served(500);
    PopOverHost *host = served.filled ? cloudActivityOver(served.counted.get()) : nullptr;
    if (!host) {
        state.SkipWithError("the pop-over was not drawn over the served invitations");
        return;
    }
    QQuickItem *list = host->part(QStringLiteral("memberList"));
    RealMainWindow::timeScrollStepsIn(host, state, list, 3 * 48);
    state.counters["made"] = membersMade(list);
    putAway(host);
}

BENCHMARK(BM_CloudActivityFilled)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CloudActivityScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SharePickerShown)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SharePickerInMainWindow)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ShareMemberListScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_StatusPageActivity)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScopePickerShown)->Arg(1500)->Arg(15000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScopePickerScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_ProgressFlickFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_CalendarMonthStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

}

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] { HeavyLists::heavyUserDatabase(QStringLiteral("popovers.tdb")); });
}
