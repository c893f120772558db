// perfcalc_batch's command line: options read from the left, the first
// --help, --version or bad option ending the reading, and the --help text.
#include "batch/batch_options.h"

#include <gtest/gtest.h>

#include "batch/batch_replay.h"

#include "journal/json_text.h"
#include "chains/calc_error_text.h"
#include "chains/envelope.h"
#include "chains/field_catalogue.h"

namespace {

// Each row is a command line with the whole result expected of it, so a field the arguments leave
// alone is checked for its default too. An accepted line must also leave the error empty and the
// exit status kExitOk, --help and --version included.
TEST(BatchOptions, WhatTheCommandLineAsksFor) {
  using A = BatchAction;
  // Expected wherever no --jobs was read, also when one stands after the option that ended the
  // reading: in the row with --help first, the "--jobs", "0" behind it is neither applied nor
  // refused.
  const int all = DefaultJobs();
  struct Case {
    std::vector<std::string> arguments;
    BatchAction action;
    std::vector<std::string> inputs;
    int jobs;
    bool protocol;
    std::optional<std::string> runwaysFile;
  };
  // With no FILE a run reads "-", while help and replay keep the list empty. A FILE read before
  // --version stays in it. Of two --jobs the later counts, so 1 then 2 gives 2.
  const Case cases[] = {
      {{}, A::kRun, {"-"}, all, true, {}},
      {{"a.jsonl", "-", "b.jsonl"}, A::kRun, {"a.jsonl", "-", "b.jsonl"}, all, true, {}},
      {{"--jobs", "3", "--no-protocol", "a.jsonl"}, A::kRun, {"a.jsonl"}, 3, false, {}},
      {{"--jobs=256", "--runways", "r.toml"}, A::kRun, {"-"}, 256, true, "r.toml"},
      {{"--jobs=1", "--jobs", "2"}, A::kRun, {"-"}, 2, true, {}},
      {{"--runways=my list.toml", "a"}, A::kRun, {"a"}, all, true, "my list.toml"},
      // After "--" everything is a FILE; "-" alone is standard input.
      {{"--", "--help", "-x"}, A::kRun, {"--help", "-x"}, all, true, {}},
      {{"-"}, A::kRun, {"-"}, all, true, {}},
      // The first of --help and --version wins, whatever follows it.
      {{"--help", "--version"}, A::kHelp, {}, all, true, {}},
      {{"a.jsonl", "--version", "--help"}, A::kVersion, {"a.jsonl"}, all, true, {}},
      {{"--help", "--frobnicate", "--jobs", "0"}, A::kHelp, {}, all, true, {}},
      // The replay computes on the threads asked for too.
      {{"--replay", "j.jsonl", "--jobs", "3"}, A::kReplay, {}, 3, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const BatchOptions options = ParseBatchOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.inputs, c.inputs);
    EXPECT_EQ(options.jobs, c.jobs);
    EXPECT_EQ(options.protocol, c.protocol);
    EXPECT_EQ(options.runwaysFile, c.runwaysFile);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.exitStatus, kExitOk);
    // The thread count has to survive the step from the command line to the replay's own options:
    // --jobs 3 must arrive there as 3.
    if (c.action == A::kReplay) {
      EXPECT_EQ(ReplayOptionsOf(options, "test").jobs, c.jobs);
    }
  }
}

// The error text is compared whole, since it quotes the argument as typed, "=x" included. A number
// must be in range and plainly written: "0001" is refused although its value would be 1. An
// option's name must match entirely, so "--jobsx" is unknown rather than --jobs with a value.
TEST(BatchOptions, ABadOptionIsRefusedWithItsLineAndStatus2) {
  const std::string jobs = "--jobs needs a whole number from 1 to 256";
  const std::string runways = "--runways needs a file";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--jobs"}, jobs},
      {{"--jobs="}, jobs},
      {{"--jobs", "0"}, jobs},
      {{"--jobs", "257"}, jobs},
      {{"--jobs", "0001"}, jobs},
      {{"--jobs=x"}, jobs},
      {{"--jobs", "-1"}, jobs},
      {{"--jobs", "--help"}, jobs},  // the value is taken whatever it is
      {{"--runways"}, runways},
      {{"--runways", ""}, runways},
      {{"--runways="}, runways},
      {{"-x"}, "unknown option -x (see --help)"},
      {{"a.jsonl", "--help=x"}, "unknown option --help=x (see --help)"},
      {{"--jobsx"}, "unknown option --jobsx (see --help)"},
      {{"--frobnicate", "--help"}, "unknown option --frobnicate (see --help)"},
  };
  for (const auto& [arguments, error] : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const BatchOptions options = ParseBatchOptions(arguments);
    EXPECT_EQ(options.action, BatchAction::kRefuse);
    EXPECT_EQ(options.error, error);
    EXPECT_EQ(options.exitStatus, kExitBadArgumentsOrInput);
  }
}

TEST(BatchOptions, HelpListsTheCodesTheEnvelopeAndTheExitStatuses) {
  const std::string help = BatchHelpText();
  EXPECT_TRUE(help.starts_with("Usage: perfcalc_batch [--jobs N] [--no-protocol] [--runways FILE] [FILE]...\n"));
  // Codes without a text are passed over, so a code that gains one must also appear in the help,
  // as its number, two spaces and the text.
  for (int code = 1; code <= 255; ++code) {
    const std::string_view text = CalcErrorText(static_cast<CalcError>(code));
    if (text.empty()) continue;
    EXPECT_NE(help.find(std::to_string(code) + "  " + std::string(text)), std::string::npos) << code;
  }
  const std::size_t envelope = help.find("\nConditions accepted, as the input screens accept them");
  ASSERT_NE(envelope, std::string::npos);
  std::size_t at = envelope;
  for (const std::string& line : EnvelopeDescriptionLines()) {
    // Each search starts at the previous match, which is what checks the order. The newlines on
    // both sides demand a whole line, and the one closing a line can open the next.
    at = help.find("\n" + line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line;  // every line, in the envelope's order
  }
  const std::size_t exitStatus = help.find("\nExit status (the first that applies, from the top):\n");
  EXPECT_GT(exitStatus, at);
  // Status 0 has to come last because the list is read from the top: it applies when nothing above
  // it did.
  EXPECT_TRUE(help.ends_with("  0  every request was computed (a \"calcError\" other than 0 included)\n"));
}

TEST(BatchOptions, HelpShowsEachConditionWithTheInitialValueARequestStartsFrom) {
  const std::string help = BatchHelpText();
  // The expected values are read from default conditions through the catalogue, so a changed
  // initial value or a new field is checked here without editing the test.
  const HeldConditions initial{};
  for (const CatalogueField& entry : kFieldCatalogue) {
    const std::string shown = std::string(entry.jsonName) + " [" + JsonNumber(entry.held.read(initial)) + "]";
    const std::size_t at = help.find(shown);
    EXPECT_NE(at, std::string::npos) << shown;
    // If the first search found nothing, at + 1 wraps round to 0 and this search finds nothing
    // either, so a missing field is reported once, as missing.
    EXPECT_EQ(help.find(shown, at + 1), std::string::npos) << shown << " shown twice";
  }
  // One line is written out in full to fix what the loop can't see: several fields sharing a line,
  // and the spacing before their unit.
  EXPECT_NE(help.find("runwayLength [2500] stopwayLength [200] clearwayLength [0]        m\n"), std::string::npos);
  EXPECT_EQ(help.find("{{"), std::string::npos);
}

}  // namespace
