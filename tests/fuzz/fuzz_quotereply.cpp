// Replies of the quote service through the My Day quote panel's own
// document: the first byte picks the reply ('c' the count of quotes, any
// other the quote of the day), the rest is the reply's body. The panel runs
// against the real handler and globals, with the service's address one it
// may not ask, so a count reply starts no request. A script error or a
// broken rule (labels replaced by a reply that does not hold a quote, a
// label longer than the panel's bound, a count that is no index, the
// stored index moved) stops the run.
#include "app/kdglobalshandler.h"
#include "app/qmltypes.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QString kQuoteBefore = QStringLiteral("Quote before");
const QString kAuthorBefore = QStringLiteral("- Author before");
constexpr int kCountBefore = 7;
constexpr int kIndexBefore = 3;

struct QuotePanel
{
    KDGlobalsHandler globals;
    KDMyDayHandler handler;
    QQmlEngine engine;
    std::unique_ptr<QObject> panel;
    QQuickItem *quote = nullptr;
    QQuickItem *author = nullptr;
};

QuotePanel *quotePanel = nullptr;

[[noreturn]] void broken(const char *rule)
{
    std::fprintf(stderr, "quote reply: %s\n", rule);
    std::abort();
}

// The engine's warnings are a script's errors: each one is a finding.
void scriptErrorsStop(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
}

QVariant call(const char *function, const QString &body)
{
    QVariant result;
    if (!QMetaObject::invokeMethod(quotePanel->panel.get(), function, Q_RETURN_ARG(QVariant, result),
                                   Q_ARG(QVariant, body)))
        broken("the panel's function could not be called");
    return result;
}

void setBefore()
{
    quotePanel->quote->setProperty("text", kQuoteBefore);
    quotePanel->author->setProperty("text", kAuthorBefore);
    quotePanel->panel->setProperty("maxQuotes", kCountBefore);
}

bool labelsKept()
{
    return quotePanel->quote->property("text").toString() == kQuoteBefore
           && quotePanel->author->property("text").toString() == kAuthorBefore;
}

void countReply(const QString &body)
{
    call("getMaxQuotesReply", body);
    const QVariant count = quotePanel->panel->property("maxQuotes");
    if (count.toInt() < 0)
        broken("a negative count was taken");
    if (!labelsKept())
        broken("a count reply changed the labels");
}

void quoteReply(const QString &body)
{
    const bool shown = call("getNextQuoteReply", body).toBool();
    const int bound = quotePanel->panel->property("maxQuoteLength").toInt();
    if (!shown) {
        if (!labelsKept())
            broken("a reply without a quote changed the labels");
        return;
    }
    if (body.size() > quotePanel->panel->property("maxReplyLength").toInt())
        broken("a reply over the length bound was taken");
    const QString author = quotePanel->author->property("text").toString();
    if (quotePanel->quote->property("text").toString().size() > bound || author.size() > bound + 2)
        broken("a label is longer than its bound");
    if (!author.isEmpty() && !author.startsWith(QLatin1String("- ")))
        broken("the attribution lost its dash");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of our own, whoever runs the search.
    static QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toUtf8());
    static int argc = 1;
    static char name[] = "fuzz_quotereply";
    static char *argv[] = {name, nullptr};
    // Never taken apart: at exit the toolkit would release a GL context
    // of the thread after the context itself is gone.
    new QApplication(argc, argv);
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    // Plain http off this machine: the panel never asks it.
    settings.setValue(QStringLiteral("services/quotes"), QStringLiteral("http://quotes.invalid/"));
    settings.setValue(QStringLiteral("lastQOTDIndex"), kIndexBefore);
    settings.sync();

    QmlTypes::registerAll();
    quotePanel = new QuotePanel;
    QQmlEngine &engine = quotePanel->engine;
    engine.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), &quotePanel->globals);
    engine.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &quotePanel->handler);
    KDQMLHelper::prepareEngine(&engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(QUOTE_PANEL_DOCUMENT)));
    quotePanel->panel.reset(component.create());
    if (!quotePanel->panel) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::abort();
    }
    quotePanel->quote = quotePanel->panel->findChild<QQuickItem *>(QStringLiteral("quoteLabel_"));
    quotePanel->author = quotePanel->panel->findChild<QQuickItem *>(QStringLiteral("authorLabel_"));
    if (!quotePanel->quote || !quotePanel->author)
        broken("the panel has no labels");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    // Only while the document runs: Qt's own lines at exit are no finding.
    const QtMessageHandler earlier = qInstallMessageHandler(scriptErrorsStop);
    setBefore();
    if (data[0] == 'c')
        countReply(body);
    else
        quoteReply(body);
    if (quotePanel->handler.lastQOTDIndex() != kIndexBefore)
        broken("a reply moved the stored index");
    qInstallMessageHandler(earlier);
    return 0;
}
