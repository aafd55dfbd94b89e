// What outlives every save slot: the medal file "file\medaldata.dat" (which
// medals were obtained) and the boss-record file "file\bossdata.dat" (best
// practice ranks, bosses defeated, members ever joined).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MEDAL_FILE_SIZE = 260;
constexpr int BOSS_DATA_FILE_SIZE = 880;
// Entries of each boss-record table (boss ids, or member numbers).
constexpr int BOSS_RECORD_COUNT = 30;
constexpr int DIFFICULTY_COUNT = 4;
// A best rank of this or more means no practice record.
constexpr int NO_RANK = 5;

// Best practice clear rank by boss id and difficulty: 0 (best) to 4.
extern int bestRanks[BOSS_RECORD_COUNT][DIFFICULTY_COUNT];
// 1 once the boss was defeated outside practice, by boss id.
extern int bossDefeated[BOSS_RECORD_COUNT];
// 1 once the member joined in any game, by member number.
extern int memberUnlocked[BOSS_RECORD_COUNT];

// 1 when the game cannot write its files: found at start-up, and raised by
// any save that fails. The title shows the cannot-save notice while it is 1.
extern int cannotSave;

// Waits for the saves handed to the platform's writer and raises cannotSave
// when one of them failed; false then. Every read of a save file waits so,
// and the title does as it opens, so that what the game shows never depends
// on when the disk finished.
bool FinishSaves();

// The records of a first start: no rank for any boss, no boss defeated,
// members 0 and 1 unlocked.
void SetDefaultBossData();
// Reads "file\bossdata.dat". A file that is missing or not exactly 880 bytes
// gives the defaults; a rank below 0 or above 5 reads as 5, no record. False
// when the defaults were taken.
bool LoadBossData();
// Hands "file\bossdata.dat" to the writer; a failure raises cannotSave
// (FinishSaves). False when it could not be handed over.
bool SaveBossData();
// Reads "file\medaldata.dat"; a file that is missing or not exactly 260
// bytes leaves every medal not obtained. False in that case.
bool LoadMedals();
// Hands "file\medaldata.dat" to the writer, as SaveBossData.
bool SaveMedals();
// Whether the game can save, without changing any save file that exists:
// the medal file must open for update and its temporary file must be
// creatable beside it (as a save creates it, replacing what stood at that
// name). A missing medal file is written (with the medals in memory). Sets
// cannotSave to 0 or 1.
void TestSaveWritable();

// The file images behind the loaders and savers (tests and fuzzing).
bool ReadBossDataBytes(const uint8_t* bytes, size_t size);
void BuildBossDataBytes(uint8_t* bytes);   // BOSS_DATA_FILE_SIZE bytes
bool ReadMedalBytes(const uint8_t* bytes, size_t size);
void BuildMedalBytes(uint8_t* bytes);      // MEDAL_FILE_SIZE bytes
