/*
 * Turns CP866 text into bytes of the current locale, going through Unicode and the C library's
 * wide-character conversion unless the locale is UTF-8.
 */
#include "platform/text/locale_text.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/text/cp866.h"

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string LocaleBytesOfCp866(unsigned char cp866) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(UnicodeOfCp866(cp866)), &state);
  if (length == static_cast<std::size_t>(-1)) return {};
  return std::string(bytes, length);
}

std::string LocaleBytesFromCp866(std::string_view cp866) {
  if (LocaleIsUtf8()) return Utf8FromCp866(cp866);
  std::string out;
  for (unsigned char byte : cp866) {
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      continue;
    }
    // One character the set lacks discards everything gathered in out and restarts as UTF-8, so
    // that a result never mixes two encodings.
    const std::string bytes = LocaleBytesOfCp866(byte);
    // A set without the character: the name as UTF-8, as it was always
    // written.
    if (bytes.empty()) return Utf8FromCp866(cp866);
    out += bytes;
  }
  return out;
}
