#pragma once

#include <QObject>
#include <QString>

// One entry of an option or action picker: the label shown, the action text
// handed back when it is chosen, and an optional option text.
class PickerActionObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(QString option READ option WRITE setOption NOTIFY optionChanged)

public:
    explicit PickerActionObject(QObject *parent = nullptr);
    PickerActionObject(const QString &label, const QString &action, const QString &option, QObject *parent = nullptr);

    QString label() const { return m_label; }
    QString action() const { return m_action; }
    QString option() const { return m_option; }

    void setLabel(const QString &value);
    void setAction(const QString &value);
    void setOption(const QString &value);

signals:
    void labelChanged();
    void actionChanged();
    void optionChanged();

private:
    QString m_label;
    QString m_action;
    QString m_option;
};
