// A cloud soak instance:
//
//   cloudsoak --file DB --journal FILE --server HOST:PORT --device UID
//             --token TOKEN --edits N [--seed S] [--tag T] [--settle FILE]
//             [--check-ms MS] [--quiet N] [--cap-ms MS]
//
// Exit 0 once quiet after the edits; 4 when not quiet within the cap.

#include "tools/cloudsoak/soakinstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const char *const names[] = {"file", "journal", "server", "device", "token", "edits",
                                 "seed", "tag",     "settle", "check-ms", "quiet", "cap-ms"};
    for (const char *name : names)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    if (!parser.parse(app.arguments()))
        return SoakInstance::Usage;
    const auto text = [&](const char *name) { return parser.value(QString::fromLatin1(name)); };
    const auto number = [&](const char *name, int fallback) {
        bool ok = false;
        const int value = text(name).toInt(&ok);
        return ok ? value : fallback;
    };
    SoakInstance::Options options;
    options.file = text("file");
    options.journal = text("journal");
    options.server = text("server");
    options.device = text("device");
    options.token = text("token");
    options.settleFile = text("settle");
    options.tag = text("tag");
    options.edits = number("edits", 0);
    options.seed = quint32(number("seed", 1));
    options.checkMs = number("check-ms", options.checkMs);
    options.quietChecks = number("quiet", options.quietChecks);
    options.capMs = number("cap-ms", options.capMs);
    return SoakInstance(options).run();
}
