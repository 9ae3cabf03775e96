#pragma once

#include <QString>

// The folder one run of the program keeps its temporary copies in (opened
// attachments, for the viewer): made on first use under the user's cache
// folder with owner-only rights and removed when the program closes. A run
// holds its folder for as long as it lives; a run that ended without
// closing leaves its folder behind, and a later start removes it.
class TemporaryCopyFolder
{
public:
    TemporaryCopyFolder() = delete;

    // Empty when no folder can be made.
    static QString path();
    // Removes this run's folder with its copies; a later path() makes a new one.
    static void remove();
    // Removes the folders runs that ended left behind; the folders of
    // instances still running stay.
    static void removeLeftOvers();
    // Where the folders of every run are made.
    static QString parentPath();
};
