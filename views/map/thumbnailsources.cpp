#include "views/map/thumbnailsources.h"

namespace {
const char kPrefix[] = "data:image/png;base64,";

// The width a stored PNG declares in its header, 0 for anything else;
// read from the first bytes alone, the picture is never decoded.
int pngWidth(const QByteArray &base64)
{
    const QByteArray head = QByteArray::fromBase64(base64.left(32));
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return 0;
    const auto byte = [&head](int i) { return quint32(quint8(head.at(i))); };
    return int(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19));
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
    if (pngWidth(storedBase64) <= 0 || !isAscii(storedBase64))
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
