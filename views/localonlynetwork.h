#pragma once

class QQmlEngine;
class QUrl;

// Documents show notes and other synced rich text, whose pictures and
// style sheets may point anywhere: a fetch would tell the sender that the
// note was read. An engine given this loads resources only from the
// program's own resources, data addresses and local files; every other
// request is answered at once with an empty picture, without touching the
// network. The text itself keeps its addresses. The quote service the My
// Day window asks and the token service of the Google sign-in view are the
// addresses of the network let through.
class LocalOnlyNetwork
{
public:
    LocalOnlyNetwork() = delete;

    static void install(QQmlEngine *engine);
    static bool isAllowed(const QUrl &url);
};
