// The libpng functions the chart's image file calls, each loading libpng
// (and with it zlib) on its first call instead of when the program starts:
// the picture is written only after a chart has been computed, and most runs
// never compute one. Where the library cannot be loaded, every function
// answers as libpng does when it is out of memory (the creating ones
// nothing), and the writer reports the file as not written.
#include <png.h>

#include "platform/on_demand/on_demand_library.h"
#include "platform/png/png_library.h"

namespace {

constexpr char kPngLibrary[] = "libpng16.so.16";

}  // namespace

const char* PngLibraryName() { return kPngLibrary; }

bool PngLibraryAvailable() {
  return OnDemandSymbol(OnDemandLibrary<kPngLibrary>(), "png_create_write_struct") != nullptr;
}

#define FORWARD(result, name, params, args, fallback) \
  PC_ON_DEMAND_FORWARD(OnDemandLibrary<kPngLibrary>, PNGAPI, result, name, params, args, fallback)
#define FORWARD_NORETURN(name, params, args) \
  PC_ON_DEMAND_FORWARD_NORETURN(OnDemandLibrary<kPngLibrary>, PNGAPI, name, params, args)

FORWARD(png_structp, png_create_write_struct,
        (png_const_charp version, png_voidp errorData, png_error_ptr onError, png_error_ptr onWarning),
        (version, errorData, onError, onWarning), nullptr)
FORWARD(png_infop, png_create_info_struct, (png_const_structrp png), (png), nullptr)
FORWARD(void, png_destroy_write_struct, (png_structpp png, png_infopp info), (png, info), void())
FORWARD(jmp_buf*, png_set_longjmp_fn, (png_structrp png, png_longjmp_ptr jump, size_t size), (png, jump, size),
        nullptr)
FORWARD(png_voidp, png_get_io_ptr, (png_const_structrp png), (png), nullptr)
FORWARD(void, png_set_write_fn,
        (png_structrp png, png_voidp sink, png_rw_ptr onWrite, png_flush_ptr onFlush), (png, sink, onWrite, onFlush),
        void())
FORWARD(void, png_set_IHDR,
        (png_const_structrp png, png_inforp info, png_uint_32 width, png_uint_32 height, int bitDepth,
         int colourType, int interlace, int compression, int filter),
        (png, info, width, height, bitDepth, colourType, interlace, compression, filter), void())
FORWARD(void, png_set_PLTE, (png_structrp png, png_inforp info, png_const_colorp palette, int count),
        (png, info, palette, count), void())
FORWARD(void, png_set_filter, (png_structrp png, int method, int filters), (png, method, filters), void())
FORWARD(void, png_set_compression_level, (png_structrp png, int level), (png, level), void())
FORWARD(void, png_write_info, (png_structrp png, png_const_inforp info), (png, info), void())
FORWARD(void, png_write_image, (png_structrp png, png_bytepp rows), (png, rows), void())
FORWARD(void, png_write_end, (png_structrp png, png_inforp info), (png, info), void())
FORWARD_NORETURN(png_error, (png_const_structrp png, png_const_charp message), (png, message))
FORWARD_NORETURN(png_longjmp, (png_const_structrp png, int value), (png, value))
