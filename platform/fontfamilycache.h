#pragma once

#include <QString>

// Whether the font database knows a family, asked once per family. For a
// family that is not installed (the Windows faces, reached through the
// substitutions made at start-up) the database asks fontconfig to resolve
// an alias on every call, about a millisecond each; the documents ask for
// such a font for nearly every label they make. The answers are forgotten
// when the application's font database changes.
class FontFamilyCache
{
public:
    static bool hasFamily(const QString &family);
    // The installed family a font of the family is drawn in: the family
    // itself when the database has it, else the one the substitutions or
    // fontconfig give for it.
    static QString drawnFamily(const QString &family);
    // Forgets every answer; also done on QGuiApplication::fontDatabaseChanged.
    static void clear();
};
