// A FreeMind map imported into a database in memory: no crash, and an
// import is written whole, every record with its change-log and push-queue
// rows, or not at all.
#include "integration/kdimportmanager.h"
#include "tests/fuzz/importdatabase.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ImportDatabase::setUp("fuzz_freemindmap");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    KDImportManager manager;
    ImportDatabase::checkWholeOrNothing(manager.processMindMapFile(ImportDatabase::inputFile(bytes, ".mm")));
    ImportDatabase::clearImports();
    return 0;
}
