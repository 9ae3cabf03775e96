#pragma once

// Whether this program was built to talk to the tests' stand-in services
// on 127.0.0.1 (tools/cloudstandin): only such a build sends the cloud
// token over plain http to loopback and trusts the authority the test
// names in TOLLIBAR_TEST_CA_FILE. The shipped program never does either.
class StandInBuild
{
public:
    StandInBuild() = delete;

    static bool isOn();
};
