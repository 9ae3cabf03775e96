/*
 * Caps a reply while it downloads, then turns its body into a map whose members are read only when
 * they have the expected JSON type.
 */
#include "sync/cloudreply.h"

#include "data/db/kddebugstream.h"
#include "data/values/json.h"

#include <QNetworkReply>

void CloudReply::limitSize(QNetworkReply *reply)
{
    // total is -1 while the length is unknown, so received is compared too; an announced length
    // over the limit aborts early.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kLimit || total > kLimit) {
            kdDebug() << "CloudReply: reply over the size limit, aborted";
            reply->abort();
        }
    });
}

QVariantMap CloudReply::decode(const QByteArray &body)
{
    return Json().rawdecode(QString::fromUtf8(body));
}

bool CloudReply::isSuccess(const QVariantMap &envelope)
{
    const QVariant success = envelope.value(QStringLiteral("success"));
    return success.userType() == QMetaType::Bool && success.toBool();
}

QString CloudReply::text(const QVariantMap &envelope, const QString &key)
{
    const QVariant value = envelope.value(key);
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}
