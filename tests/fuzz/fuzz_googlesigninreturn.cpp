// The address the Google sign-in's web view returns to, and its page
// title, as the import window reads them: the input up to its first NUL
// byte is the address, the rest the title. "@STATE@" in the address stands
// for the sign-in's own state, which is new at every sign-in, so that the
// search can reach what only that state opens.
//
// No crash, and:
// - only an address on the redirect, with this sign-in's state, gives
//   anything: a code in the query form, an access token in the fragment
//   form, a refusal when it names an error; any other address is ignored;
// - a code or token is the address's own field, decoded once, never empty;
// - the code goes to the token service whole: the exchange's form body
//   gives it back exactly, every value of the body encoded;
// - a title gives a code only after "Success code=", as it stands.
#include "integration/google/googleauthorization.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what, const QString &given)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, given.toUtf8().constData());
    std::abort();
}

// A form body of the token service read back: each value decoded once.
QUrlQuery formOf(const QByteArray &body)
{
    return QUrlQuery(QString::fromLatin1(body));
}

void checkExchange(const GoogleAuthorization &authorization, const QString &code, const QString &given)
{
    const QByteArray body = authorization.codeExchangeBody(code);
    for (const QByteArray &field : body.split('&')) {
        const int equals = field.indexOf('=');
        check(equals > 0 && field.indexOf('=', equals + 1) < 0, "a field of the body is not one name and value",
              given);
        for (const char c : field) {
            const bool plain = QChar::isLetterOrNumber(uchar(c)) || QByteArray("-._~%=").contains(c);
            check(plain && uchar(c) < 0x80, "a value of the body is not encoded", given);
        }
    }
    const QUrlQuery form = formOf(body);
    check(form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded) == code, "the code does not go whole",
          given);
    check(form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded) == authorization.verifier(),
          "the verifier does not go whole", given);
}

void checkReturn(const GoogleAuthorization &authorization, const QString &given)
{
    const QString text = QString(given).replace(QLatin1String("@STATE@"), authorization.state());
    const QUrl address(text);
    const GoogleAuthorization::Return read = authorization.read(address);
    if (read.kind == GoogleAuthorization::Return::Nothing) {
        check(read.value.isEmpty(), "a value with nothing read", given);
        return;
    }
    check(GoogleAuthorization::isRedirect(address), "read from an address that is not the redirect", given);
    const bool fragment = address.hasFragment() && !address.hasQuery();
    const QUrlQuery fields(fragment ? address.fragment(QUrl::FullyEncoded) : address.query(QUrl::FullyEncoded));
    check(fields.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == authorization.state(),
          "read without this sign-in's state", given);
    switch (read.kind) {
    case GoogleAuthorization::Return::Refused:
        check(fields.hasQueryItem(QStringLiteral("error")) && read.value.isEmpty(), "a refusal without an error",
              given);
        break;
    case GoogleAuthorization::Return::Code:
    case GoogleAuthorization::Return::AccessToken: {
        const bool code = read.kind == GoogleAuthorization::Return::Code;
        check(code != fragment, "a code from the fragment, or a token from the query", given);
        check(!fields.hasQueryItem(QStringLiteral("error")), "a value beside an error", given);
        const QString name = code ? QStringLiteral("code") : QStringLiteral("access_token");
        check(!read.value.isEmpty() && read.value == fields.queryItemValue(name, QUrl::FullyDecoded),
              "the value is not the address's own", given);
        if (code)
            checkExchange(authorization, read.value, given);
        break;
    }
    case GoogleAuthorization::Return::Nothing:
        break;
    }
}

void checkTitle(const QString &title)
{
    const QString head = QStringLiteral("Success code=");
    const QString code = GoogleAuthorization::codeOfTitle(title);
    check(code == (title.startsWith(head) ? title.mid(head.size()) : QString()), "a code of another title", title);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toUtf8());
    static int argc = 1;
    static char name[] = "fuzz_googlesigninreturn";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const int split = bytes.indexOf('\0');
    const QString address = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const GoogleAuthorization authorization;
    checkReturn(authorization, address);
    if (split >= 0)
        checkTitle(QString::fromUtf8(bytes.mid(split + 1)));
    return 0;
}
