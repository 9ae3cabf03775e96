#pragma once

#include <QString>

class KDPrivateCloudSyncController;

// One soak instance from its start to its end: its database opened as
// the program opens it, signed in to the cloud account, edited at random
// while the engine pushes and pulls at a short pace; then, once the
// settle file exists, left to the engine until it is quiet.
class SoakInstance
{
public:
    struct Options
    {
        QString file;
        QString journal;
        QString server;
        QString device;
        QString token;
        // Made by whoever runs the soak once every instance has edited.
        QString settleFile;
        QString tag;
        int edits = 0;
        quint32 seed = 1;
        int checkMs = 150;
        // Checks in a row with nothing to push, pull or apply.
        int quietChecks = 10;
        int capMs = 120000;
    };

    enum Exit { Settled = 0, Usage = 2, NotOpened = 3, NotQuiet = 4 };

    explicit SoakInstance(const Options &options);
    int run();

private:
    bool open();
    void signIn() const;
    void edit(KDPrivateCloudSyncController &sync);
    bool settle(KDPrivateCloudSyncController &sync);

    Options m_options;
};
