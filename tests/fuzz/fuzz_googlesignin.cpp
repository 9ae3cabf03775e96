// The Google sign-in view's script in a bare engine, on an address the web
// view might visit and a reply of the token service: the input up to its
// first NUL byte is the address, then three digits of the reply's status
// and its body. The address goes to urlChanged and, as a refresh token, to
// the renewal; each request started gets the reply. A script error or a
// broken rule (an exchange from an address that is not the redirect with
// the sign-in's state, a form body whose values are not all encoded or do
// not give the code back whole, a refresh token kept from a refused reply,
// a trace line that carries anything of the input) stops the run.
#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kRedirect = QStringLiteral("http://127.0.0.1:47613");
const QString kState = QStringLiteral("fuzz-State_1");

// A stand-in request object: open() and send() are recorded, the reply is
// handed over by answerAll().
const char *const kHarness = R"(
var sent = []
var pending = []
function XMLHttpRequest() { this.readyState = 0; this.status = 0; this.responseText = "" }
XMLHttpRequest.DONE = 4
XMLHttpRequest.prototype.open = function(method, address) {
    this.readyState = 1
    if (this.onreadystatechange) this.onreadystatechange()
}
XMLHttpRequest.prototype.setRequestHeader = function() {}
XMLHttpRequest.prototype.send = function(body) { sent.push(body); pending.push(this) }
function answerAll(status, text) {
    var requests = pending
    pending = []
    requests.forEach(function(request) {
        request.status = status
        request.responseText = text
        request.readyState = 4
        request.onreadystatechange()
    })
}
var fuzzView = { accessToken: "", lines: [], kept: [],
                 trace: function(line) { this.lines.push(line) },
                 keepRefreshToken: function(token) { this.kept.push(token) } }
)";

[[noreturn]] void broken(const char *rule, const QString &detail = QString())
{
    std::fprintf(stderr, "google sign-in: %s %s\n", rule, qPrintable(detail.left(300)));
    std::abort();
}

QJSEngine *engine = nullptr;

QJSValue run(const QString &code)
{
    const QJSValue result = engine->evaluate(code);
    if (result.isError())
        broken("script error", result.toString());
    return result;
}

// The place of an address as the script compares it: before the query or
// fragment, without a closing "/".
QString placeOf(const QString &address)
{
    QString place = address.left(address.indexOf(QRegularExpression(QStringLiteral("[?#]"))));
    if (place.endsWith(QLatin1Char('/')))
        place.chop(1);
    return place;
}

// Every piece one name and one value, each made of what encodeURIComponent
// leaves or writes; the decoded fields in order.
QList<QPair<QString, QString>> fieldsOf(const QString &body)
{
    static const QRegularExpression encoded(QStringLiteral("^([A-Za-z0-9\\-_.!~*'()]|%[0-9A-F]{2})*$"));
    QList<QPair<QString, QString>> fields;
    for (const QString &piece : body.split(QLatin1Char('&'))) {
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() != 2 || !encoded.match(parts.at(0)).hasMatch() || !encoded.match(parts.at(1)).hasMatch())
            broken("a value sent unencoded", piece);
        fields.append({QUrl::fromPercentEncoding(parts.at(0).toUtf8()), QUrl::fromPercentEncoding(parts.at(1).toUtf8())});
    }
    return fields;
}

void checkSent(const QString &address, const QJSValue &found)
{
    const QJSValue sent = run(QStringLiteral("sent"));
    const int count = sent.property(QStringLiteral("length")).toInt();
    int exchanges = 0;
    for (int i = 0; i < count; ++i) {
        const auto fields = fieldsOf(sent.property(quint32(i)).toString());
        const QString grant = fields.size() > 3 ? fields.at(3).second : QString();
        if (fields.size() == 6 && grant == QLatin1String("authorization_code")) {
            ++exchanges;
            if (fields.at(4).second != found.property(QStringLiteral("code")).toString())
                broken("the code was not sent whole", address);
        } else if (fields.size() == 4 && fields.at(2).second == QLatin1String("refresh_token")) {
            if (fields.at(3).second != address)
                broken("the refresh token was not sent whole", address);
        } else {
            broken("a body of neither form", sent.property(quint32(i)).toString());
        }
    }
    if (exchanges > 0 && (placeOf(address) != kRedirect || found.property(QStringLiteral("state")).toString() != kState))
        broken("an exchange from another address", address);
}

void checkTrace()
{
    static const QRegularExpression fixed(
        QStringLiteral("^(urlChanged!!!|called refreshAccessToken|req\\.readyState [0-4])$"));
    const QStringList lines = run(QStringLiteral("fuzzView.lines")).toVariant().toStringList();
    for (const QString &line : lines) {
        if (!fixed.match(line).hasMatch())
            broken("a trace line of the input", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_googlesignin";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    QFile file(QStringLiteral(GOOGLE_OAUTH_SCRIPT));
    if (!file.open(QIODevice::ReadOnly))
        broken("the script could not be read");
    engine = new QJSEngine;
    run(QString::fromLatin1(kHarness));
    run(QString::fromUtf8(file.readAll()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int cut = input.indexOf('\0');
    const QString address = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QByteArray reply = cut < 0 ? QByteArray() : input.mid(cut + 1);
    bool numeric = false;
    const int status = reply.left(3).toInt(&numeric);

    run(QStringLiteral("sent = []; pending = []; fuzzView.accessToken = ''; fuzzView.lines = []; fuzzView.kept = [];"
                       "setUp(fuzzView, { clientId: 'id&1', clientSecret: 's/=', authorize: 'https://a.test/auth',"
                       " token: 'https://t.test/token', redirect: '%1', state: '%2', verifier: 'v', challenge: 'c' })")
            .arg(kRedirect, kState));
    QJSValue answer = run(QStringLiteral("answerAll"));
    QJSValue urlChanged = run(QStringLiteral("urlChanged"));
    if (urlChanged.call({address}).isError())
        broken("urlChanged threw", address);
    if (run(QStringLiteral("refreshAccessToken")).call({address}).isError())
        broken("refreshAccessToken threw", address);
    if (answer.call({numeric ? status : 0, QString::fromUtf8(reply.mid(3))}).isError())
        broken("a reply threw");

    const QJSValue found = run(QStringLiteral("splitRedirect")).call({address});
    checkSent(address, found);
    if ((!numeric || status != 200) && run(QStringLiteral("fuzzView.kept.length + (fuzzView.accessToken === '' ? 0 : 1)")).toInt() != 0
        && found.property(QStringLiteral("accessToken")).toString().isEmpty())
        broken("a refused reply changed the tokens");
    checkTrace();
    return 0;
}
