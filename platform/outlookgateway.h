#pragma once

#include <QString>
#include <QVector>

// One item selected in the mail program's active window: its entry id,
// subject and body.
struct OutlookItem
{
    QString entryId;
    QString subject;
    QString body;
};

// The running Outlook and its current selection (COM automation on
// Windows). The default has no Outlook and an empty selection; tests
// install a fixture that serves its own rows.
class OutlookGateway
{
public:
    virtual ~OutlookGateway() = default;

    virtual bool isAvailable() const = 0;
    // The selected items of the active explorer, in order; empty when none.
    virtual QVector<OutlookItem> currentSelection() const = 0;

    static OutlookGateway *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(OutlookGateway *gateway);
};

// No Outlook on this platform.
class NoOutlookGateway : public OutlookGateway
{
public:
    bool isAvailable() const override { return false; }
    QVector<OutlookItem> currentSelection() const override { return {}; }
};

// Serves fixture rows as the selection and counts the requests.
class FixtureOutlookGateway : public OutlookGateway
{
public:
    bool isAvailable() const override { return true; }
    QVector<OutlookItem> currentSelection() const override
    {
        ++m_requests;
        return m_selection;
    }

    void addSelectedItem(const OutlookItem &item) { m_selection.append(item); }
    int requests() const { return m_requests; }

private:
    QVector<OutlookItem> m_selection;
    mutable int m_requests = 0;
};
