// Frames out of the renderer: a 64-bit hash for traces and tests, and PNG
// files for screenshots.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include <sys/stat.h>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/word_hash.h"

namespace platform {

// The frame's pixels as 8-byte little-endian words (each pixel's bytes B, G,
// R, 0), so that the value is the same on any machine.
uint64_t HashFrame(const uint32_t* pixels) {
  if (!pixels) return HashBytes(nullptr, 0);
  return HashBytes(pixels, sizeof(uint32_t) * SCREEN_WIDTH * SCREEN_HEIGHT);
}

bool WritePng(const char* hostPath, const uint32_t* pixels, int width, int height) {
  if (!hostPath || !pixels || width < 1 || height < 1 || width > 16384 || height > 16384) {
    return false;
  }
  FILE* file = std::fopen(hostPath, "wb");
  if (!file) return false;
  // Only a half-written regular file is taken away after a failure: never a
  // device or a pipe the caller named.
  struct stat st{};
  const bool regular = fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pngInfo = png ? png_create_info_struct(png) : nullptr;
  // Built before setjmp so that a longjmp never skips its destructor.
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  volatile bool ok = false;  // read after a longjmp
  if (png && pngInfo && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, pngInfo, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, pngInfo);
    for (int y = 0; y < height; ++y) {
      const uint32_t* src = pixels + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) {
        row[x * 3] = static_cast<png_byte>(src[x] >> 16);
        row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
        row[x * 3 + 2] = static_cast<png_byte>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, pngInfo ? &pngInfo : nullptr);
  if (std::fclose(file) != 0) ok = false;
  if (!ok && regular) std::remove(hostPath);
  return ok;
}

}  // namespace platform
