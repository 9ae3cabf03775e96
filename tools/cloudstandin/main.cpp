// cloudstandin [--cert PEM --key PEM] [--token TOKEN]...  (an EC or RSA key)
// The cloud sync service and Google's sign-in and Tasks services on
// 127.0.0.1 for tests and benchmarks: plain HTTP
// on one port and, given a certificate and its key, HTTPS on another, both
// chosen by the system, and the control path on a third. Prints
//   cloudstandin http PORT https PORT control PORT
// once it listens (https 0 without a certificate), and ends when told to on
// the control path or when the process that started it ends.
#include "tools/cloudstandin/cloudservice.h"
#include "tools/cloudstandin/controlserver.h"
#include "tools/cloudstandin/googleservice.h"
#include "tools/cloudstandin/standinserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <signal.h>
#include <sys/prctl.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<StandInServer> serverFor(CloudService &service, GoogleService &google, const QByteArray &scheme,
                                         std::unique_ptr<StandInServer> server)
{
    server->keepAlive = true;
    server->setRouter([&service, &google, scheme](const StandInRequest &request) {
        return GoogleService::serves(request.path) ? google.answer(request, scheme) : service.answer(request, scheme);
    });
    return server;
}

}

int main(int argc, char **argv)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    CloudService service;
    GoogleService google;
    QString certificatePath;
    QString keyPath;
    for (int i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--cert"))
            certificatePath = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--key"))
            keyPath = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--token"))
            service.addAccount(arguments.at(i + 1));
    }
    const auto plain = serverFor(service, google, "http", std::make_unique<StandInServer>());
    std::unique_ptr<StandInServer> tls;
    if (!certificatePath.isEmpty()) {
        const QSslCertificate certificate(readFile(certificatePath), QSsl::Pem);
        QSslKey key(readFile(keyPath), QSsl::Ec, QSsl::Pem);
        if (key.isNull())
            key = QSslKey(readFile(keyPath), QSsl::Rsa, QSsl::Pem);
        if (certificate.isNull() || key.isNull()) {
            std::fprintf(stderr, "cloudstandin: the certificate or its key does not read\n");
            return 2;
        }
        tls = serverFor(service, google, "https", std::make_unique<StandInServer>(certificate, key));
    }
    ControlServer control(&service, &google);
    QObject::connect(&control, &ControlServer::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    std::printf("cloudstandin http %u https %u control %u\n", unsigned(plain->port()), unsigned(tls ? tls->port() : 0),
                unsigned(control.port()));
    std::fflush(stdout);
    return app.exec();
}
