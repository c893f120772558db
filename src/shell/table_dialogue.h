#pragma once
// The table of characteristics from a takeoff or a landing result screen:
// the file name and title, the explanation, the three varied conditions
// with their values, the computation with its progress, the end screen and
// the file. The other conditions are the held ones; the cells vary a copy,
// so the held conditions are as entered afterwards.
#include <string>

#include "nomogram/nomogram_file.h"
#include <optional>

#include "nomogram/protocol.h"
#include "platform/screen/text_ui.h"
#include "tables/table_request.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"

// Tabulates the takeoff or the landing. alternateAirfield is the landing's own condition. A file that cannot be
// written is reported on one line; the caller goes back to the menu in any
// case. A failure of the data file or the protocol throws FileIoError.
// Gives the request of the table written (its fileName the file), none
// when no table was written.
std::optional<TableRequest> RunCharacteristicsTable(TextUi& ui, const HeldConditions& conditions,
                                                    TakeoffOrLanding kind, bool alternateAirfield,
                                                    const NomogramSource& data, ProtocolSink& protocol,
                                                    const Calculations& calculations);

// The pick list " Вид параметра ", opened on the first kind; gives the kind
// chosen and its name (CP866).
std::string PickTableParameter(TextUi& ui, TableParameterKind& kind);

enum class AfterValues { kRepeat, kStop, kContinue };

// The question after a parameter's values: Esc repeats the parameter, End
// stops the table, any other key goes on.
AfterValues AskAfterValues(TextUi& ui);
