#include "platform/atomicfile.h"

#include <QSaveFile>

namespace {

const qint64 kPartBytes = 4 * 1024 * 1024;

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return write(path, QByteArrayList{bytes}, errorText, {});
}

bool AtomicFile::write(const QString &path, const QByteArrayList &pieces, QString *errorText,
                       const std::function<bool(qint64 written)> &goOn)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    qint64 total = 0;
    for (const QByteArray &piece : pieces) {
        for (qint64 at = 0; written && at < piece.size(); at += kPartBytes) {
            if (goOn && !goOn(total)) {
                file.cancelWriting();
                return false;
            }
            const qint64 part = qMin(kPartBytes, piece.size() - at);
            written = file.write(piece.constData() + at, part) == part;
            total += part;
        }
    }
    written = written && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}
