#pragma once
#include <cstdlib>

// A shared library loaded on the first call of one of its functions instead
// of when the program starts. A file defines each function it calls with
// PC_ON_DEMAND_FORWARD: the definition looks the library's own function of
// the same name up once and calls it, or answers a fallback where the
// library (or the function) cannot be found, so that the caller sees the
// library's usual way of saying "not available".

// The handle of the library file, opened once (on the first call, by
// whichever thread comes first); null where the library cannot be loaded.
void* OpenOnDemandLibrary(const char* fileName);

// The address of the symbol in a library handle, or null; null without the
// library.
void* OnDemandSymbol(void* library, const char* name);

// The library file FileName (a constant character array), opened on the
// first call and kept for the program's run.
template <const char* FileName>
void* OnDemandLibrary() {
  static void* const library = OpenOnDemandLibrary(FileName);
  return library;
}

// Defines the C function name with the parameters params: it calls the
// function of that name in library() (a function giving the handle) with
// args, or answers fallback where there is none. decoration is what the
// library's header puts between the result type and the name (its calling
// convention; empty for most libraries).
#define PC_ON_DEMAND_FORWARD(library, decoration, result, name, params, args, fallback) \
  extern "C" result decoration name params {                                            \
    static decltype(name)* const real = reinterpret_cast<decltype(name)*>(              \
        OnDemandSymbol(library(), #name));                                              \
    return real != nullptr ? real args : (fallback);                                    \
  }

// The same for a function that never returns (one that ends in a longjmp;
// its header's declaration says so): without the library, where nothing can
// have led to its call, it aborts.
#define PC_ON_DEMAND_FORWARD_NORETURN(library, decoration, name, params, args) \
  extern "C" void decoration name params {                                      \
    static decltype(name)* const real = reinterpret_cast<decltype(name)*>(      \
        OnDemandSymbol(library(), #name));                                      \
    if (real != nullptr) real args;                                             \
    std::abort();                                                               \
  }
