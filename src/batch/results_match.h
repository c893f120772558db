#pragma once
// Whether a journal line's results are, to the last bit, the results just
// computed, read member by member and number by number rather than by
// writing the new results out: the replay's common case. The writer writes
// each number in its shortest exact form, which reads back as the same
// number, so reading the old text is enough.
#include <string_view>

#include "journal/answer_values.h"

// True only when `text` is exactly what the answer's writer gives for `now`:
// the same members in the same order, each value the same, no blanks. False
// on any difference, and on any form the check leaves to the full comparison
// (blanks, a failure's message, a flap fault): the caller then compares the
// two in full.
bool ResultsTextIs(std::string_view text, const AnswerResults& now);
