#pragma once

#include <QStringList>
#include <QVariantMap>

// The drag data of several selected tasks: made when a node of the
// selection starts a drag, kept until the selection changes.
class SelectionDrag
{
public:
    // The drag of the tasks of uids from a list of load flag sourceType; a
    // read-only list lends its tasks out as copies only.
    void make(bool readOnly, int sourceType, const QStringList &uids);
    bool hasKeys() const { return !m_keys.isEmpty(); }
    bool hasData() const { return !m_data.isEmpty(); }
    const QStringList &keys() const { return m_keys; }
    const QVariantMap &data() const { return m_data; }
    int supportedActions() const { return m_supportedActions; }
    int preferredAction() const { return m_preferredAction; }
    // The next drag makes its data again; the actions stay until then.
    void clear();

private:
    QStringList m_keys;
    QVariantMap m_data;
    int m_supportedActions = 3;
    int m_preferredAction = 2;
};
