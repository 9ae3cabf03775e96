#pragma once

#include <QByteArray>
#include <QNetworkReply>

// A network reply that has already finished with the status, body and
// network error it was given: outside bytes handed to a reply handler as
// the network would hand them, without a network.
class FinishedReply : public QNetworkReply
{
    Q_OBJECT

public:
    FinishedReply(const QUrl &url, int status, const QByteArray &body,
                  QNetworkReply::NetworkError error = QNetworkReply::NoError, QObject *parent = nullptr);

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    QByteArray m_body;
    qint64 m_read = 0;
};
