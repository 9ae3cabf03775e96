/*
 * Plays log-in, sign-up and the task-by-mail script on one table of users, m_users, keyed by the
 * lower-case e-mail. serveUser() picks the handler by script name and tells its caller whether the
 * name was one of these at all. Users enter through addUser(), which createUser() calls as well,
 * so either way the token is also handed to addAccount(). A refusal shows only in the "success"
 * field of the JSON body.
 */
#include "tools/cloudstandin/cloudservice.h"

#include <QCryptographicHash>
#include <QJsonDocument>

// People's accounts as the stand-in plays them: log-in, sign-up and the
// task-by-mail address.

namespace {

StandInAnswer answerOf(const QJsonObject &object)
{
    StandInAnswer answer;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

QString keyOfEmail(const QString &email)
{
    return email.toLower();
}

}

bool CloudService::isUserScript(const QString &script)
{
    return script == QLatin1String("loginuser.php") || script == QLatin1String("createuser.php")
           || script == QLatin1String("manage/getTaskByMailAddress.php");
}

void CloudService::addUser(const QString &email, const QString &password, const QString &token, bool deactivated)
{
    User user;
    user.password = password;
    user.token = token;
    user.deactivated = deactivated;
    // A second call for the same address replaces the user, password and token included.
    m_users.insert(keyOfEmail(email), user);
    addAccount(token, email);
}

StandInAnswer CloudService::serveUser(const QString &script, const QHash<QString, QString> &query, bool *served)
{
    *served = isUserScript(script);
    if (script == QLatin1String("loginuser.php"))
        return login(query);
    if (script == QLatin1String("createuser.php"))
        return createUser(query);
    // Reached by elimination: a name added to isUserScript() without its own branch above would be
    // answered as the task-by-mail script.
    if (*served)
        return taskByMailAddress(query);
    return StandInAnswer();
}

// A deactivated account answers with that word for its token.
StandInAnswer CloudService::login(const QHash<QString, QString> &query) const
{
    const auto found = m_users.constFind(keyOfEmail(query.value(QStringLiteral("EMAIL"))));
    // An unknown address and a wrong password get the same answer; the end check has to come
    // first, as found can't be read otherwise.
    if (found == m_users.constEnd() || found->password != query.value(QStringLiteral("PASSWORD")))
        return answerOf({{QStringLiteral("success"), false},
                         {QStringLiteral("token"), QString()},
                         {QStringLiteral("error"), QStringLiteral("Invalid credentials.")}});
    return answerOf({{QStringLiteral("success"), true},
                     {QStringLiteral("token"), found->deactivated ? QStringLiteral("deactivated") : found->token}});
}

StandInAnswer CloudService::createUser(const QHash<QString, QString> &query)
{
    const QString email = query.value(QStringLiteral("EMAIL"));
    const QString password = query.value(QStringLiteral("PASSWORD"));
    // Tested before the empty fields, so a known address with an empty password is told that the
    // user exists.
    if (m_users.contains(keyOfEmail(email)))
        return answerOf({{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("User already exists.")}});
    if (email.isEmpty() || password.isEmpty())
        return answerOf({{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("User creation failed.")}});
    // Derived from the address as typed, so the same spelling gives the same token in every run:
    // "tok-" and 40 hex digits.
    const QString token = QStringLiteral("tok-")
                          + QString::fromLatin1(QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Sha1).toHex());
    addUser(email, password, token);
    return answerOf({{QStringLiteral("success"), true}, {QStringLiteral("message"), QStringLiteral("User created.")}});
}

StandInAnswer CloudService::taskByMailAddress(const QHash<QString, QString> &query) const
{
    const QString email = query.value(QStringLiteral("EMAIL"));
    const auto found = m_users.constFind(keyOfEmail(email));
    if (found == m_users.constEnd() || found->deactivated || found->token != query.value(QStringLiteral("TOKEN")))
        return answerOf({{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("Not allowed.")}});
    return answerOf({{QStringLiteral("success"), true},
                     {QStringLiteral("message"), QStringLiteral("Found.")},
                     {QStringLiteral("taskbymail"), email.section(QLatin1Char('@'), 0, 0) + QStringLiteral(".tasks@mail.example")}});
}
