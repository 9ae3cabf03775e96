#pragma once

#include <QString>

namespace BenchReport {

// A report template that holds every placeholder.
const QString kEveryPlaceholder = QStringLiteral(
    "<html><body><h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
    "##REPEAT-START##<div><a href=\"##ADDITEMHREF##\">##ACTIONTITLE##</a> ##ACTIONPROJECT## ##ACTIONREVIEWDTS## "
    "##ACTIONSTARTDTS## ##ACTIONENDDTS## ##ACTIONREPEAT## ##ACTIONDURATION## ##ACTIONCREATEDDTS## "
    "##ACTIONCOMPLETEDDTS## ##ACTIONPROGRESSPERCENT## ##ACTIONLOCATION## ##ACTIONFLAGTAG## ##ACTIONPRIORITY## "
    "##ACTIONAIDTAG## ##ACTIONRACIPILLS##<div>##ACTIONCOMMENT##</div></div>##REPEAT-END##</body></html>");

} // namespace BenchReport
