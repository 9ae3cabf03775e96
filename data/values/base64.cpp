/*
 * Decodes padded Base64 by table lookup, turning each group of four characters into three bytes.
 * Whole groups go through the main loop and a padded last group is handled after it. Any length or
 * character this path does not accept sends the entire original text to QByteArray::fromBase64,
 * and the partial output is dropped.
 */
#include "data/values/base64.h"

#include <array>

namespace {
using Table = std::array<qint8, 256>;

Table makeTable()
{
    Table table;
    table.fill(-1);
    // Position in this string is the six-bit value; entries not filled from it stay -1, including
    // the one for '='.
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[uchar(alphabet[i])] = qint8(i);
    return table;
}

const Table &table()
{
    static const Table decoded = makeTable();
    return decoded;
}
}

QByteArray Base64::decode(const QByteArray &text)
{
    const int size = text.size();
    if (size == 0 || size % 4 != 0)
        return QByteArray::fromBase64(text);
    const uchar *in = reinterpret_cast<const uchar *>(text.constData());
    // The size is at least 4 here, so both reads are in range. "TWE=" has padding 1 and gives 2
    // bytes; "TQ==" has padding 2 and gives 1.
    const int padding = in[size - 1] != '=' ? 0 : in[size - 2] != '=' ? 1 : 2;
    QByteArray bytes(size / 4 * 3 - padding, Qt::Uninitialized);
    char *out = bytes.data();
    const Table &values = table();
    const int whole = padding ? size - 4 : size;
    for (int i = 0; i < whole; i += 4) {
        const int a = values[in[i]], b = values[in[i + 1]], c = values[in[i + 2]], d = values[in[i + 3]];
        // The OR is negative as soon as one value is -1, so one test covers all four.
        if ((a | b | c | d) < 0)
            return QByteArray::fromBase64(text);
        // "TWFu" gives 19, 22, 5 and 46, which pack into 0x4D616E, the bytes of "Man".
        const uint quad = uint(a) << 18 | uint(b) << 12 | uint(c) << 6 | uint(d);
        *out++ = char(quad >> 16);
        *out++ = char(quad >> 8);
        *out++ = char(quad);
    }
    if (!padding)
        return bytes;
    const int a = values[in[whole]], b = values[in[whole + 1]];
    // With two padding characters there is no third value, and 0 keeps the check below from
    // failing on '='.
    const int c = padding == 1 ? values[in[whole + 2]] : 0;
    if ((a | b | c) < 0)
        return QByteArray::fromBase64(text);
    const uint quad = uint(a) << 18 | uint(b) << 12 | uint(c) << 6;
    *out++ = char(quad >> 16);
    if (padding == 1)
        *out = char(quad >> 8);
    return bytes;
}
