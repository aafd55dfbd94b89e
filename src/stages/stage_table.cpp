#include "stages/stage_table.h"

#include <array>

#include "stages/rooms_0001_0689.h"
#include "stages/rooms_0690_1292.h"
#include "stages/rooms_1300_2202.h"

void SetupEmptyStage() {}

namespace {

constexpr int FILE_NAME_SIZE = 32;
using FileNameTable = std::array<std::array<char, FILE_NAME_SIZE>, STAGE_TABLE_SIZE>;

// prefix + the stage number with at least three digits + suffix.
constexpr std::array<char, FILE_NAME_SIZE> MakeStageFileName(int stage, const char* prefix,
                                                             const char* suffix) {
  std::array<char, FILE_NAME_SIZE> name{};
  int at = 0;
  for (const char* p = prefix; *p; ++p) name[at++] = *p;
  char digits[8] = {};
  int count = 0;
  for (int n = stage; n > 0 || count < 3; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
  while (count > 0) name[at++] = digits[--count];
  for (const char* p = suffix; *p; ++p) name[at++] = *p;
  return name;
}

constexpr FileNameTable MakeFileNames(const char* prefix, const char* suffix) {
  FileNameTable table{};
  for (int s = 0; s < STAGE_TABLE_SIZE; ++s) table[s] = MakeStageFileName(s, prefix, suffix);
  return table;
}

constexpr FileNameTable nearBackNames = MakeFileNames("back\\stage", ".bmp");
constexpr FileNameTable farBackNames = MakeFileNames("back\\stage", "haik.bmp");
constexpr FileNameTable blockMapNames = MakeFileNames("stage\\", ".bmp");

template <const FileNameTable& names>
constexpr std::array<const char*, STAGE_TABLE_SIZE + 1> MakePointers() {
  std::array<const char*, STAGE_TABLE_SIZE + 1> table{};
  for (int s = 0; s < STAGE_TABLE_SIZE; ++s) table[s] = names[s].data();
  table[STAGE_TABLE_SIZE] = nullptr;
  return table;
}

constexpr auto nearBackPointers = MakePointers<nearBackNames>();
constexpr auto farBackPointers = MakePointers<farBackNames>();
constexpr auto blockMapPointers = MakePointers<blockMapNames>();

}  // namespace

constinit const std::array<const char*, STAGE_TABLE_SIZE + 1> stageNearBackFiles = nearBackPointers;
constinit const std::array<const char*, STAGE_TABLE_SIZE + 1> stageFarBackFiles = farBackPointers;
constinit const std::array<const char*, STAGE_TABLE_SIZE + 1> stageBlockMapFiles = blockMapPointers;

StageSetupFunction stageSetupTable[STAGE_TABLE_SIZE + 1] = {};

namespace {
// Fills the table before main runs: every stage starts empty, then each range
// of rooms stores its handlers at their stage numbers.
struct StageTableFiller {
  StageTableFiller() {
    for (int i = 0; i < STAGE_TABLE_SIZE; ++i) stageSetupTable[i] = &SetupEmptyStage;
    stageSetupTable[STAGE_TABLE_SIZE] = nullptr;
    RegisterRooms0001To0689(stageSetupTable);
    RegisterRooms0690To1292(stageSetupTable);
    RegisterRooms1300To2202(stageSetupTable);
  }
} stageTableFiller;
}  // namespace

void RunStageSetup(int stage) {
  if (stage < 0 || stage >= STAGE_TABLE_SIZE) return;
  StageSetupFunction setup = stageSetupTable[stage];
  if (setup) setup();
}
