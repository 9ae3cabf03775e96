#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;

// The cloud account and sharing side of the documents (QtCloudLoginHandler).
// Not built yet: it remembers the shown model and list and never signs in,
// lists members or raises its signals.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT

public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);

    ActionModel *model() const;
    QString currentUID() const { return m_currentUID; }
    int currentMemberType() const { return m_currentMemberType; }

public slots:
    void setModel(ActionModel *model);
    void setCurrentSelection(const QString &uid, int memberType);

signals:
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void pickerShowPage(const QString &page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(const QString &email, bool activate);
    void sharePickerShowPage(const QString &page);

private:
    QPointer<ActionModel> m_model;
    QString m_currentUID;
    int m_currentMemberType = -1;
};
