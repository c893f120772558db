#pragma once
// The table of characteristics: the four kinds of varied condition with the
// way each is shown, and the request the dialogue (or a batch request)
// produces: three different kinds, each with its values, for one runway.
#include <cstdint>
#include <string>
#include <vector>

#include "chains/held_conditions.h"
#include "chains/task_kind.h"

enum class TableParameterKind : std::uint8_t { kTemperature = 1, kFriction = 2, kWind = 3, kPressure = 4 };
inline constexpr int kTableParameterKinds = 4;

// Fixed data of a kind: its pick-list name, its symbol in the corner cell,
// the format of its values in the file and the progress label with its
// format (texts UTF-8).
struct TableParameterInfo {
  const char* nameUtf8;
  const char* symbolUtf8;
  int valueWidth;
  int valueDecimals;
  const char* progressLabelUtf8;
  int progressWidth;
  int progressDecimals;
};

const TableParameterInfo& InfoOf(TableParameterKind kind);

// The held condition a value of the kind replaces.
double ValueOf(const HeldConditions& conditions, TableParameterKind kind);

struct TableParameter {
  TableParameterKind kind = TableParameterKind::kTemperature;
  std::string name;            // CP866, the pick-list name of the kind
  std::vector<double> values;  // as entered; friction above 1.0 becomes 1.0 when computed
};

// How many values each parameter takes.
inline constexpr int kMinColumns = 5, kMaxColumns = 15, kA4Columns = 10;
inline constexpr int kMinRows = 1, kMaxRows = 10;
inline constexpr int kMinParagraphs = 1, kMaxParagraphs = 7;

struct TableRequest {
  std::string fileName;    // CP866, as edited; offered "tab86"
  std::string tableTitle;  // CP866, at most 20 characters
  TableParameter columnParameter;     // across the table
  TableParameter rowParameter;        // down the table
  TableParameter paragraphParameter;  // one paragraph of rows per value
};

inline constexpr const char* kDefaultTableFileName = "tab86";

// The paragraphs of 2 x rowCount + 1 lines that fit the 49 lines of an A4
// sheet: shown with the paragraph count's prompt, not enforced.
inline int A4ParagraphLimit(int rowCount) { return 49 / (2 * rowCount + 1); }

// The friction coefficient is a table parameter only on thin slush or wet
// snow (category 6) and thin dry snow (category 9).
inline bool FrictionVariesOn(RunwayCategory category) {
  return category == kCategorySlushThin || category == kCategoryDrySnowThin;
}

// The one kind of the four that is not varied.
TableParameterKind FixedKindOf(const TableRequest& request);
