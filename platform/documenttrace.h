#pragma once

class QString;

// The interface documents write their trace lines to one logging category.
// Like the program's own trace stream it stays silent unless TOLLIBAR_TRACE
// is set in the environment.
namespace DocumentTrace {

extern const char *const category;

// Sets the logging rules: the standing rules given (kept for later calls)
// plus the documents' category while TOLLIBAR_TRACE is set.
void applyRules(const QString &standingRules);
// The same with the standing rules of the last call.
void applyRules();

}
