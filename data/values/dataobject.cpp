/*
 * Holds the values of one attachment entry and works out from its url which kind of preview it
 * allows. The setters pass the member, the new value and the matching signal to assignProperty.
 * The preview kind is not stored: urlAllowsPreview recomputes it from m_url at each read.
 */
#include "data/values/dataobject.h"

#include "platform/assignproperty.h"

#include <QStringList>

DataObject::DataObject(QObject *parent)
    : QObject(parent)
{
}

DataObject::DataObject(const QString &name, const QString &url, const QString &iconpath,
                       const QString &uid, const QString &att_type, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_url(url)
    , m_iconpath(iconpath)
    , m_uid(uid)
    , m_att_type(att_type)
{
}

QString DataObject::previewKindForUrl(const QString &url)
{
    // Text of three characters or fewer is answered at once, the empty url included.
    if (url.length() <= 3)
        return QStringLiteral("0");
    const QStringList schemeParts = url.split(QStringLiteral("://"));
    if (schemeParts.size() > 1) {
        const QString scheme = schemeParts.first();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return QStringLiteral("1");
    }
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("png"),
                                         QStringLiteral("gif"), QStringLiteral("jpeg")};
    // The text after the last dot decides: "photo.jpg" gives "2" and "notes.txt" gives "0".
    if (pictures.contains(url.split(QLatin1Char('.')).last()))
        return QStringLiteral("2");
    return QStringLiteral("0");
}

QString DataObject::urlAllowsPreview() const
{
    return previewKindForUrl(m_url);
}

void DataObject::setName(const QString &value) { assignProperty(this, m_name, value, &DataObject::nameChanged); }
void DataObject::setUrl(const QString &value) { assignProperty(this, m_url, value, &DataObject::urlChanged); }
void DataObject::setIconpath(const QString &value) { assignProperty(this, m_iconpath, value, &DataObject::iconpathChanged); }
void DataObject::setUid(const QString &value) { assignProperty(this, m_uid, value, &DataObject::uidChanged); }
void DataObject::setAtt_type(const QString &value) { assignProperty(this, m_att_type, value, &DataObject::att_typeChanged); }
void DataObject::setColor(const QString &value) { assignProperty(this, m_color, value, &DataObject::colorChanged); }

// The preview kind follows the url; writing it only asks the views to re-read.
void DataObject::setUrlAllowsPreview(const QString &)
{
    // setUrl passes only urlChanged, so a caller that changes the url calls this setter too when
    // bindings on the preview kind should update.
    emit urlAllowsPreviewChanged();
}
