/*
 * Builds every stage's three file names at compile time and exports them as null-ended pointer
 * arrays. MakeStageFileName writes one name into a zero-filled 32-character buffer, MakeFileNames
 * does so for each stage 0..3000, and MakePointers takes the address of each stored buffer.
 * constinit makes the exported arrays ready before any dynamic initialiser could read them.
 */
#include "world/stage_files.h"

namespace {

constexpr int FILE_NAME_SIZE = 32;
using FileNameTable = std::array<std::array<char, FILE_NAME_SIZE>, STAGE_FILE_COUNT>;

// prefix + the stage number with at least three digits + suffix.
constexpr std::array<char, FILE_NAME_SIZE> MakeStageFileName(int stage, const char* prefix,
                                                             const char* suffix) {
  // Zero-filled, so the byte after the suffix ends the string; the longest name,
  // back\stage3000haik.bmp, needs 22 of the 32 bytes.
  std::array<char, FILE_NAME_SIZE> name{};
  int at = 0;
  for (const char* p = prefix; *p; ++p) name[at++] = *p;
  char digits[8] = {};
  int count = 0;
  // Digits are collected lowest first, and the loop keeps going until at least three are written:
  // stage 7 gives 7, 0, 0, copied back to front as 007, and stage 1234 gives all four digits.
  for (int n = stage; n > 0 || count < 3; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
  while (count > 0) name[at++] = digits[--count];
  for (const char* p = suffix; *p; ++p) name[at++] = *p;
  return name;
}

constexpr FileNameTable MakeFileNames(const char* prefix, const char* suffix) {
  FileNameTable table{};
  for (int s = 0; s < STAGE_FILE_COUNT; ++s) table[s] = MakeStageFileName(s, prefix, suffix);
  return table;
}

constexpr FileNameTable nearBackNames = MakeFileNames("back\\stage", ".bmp");
constexpr FileNameTable farBackNames = MakeFileNames("back\\stage", "haik.bmp");
constexpr FileNameTable blockMapNames = MakeFileNames("stage\\", ".bmp");

// Taking the table by reference lets each pointer be the address of a static constant, so the
// whole array is itself a constant.
template <const FileNameTable& names>
constexpr std::array<const char*, STAGE_FILE_COUNT + 1> MakePointers() {
  std::array<const char*, STAGE_FILE_COUNT + 1> table{};
  for (int s = 0; s < STAGE_FILE_COUNT; ++s) table[s] = names[s].data();
  table[STAGE_FILE_COUNT] = nullptr;
  return table;
}

constexpr auto nearBackPointers = MakePointers<nearBackNames>();
constexpr auto farBackPointers = MakePointers<farBackNames>();
constexpr auto blockMapPointers = MakePointers<blockMapNames>();

}  // namespace

constinit const std::array<const char*, STAGE_FILE_COUNT + 1> stageNearBackFiles = nearBackPointers;
constinit const std::array<const char*, STAGE_FILE_COUNT + 1> stageFarBackFiles = farBackPointers;
constinit const std::array<const char*, STAGE_FILE_COUNT + 1> stageBlockMapFiles = blockMapPointers;
