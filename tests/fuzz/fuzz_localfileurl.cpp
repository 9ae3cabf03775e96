// Names of files as they arrive by sync, mail and archives, on their way
// through the browsers' addresses: a name of any bytes is made a real file,
// folder or link in a folder of the run's own (or, with the last mode, the
// bytes are taken as a path or address as they are), then turned into the
// address the browsers hand on, as a path and as a url value, and that
// address decoded again. Every address must decode to exactly where the
// entry really is (its canonical path, an existing one), or there is none.
// Anything else stops the run.
#include "platform/localfileurl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name longer than a file system takes only slows the search down.
constexpr std::size_t kMaxInputBytes = 1024;

enum Mode : std::uint8_t { MakeFile, MakeFolder, MakeLinkToFolder, MakeLinkToItself, TakeAsText, ModeCount };

QTemporaryDir &runFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void check(bool holds, const char *what, const QString &given)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, given.toUtf8().constData());
    std::abort();
}

// The address of the entry and its decoding, from the text and from the
// url value the documents also hand.
void checkAddresses(const QString &given)
{
    const QString canonical = LocalFileUrl::canonicalPath(given);
    const QString url = LocalFileUrl::canonicalUrl(given);
    check(url.isEmpty() == canonical.isEmpty(), "an address without a path, or a path without one", given);
    if (url.isEmpty())
        return;
    check(QFileInfo::exists(canonical), "an address of nothing", given);
    check(QFileInfo(canonical).canonicalFilePath() == canonical, "not where the entry is", given);
    check(QUrl(url).toLocalFile() == canonical, "the address decodes to another path", given);
    check(LocalFileUrl::localPath(url) == canonical, "the address reads back as another path", given);
    check(LocalFileUrl::canonicalUrl(url) == url, "the address of the address differs", given);
    check(QUrl(QUrl(LocalFileUrl::folderListUrl(given)).toLocalFile()).path() == canonical,
          "the folder list address reads back as another path", given);
    // A url value of a path that starts with "//" names another machine.
    if (given.startsWith(QLatin1Char('/')) && !given.startsWith(QLatin1String("//")))
        check(LocalFileUrl::canonicalUrl(QUrl::fromLocalFile(given).toString(QUrl::FullyEncoded)) == url,
              "the url value leads elsewhere", given);
}

// The entry made from the raw bytes, so that names that are no valid text
// are real names too; false when the file system takes no such name.
bool makeEntry(Mode mode, const QByteArray &path)
{
    switch (mode) {
    case MakeFile: {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        return fd >= 0 && ::close(fd) == 0;
    }
    case MakeFolder:
        return ::mkdir(path.constData(), 0700) == 0;
    case MakeLinkToFolder:
        return ::symlink(QFile::encodeName(runFolder().path()).constData(), path.constData()) == 0;
    case MakeLinkToItself:
        return ::symlink(path.constData(), path.constData()) == 0;
    default:
        return false;
    }
}

void removeEntry(const QByteArray &path)
{
    if (::unlink(path.constData()) != 0)
        ::rmdir(path.constData());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_localfileurl";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return runFolder().isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > kMaxInputBytes)
        return 0;
    const auto mode = Mode(data[0] % ModeCount);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (mode == TakeAsText) {
        checkAddresses(QString::fromUtf8(bytes));
        checkAddresses(QFile::decodeName(bytes));
        return 0;
    }
    const QByteArray path = QFile::encodeName(QFileInfo(runFolder().path()).canonicalFilePath()) + '/' + bytes;
    const bool made = !bytes.contains('/') && !bytes.contains('\0') && makeEntry(mode, path);
    const QString decoded = QFile::decodeName(path);
    checkAddresses(decoded);
    // A file or folder whose name is text is where its path says.
    if (made && (mode == MakeFile || mode == MakeFolder) && QFile::encodeName(decoded) == path)
        check(LocalFileUrl::canonicalPath(decoded) == decoded, "a made entry has no address", decoded);
    if (made)
        removeEntry(path);
    return 0;
}
