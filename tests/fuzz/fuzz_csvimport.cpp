// A CSV file imported into a database in memory, in the list export's
// layout or OmniFocus's: the reading of its rows, their records, parents,
// dates and notes and the write. The first byte picks the layout, and
// whether the layout's header goes before the rest of the input, so that
// the search spends its time on the rows. No crash; an import is written
// whole, every record with its change-log and push-queue rows, or not at
// all; a file that ends inside a quoted field imports nothing and says
// so; every name is one line; and a file is refused, or told, with one
// message at most.
#include "integration/kdimportmanager.h"
#include "platform/csvreader.h"
#include "tests/fuzz/importdatabase.h"

#include <QTextCodec>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray kListHeader = "Task ID,Type,Name,Status,Project,Context,Start Date,Due Date,Completion Date,"
                               "Duration,Flagged,Notes\r\n";
const QByteArray kOmniFocusHeader = "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,"
                                    "Duration,Flagged,Notes\r\n";

// Whether the text ends inside quotes, as each reader reads it.
bool endsInQuotes(const QByteArray &bytes, bool omniFocus)
{
    int openQuote = -1;
    if (omniFocus) {
        const QString text = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale())->toUnicode(bytes);
        int position = 0;
        KDImportManager::processCSVLine(text, position);
        while (position < text.size())
            KDImportManager::processCSVLine(text, position, &openQuote);
        return openQuote >= 0;
    }
    const QString text = CsvReader::decode(bytes);
    QList<QStringList> rows;
    int position = CsvReader::parseRows(text, 0, 1, rows);
    while (position < text.size())
        position = CsvReader::parseRows(text, position, 1, rows, &openQuote);
    return openQuote >= 0;
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ImportDatabase::setUp("fuzz_csvimport");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool omniFocus = data[0] & 1;
    const bool withHeader = data[0] & 2;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (withHeader)
        bytes.prepend(omniFocus ? kOmniFocusHeader : kListHeader);
    KDImportManager manager;
    const QString path = ImportDatabase::inputFile(bytes, ".csv");
    const QString root = omniFocus ? manager.processOmniFocusCSVFile(path) : manager.processCSVFile(path);
    ImportDatabase::checkWholeOrNothing(root);
    if (ImportDatabase::namesNotOnOneLine() != 0)
        std::abort();
    // A file that gives nothing says why; an import tells at most the
    // dates it could not read.
    const int told = ImportDatabase::takeShownMessages();
    if (told > 1 || (root.isEmpty() && told != 1))
        std::abort();
    if (!root.isEmpty() && endsInQuotes(bytes, omniFocus))
        std::abort();
    ImportDatabase::clearImports();
    return 0;
}
