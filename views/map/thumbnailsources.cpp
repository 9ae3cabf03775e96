#include "views/map/thumbnailsources.h"

#include "data/values/filelimits.h"
#include "data/values/pictureheader.h"

namespace {
const char kPrefix[] = "data:image/png;base64,";

// A PNG whose header declares a size the card can show: its first bytes
// alone are read, the picture is never decoded. A larger one would cost
// its whole decoded size when shown, however small it is drawn.
bool isShownPNG(const QByteArray &base64)
{
    const QByteArray head = QByteArray::fromBase64(base64.left(32));
    if (!head.startsWith("\x89PNG\r\n\x1a\n"))
        return false;
    const QSize size = PictureHeader::sizeOf(head);
    return !size.isEmpty() && !PictureHeader::isLargerThan(head, FileLimits::kMostThumbnailSide);
}

// Row ids are unique within one database only.
QString databaseOf(const ActionModel &model)
{
    const QSqlDatabase db = model.database();
    return db.connectionName() + QLatin1Char('\n') + db.databaseName();
}

// Widened byte by byte, only ASCII text reads as itself.
bool isAscii(const QByteArray &text)
{
    for (const char c : text) {
        if (quint8(c) >= 0x80)
            return false;
    }
    return true;
}
}

QString ThumbnailSources::dataAddress(const QByteArray &storedBase64)
{
    if (!isShownPNG(storedBase64) || !isAscii(storedBase64))
        return QString();
    // Made in one piece: the text is large and each copy of it costs.
    QString address;
    address.reserve(int(sizeof(kPrefix)) - 1 + storedBase64.size());
    address += QLatin1String(kPrefix);
    address += QLatin1String(storedBase64.constData(), storedBase64.size());
    return address;
}

QString ThumbnailSources::source(ActionModel *model, const QString &taskUID, const ActionModel::ThumbnailRow &row)
{
    m_asked.insert(taskUID);
    if (!model || row.id <= 0) {
        m_held.remove(taskUID);
        return QString();
    }
    const QString database = databaseOf(*model);
    if (database != m_database) {
        m_held.clear();
        m_database = database;
    }
    const auto found = m_held.constFind(taskUID);
    if (found != m_held.constEnd() && found->row == row)
        return found->source;
    const QString made = dataAddress(model->getThumbnailBase64ForRowID(row.id));
    m_held.insert(taskUID, {row, made});
    return made;
}

void ThumbnailSources::sweep()
{
    for (auto it = m_held.begin(); it != m_held.end();)
        it = m_asked.contains(it.key()) ? std::next(it) : m_held.erase(it);
    m_asked.clear();
}
