#include "platform/window/chart_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "pattern_canvas.h"
#include "platform/text/cp866.h"
#include "platform/window/sdl_keys.h"

namespace {

bool SameColour(RgbColour a, RgbColour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The window draws into memory only, whatever display the test runs under.
std::unique_ptr<ChartWindow> OpenOffscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  return OpenChartWindow();
}

// Each canvas pixel's colour at the middle of the rectangle it is stretched
// over, and the picture 4:3 and centred; black around it.
void ExpectCanvasShown(const WindowPicture& picture, const Canvas& canvas) {
  ASSERT_GT(picture.width, 0);
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  EXPECT_NEAR(picture.chartWidth * 3.0, picture.chartHeight * 4.0, 4.0);
  EXPECT_TRUE(picture.chartWidth == picture.width || picture.chartHeight == picture.height);
  EXPECT_NEAR(picture.chartLeft * 2 + picture.chartWidth, picture.width, 1);
  EXPECT_NEAR(picture.chartTop * 2 + picture.chartHeight, picture.height, 1);
  std::size_t wrong = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) {
      const int px = picture.chartLeft + static_cast<int>((x + 0.5) * picture.chartWidth / kCanvasWidth);
      const int py = picture.chartTop + static_cast<int>((y + 0.5) * picture.chartHeight / kCanvasHeight);
      const RgbColour shown = picture.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width) +
                                             static_cast<std::size_t>(px)];
      if (!SameColour(shown, kStandardPalette[PixelAt(canvas, x, y)])) ++wrong;
    }
  EXPECT_EQ(wrong, 0u);
  if (picture.chartLeft > 0) {
    EXPECT_TRUE(SameColour(picture.pixels[0], {0, 0, 0}));
  }
}

TEST(ChartWindow, ShowsTheCanvasStretchedToFourByThree) {
  std::unique_ptr<ChartWindow> window = OpenOffscreen();
  ASSERT_NE(window, nullptr) << "the offscreen video driver gave no window";
  const Canvas canvas = PatternCanvas();
  window->Show(canvas);
  ExpectCanvasShown(window->ReadBackPicture(), canvas);
  EXPECT_FALSE(window->KeyWaiting());
  window->Close();
  window->Close();  // a second close does nothing
}

TEST(ChartWindow, OpensAgainAfterClosing) {
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<ChartWindow> window = OpenOffscreen();
    ASSERT_NE(window, nullptr);
    Canvas canvas;
    canvas.pixels.fill(12);
    window->Show(canvas);
    ExpectCanvasShown(window->ReadBackPicture(), canvas);
  }  // the destructor closes
}

// Without a desktop no window is made, not even one in memory only, and
// nothing is printed on the terminal.
TEST(ChartWindow, NoDisplayGivesNoWindow) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(OpenChartWindow(), nullptr);
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_EQ(OpenChartWindow(), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(SdlKeys, KeysThatTypeNoCharacter) {
  const struct {
    SDL_Keycode sdl;
    KeyCode key;
  } cases[] = {
      {SDLK_ESCAPE, kKeyEsc},     {SDLK_RETURN, kKeyEnter},   {SDLK_KP_ENTER, kKeyEnter},
      {SDLK_TAB, kKeyTab},        {SDLK_BACKSPACE, kKeyBackspace},
      {SDLK_UP, kKeyUp},          {SDLK_DOWN, kKeyDown},      {SDLK_LEFT, kKeyLeft},
      {SDLK_RIGHT, kKeyRight},    {SDLK_HOME, kKeyHome},      {SDLK_END, kKeyEnd},
      {SDLK_PAGEUP, kKeyPgUp},    {SDLK_PAGEDOWN, kKeyPgDn},  {SDLK_INSERT, kKeyInsert},
      {SDLK_DELETE, kKeyDelete},  {SDLK_F1, ExtendedKey(0x3B)}, {SDLK_F10, ExtendedKey(0x44)},
      // Typed characters arrive as text: their key-down events give nothing.
      {SDLK_SPACE, -1},           {SDLK_a, -1},               {SDLK_1, -1},
      {SDLK_LSHIFT, -1},          {SDLK_F11, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOfSdlKeyDown(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlKeys, TextBecomesCp866Bytes) {
  const struct {
    const char* text;
    std::vector<KeyCode> keys;
  } cases[] = {
      {"a", {'a'}},
      {" ", {kKeySpace}},
      {"?", {'?'}},
      {"Ж", {static_cast<unsigned char>(Cp("Ж")[0])}},
      {"ё1", {static_cast<unsigned char>(Cp("ё")[0]), '1'}},
      {"€x", {'x'}},   // not in the code page: dropped
      {"😀", {}},
      {"\t", {}},      // control characters come as keys, not text
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOfSdlText(c.text), c.keys) << c.text;
}

}  // namespace
