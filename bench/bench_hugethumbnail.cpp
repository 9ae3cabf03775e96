// A kanban board of 20 cards over a task whose thumbnail, written straight
// into the database as an older version or another program may have left
// it, is a 30000 x 30000 PNG of 0.9 MB; beside it the same board without
// that thumbnail. The figures are the process's resident memory once each
// board is shown and every card picture has finished loading (goal: the
// board with the picture within 1.1 times the board without it), and the
// time from the build until then.

#include "bench/benchdatabase.h"
#include "bench/boardstage.h"
#include "bench/heavylists.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QtEndian>
#include <QtTest>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>

namespace {
const QString kHuge = QStringLiteral("BENCH HUGE THUMBNAIL");
const QString kPlain = QStringLiteral("BENCH NO THUMBNAIL");
const int kCards = 20;
const int kSide = 30000;

QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(quint32(data.size()), bytes.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
                 crc.data());
    return bytes + typed + crc;
}

// The rows of an all-black 8-bit grey picture, deflated a row at a time:
// the 900 MB it decodes to are never held here.
QByteArray blackRows(int side)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray row(side + 1, '\0');
    QByteArray out;
    char buffer[1 << 16];
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof(buffer);
            deflate(&stream, flush);
            out.append(buffer, int(sizeof(buffer) - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

QByteArray hugePNG()
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(kSide), header.data());
    qToBigEndian(quint32(kSide), header.data() + 4);
    header[8] = 8; // bit depth; colour type 0 (grey), no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", blackRows(kSide))
        + chunk("IEND", QByteArray());
}

bool addProject(QSqlDatabase db, const QString &project, const QByteArray &thumbnail)
{
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {project, project});
    for (int card = 0; ok && card < kCards; ++card)
        ok = BenchDatabase::addTask(db, project + QStringLiteral(" CARD %1").arg(card), project, QString());
    if (ok && !thumbnail.isEmpty()) {
        const QString task = project + QStringLiteral(" CARD 0");
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, "
                                                    "attachment) values (?, ?, 'Thumbnail', 'Thumbnail', ?)"),
                                 {task + QStringLiteral(" T"), task, QString::fromLatin1(thumbnail.toBase64())});
    }
    return ok;
}

bool fill(QSqlDatabase db)
{
    return addProject(db, kPlain, QByteArray()) && addProject(db, kHuge, hugePNG());
}

QSqlDatabase database()
{
    return BenchDatabase::master(QStringLiteral("hugethumbnail.tdb"), fill);
}

// Until no card picture is loading any more, or a minute has passed.
bool picturesSettled(const SceneStage &stage)
{
    return QTest::qWaitFor(
        [&] {
            for (const QQuickItem *image : stage.window->findChildren<QQuickItem *>(QStringLiteral("itemThumbnail_"))) {
                if (image->property("status").toInt() == 2) // Image.Loading
                    return false;
            }
            return true;
        },
        60000);
}

double residentMiB()
{
    return double(BenchDatabase::residentBytes()) / (1024.0 * 1024.0);
}

// The resident memory with the board of project shown, in MiB.
double shownBoard(const QString &project, benchmark::State &state, double *seconds)
{
    const std::unique_ptr<ActionModel> list = BoardStage::taskList(database(), project);
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<SceneStage> stage = BoardStage::shown(project, list.get());
    if (!picturesSettled(*stage))
        state.SkipWithError("a card picture is still loading");
    *seconds = clock.elapsed() / 1000.0;
    return residentMiB();
}

void BM_BoardOverHugeThumbnail(benchmark::State &state)
{
    double plain = 0;
    double huge = 0;
    double seconds = 0;
    for (auto _ : state) {
        plain = shownBoard(kPlain, state, &seconds);
        huge = shownBoard(kHuge, state, &seconds);
    }
    state.counters["residentMiBWithout"] = plain;
    state.counters["residentMiBWith"] = huge;
    state.counters["ratio"] = plain > 0 ? huge / plain : 0;
    state.counters["shownAfterSeconds"] = seconds;
}

void warmUp()
{
    database();
}
}

BENCHMARK(BM_BoardOverHugeThumbnail)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, warmUp);
}
