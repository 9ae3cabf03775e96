// The OmniFocus line reader over a whole text: every call moves on, and
// the lines end at the end of the text.
#include "integration/kdimportmanager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    int position = 0;
    while (position < text.size()) {
        const int before = position;
        KDImportManager::processCSVLine(text, position);
        if (position <= before || position > text.size())
            std::abort();
    }
    return 0;
}
