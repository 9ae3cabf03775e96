// A CSV file as the CSV reader takes it, and its rows as the import of the
// list's layout reads them: no crash and no hang on any bytes, and what
// the writer writes of the rows reads back as the same rows.
#include "platform/csvreader.h"
#include "platform/csvwriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<QStringList> rows = CsvReader::parse(bytes);
    // A row without fields has no text of its own to write back.
    for (const QStringList &row : rows) {
        if (row.isEmpty())
            std::abort();
    }
    if (CsvReader::parse(CsvWriter::compose(rows)) != rows)
        std::abort();
    return 0;
}
