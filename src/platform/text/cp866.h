#pragma once
// The one code page 866 codec of the program. Inside, every text is CP866
// (one byte a character, as on the screen cells and in the files written);
// UTF-8 appears only at the boundaries: source literals, the terminal, JSON.
#include <cstdint>
#include <string>
#include <string_view>

// Converts UTF-8 text to CP866. A character CP866 cannot hold becomes '?',
// and so does each byte of a malformed sequence.
std::string Cp866FromUtf8(std::string_view utf8);

// The same, appended to out.
void AppendCp866FromUtf8(std::string& out, std::string_view utf8);

// Converts CP866 text to UTF-8. Control bytes below 0x20 stay as they are.
std::string Utf8FromCp866(std::string_view cp866);

// The Unicode code point of one CP866 byte.
char32_t UnicodeOfCp866(unsigned char byte);

// The CP866 byte of a code point, or '?' when the code page has none.
unsigned char Cp866OfUnicode(char32_t codePoint);

// Short form for literals in the source: U8 text in, CP866 out.
inline std::string Cp(std::string_view utf8) { return Cp866FromUtf8(utf8); }
