#pragma once
// libpng is loaded on the first image written (png_on_demand.cpp), not when
// the program starts: whether it could be, and its file name for the message.

// True once libpng is loaded and has its functions; it is loaded by the
// first call.
bool PngLibraryAvailable();

// The library's file name, as looked for ("libpng16.so.16").
const char* PngLibraryName();
