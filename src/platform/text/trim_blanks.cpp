/*
 * Narrows the view from both ends; the characters are never copied.
 */
#include "platform/text/trim_blanks.h"

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
