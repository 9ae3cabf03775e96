// Any bytes as a dropped mail file through the message parser: no crash, no
// read past its buffers, and what it gives is bounded by what it read.
#include "integration/mail/emailmessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *folder = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("input.eml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    EmailMessage message;
    message.open(path);
    // A decoding gives at most one character a byte; a kept line may gain
    // a CR LF, so a line of a lone CR becomes three.
    const qint64 bound = 3 * qint64(size) + 2;
    if (message.bodyText().size() > bound || message.subject().size() > qint64(size))
        std::abort();
    for (const MailAttachment &attachment : message.attachments()) {
        if (attachment.position < 0 || attachment.position >= qint64(size))
            std::abort();
    }
    return 0;
}
