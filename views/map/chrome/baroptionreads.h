#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QQuickItem;

// Values of a bar's properties, read once and kept until the bar says one
// of them changed (or another bar takes its place): a list load asks for
// the search options every time while the user changes them rarely.
class BarOptionReads : public QObject
{
    Q_OBJECT
public:
    explicit BarOptionReads(QObject *parent = nullptr);

    // The value of the named property of bar; invalid without a bar.
    QVariant value(QQuickItem *bar, const char *property);
    // How many values were read from a bar so far.
    int reads() const { return m_reads; }

private slots:
    void forget();

private:
    void follow(QQuickItem *bar);

    QPointer<QQuickItem> m_bar;
    QHash<QByteArray, QVariant> m_values;
    int m_reads = 0;
};
