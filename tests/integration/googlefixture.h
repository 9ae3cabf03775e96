#pragma once

// Google's services for one test: the stand-in process over TLS with the
// tests' own authority (trusted by this process and by the web engine's
// NSS database under HOME), the settings that point the import at it, and
// task lists to serve.

#include "tests/support/cloudstandin.h"
#include "tests/support/testcertificates.h"
#include "tools/cloudstandin/googleservice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

namespace GoogleFixture {

inline QJsonObject task(const QString &id, const QString &title, const QJsonObject &more = {})
{
    // id and title go in after the copy of more and so replace the same keys in it: task("a", "T",
    // {{"id", "b"}}) still has the id "a".
    QJsonObject entry = more;
    entry.insert(QStringLiteral("id"), id);
    entry.insert(QStringLiteral("title"), title);
    return entry;
}

inline QJsonObject list(const QString &id, const QString &title, const QJsonArray &tasks = {})
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("tasks"), tasks}};
}

// "Work": a note, a due date, a subtask listed before its parent, a
// completed task and one whose selfLink is another service's; "Home": one
// task.
inline QJsonArray workAndHome()
{
    const QJsonArray work{
        task(QStringLiteral("w-sub"), QStringLiteral("Sub before parent"), {{QStringLiteral("parent"), "w-top"}}),
        task(QStringLiteral("w-top"), QStringLiteral("Top"),
             {{QStringLiteral("notes"), "<b>plain</b> note"}, {QStringLiteral("due"), "2018-05-01T00:00:00.000Z"}}),
        task(QStringLiteral("w-after"), QStringLiteral("Sub after parent"), {{QStringLiteral("parent"), "w-top"}}),
        task(QStringLiteral("w-done"), QStringLiteral("Done"),
             {{QStringLiteral("status"), "completed"}, {QStringLiteral("completed"), "2018-04-02T10:30:00.000Z"}}),
        task(QStringLiteral("w-foreign"), QStringLiteral("Foreign"),
             {{QStringLiteral("selfLink"), "https://elsewhere.example/tasks/v1/lists/work/tasks/w-foreign"}}),
    };
    return {list(QStringLiteral("work"), QStringLiteral("Work"), work),
            list(QStringLiteral("home"), QStringLiteral("Home"), {task(QStringLiteral("h-1"), QStringLiteral("Home task"))})};
}

struct Service
{
    // Initialised before the constructor's body runs, which needs its port for the addresses.
    CloudStandIn standIn;
    bool webEngineTrusts = false;

    explicit Service(const CloudStandIn::Options &options = {})
        : standIn(options)
    {
        // A constructor has no result to return, so the outcome is kept for isReady(); the
        // settings are written either way.
        webEngineTrusts = TestCertificates::instance().trustInWebEngine(QDir::homePath());
        // Sign-in, token and task addresses share this host and port, so requests() can sort one
        // log by path alone.
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(standIn.httpsPort());
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("services/googleAuthorize"), base + QStringLiteral("/o/oauth2/auth"));
        settings.setValue(QStringLiteral("services/googleToken"), base + QStringLiteral("/o/oauth2/token"));
        // Only the base, unlike the two addresses above: whoever reads this setting adds the path
        // of the call.
        settings.setValue(QStringLiteral("services/googleTasks"), base);
        settings.setValue(QStringLiteral("services/googleClientId"), GoogleService::kClientId);
        settings.setValue(QStringLiteral("services/googleClientSecret"), GoogleService::kClientSecret);
        // Writes the values out now, so that another QSettings object, even in another process,
        // can read them.
        settings.sync();
    }

    bool isReady() const { return standIn.isRunning() && webEngineTrusts; }
    CloudStandInControl &control() { return standIn.control(); }
    bool serve(const QJsonArray &lists, int pageSize = 100, const QString &signIn = QStringLiteral("redirect"))
    {
        return control().googleSetUp({{QStringLiteral("lists"), lists},
                                      {QStringLiteral("pageSize"), pageSize},
                                      {QStringLiteral("signIn"), signIn}});
    }
    // The logged requests of one route: "auth", "token", "lists", "tasks".
    QJsonArray requests(const QString &route)
    {
        QJsonArray found;
        for (const QJsonValue &value : control().googleLog()) {
            const QString path = value.toObject().value(QStringLiteral("path")).toString();
            // The first three paths must match as a whole. Any other path counts as "tasks", for
            // example "/tasks/v1/lists/work/tasks", and so does an entry without a path, which
            // reads as an empty string.
            const QString of = path == QLatin1String("/o/oauth2/auth")      ? QStringLiteral("auth")
                : path == QLatin1String("/o/oauth2/token")                  ? QStringLiteral("token")
                : path == QLatin1String("/tasks/v1/users/@me/lists")        ? QStringLiteral("lists")
                                                                            : QStringLiteral("tasks");
            if (of == route)
                found.append(value);
        }
        return found;
    }
};

} // namespace GoogleFixture
