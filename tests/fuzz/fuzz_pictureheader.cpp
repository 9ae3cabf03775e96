// A picture header of any bytes: the size is read or refused, never read
// past the end.
#include "data/values/pictureheader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QSize picture = PictureHeader::sizeOf(bytes);
    if (picture.isValid() && (picture.width() < 0 || picture.height() < 0))
        std::abort();
    PictureHeader::isLargerThan(bytes, 2048);
    return 0;
}
