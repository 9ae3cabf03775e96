#pragma once

#include <QByteArray>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

// Builds a partner's change document off the interface thread, on a
// connection of its own to the same database, as the push is written: the
// full document of a heavy user's database takes a second or more, which
// the window would not draw. done() comes back on the thread that started
// it, with the document's bytes as sent and the attachments to send after
// it; opened is false when the connection could not be opened, and then
// nothing was built.
class SyncDocumentWorker : public QObject
{
    Q_OBJECT

public:
    void start(const QSqlDatabase &db, const QString &partner);

    // For tests: runs on the worker's thread before the document is built.
    static void setBeforeBuild(std::function<void()> hook);

signals:
    void done(bool opened, const QByteArray &document, const QStringList &attachments);
};
