/*
 * Turns argument lists into requests and checks the help and version text for each wind form of
 * the program. The first test runs a table through ParseCommandLine and compares both the request
 * and the argument reported with it. The other two call HelpText and VersionLine directly, once
 * per WindEntry, because the program name they print depends on it.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "nomogram/data_file_search.h"

namespace {

struct LineCase {
  std::vector<std::string> arguments;
  CommandLineRequest request;
  // Empty for an accepted request, but also for the refused empty argument, so only the request
  // tells those two apart.
  std::string badArgument;
};

TEST(CommandLine, WhatTheArgumentsAskFor) {
  using R = CommandLineRequest;
  // Help wins over version in either order, and an unknown argument wins over help even when it
  // comes second. Options match whole: "-hx" and "--help=x" are refused.
  const LineCase cases[] = {
      {{}, R::kRun, ""},
      {{"--help"}, R::kHelp, ""},
      {{"--version"}, R::kVersion, ""},
      {{"--version", "--help"}, R::kHelp, ""},
      {{"--help", "--version"}, R::kHelp, ""},
      {{"-h"}, R::kHelp, ""},
      {{"-h", "--version"}, R::kHelp, ""},
      {{"-hx"}, R::kBadArgument, "-hx"},
      {{"--help", "--frobnicate"}, R::kBadArgument, "--frobnicate"},
      {{"kf86v.dat"}, R::kBadArgument, "kf86v.dat"},
      {{"--help=x"}, R::kBadArgument, "--help=x"},
      {{""}, R::kBadArgument, ""},
  };
  for (const LineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.request, c.request) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.badArgument, c.badArgument) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, HelpNamesTheProgramItsWindAndTheInstalledDataFolder) {
  const std::string heading = HelpText(WindEntry::kHeadingAndSpeed);
  const std::string components = HelpText(WindEntry::kComponents);
  // The newline belongs to the check: "perfcalc" alone is also the beginning of "perfcalc_wc".
  EXPECT_TRUE(heading.starts_with("Usage: perfcalc\n"));
  EXPECT_TRUE(components.starts_with("Usage: perfcalc_wc\n"));
  EXPECT_NE(heading.find("runway heading, wind direction and speed"), std::string::npos);
  EXPECT_NE(components.find("head-wind and cross-wind components"), std::string::npos);
  EXPECT_NE(heading.find(InstalledDataDirectory()), std::string::npos);
  // The keys the screens do not otherwise explain, the runway list, every chart form.
  for (const char* named : {"F2", "F3", "runways.toml", "~/.config/perfcalc", "text (drawn", "symbols", "none"})
    EXPECT_NE(heading.find(named), std::string::npos) << named;
}

TEST(CommandLine, TheVersionNamesTheScreensVersionToo) {
  EXPECT_EQ(VersionLine(WindEntry::kHeadingAndSpeed), std::string("perfcalc ") + PERFCALC_TEST_VERSION + " (Версия 9.3К)\n");
  EXPECT_EQ(VersionLine(WindEntry::kComponents), std::string("perfcalc_wc ") + PERFCALC_TEST_VERSION + " (Версия 9.3)\n");
}

}  // namespace
