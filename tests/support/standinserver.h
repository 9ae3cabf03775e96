#pragma once

// The stand-in server is built with the cloud stand-in program; the tests
// reach it here.
#include "tools/cloudstandin/standinserver.h"
