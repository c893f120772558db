/*
 * Checks the protocol lines as bytes: each WriteProtocol call adds one line, its UTF-8 label
 * turned into CP866 and followed by numbers padded to their width.
 */
#include <gtest/gtest.h>

#include <string>

#include "nomogram/protocol.h"

namespace {

TEST(Protocol, LabelsAndNumbersInCp866) {
  MemoryProtocol p;
  WriteProtocol(p, "ВПП          ", {2500, 4, 0});
  // Width 5 with one decimal puts one space before each four-character number.
  WriteProtocol(p, "xd , xp      ", {45.3, 5, 1}, {38.8, 5, 1});
  WriteProtocol(p, "");
  ASSERT_EQ(p.lines.size(), 3u);
  EXPECT_EQ(p.lines[0], "\x82\x8F\x8F          2500");
  EXPECT_EQ(p.lines[1], "xd , xp       45.3 38.8");
  EXPECT_EQ(p.lines[2], "");
}

TEST(Protocol, ALabelThatIsNotALiteralIsConvertedAsItIsNow) {
  // The same buffer holds another text the second time: the line must show it.
  MemoryProtocol p;
  std::string label = "Уклон        ";
  WriteProtocol(p, label, {1.5, 4, 1});
  // Ten bytes are the five Cyrillic letters in UTF-8.
  label.replace(0, 10, "Закрылки  ");
  WriteProtocol(p, label, {30, 2, 0});
  for (int i = 0; i < 600; ++i) WriteProtocol(p, std::string("метка ") + std::to_string(i));  // crowd the cache
  WriteProtocol(p, label, {30, 2, 0});
  EXPECT_EQ(p.lines[0], "\x93\xAA\xAB\xAE\xAD         1.5");
  EXPECT_EQ(p.lines[1], "\x87\xA0\xAA\xE0\xEB\xAB\xAA\xA8          30");
  EXPECT_EQ(p.lines[602], p.lines[1]);
  EXPECT_EQ(p.lines[301], "\xAC\xA5\xE2\xAA\xA0 299");
}

}  // namespace
