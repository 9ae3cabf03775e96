// make_heavy_csv OUT.csv [rows]: writes a CSV file in the list export's
// layout (bench/heavycsv.h), by default the heavy user's 103,800 tasks.

#include "bench/heavycsv.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool rowsOk = true;
    const int rows = args.size() > 2 ? args.at(2).toInt(&rowsOk) : HeavyCsv::kHeavyRows;
    if (args.size() < 2 || args.size() > 3 || !rowsOk || rows < 0) {
        std::fprintf(stderr, "usage: make_heavy_csv OUT.csv [rows]\n");
        return 2;
    }
    if (!HeavyCsv::write(args.at(1), rows, HeavyCsv::kHeavyNoteCharacters)) {
        std::fprintf(stderr, "make_heavy_csv: writing %s failed\n", qPrintable(args.at(1)));
        return 1;
    }
    std::printf("%s written (%d rows)\n", qPrintable(args.at(1)), rows);
    return 0;
}
