#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QNetworkReply;

// What every cloud reply shares, for the engine and the account requests:
// a size cap, the JSON object of the body, and its members read strictly.
class CloudReply
{
public:
    CloudReply() = delete;

    // A reply larger than this is dropped as a network failure.
    static const qint64 kLimit = 64 * 1024 * 1024;

    // Aborts the reply once it grows over kLimit; it then ends as a network
    // failure without a body.
    static void limitSize(QNetworkReply *reply);
    // The body's JSON object; an empty map for anything else.
    static QVariantMap decode(const QByteArray &body);
    // Only a JSON true: a text or a number that Qt would take for true is
    // no confirmation from this service.
    static bool isSuccess(const QVariantMap &envelope);
    // A member that is a JSON string, else an empty text: a number or an
    // object sent where the service sends text is no text.
    static QString text(const QVariantMap &envelope, const QString &key);
};
