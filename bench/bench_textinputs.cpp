// The inspectors' one-line text input and title input in a window of their
// own in the real main window's engine (its registered types and context),
// with the real controllers on the heavy user's database (bench/heavydb.h,
// seed 7). Run under Xvfb with the xcb platform, so that frames are really
// drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_textinputs
//
// Return in an inline input bound to a context's e-mail field, whose
// titleUpdated stores through the scene controller's setTextFieldForContext
// as the context rows do, until the value is read back from the database
// and the next frame is drawn: under 100 ms. Each turn first types another
// address into the field, untimed. storedMs is the part until the value was
// read back; writeMs is the setTextFieldForContext call alone, which writes
// the field and its change-log row: under 10 ms; logRows is the change-log
// rows one write added.
//
// One keystroke (a character typed, then taken back with Backspace on the
// next turn) in the inline input and in the title input holding Arg
// characters, from the key event until the frame showing it is drawn: under
// 16 ms of the main thread's CPU time, the time reported (cpuMs); drawnMs is
// the wall time until that frame.

#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/realmainwindow.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {
const QString kField = QStringLiteral("adr_email");

bool fill(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed);
}

// Made at the first use and kept to the end of the process: the window
// outlives the application object.
RealMainWindow &window()
{
    static RealMainWindow *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("textinputs.tdb"), fill);
        shared = new RealMainWindow();
    }
    return *shared;
}

QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// A person of the heavy user's with an e-mail address.
QString personContext()
{
    return scalar(QStringLiteral("select uid from aicontexts where adr_email is not null and deleted_flag=0 "
                                 "order by uid"))
        .toString();
}

QString storedEmail(const QString &context)
{
    return scalar(QStringLiteral("select adr_email from aicontexts where uid=?"), {context}).toString();
}

qint64 lastLogRow()
{
    return scalar(QStringLiteral("select coalesce(max(id), 0) from aisynclog")).toLongLong();
}

// A window of its own in the main window's engine, showing one document.
struct Stage
{
    QQuickWindow window;
    QQmlComponent component;
    std::unique_ptr<QQuickItem> root;

