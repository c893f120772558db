#pragma once
// Text for the operating system in the bytes of the locale's character set
// (LC_CTYPE as the terminal backend set it): a file name the user typed is
// created as the terminal and the shell show names, UTF-8 in a UTF-8
// locale, KOI8-R bytes in a KOI8-R locale, and so on.
#include <string>
#include <string_view>

// Whether the current locale's character set is UTF-8.
bool LocaleIsUtf8();

// The bytes of one CP866 character in the current locale's character set;
// empty when the set lacks it (the "C" locale has nothing above ASCII).
std::string LocaleBytesOfCp866(unsigned char cp866);

// The CP866 text in the current locale's character set; UTF-8 when the
// locale is UTF-8 or has no such characters (the "C" locale of the tests
// and tools), or when a character is not in its set.
std::string LocaleBytesFromCp866(std::string_view cp866);
