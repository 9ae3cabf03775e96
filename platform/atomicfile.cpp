#include "platform/atomicfile.h"

#include <QSaveFile>

namespace {

const qint64 kPieceBytes = 4 * 1024 * 1024;

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return write(path, bytes, errorText, {});
}

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *errorText,
                       const std::function<bool(qint64 written)> &goOn)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    for (qint64 at = 0; written && at < bytes.size(); at += kPieceBytes) {
        if (goOn && !goOn(at)) {
            file.cancelWriting();
            return false;
        }
        const qint64 piece = qMin(kPieceBytes, bytes.size() - at);
        written = file.write(bytes.constData() + at, piece) == piece;
    }
    written = written && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}
