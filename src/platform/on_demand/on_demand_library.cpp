#include "platform/on_demand/on_demand_library.h"

#include <dlfcn.h>

void* OpenOnDemandLibrary(const char* fileName) {
  // Local: the library's symbols resolve none of the program's own names.
  return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

void* OnDemandSymbol(void* library, const char* name) {
  return library == nullptr ? nullptr : dlsym(library, name);
}
