#pragma once

#include "integration/mail/emailmessage.h"

#include <memory>

// The fixed line buffers of one parse, made once for it (about 160 KiB),
// each with room for the NUL after its capacity.
struct EmailMessage::Buffers
{
    static constexpr long kHeaderLine = 32766;
    static constexpr long kHeaderText = 32767;
    static constexpr long kPartHeader = 65536;
    static constexpr long kBodyLine = 65535;
    static constexpr long kUULine = 4095;

    Buffers()
        : storage(new char[kHeaderLine + kHeaderText + kPartHeader + kBodyLine + kUULine + 5])
        , headerLine(storage.get(), kHeaderLine, false)
        , headerText(headerLine.buffer() + kHeaderLine + 1, kHeaderText, false)
        , partHeader(headerText.buffer() + kHeaderText + 1, kPartHeader, false)
        , bodyLine(partHeader.buffer() + kPartHeader + 1, kBodyLine, false)
        , uuLine(bodyLine.buffer() + kBodyLine + 1, kUULine, false)
    {
    }

    std::unique_ptr<char[]> storage;
    JBufferString headerLine;
    JBufferString headerText;
    JBufferString partHeader;
    JBufferString bodyLine;
    JBufferString uuLine;
};
