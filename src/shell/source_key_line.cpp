#include "shell/source_key_line.h"

#include <string>
#include <vector>

#include "platform/screen/text_screen.h"
#include "platform/text/cp866.h"
#include "shell/screen_colours.h"

namespace {

struct KeyLabel {
  const char* key;
  const char* whatUtf8;
};

constexpr KeyLabel kRunwayList{"F2", "ВПП"};
constexpr KeyLabel kWeatherReport{"F3", "сводка"};

constexpr int kFirstColumn = 3;       // where the chosen runway starts too
constexpr int kLastColumn = 55;       // the columns after it are the range hint's
constexpr unsigned char kCp866DoubleHorizontal = 0xCD;  // the frame's line

// The first column of the bottom line still showing the frame's line from
// kFirstColumn on: after the chosen runway when one is written there.
int FirstFreeColumn(const TextScreen& screen) {
  int column = kFirstColumn;
  while (column <= kScreenColumns && CellAt(screen, column, kScreenRows).ch != kCp866DoubleHorizontal) ++column;
  return column == kFirstColumn ? column : column + 1;  // one frame cell after the runway
}

}  // namespace

void DrawSourceKeyLine(TextUi& ui, SourceKeys keys) {
  std::vector<KeyLabel> labels;
  if (keys == SourceKeys::kRunwayAndReport) labels.push_back(kRunwayList);
  labels.push_back(kWeatherReport);

  // " F2 ВПП  F3 сводка ": a space each side, two between the labels.
  std::string line = " ";
  for (const KeyLabel& label : labels) line += std::string(label.key) + " " + Cp(label.whatUtf8) + "  ";
  line.resize(line.size() - 1);
  int column = FirstFreeColumn(ui.screen);
  if (column + static_cast<int>(line.size()) - 1 > kLastColumn) return;

  WriteAt(ui, line, kScreenRows, column, kFrameAttr);
  ++column;
  for (const KeyLabel& label : labels) {
    const std::string key = label.key;
    WriteAt(ui, key, kScreenRows, column, kTitleAttr);
    column += static_cast<int>(key.size() + 1 + Cp(label.whatUtf8).size()) + 2;
  }
}