    Stage(QQmlEngine *engine, const QByteArray &document)
        : component(engine)
    {
        window.resize(800, 600);
        window.show();
        component.setData(document, QUrl(QStringLiteral("qrc:/bench/TextInputs.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (root)
            root->setParentItem(window.contentItem());
    }

    // Shown, made and the key events' window.
    bool ready()
    {
        if (!root || !waitFor([this] { return window.isExposed(); }))
            return false;
        window.requestActivate();
        return waitFor([this] { return window.isActive(); }, 2000) && nextFrame();
    }

    QQuickItem *input() const { return root->findChild<QQuickItem *>(QStringLiteral("input")); }

    // The editor the input makes at its first activation.
    QQuickItem *editor() const
    {
        QObject *field = input()->findChild<QObject *>(QStringLiteral("itemTitleInput"));
        return field ? field->property("textField").value<QQuickItem *>() : nullptr;
    }

    bool nextFrame()
    {
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        return frames.wait(1000);
    }

    // The input's edit started and its editor focused, its text selected
    // as the activation leaves it or with the cursor at its end.
    bool editing(bool cursorAtEnd)
    {
        QMetaObject::invokeMethod(input(), "startEdit");
        QQuickItem *field = editor();
        if (!field || !waitFor([field] { return field->hasActiveFocus(); }, 2000))
            return false;
        if (cursorAtEnd)
            field->setProperty("cursorPosition", field->property("length"));
        return nextFrame();
    }
};

const QByteArray kInlineInput = QByteArrayLiteral("import QtQuick 2.10\n"
                                                  "import \"qrc:/QMLUI/Map\"\n"
                                                  "Item {\n"
                                                  "    width: 800\n"
                                                  "    height: 600\n"
                                                  "    MapExtInspectorInlineTextInput {\n"
                                                  "        objectName: \"input\"\n"
                                                  "        x: 20\n"
                                                  "        y: 20\n"
                                                  "        width: 300\n"
                                                  "        height: 24\n"
                                                  "    }\n"
                                                  "}\n");

const QByteArray kTitleInput = QByteArrayLiteral("import QtQuick 2.10\n"
                                                 "import \"qrc:/QMLUI/Map\"\n"
                                                 "Item {\n"
                                                 "    width: 360\n"
                                                 "    height: 600\n"
                                                 "    MapExtInspectorProjectTitleInput {\n"
                                                 "        objectName: \"input\"\n"
                                                 "        isEditable: true\n"
                                                 "        font.pixelSize: 16\n"
                                                 "    }\n"
                                                 "}\n");

// The context row's host: stores what the input reports and hands the
// stored value back.
class EmailHost : public QObject
{
    Q_OBJECT
public:
    EmailHost(AIActionMapWidget *scene, QQuickItem *input, const QString &context)
        : m_scene(scene), m_input(input), m_context(context)
    {
        show(storedEmail(context));
        connect(input, SIGNAL(titleUpdated(QString)), this, SLOT(store(QString)));
    }

    std::atomic<bool> stored{false};
    double writeMs = 0;
    int reports = 0;

public slots:
    void store(const QString &title)
    {
        ++reports;
        QElapsedTimer clock;
        clock.start();
        m_scene->setTextFieldForContext(m_context, kField, title);
        writeMs = double(clock.nsecsElapsed()) / 1e6;
        const QString back = storedEmail(m_context);
        show(back);
        stored = back == title;
    }

private:
    void show(const QString &value)
    {
        m_input->setProperty("text", value);
        m_input->setProperty("defaultText", value);
    }

    AIActionMapWidget *m_scene;
    QQuickItem *m_input;
    QString m_context;
};

void BM_EmailReturnUntilStoredAndDrawn(benchmark::State &state)
{
    RealMainWindow &w = window();
    const QString context = personContext();
    Stage stage(&w.engine, kInlineInput);
    if (context.isEmpty() || !stage.ready()) {
        state.SkipWithError(context.isEmpty() ? "no context with an e-mail address"
                                              : qPrintable(stage.component.errorString()));
        return;
    }
    EmailHost host(w.scene(), stage.input(), context);
    QVector<double> turns;
    QVector<double> stored;
    QVector<double> drawn;
    QVector<double> writes;
    qint64 logRows = 0;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray typed = "bench" + QByteArray::number(++turn) + "@example.org";
        bool typedIn = stage.editing(false);
        for (const char key : typed)
            QTest::keyClick(&stage.window, key);
        typedIn = typedIn && stage.editor()->property("text").toByteArray() == typed;
        host.stored = false;
        const int reports = host.reports;
        const qint64 logBefore = lastLogRow();
        state.ResumeTiming();
        if (!typedIn) {
            state.SkipWithError("the new address was not typed into the field");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        RealMainWindow::FrameWatch watch(&stage.window, clock, [&host] { return host.stored.load(); });
        QTest::keyClick(&stage.window, Qt::Key_Return);
        if (!waitFor([&host] { return host.stored.load(); }, 2000) || host.reports != reports + 1) {
            state.SkipWithError("Return did not store the new address once");
            break;
        }
        const qint64 storedAt = clock.elapsed();
        const qint64 drawnAt = watch.drawnAt();
        if (drawnAt < 0) {
            state.SkipWithError("the stored address was not drawn");
            break;
        }
        const double ms = double(std::max(storedAt, drawnAt));
        state.SetIterationTime(ms / 1000);
        turns << ms;
        stored << double(storedAt);
        drawn << double(drawnAt);
        writes << host.writeMs;
        logRows = lastLogRow() - logBefore;
    }
    state.counters["medianMs"] = medianOf(turns);
    state.counters["storedMs"] = medianOf(stored);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["writeMs"] = medianOf(writes);
    state.counters["logRows"] = double(logRows);
}

// Arg characters in the input's editor, one keystroke a turn.
void keystrokes(benchmark::State &state, const QByteArray &document, const char *textProperty)
{
    RealMainWindow &w = window();
    Stage stage(&w.engine, document);
    if (!stage.ready()) {
        state.SkipWithError(qPrintable(stage.component.errorString()));
        return;
    }
    const int length = int(state.range(0));
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    text.truncate(length);
    stage.input()->setProperty(textProperty, text);
    stage.input()->setProperty("defaultText", text);
    if (!stage.editing(true) || stage.editor()->property("length").toInt() != length) {
        state.SkipWithError("the text is not in the field's editor");
        return;
    }
    QQuickItem *editor = stage.editor();
    QVector<double> cpu;
    QVector<double> drawn;
    int turn = 0;
    for (auto _ : state) {
        // A character on one turn, Backspace on the next: the length stays.
        const bool typing = turn++ % 2 == 0;
        const int expected = typing ? length + 1 : length;
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &stage.window,
            [&stage, typing] {
                if (typing)
                    QTest::keyClick(&stage.window, 'x');
                else
                    QTest::keyClick(&stage.window, Qt::Key_Backspace);
            },
            [editor, expected] { return editor->property("length").toInt() == expected; });
        if (!RealMainWindow::timeStep(state, cost, "the keystroke was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

void BM_InlineInputKeystroke(benchmark::State &state)
{
    keystrokes(state, kInlineInput, "text");
}

void BM_TitleInputKeystroke(benchmark::State &state)
{
    keystrokes(state, kTitleInput, "itemTitle");
}

BENCHMARK(BM_EmailReturnUntilStoredAndDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
// Both inputs run at the same lengths and turns.
void keystrokeRuns(benchmark::internal::Benchmark *run)
{
    run->ArgName("length")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
}

BENCHMARK(BM_InlineInputKeystroke)->Apply(keystrokeRuns);
BENCHMARK(BM_TitleInputKeystroke)->Apply(keystrokeRuns);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv);
}

#include "bench_textinputs.moc"
