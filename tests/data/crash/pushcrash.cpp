// tst_pushcrash_runner KILLLOOP HELPER [KILLS]: the kill loop of the crash
// writer (killloop.sh) with the writer signed in to a cloud stand-in over
// TLS, so that it is killed while it pushes; the checker then also tells
// that no row left the queue unconfirmed and that the stand-in holds what
// the file holds once its queue is pushed.

#include "tests/support/cloudstandin.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace {
// The loop's own limit; CTest stops it earlier.
const int kLoopWaitMs = 60 * 60 * 1000;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tst_pushcrash_runner KILLLOOP HELPER [KILLS]\n");
        return 2;
    }
    CloudStandIn standIn;
    if (!standIn.isRunning())
        return 3;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    CloudStandIn::addTrustTo(environment);
    environment.insert(QStringLiteral("TOLLIBAR_CRASH_CLOUD_SERVER"), standIn.server(true));
    environment.insert(QStringLiteral("TOLLIBAR_CRASH_CLOUD_CONTROL"), QString::number(standIn.control().port()));
    environment.insert(QStringLiteral("TOLLIBAR_CRASH_CLOUD_TOKEN"), CloudStandIn::kToken);
    environment.insert(QStringLiteral("KILLLOOP_PUSHED"), QStringLiteral("1"));
    QProcess loop;
    loop.setProcessEnvironment(environment);
    loop.setProcessChannelMode(QProcess::ForwardedChannels);
    loop.start(arguments.at(0), arguments.mid(1));
    if (!loop.waitForFinished(kLoopWaitMs)) {
        loop.kill();
        loop.waitForFinished(kLoopWaitMs);
        return 4;
    }
    return loop.exitStatus() == QProcess::NormalExit ? loop.exitCode() : 5;
}
