#pragma once
// A PNG file read back with libpng, one palette index a byte, for the tests
// that look at what was saved.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct ReadBack {
  png_uint_32 width = 0, height = 0;
  int colourType = -1;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> indices;  // one byte a pixel
  std::vector<png_bytep> rows;
};

// libpng reports through longjmp: nothing here needs a destructor.
inline bool DecodePng(FILE* file, ReadBack* image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_packing(png);  // indices below 8 bits come one a byte
  png_read_update_info(png, info);
  image->width = png_get_image_width(png, info);
  image->height = png_get_image_height(png, info);
  image->colourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &palette, &count) != 0) image->palette.assign(palette, palette + count);
  image->indices.resize(static_cast<std::size_t>(image->width) * image->height);
  image->rows.resize(image->height);
  for (png_uint_32 y = 0; y < image->height; ++y) image->rows[y] = &image->indices[y * image->width];
  png_read_image(png, image->rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

inline ReadBack ReadPng(const std::string& path) {
  ReadBack image;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return image;
  if (!DecodePng(file, &image)) image = ReadBack{};
  std::fclose(file);
  return image;
}
