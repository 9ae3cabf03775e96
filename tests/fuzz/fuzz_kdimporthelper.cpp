// A dropped mail or card file of any bytes through the reader of dropped
// addresses. The first byte picks the file's ending and the form of the
// address; the rest is the file. No crash, a title of the known kinds, a
// text only from a mail, and the file is left as it was.
#include "integration/kdimporthelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *folder = nullptr;

const char *const kNames[] = {"drop.eml", "drop.vcf", "DROP.EML", "my drop.eml"};

QString addressOf(std::uint8_t selector, const QString &path)
{
    switch ((selector >> 2) % 3) {
    case 0:
        return QUrl::fromLocalFile(path).toString();
    case 1:
        return path;
    default:
        return QStringLiteral("FILE://") + path;
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = folder->filePath(QString::fromLatin1(kNames[data[0] % 4]));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    file.close();

    const KDImportHelper helper(addressOf(data[0], path));
    const QString title = helper.parsedSubject();
    const bool mail = title.startsWith(QLatin1String("MAIL: "));
    if (!mail && title != QStringLiteral("FILE: ") + path)
        std::abort();
    if (helper.hasText() && !mail)
        std::abort();
    if (!helper.localFileExists() || helper.localFile() != path)
        std::abort();
    QFile check(path);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        std::abort();
    QFile::remove(path);
    return 0;
}
