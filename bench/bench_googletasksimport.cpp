// The Google Tasks import against the stand-in of Google's services on
// 127.0.0.1 over TLS, into the heavy user's database: two lists of 1,000
// tasks each in ten pages, timed from the code exchange until every list
// is written (the completion page then shows). Each iteration signs in
// anew, untimed, and makes a new root project.

#include "bench/heavylists.h"
#include "data/library/projectlistmodel.h"
#include "integration/google/googleauthorization.h"
#include "integration/google/googletaskstransfer.h"
#include "tests/integration/googlefixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>

#include <benchmark/benchmark.h>

namespace {

const int kTasksOfAList = 1000;
const int kPageSize = 100;

GoogleFixture::Service &service()
{
    static GoogleFixture::Service service;
    return service;
}

bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(120000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done();
}

// The sign-in page of the stand-in, asked as the web view asks it; the
// code of the address it sends the browser on to.
QString codeFor(const GoogleAuthorization &authorization)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(authorization.signInAddress()));
    if (!waitFor([reply] { return reply->isFinished(); }))
        return QString();
    const QByteArray page = reply->readAll();
    reply->deleteLater();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("location\\.replace\\((\\[.*\\])\\[0\\]\\)")).match(QString::fromUtf8(page));
    const QString address = QJsonDocument::fromJson(quoted.captured(1).toUtf8()).array().at(0).toString();
    return authorization.read(QUrl(address)).value;
}

void BM_TwoListsOf1000TasksInTenPages(benchmark::State &state)
{
    QSqlDatabase db = HeavyLists::heavyUserDatabase(QStringLiteral("googletasks.tdb"));
    ProjectListModel library(db, QString(), QString(), 0, 99, ProjectListModel::ProjectTree, QString(), true, false);
    QJsonArray lists;
    for (const QString &id : {QStringLiteral("work"), QStringLiteral("home")}) {
        QJsonArray tasks;
        for (int i = 0; i < kTasksOfAList; ++i)
            tasks << GoogleFixture::task(QStringLiteral("%1-%2").arg(id).arg(i), QStringLiteral("Task %1").arg(i),
                                         {{QStringLiteral("notes"), QStringLiteral("a note")},
                                          {QStringLiteral("due"), QStringLiteral("2018-05-01T00:00:00.000Z")}});
        lists << GoogleFixture::list(id, id, tasks);
    }
    if (!service().serve(lists, kPageSize))
        state.SkipWithError("the stand-in took no lists");
    for (auto _ : state) {
        state.PauseTiming();
        const GoogleAuthorization authorization;
        const QString code = codeFor(authorization);
        if (code.isEmpty())
            state.SkipWithError("no code from the sign-in page");
        GoogleTasksTransfer transfer;
        transfer.setProjectModel(&library);
        bool completed = false;
        bool failed = false;
        QObject::connect(&transfer, &GoogleTasksTransfer::completed, [&completed] { completed = true; });
        QObject::connect(&transfer, &GoogleTasksTransfer::failed, [&failed] { failed = true; });
        transfer.startRun();
        state.ResumeTiming();
        transfer.exchangeCode(authorization.codeExchangeBody(code));
        if (!waitFor([&] { return completed || failed; }) || failed)
            state.SkipWithError("the import did not complete");
    }
    state.SetItemsProcessed(state.iterations() * 2 * kTasksOfAList);
}
BENCHMARK(BM_TwoListsOf1000TasksInTenPages)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    BenchRun::isolate();
    QCoreApplication app(argc, argv);
    LocalZoneCache::install(&app);
    if (!service().standIn.isRunning())
        return 3;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
