#pragma once

#include <QDate>
#include <QString>

// The program's start-up sequence, from a bare process to a running main
// window. main() only calls run().
namespace Startup {

// The exit status: 0 when a running instance took over, 1 when a running
// instance did not take the argument, -1 when the database cannot be
// opened, otherwise the event loop's.
int run(int &argc, char **argv);

// The usage counters and first-start values of the settings store: UUID
// and firstRunDTS once, appOpenCounter every start, and
// currentVersionOpenCounter counted afresh for each new short version.
void updateStartupCounters(const QString &shortVersion, const QDate &today);

// A window's asked-for frame starts on the next pass of the event loop
// instead of after Qt's 5 ms wait; a wait the user set is kept. Before any
// window exists.
void startFramesWithoutWait();

// A text's glyph texture that grows is filled again from a copy in memory
// instead of being copied by drawing; a choice the user made is kept.
// Before any window exists.
void growGlyphTexturesFromMemory();

// Script functions are compiled to machine code once they have run often,
// not from their third call; a choice the user made is kept. Before any
// script engine exists.
void compileScriptsWhenHot();

// Text edges are shaded in grey rather than per colour channel; a choice
// the user made is kept. Before any window exists.
void shadeTextEdgesInGrey();

}
