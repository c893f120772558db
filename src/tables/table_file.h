#pragma once
// The table file for printing: a framed table in code page 866 with CR LF
// line ends. Its header names the task, the runway and the one condition
// that is not varied; two lines say the landing's airfield, the cross wind
// and the units; then a head row of the column values and, paragraph by
// paragraph, two lines per row: the masses and the speeds; a last line says
// what the nines of a failed cell mean.
#include <string>
#include <vector>

#include "tables/table_compute.h"
#include "tables/table_request.h"
#include "chains/held_conditions.h"

// The lines of the file (CP866, without line ends). conditions are those
// the cells were computed with (for a landing, precipitationDepth the depth
// the landing used); alternateAirfield is the landing's own condition.
std::vector<std::string> TableFileLines(const TableRequest& request, const TableResults& results,
                                        const HeldConditions& conditions, TakeoffOrLanding kind, bool alternateAirfield);

// Writes the file under request.fileName in the current directory: to a
// temporary file beside it first, renamed over the name only when complete,
// so that a failed run leaves an existing file as it was. Throws FileIoError.
void WriteTableFile(const TableRequest& request, const TableResults& results, const HeldConditions& conditions,
                    TakeoffOrLanding kind, bool alternateAirfield);

// The path of the file name as edited (CP866) on this system (UTF-8).
std::string TableFilePath(const std::string& cp866FileName);
