/*
 * Loads and saves the two fixed-size record files. Each loader reads the whole file into a stack
 * buffer and hands it to its Read*Bytes parser, which falls back to defaults on any size other
 * than exact. Each saver builds the image with Build*Bytes and queues a replace with the platform
 * writer. Every save and FinishSaves route their result through Saved, so any failure raises
 * cannotSave. The parsers and builders must walk the same field order.
 */
#include "save/records.h"

#include "platform/files.h"
#include "save/medals.h"
#include "save/save_file.h"

int bestRanks[BOSS_RECORD_COUNT][DIFFICULTY_COUNT] = {};
int bossDefeated[BOSS_RECORD_COUNT] = {};
int memberUnlocked[BOSS_RECORD_COUNT] = {};
int cannotSave = 0;

namespace {
constexpr const char* MEDAL_PATH = "file\\medaldata.dat";
constexpr const char* BOSS_DATA_PATH = "file\\bossdata.dat";

// Only raises cannotSave. Of the functions shown, TestSaveWritable alone sets it back to 0.
bool Saved(bool written) {
  if (!written) cannotSave = 1;
  return written;
}
}  // namespace

bool FinishSaves() { return Saved(platform::FinishQueuedWrites()); }

void SetDefaultBossData() {
  for (auto& ranks : bestRanks)
    for (int& rank : ranks) rank = NO_RANK;
  for (int& defeated : bossDefeated) defeated = 0;
  for (int& unlocked : memberUnlocked) unlocked = 0;
  memberUnlocked[0] = 1;
  memberUnlocked[1] = 1;
}

bool ReadBossDataBytes(const uint8_t* bytes, size_t size) {
  // The size is checked before any byte is read, so a short or empty buffer is never read from.
  if (size != BOSS_DATA_FILE_SIZE) {
    SetDefaultBossData();
    return false;
  }
  size_t at = 0;
  GetSaveFileHeaderByteFirst(bytes, at);
  for (auto& ranks : bestRanks) {
    for (int& rank : ranks) {
      rank = GetI32(bytes, at);
      // The rank picks a picture cell; below 0 there is none, and above
      // NO_RANK every value means no record.
      if (rank < 0 || rank > NO_RANK) rank = NO_RANK;
    }
  }
  // Per index, the defeated flag comes before the unlocked flag. BuildBossDataBytes writes the
  // same interleaving, and both must change together.
  for (int i = 0; i < BOSS_RECORD_COUNT; ++i) {
    // Unlike ranks, these two are stored as read, with no range check.
    bossDefeated[i] = GetI32(bytes, at);
    memberUnlocked[i] = GetI32(bytes, at);
  }
  return true;
}

void BuildBossDataBytes(uint8_t* bytes) {
  size_t at = 0;
  PutSaveFileHeaderByteFirst(bytes, at);
  for (const auto& ranks : bestRanks)
    for (int rank : ranks) PutI32(bytes, at, rank);
  for (int i = 0; i < BOSS_RECORD_COUNT; ++i) {
    PutI32(bytes, at, bossDefeated[i]);
    PutI32(bytes, at, memberUnlocked[i]);
  }
}

bool ReadMedalBytes(const uint8_t* bytes, size_t size) {
  if (size != MEDAL_FILE_SIZE) {
    // Only the obtained flags are cleared; grades and medalOrder stay.
    for (MedalRecord& medal : medals) medal.obtained = 0;
    return false;
  }
  size_t at = 0;
  GetSaveFileHeaderByteFirst(bytes, at);
  for (MedalRecord& medal : medals) medal.obtained = GetU8(bytes, at);
  return true;
}

void BuildMedalBytes(uint8_t* bytes) {
  size_t at = 0;
  PutSaveFileHeaderByteFirst(bytes, at);
  for (const MedalRecord& medal : medals) PutU8(bytes, at, medal.obtained);
}

bool LoadBossData() {
  uint8_t bytes[BOSS_DATA_FILE_SIZE];
  const bool read = ReadWholeSaveFile(BOSS_DATA_PATH, bytes, sizeof bytes);
  // A failed read passes size 0, so the parser takes the defaults without looking at the buffer.
  return ReadBossDataBytes(bytes, read ? sizeof bytes : 0);
}

bool SaveBossData() {
  uint8_t bytes[BOSS_DATA_FILE_SIZE];
  BuildBossDataBytes(bytes);
  return Saved(platform::QueueReplaceGameFile(BOSS_DATA_PATH, bytes, sizeof bytes));
}

bool LoadMedals() {
  uint8_t bytes[MEDAL_FILE_SIZE];
  const bool read = ReadWholeSaveFile(MEDAL_PATH, bytes, sizeof bytes);
  return ReadMedalBytes(bytes, read ? sizeof bytes : 0);
}

bool SaveMedals() {
  uint8_t bytes[MEDAL_FILE_SIZE];
  BuildMedalBytes(bytes);
  return Saved(platform::QueueReplaceGameFile(MEDAL_PATH, bytes, sizeof bytes));
}

void TestSaveWritable() {
  bool writable = false;
  if (CanUpdateSaveFile(MEDAL_PATH)) {
    // An existing medal file is not written here; only the creation of its temporary file is
    // tried.
    writable = platform::CanCreateTemporaryFor(MEDAL_PATH);
  } else {
    // Absent (or unreadable): create it. A medal file that exists but is
    // read-only is refused by the write and stays as it is.
    uint8_t bytes[MEDAL_FILE_SIZE];
    BuildMedalBytes(bytes);
    // A missing medal file is created from the medals now in memory.
    writable = platform::ReplaceGameFile(MEDAL_PATH, bytes, sizeof bytes);
  }
  // Sets cannotSave from the test result.
  cannotSave = writable ? 0 : 1;
}
