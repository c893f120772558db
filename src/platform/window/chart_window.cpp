#include "platform/window/chart_window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/window/sdl_keys.h"

namespace {

constexpr int kShownWidth = 640;   // the canvas as a 4:3 screen showed it
constexpr int kShownHeight = 480;
constexpr int kWaitMilliseconds = 100;

// The windowing library logs some failures to standard error, which is the
// terminal the text screens are drawn on.
void DropLogMessage(void*, int, SDL_LogPriority, const char*) {}

struct ChartRect {
  int left, top, width, height;
};

// The largest 4:3 rectangle in the window, centred.
ChartRect FitChart(int width, int height) {
  ChartRect rect{0, 0, width, height};
  if (width * kShownHeight <= height * kShownWidth) {
    rect.height = width * kShownHeight / kShownWidth;
  } else {
    rect.width = height * kShownWidth / kShownHeight;
  }
  rect.left = (width - rect.width) / 2;
  rect.top = (height - rect.height) / 2;
  return rect;
}

// 960 x 720 when the desktop has room for it, else the largest 4:3 size
// within nine tenths of the usable desktop.
void InitialSize(int& width, int& height) {
  width = kShownWidth * 3 / 2;
  height = kShownHeight * 3 / 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const ChartRect fit = FitChart(usable.w * 9 / 10, usable.h * 9 / 10);
  if (fit.width < width) {
    width = std::max(fit.width, kShownWidth / 2);
    height = width * kShownHeight / kShownWidth;
  }
}

struct SdlChartWindow final : ChartWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(kCanvasWidth * kCanvasHeight, 0xFF000000u);
  std::deque<KeyCode> keys;
  bool closeAsked = false;

  ~SdlChartWindow() override { Close(); }

  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const ChartRect fit = FitChart(width, height);
    const SDL_Rect target{fit.left, fit.top, fit.width, fit.height};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
  }

  void Redraw() {
    if (renderer == nullptr) return;
    Draw();
    SDL_RenderPresent(renderer);
  }

  void Show(const Canvas& canvas) override {
    if (texture == nullptr) return;
    for (std::size_t i = 0; i < argb.size(); ++i) {
      const RgbColour c = kStandardPalette[canvas.pixels[i] & 0x0F];
      argb[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    SDL_UpdateTexture(texture, nullptr, argb.data(), kCanvasWidth * static_cast<int>(sizeof(std::uint32_t)));
    Redraw();
    PumpEvents();
  }

  void Close() override {
    if (window == nullptr) return;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN: {
        const KeyCode key = KeyOfSdlKeyDown(event.key.keysym.sym);
        if (key >= 0) keys.push_back(key);
        break;
      }
      case SDL_TEXTINPUT:
        for (KeyCode key : KeysOfSdlText(event.text.text)) keys.push_back(key);
        break;
      case SDL_QUIT:
        AskClose();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) AskClose();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Redraw();
        break;
      default:
        break;
    }
  }

  // The close button: the window goes at once, the program is told Esc.
  void AskClose() {
    closeAsked = true;
    if (window != nullptr) SDL_HideWindow(window);
  }

  void PumpEvents() {
    if (window == nullptr) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
  }

  KeyCode ReadKey() override {
    for (;;) {
      PumpEvents();
      if (!keys.empty()) {
        const KeyCode key = keys.front();
        keys.pop_front();
        return key;
      }
      if (closeAsked || window == nullptr) return kKeyEsc;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, kWaitMilliseconds) != 0) Handle(event);
    }
  }

  bool KeyWaiting() override {
    PumpEvents();
    return !keys.empty() || closeAsked || window == nullptr;
  }

  WindowPicture ReadBackPicture() override {
    WindowPicture picture;
    if (renderer == nullptr) return picture;
    Draw();
    SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height);
    const ChartRect fit = FitChart(picture.width, picture.height);
    picture.chartLeft = fit.left;
    picture.chartTop = fit.top;
    picture.chartWidth = fit.width;
    picture.chartHeight = fit.height;
    std::vector<std::uint32_t> raw(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(),
                             picture.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
      SDL_RenderPresent(renderer);
      return {};
    }
    SDL_RenderPresent(renderer);
    picture.pixels.reserve(raw.size());
    for (std::uint32_t p : raw)
      picture.pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                static_cast<std::uint8_t>(p)});
    return picture;
  }
};

// The desktops a window may open on: the one SDL_VIDEODRIVER names, else
// Wayland and X where their displays are set. Nothing else is tried, so
// that the window never lands in memory only or takes over a text console.
std::vector<std::string> VideoDrivers() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (named != nullptr && *named != '\0') return {named};
  std::vector<std::string> drivers;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x = std::getenv("DISPLAY");
  if (wayland != nullptr && *wayland != '\0') drivers.push_back("wayland");
  if (x != nullptr && *x != '\0') drivers.push_back("x11");
  return drivers;
}

// The display libraries beneath may complain on standard error, which is
// the terminal the text screens are drawn on: while the window opens,
// standard error goes nowhere.
struct QuietStandardError {
  int saved = -1;
  QuietStandardError() {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    std::fflush(stderr);
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved >= 0) dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
};

bool StartVideo() {
  for (const std::string& driver : VideoDrivers()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  return false;
}

}  // namespace

std::unique_ptr<ChartWindow> OpenChartWindow() {
  const QuietStandardError quiet;
  SDL_LogSetOutputFunction(DropLogMessage, nullptr);
  // The terminal's own handlers deal with Ctrl-C and the termination signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // One still picture needs no graphics card: drawing in memory and handing
  // the window plain pixels works the same on every display, remote ones
  // included, and loads no OpenGL driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!StartVideo()) return nullptr;
  auto chart = std::make_unique<SdlChartWindow>();
  int width = 0, height = 0;
  InitialSize(width, height);
  chart->window = SDL_CreateWindow("perfcalc", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (chart->window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return nullptr;
  }
  chart->renderer = SDL_CreateRenderer(chart->window, -1, SDL_RENDERER_SOFTWARE);
  if (chart->renderer != nullptr)
    chart->texture = SDL_CreateTexture(chart->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       kCanvasWidth, kCanvasHeight);
  if (chart->texture == nullptr) {
    chart->Close();
    return nullptr;
  }
  SDL_SetTextureScaleMode(chart->texture, SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(chart->window, kShownWidth / 4, kShownHeight / 4);
  SDL_StartTextInput();
  chart->Redraw();
  return chart;
}
