#pragma once

#include <QString>

// What the program calls itself everywhere it shows its name: the window
// title, the splash, the backstage and the about panel.
const char kApplicationVersion[] = "4.9.54.0";

// "Tollibar:Me 4": the product and its major version.
QString productLabel();
// "TollibarMe 4.9.54.0": the application name and the whole version.
QString productFullVersionString();
// The colour of the product's bands.
QString productAccentColor();
