#pragma once

#include <QString>

// Certificate authorities trusted besides the system's: the tests' own,
// made at test start for the stand-in services on 127.0.0.1.
class ExtraCertificates
{
public:
    ExtraCertificates() = delete;

    // Adds the PEM certificates of the file to the default SSL
    // configuration; false when the file holds none.
    static bool add(const QString &pemFile);
    // The file named by the one test-only variable, when it is set, in a
    // stand-in build only (StandInBuild).
    static void addFromEnvironment();
    static const char *environmentVariable() { return "TOLLIBAR_TEST_CA_FILE"; }
};
