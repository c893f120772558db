#pragma once
// Reading one group of a weather report: a cursor over its characters that
// takes digits, words and single characters from the front, and the forms of
// the groups the decoder only recognises in order to pass over them.
#include <initializer_list>
#include <optional>
#include <string_view>

struct GroupCursor {
  std::string_view rest;

  bool AtEnd() const { return rest.empty(); }
  // Exactly n decimal digits, as a number.
  std::optional<int> Digits(std::size_t n);
  // The word, when the group continues with it.
  bool Word(std::string_view word);
  // The first of the words that the group continues with.
  std::optional<std::string_view> OneOf(std::initializer_list<std::string_view> words);
  // The next character, when it is one of the given ones.
  std::optional<char> CharOf(std::string_view chars);
};

bool IsDigits(std::string_view text);
bool AllSlashes(std::string_view text);  // "//", "/////": a group not reported

// The groups the calculations take nothing from (all upper case).
bool IsObservationTime(std::string_view group);  // 241230Z
bool IsVisibility(std::string_view group);       // 0800, 9999, 4000NE, 10SM, 1/2SM, P6SM, M1/4SM
bool IsFractionMiles(std::string_view group);    // 1/2SM, the second half of "1 1/2SM"
bool IsRunwayVisualRange(std::string_view group);  // R24/1200N, R06L/P1500, R24/0600V1000U
bool IsPresentWeather(std::string_view group);   // -SN, +TSRA, VCSH, FZFG, BLSN, NSW
bool IsRecentWeather(std::string_view group);    // RESN, RETSRA
bool IsCloud(std::string_view group);            // BKN005, OVC020CB, VV002, NSC, NCD, SKC, CLR, FEW///
