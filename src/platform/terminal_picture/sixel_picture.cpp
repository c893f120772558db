/*
 * Encodes the canvas as one sixel escape string, enlarged by whole-number factors. The palette is
 * written first, then the picture in bands six rows high. Within a band each colour present gets
 * its own pass over the full width, run-length coded, and the passes overlay one another.
 * SixelScaleFor supplies the factors; both must be above zero, since SixelOfCanvas divides by
 * them.
 */
#include "platform/terminal_picture/sixel_picture.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kColours = 16;

// A sixel colour component: a percentage of full intensity.
int Percent(std::uint8_t component) { return static_cast<int>(std::lround(component * 100.0 / 255.0)); }

// One colour's sixels along a band, run-length coded ("!n" before a repeat).
void AppendRuns(std::string& out, const std::string& sixels) {
  for (std::size_t i = 0; i < sixels.size();) {
    std::size_t run = 1;
    while (i + run < sixels.size() && sixels[i + run] == sixels[i]) ++run;
    // Up to three repeats are written plainly, as "!3x" is no shorter than "xxx"; four become
    // "!4x".
    if (run > 3) {
      out += '!';
      out += std::to_string(run);
      out += sixels[i];
    } else {
      out.append(run, sixels[i]);
    }
    i += run;
  }
}

}  // namespace

SixelScale SixelScaleFor(int widthPixels, int heightPixels) {
  SixelScale best;
  for (int across = 2; across <= 16; ++across) {
    // The 640 x 350 canvas shown 4 : 3 needs sy / sx = 480 / 350.
    const int down = static_cast<int>(std::lround(across * (3.0 * kCanvasWidth) / (4.0 * kCanvasHeight)));
    // Both sizes grow with across, so the first that does not fit ends the search. For 2000 by
    // 1200 pixels, {2, 3} needs 1280 by 1050 and fits, {3, 4} needs 1920 by 1400 and does not. If
    // even the first is too large, the default SixelScale is returned.
    if (kCanvasWidth * across > widthPixels || kCanvasHeight * down > heightPixels) break;
    best = {across, down};
  }
  return best;
}

std::string SixelOfCanvas(const Canvas& canvas, SixelScale scale) {
  const int width = kCanvasWidth * scale.across;
  const int height = kCanvasHeight * scale.down;
  // Appended piece by piece: g++ 12 at -O3 warns falsely on a literal plus a string.
  std::string out = "\x1bPq\"1;1;";
  out += std::to_string(width);
  out += ';';
  out += std::to_string(height);
  for (int c = 0; c < kColours; ++c) {
    const RgbColour rgb = kStandardPalette[static_cast<std::size_t>(c)];
    out += '#';
    out += std::to_string(c);
    out += ";2;";
    out += std::to_string(Percent(rgb.r));
    out += ';';
    out += std::to_string(Percent(rgb.g));
    out += ';';
    out += std::to_string(Percent(rgb.b));
  }
  const auto colourAt = [&](int x, int y) {
    // Integer division repeats each canvas pixel across by down times; the mask keeps the colour
    // below kColours, so it can index bands and used.
    return canvas.pixels[static_cast<std::size_t>(y / scale.down) * kCanvasWidth +
                         static_cast<std::size_t>(x / scale.across)] & 0x0F;
  };
  for (int top = 0; top < height; top += 6) {
    std::array<std::string, kColours> bands;
    std::array<bool, kColours> used{};
    for (auto& band : bands) band.assign(static_cast<std::size_t>(width), 0);
    // The last band may be short: at height 1400 it starts at row 1398 and has two rows, and the
    // bits of the missing rows stay 0.
    for (int row = top; row < top + 6 && row < height; ++row)
      for (int x = 0; x < width; ++x) {
        const int c = colourAt(x, row);
        // Bit 0 is the band's top row. A column with this colour in rows 0 and 2 holds 1 + 4 = 5,
        // sent as 68, 'D'.
        bands[static_cast<std::size_t>(c)][static_cast<std::size_t>(x)] |= static_cast<char>(1 << (row - top));
        used[static_cast<std::size_t>(c)] = true;
      }
    bool first = true;
    for (int c = 0; c < kColours; ++c) {
      if (!used[static_cast<std::size_t>(c)]) continue;
      if (!first) out += '$';  // back to the band's start for the next colour
      first = false;
      std::string& band = bands[static_cast<std::size_t>(c)];
      // Six bits give 0 to 63, so adding 63 yields the printable range '?' to '~'; '?' draws
      // nothing, leaving other colours' passes visible.
      for (char& sixel : band) sixel = static_cast<char>(sixel + 63);
      out += '#';
      out += std::to_string(c);
      AppendRuns(out, band);
    }
    out += '-';
  }
  out += "\x1b\\";
  return out;
}
