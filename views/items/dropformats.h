#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QMimeData;

// What a drop carries, each list read once. A drop event hands a script its
// format and key lists as live views that read the whole list anew at every
// index, and its data only format by format, each read searching every
// format; a drag of a large selection carries one format per task, so a
// script walking either cost a read of the whole list per task.
class DropFormats : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Notes the data of every drag event the application delivers, so a
    // handler can read its drop's data in one pass. Once per application;
    // without an application object yet, nothing.
    static void watchDrags();

    // The `drop` or `drag` of a DropArea handler; empty for anything else.
    Q_INVOKABLE QStringList formats(QObject *event) const;
    Q_INVOKABLE QStringList keys(QObject *event) const;

    // The formats (keys) of `wanted` the drop carries, each a key of the
    // map with the value true.
    Q_INVOKABLE QVariantMap carried(QObject *event, const QStringList &wanted) const;
    Q_INVOKABLE QVariantMap carriedKeys(QObject *event, const QStringList &wanted) const;

    // The tasks of a dragged selection: the drop names their number under
    // "kd-uidcount" (read as a script's parseInt reads it) and carries each
    // uid under "kd-uid-" and its index. The uids of the indexes below the
    // count, in index order, found among the formats the drop carries
    // rather than counted up to a number another program chose; a count
    // that is no number gives the empty list.
    Q_INVOKABLE QStringList selectionUIDs(QObject *event) const;

    // A drag inside the window (a touch drag's marker) delivers its keys
    // but none of the data its source sets for it (`Drag.mimeData`), which
    // a desktop drag of the same item carries: for a drop without data of
    // its own, that data (format to text); otherwise, or without it, null.
    // selectionUIDs() reads it too.
    Q_INVOKABLE QVariant sourceData(QObject *event) const;

    // The same rule for drag data at hand: whether it names a selection
    // ("kd-uidcount"), and the selection's uids.
    static bool carriesSelection(const QMimeData *data);
    static QStringList selectionUIDs(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The data of the drag event being delivered, if `event` is its drop.
    static const QMimeData *dataOf(QObject *event);
    // The data the drop's source sets for its drag, when the delivered
    // data (of `event`) carries no format.
    static QVariantMap draggedBySource(QObject *event, const QMimeData *data);
};
