/*
 * Finds two functions of the CUPS library by name at run time and forwards calls to them. The
 * first call of either public method that needs them does the loading, and its result, good or
 * bad, is kept for all later calls.
 */
#include "integration/print/cupslibrary.h"

#include <QLibrary>

namespace {
using PrintFile = int (*)(const char *, const char *, const char *, int, cups_option_t *);
using LastErrorString = const char *(*)();

struct Binding
{
    PrintFile printFile = nullptr;
    LastErrorString lastErrorString = nullptr;
    QString loadError;
};

// Loaded once, from whichever thread prints first; never unloaded.
const Binding &binding()
{
    // The language runs this initialiser once, and other threads wait for it. QLibrary's
    // destructor does not unload, so the pointers outlive the local object.
    static const Binding bound = [] {
        Binding b;
        QLibrary library(CupsLibrary::fileName());
        if (!library.load()) {
            b.loadError = library.errorString();
            return b;
        }
        b.printFile = reinterpret_cast<PrintFile>(library.resolve("cupsPrintFile"));
        b.lastErrorString = reinterpret_cast<LastErrorString>(library.resolve("cupsLastErrorString"));
        if (!b.printFile || !b.lastErrorString)
            b.loadError = library.errorString();
        return b;
    }();
    return bound;
}
}

QString CupsLibrary::fileName()
{
    return QStringLiteral("libcups.so.2");
}

int CupsLibrary::printFile(const char *printer, const char *file, const char *title, int optionCount,
                           cups_option_t *options)
{
    const Binding &b = binding();
    // A failed load is not tried again; it gives the same 0 as a refused job.
    if (!b.printFile)
        return 0;
    return b.printFile(printer, file, title, optionCount, options);
}

QString CupsLibrary::lastErrorString()
{
    const Binding &b = binding();
    // Checked first because the function pointer is null after a failed load.
    if (!b.loadError.isEmpty())
        return QStringLiteral("the print system's library %1 is missing: %2").arg(fileName(), b.loadError);
    return QString::fromUtf8(b.lastErrorString());
}
