#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One request as a stand-in service received it: the method, the raw path
// and query as sent, the headers in order and the body.
struct StandInRequest
{
    QByteArray method;
    QByteArray path;
    QByteArray query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const
    {
        for (const auto &pair : headers) {
            if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
                return pair.second;
        }
        return QByteArray();
    }
};

// What a stand-in service answers: a status, a type and a body, or nothing
// (the connection closed at once, or held open), after a delay when given.
struct StandInAnswer
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool closeWithoutReply = false;
    bool holdWithoutReply = false;
    int delayMs = 0;
};
