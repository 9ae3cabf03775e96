#pragma once

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QStringList>

class QQmlEngine;

// Collects every warning an engine reports, so a test can fail on the first
// QML warning instead of letting it scroll past.
class QmlWarningGuard : public QObject
{
    Q_OBJECT
public:
    explicit QmlWarningGuard(QObject *parent = nullptr);

    void watch(QQmlEngine *engine);
    QStringList warnings() const { return m_warnings; }
    bool isClean() const { return m_warnings.isEmpty(); }
    // At the end of a Qt Quick Test run: prints the warnings collected and
    // ends the process with a failure, when there are any.
    void failRunIfWarned() const;
    void clear() { m_warnings.clear(); }

private:
    void record(const QList<QQmlError> &errors);

    QStringList m_warnings;
};
