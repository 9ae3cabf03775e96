/*
 * A QObject that exposes an attachment entry's strings as notifying properties for bindings. Six
 * of them are backed by members, while urlAllowsPreview is derived from the url.
 */
#pragma once

#include <QObject>
#include <QString>

// One entry of a task's attachment list as the documents show it.
class DataObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString urlAllowsPreview READ urlAllowsPreview WRITE setUrlAllowsPreview NOTIFY urlAllowsPreviewChanged)
    Q_PROPERTY(QString iconpath READ iconpath WRITE setIconpath NOTIFY iconpathChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString att_type READ att_type WRITE setAtt_type NOTIFY att_typeChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    // All strings start out null and can be filled through the setters afterwards.
    explicit DataObject(QObject *parent = nullptr);
    // The color is not among the arguments; it stays null until setColor is called. No change
    // signals are emitted during construction.
    DataObject(const QString &name, const QString &url, const QString &iconpath,
               const QString &uid, const QString &att_type, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString url() const { return m_url; }
    // Returns a kind code as text, not a yes or no: compare it with "1" or "2", since "0" is also
    // a non-empty string.
    QString urlAllowsPreview() const;
    QString iconpath() const { return m_iconpath; }
    QString uid() const { return m_uid; }
    QString att_type() const { return m_att_type; }
    QString color() const { return m_color; }

    void setName(const QString &value);
    void setUrl(const QString &value);
    // The value is ignored and cannot override the kind; the call just emits the change signal.
    void setUrlAllowsPreview(const QString &value);
    void setIconpath(const QString &value);
    void setUid(const QString &value);
    void setAtt_type(const QString &value);
    void setColor(const QString &value);

    // "1" web link, "2" picture file, "0" anything else.
    static QString previewKindForUrl(const QString &url);

signals:
    void nameChanged();
    void urlChanged();
    // Emitted by setUrlAllowsPreview and not tied to urlChanged, so a listener on one does not
    // hear about the other.
    void urlAllowsPreviewChanged();
    void iconpathChanged();
    void uidChanged();
    void att_typeChanged();
    void colorChanged();

private:
    QString m_name;
    QString m_url;
    QString m_iconpath;
    QString m_uid;
    QString m_att_type;
    QString m_color;
};
