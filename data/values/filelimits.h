#pragma once

#include <QtGlobal>

// The sizes every stored file and picture is held to, whoever writes it:
// a file the user attaches, or one that arrives from a peer or the cloud.
class FileLimits
{
public:
    FileLimits() = delete;

    static constexpr qint64 kMostAttachmentBytes = 15 * 1024 * 1024;
    // The long side of a task's thumbnail.
    static constexpr int kMostThumbnailSide = 2048;
};
