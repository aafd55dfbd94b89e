// Picture and sound files built in memory, shared by the tests and the
// benchmarks (header only: the benchmarks do not link the test helpers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// Little-endian values and four-byte tags appended to a byte vector.
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct WavFormat {
  uint16_t tag = 1;   // PCM
  uint16_t channels = 2;
  uint32_t rate = 44100;
  uint16_t bits = 16;
};

// A RIFF WAVE file; `dataSize` overrides the data chunk's stated length.
inline std::vector<uint8_t> MakeWav(const WavFormat& f, const std::vector<uint8_t>& data,
                                    int64_t dataSize = -1) {
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<uint32_t>(36 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, f.tag);
  Put16(out, f.channels);
  Put32(out, f.rate);
  const uint32_t block = f.channels * (f.bits / 8u);
  Put32(out, f.rate * block);
  Put16(out, block);
  Put16(out, f.bits);
  PutTag(out, "data");
  Put32(out, dataSize >= 0 ? static_cast<uint32_t>(dataSize) : static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// A BMP of 0x00RRGGBB pixels, 24 bits per pixel, rows padded to 4 bytes.
inline std::vector<uint8_t> MakeBmp24(int w, int h, const std::vector<uint32_t>& pixels,
                                      bool topDown = false) {
  int stride = (w * 3 + 3) & ~3;
  std::vector<uint8_t> out(54 + static_cast<size_t>(stride) * h, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(topDown ? -h : h));
  out[26] = 1;
  out[28] = 24;
  for (int y = 0; y < h; ++y) {
    int fileRow = topDown ? y : h - 1 - y;
    for (int x = 0; x < w; ++x) {
      uint32_t p = pixels[static_cast<size_t>(y) * w + x];
      size_t at = 54 + static_cast<size_t>(fileRow) * stride + x * 3;
      out[at] = static_cast<uint8_t>(p);
      out[at + 1] = static_cast<uint8_t>(p >> 8);
      out[at + 2] = static_cast<uint8_t>(p >> 16);
    }
  }
  return out;
}

}  // namespace testsupport
