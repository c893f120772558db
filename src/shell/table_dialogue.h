#pragma once
// The table of characteristics from a takeoff or a landing result screen:
// the file name and title, the explanation, the three varied conditions
// with their values, the computation with its progress, the end screen and
// the file. The other conditions are the held ones; the cells vary a copy,
// so the held conditions are as entered afterwards.
#include <optional>
#include <string>
#include <vector>

#include "nomogram/nomogram_file.h"

#include "nomogram/protocol.h"
#include "platform/screen/text_ui.h"
#include "tables/airfield_sheet.h"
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

// With a runway chosen from the list (F2), Tab offers the maximum takeoff
// mass sheet beside the table: of that runway or of every runway of its
// airfield. The answer to the question; kNone for Esc.
enum class TableOrSheet { kTable, kRunwaySheet, kAirfieldSheet, kNone };
struct SheetOfferNames {
  std::string runway;    // CP866, "ZZZZ 06R"
  std::size_t airfieldRunways = 1;
};
TableOrSheet AskTableOrSheet(TextUi& ui, const SheetOfferNames& offer);

// What a sheet is made from: its runways (their values in the conditions),
// the data file as the sheet names it, and the calculations.
struct SheetDialogueInput {
  std::vector<SheetRunway> runways;
  const NomogramSource& data;
  const Calculations& calculations;
  std::string dataFileName;  // CP866, as printed
  std::string dataFileDate;
  std::string madeOn;
};

// The sheet's dialogue: the file name, the speeds' place, the computation
// with a progress line (Esc stops it: nothing written), the file written
// through a temporary renamed over the name. The name written (CP866), none
// when nothing was.
std::optional<std::string> RunAirfieldSheet(TextUi& ui, const SheetDialogueInput& input);
