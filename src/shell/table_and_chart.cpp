#include "shell/table_and_chart.h"

#include <ctime>
#include <filesystem>
#include <variant>

#include "platform/text/cp866.h"
#include "shell/chart_screen.h"
#include "shell/journal_entry.h"
#include "shell/table_dialogue.h"
#include "sources/runway_conditions.h"
#include "tables/airfield_sheet_file.h"

namespace {

// The sheet's runways: the chosen one, or every runway of its airfield in
// the list. The held cross wind is the chosen runway's report's, not any
// other runway's: a sheet assumes none and says so.
std::vector<SheetRunway> SheetRunwaysFor(const Shell& shell, bool wholeAirfield) {
  HeldConditions base = shell.held;
  base.crossWind = 0;
  std::vector<SheetRunway> runways;
  const Runway& chosen = *shell.chosenRunway;
  const RunwayList* list = shell.setup.runwayList ? std::get_if<RunwayList>(&*shell.setup.runwayList) : nullptr;
  if (wholeAirfield && list != nullptr) {
    for (const Runway* r : RunwaysOfAirfield(*list, chosen.icao))
      runways.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, base)});
  }
  if (runways.empty()) runways.push_back({RunwayPrintedName(chosen), ConditionsOnRunway(chosen, base)});
  return runways;
}

// A takeoff with a runway chosen offers the sheet; true when the sheet (or
// Esc) took the place of the table.
bool OfferSheet(Shell& shell) {
  const Runway& chosen = *shell.chosenRunway;
  const RunwayList* list = shell.setup.runwayList ? std::get_if<RunwayList>(&*shell.setup.runwayList) : nullptr;
  const std::size_t count = list != nullptr ? std::max<std::size_t>(1, RunwaysOfAirfield(*list, chosen.icao).size()) : 1;
  const TableOrSheet choice =
      AskTableOrSheet(shell.ui, {.runway = chosen.icao + " " + chosen.designator, .airfieldRunways = count});
  if (choice == TableOrSheet::kTable) return false;
  if (choice == TableOrSheet::kNone) {
    ShowCursor(shell.ui);
    return true;
  }
  const std::string& path = shell.setup.data.path;
  const std::vector<SheetRunway> runways = SheetRunwaysFor(shell, choice == TableOrSheet::kAirfieldSheet);
  const std::optional<std::string> written =
      RunAirfieldSheet(shell.ui, {.runways = runways,
                                  .data = shell.setup.data,
                                  .calculations = shell.setup.calculations,
                                  .dataFileName = Cp866FromUtf8(std::filesystem::path(path).filename().string()),
                                  .dataFileDate = FileDateText(path),
                                  .madeOn = SheetDateText(std::time(nullptr))});
  if (written) JournalSheetWritten(shell, runways, *written);
  return true;
}

}  // namespace

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  // Menu items 1 and 2 are the takeoff and the landing; no other has them.
  if (shell.menuChoice != 1 && shell.menuChoice != 2) return;
  const TakeoffOrLanding kind = shell.menuChoice == 1 ? TakeoffOrLanding::kTakeoff : TakeoffOrLanding::kLanding;
  switch (choice) {
    case PromptChoice::kTable:
      if (kind == TakeoffOrLanding::kTakeoff && shell.chosenRunway && OfferSheet(shell)) return;
      if (const std::optional<TableRequest> written =
              RunCharacteristicsTable(shell.ui, shell.held, kind, shell.alternateAirfield, shell.setup.data,
                                      shell.protocol, shell.setup.calculations))
        JournalTableWritten(shell, kind, *written);
      return;
    case PromptChoice::kChart: RunChartScreen(shell, kind); return;
    default: return;
  }
}
