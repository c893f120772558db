#include "platform/png/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/files/file_error.h"
#include "platform/files/replace_file.h"
#include "platform/png/png_library.h"

namespace {

constexpr int kBitDepth = 4;  // 16 colours: two pixels a byte
constexpr std::size_t kRowBytes = kCanvasWidth / 2;

// Where libpng's output goes: a file descriptor, with the errno of the
// first failed write kept for the message.
struct PngSink {
  int fd = -1;
  int error = 0;
};

void WriteToSink(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  while (length > 0) {
    const ssize_t written = write(sink->fd, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      sink->error = errno;
      png_error(png, "write");
    }
    data += written;
    length -= static_cast<png_size_t>(written);
  }
}

void FlushSink(png_structp) {}

// libpng reports through longjmp, so this function holds nothing that needs
// a destructor: the rows are packed beforehand, the sink belongs to the
// caller. Its own complaints are kept silent; the caller words the message.
void SilentWarning(png_structp, png_const_charp) {}
void SilentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool EncodePng(PngSink* sink, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, WriteToSink, FlushSink);
  png_set_IHDR(png, info, kCanvasWidth, kCanvasHeight, kBitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = kStandardPalette[static_cast<std::size_t>(i)].r;
    palette[i].green = kStandardPalette[static_cast<std::size_t>(i)].g;
    palette[i].blue = kStandardPalette[static_cast<std::size_t>(i)].b;
  }
  png_set_PLTE(png, info, palette, 16);
  // A chart is large areas of one colour: without row filters and with fast
  // deflate the file is a few kilobytes, written in a fraction of the time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<png_byte> PackedPixels(const Canvas& canvas) {
  std::vector<png_byte> packed(kRowBytes * kCanvasHeight);
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; x += 2)
      packed[static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x / 2)] =
          static_cast<png_byte>(((PixelAt(canvas, x, y) & 0x0F) << 4) | (PixelAt(canvas, x + 1, y) & 0x0F));
  return packed;
}

PngWriteResult Failure(const std::string& path, const std::string& reason) {
  return {false, Cp866FromUtf8("Не удалось записать файл " + path + ": " + reason)};
}

}  // namespace

PngWriteResult WriteCanvasPng(const Canvas& canvas, const std::string& path) {
  // Before anything is created: without libpng the file stays as it was.
  if (!PngLibraryAvailable()) return Failure(path, std::string("нет библиотеки ") + PngLibraryName());
  std::vector<png_byte> packed = PackedPixels(canvas);
  std::vector<png_bytep> rows(kCanvasHeight);
  for (int y = 0; y < kCanvasHeight; ++y) rows[static_cast<std::size_t>(y)] = &packed[static_cast<std::size_t>(y) * kRowBytes];

  const int error = WriteThroughTemporary(path, [&rows](int fd) {
    PngSink sink{fd};
    if (EncodePng(&sink, rows.data())) return 0;
    return sink.error != 0 ? sink.error : EIO;
  });
  if (error != 0) return Failure(path, WriteFailureReason(error));
  return {true, {}};
}
