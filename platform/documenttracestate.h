#pragma once

#include <QObject>

// Tells the documents whether their trace lines are written, so that they
// build long lines (a drop's whole format list, one line per dropped task)
// only while someone reads them, and writes a line for documents that are
// made by the thousand and so hold no category of their own. Follows the
// logging rules as they change.
class DocumentTraceState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool isOn() const;
    Q_INVOKABLE void write(const QString &line) const;
};
