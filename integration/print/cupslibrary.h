#pragma once

#include <QString>

// Types only: the library itself is loaded at run time.
#include <cups/cups.h>

// The print system's client library, loaded when the first job is handed
// over and kept until the process ends. Linked, it came with every start,
// and with it twelve libraries of its own (TLS, Kerberos, service
// discovery) that nothing else of a start needs.
class CupsLibrary
{
public:
    CupsLibrary() = delete;

    // "libcups.so.2".
    static QString fileName();

    // The job's number, or 0 when the print system refused it or its
    // library could not be loaded; lastErrorString() then tells why.
    static int printFile(const char *printer, const char *file, const char *title, int optionCount,
                         cups_option_t *options);
    static QString lastErrorString();
};
