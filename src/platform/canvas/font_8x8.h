#pragma once
// The 8 x 8 font of the canvas texts: one glyph for every code page 866
// byte, eight rows from the top, the leftmost pixel in the highest bit.
// The table is made at build time from one of Debian's VGA console fonts
// (tools/fontgen); the control bytes 0x00..0x1F and 0x7F are blank.
#include <array>
#include <cstdint>

using Glyph8x8 = std::array<std::uint8_t, 8>;

extern const std::array<Glyph8x8, 256> kFont8x8Cp866;
