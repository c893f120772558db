// The SDL functions the chart window calls, each loading the SDL library on
// its first call instead of when the program starts. Linked at start, SDL
// and the thirty libraries it brings (X11, Wayland, sound) more than double
// the time to the menu, for a window most runs never open. Where the library
// cannot be loaded, every function answers as SDL does when no video driver
// works (the creating ones nothing, the initialising ones failure), so the
// chart falls back to its other ways out.
#include <SDL.h>

#include "platform/on_demand/on_demand_library.h"

namespace {

constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

}  // namespace

#define FORWARD(result, name, params, args, fallback) \
  PC_ON_DEMAND_FORWARD(OnDemandLibrary<kSdlLibrary>, SDLCALL, result, name, params, args, fallback)

FORWARD(SDL_bool, SDL_SetHint, (const char* hint, const char* value), (hint, value), SDL_FALSE)
FORWARD(void, SDL_LogSetOutputFunction, (SDL_LogOutputFunction callback, void* userdata), (callback, userdata),
        void())
FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
FORWARD(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())
FORWARD(Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
FORWARD(void, SDL_Quit, (void), (), void())
FORWARD(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect), -1)
FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
        (title, x, y, w, h, flags), nullptr)
FORWARD(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h), (window, w, h), void())
FORWARD(void, SDL_HideWindow, (SDL_Window * window), (window), void())
FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window), void())
FORWARD(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags), (window, index, flags),
        nullptr)
FORWARD(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), void())
FORWARD(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h), -1)
FORWARD(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
        (renderer, r, g, b, a), -1)
FORWARD(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
FORWARD(int, SDL_RenderCopy, (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source,
                              const SDL_Rect* target),
        (renderer, texture, source, target), -1)
FORWARD(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), void())
FORWARD(int, SDL_RenderReadPixels, (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                                    int pitch),
        (renderer, rect, format, pixels, pitch), -1)
FORWARD(SDL_Texture*, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
        (renderer, format, access, w, h), nullptr)
FORWARD(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), void())
FORWARD(int, SDL_UpdateTexture, (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
        (texture, rect, pixels, pitch), -1)
FORWARD(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode), (texture, mode), -1)
FORWARD(void, SDL_StartTextInput, (void), (), void())
FORWARD(void, SDL_StopTextInput, (void), (), void())
FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)
FORWARD(const char*, SDL_GetKeyName, (SDL_Keycode key), (key), "")
FORWARD(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout), 0)
