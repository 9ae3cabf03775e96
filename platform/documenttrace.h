#pragma once

class QString;

// The interface documents write their trace lines to one logging category.
// It stays silent unless TOLLIBAR_TRACE is set in the environment or the
// user's QT_LOGGING_RULES switch it on ("tollibar.container.debug=true").
namespace DocumentTrace {

extern const char *const category;

// Sets the logging rules: the standing rules given (kept for later calls)
// plus the documents' category while TOLLIBAR_TRACE is set.
void applyRules(const QString &standingRules);
// The same with the standing rules of the last call.
void applyRules();

// Whether the documents' trace lines are written now, and one line.
bool isOn();
void write(const QString &line);

}
