#include "integration/google/googleauthorization.h"

#include "platform/serviceaddresses.h"

#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QUrlQuery>

const char *const GoogleAuthorization::kScope =
    "https://www.googleapis.com/auth/tasks https://www.googleapis.com/auth/userinfo.email";

namespace {

using Fields = QList<QPair<QString, QString>>;

// Random bytes as unpadded base64url text: 32 bytes give the 43 characters
// a verifier needs at least.
QString randomText(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(data.begin(), data.end());
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// application/x-www-form-urlencoded in the order given: every value
// percent-encoded, so "/", "+", "&" and "=" arrive as sent.
QByteArray formBody(const Fields &fields)
{
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

// A field of a query-form text; every value is decoded once.
QString field(const QUrlQuery &items, const QString &name)
{
    return items.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

GoogleAuthorization::GoogleAuthorization()
    : m_state(randomText(24))
    , m_verifier(randomText(48))
{
}

QString GoogleAuthorization::challengeOf(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl GoogleAuthorization::signInAddress() const
{
    QUrl address = ServiceAddresses::address(QStringLiteral("googleAuthorize"));
    const Fields fields{{QStringLiteral("client_id"), clientId()},
                        {QStringLiteral("redirect_uri"), redirect().toString(QUrl::FullyEncoded)},
                        {QStringLiteral("response_type"), QStringLiteral("code")},
                        {QStringLiteral("scope"), QString::fromLatin1(kScope)},
                        {QStringLiteral("state"), m_state},
                        {QStringLiteral("code_challenge"), challengeOf(m_verifier)},
                        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                        {QStringLiteral("approval_prompt"), QStringLiteral("force")},
                        {QStringLiteral("access_type"), QStringLiteral("offline")}};
    address.setQuery(QString::fromLatin1(formBody(fields)), QUrl::StrictMode);
    return address;
}

QByteArray GoogleAuthorization::codeExchangeBody(const QString &code) const
{
    return formBody({{QStringLiteral("client_id"), clientId()},
                     {QStringLiteral("redirect_uri"), redirect().toString(QUrl::FullyEncoded)},
                     {QStringLiteral("client_secret"), clientSecret()},
                     {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                     {QStringLiteral("code"), code},
                     {QStringLiteral("code_verifier"), m_verifier}});
}

QByteArray GoogleAuthorization::renewalBody(const QString &refreshToken)
{
    return formBody({{QStringLiteral("client_id"), clientId()},
                     {QStringLiteral("client_secret"), clientSecret()},
                     {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                     {QStringLiteral("refresh_token"), refreshToken}});
}

bool GoogleAuthorization::isRedirect(const QUrl &address)
{
    // The browser writes an empty path as "/".
    const auto pathOf = [](const QUrl &url) { return url.path().isEmpty() ? QStringLiteral("/") : url.path(); };
    const QUrl target = redirect();
    return sameOrigin(address, target) && pathOf(address) == pathOf(target);
}

GoogleAuthorization::Return GoogleAuthorization::read(const QUrl &address) const
{
    Return result;
    if (!isRedirect(address))
        return result;
    // The fragment form returns a token where the query form has its code.
    const bool fragment = address.hasFragment() && !address.hasQuery();
    const QUrlQuery items(fragment ? address.fragment(QUrl::FullyEncoded) : address.query(QUrl::FullyEncoded));
    if (field(items, QStringLiteral("state")) != m_state)
        return result;
    if (items.hasQueryItem(QStringLiteral("error"))) {
        result.kind = Return::Refused;
        return result;
    }
    const QString name = fragment ? QStringLiteral("access_token") : QStringLiteral("code");
    result.value = field(items, name);
    if (!result.value.isEmpty())
        result.kind = fragment ? Return::AccessToken : Return::Code;
    return result;
}

QString GoogleAuthorization::codeOfTitle(const QString &title)
{
    const QString head = QStringLiteral("Success code=");
    return title.startsWith(head) ? title.mid(head.size()) : QString();
}

QUrl GoogleAuthorization::redirect()
{
    return ServiceAddresses::address(QStringLiteral("googleRedirect"));
}

QString GoogleAuthorization::clientId()
{
    return ServiceAddresses::text(QStringLiteral("googleClientId"));
}

QString GoogleAuthorization::clientSecret()
{
    return ServiceAddresses::text(QStringLiteral("googleClientSecret"));
}
