#include "platform/text/locale_text.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/text/cp866.h"

namespace {

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
}

}  // namespace

std::string LocaleBytesFromCp866(std::string_view cp866) {
  if (LocaleIsUtf8()) return Utf8FromCp866(cp866);
  std::string out;
  for (unsigned char byte : cp866) {
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      continue;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(UnicodeOfCp866(byte)), &state);
    // A set without the character (the "C" locale has none above ASCII):
    // the name as UTF-8, as it was always written.
    if (length == static_cast<std::size_t>(-1)) return Utf8FromCp866(cp866);
    out.append(bytes, length);
  }
  return out;
}
