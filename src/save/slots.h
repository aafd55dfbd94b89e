// The ten save slots. Slot s is two files: "file\data<s+1>.dat", the whole
// run state needed to continue, and "file\setdata<s+1>.dat", the summary the
// slot-select screen shows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "save/run_state.h"

constexpr int SAVE_SLOT_COUNT = 10;
constexpr int SLOT_FILE_SIZE = 109847;
constexpr int SLOT_SUMMARY_FILE_SIZE = 354;
constexpr int SLOT_MEMBER_RECORD_SIZE = 42;
constexpr int SLOT_STAGE_RECORD_SIZE = 11;

// Offsets of the slot file's parts.
constexpr size_t SLOT_OFFSET_PLAY_TIME = 160;
constexpr size_t SLOT_OFFSET_MEMBERS = 164;
constexpr size_t SLOT_OFFSET_SCORE = 1214;
constexpr size_t SLOT_OFFSET_LIVES = 1218;
constexpr size_t SLOT_OFFSET_AREAS_REACHED_COUNT = 1222;
constexpr size_t SLOT_OFFSET_PICKUP_COUNTS = 1234;   // hp, gauge, power, team hp, team gauge
constexpr size_t SLOT_OFFSET_AREAS = 1254;
constexpr size_t SLOT_OFFSET_TREASURE_SLOTS = 54384;
constexpr size_t SLOT_OFFSET_TREASURE_COUNTS = 84384;
constexpr size_t SLOT_OFFSET_STAGES = 84400;
constexpr size_t SLOT_OFFSET_ACTIVE_MEMBERS = 1226;
constexpr size_t SLOT_OFFSET_CURRENT_STAGE = 109700;
constexpr size_t SLOT_OFFSET_ENTRY_X = 109704;
constexpr size_t SLOT_OFFSET_ENTRY_Y = 109708;
constexpr size_t SLOT_OFFSET_ENTRY_FACING = 109713;
constexpr size_t SLOT_OFFSET_DIFFICULTY = 109717;
constexpr size_t SLOT_OFFSET_SAVE_SLOT = 109718;
constexpr size_t SLOT_OFFSET_TRAILER = 109719;

// Offsets of the summary file's parts the list checks.
constexpr size_t SLOT_SUMMARY_OFFSET_CURRENT_STAGE = 221;
constexpr size_t SLOT_SUMMARY_OFFSET_DIFFICULTY = 225;

struct SlotSummary {
  float playTime = 0.0f;
  uint8_t joined[ROSTER_SIZE] = {};
  int32_t score = 0;
  int32_t lives = 0;
  int32_t areasReachedCount = 0;
  int32_t hpUpCount = 0;
  int32_t gaugeUpCount = 0;
  int32_t powerUpCount = 0;
  int32_t teamHpUpCount = 0;
  int32_t teamGaugeUpCount = 0;
  int32_t currentStage = 0;
  uint8_t difficulty = 0;
};

extern int saveSlot;   // 0..9, the slot chosen on the slot-select screen
extern SlotSummary slotSummaries[SAVE_SLOT_COUNT];

// A slot is used when member 0 has joined in its summary.
bool IsSlotUsed(int slot);

// Hands both files of saveSlot to the platform's writer, built from the run
// state (recounting areasReachedCount first): the slot file, then its
// summary, made only when the slot file was. A failure raises cannotSave
// (when the writer is done: FinishSaves) and leaves the previous files whole.
// False when the files could not be handed over. An arrival the load would
// refuse (a point that is not a number, or more than a screen off the room's
// grid: only stairs that never end carry a player there; a room that shuts
// the party in, which only a tool starts a game in) is never written: both
// files then hold the new game's start instead (stage 10 at its door, off the
// stairs), as a restart after a game over would, and the rest of the run as
// it stands; the run state itself is not changed.
bool SaveSlot();
// Whether a stage has a room to continue in. The stage table answers it
// (StageHasRoom), above the saves: the slot rules are handed its answer.
using StageRoomTest = bool (*)(int stage);
// Rooms with no way out, which nothing leads into either (176 and 177): no
// exit or door leaves them, so a game continued there could never leave
// without member 13's warp.
bool StageShutsThePartyIn(int stage);
// Whether a slot file image can be continued: exactly SLOT_FILE_SIZE bytes,
// every value the game indexes with in range, an arrival point on or near
// the room's grid, and a stage with a room (the stage table answers it) that
// does not shut the party in. The one rule behind LoadSlot and the slot
// list.
bool SlotImageLoads(const uint8_t* bytes, size_t size, StageRoomTest stageHasRoom);
// Reads the ten summaries. The list shows a slot as what loads: where the
// slot file loads (SlotImageLoads), the values shown are the slot file's own
// (SummaryFromSlotImage), which a save stopped between its two files leaves
// newer than the summary; where it does not (missing, of another size,
// damaged, in a stage without a room), the slot reads as empty, whatever its
// summary says, so that deciding on it starts a new game whose first save
// replaces both files. The summary's filler is read all the same.
void LoadSlotSummaries(StageRoomTest stageHasRoom);
// Reads the whole file of slot `slot` (SLOT_FILE_SIZE bytes) into bytes.
// False when it is missing or of another size. Loading it into play is
// LoadSlot (app/new_game.h).
bool ReadSlotFile(int slot, uint8_t* bytes);
// The stage a slot file image continues in.
int32_t SlotFileStage(const uint8_t* bytes);
// Puts usable members (joined and not down) into the player slots by play
// mode after a load; a two-player game with fewer than two usable members
// becomes a one-player game.
void RepairSlotMembers();

// The file images behind SaveSlot and LoadSlot (tests and fuzzing).
void BuildSlotFileBytes(uint8_t* bytes);      // SLOT_FILE_SIZE bytes
void BuildSlotSummaryBytes(uint8_t* bytes);   // SLOT_SUMMARY_FILE_SIZE bytes
// Both files exactly as SaveSlot writes them (its arrival held), without
// recounting the areas reached.
void BuildSavedSlotFiles(uint8_t* slotBytes, uint8_t* summaryBytes);
// Checks a slot file image and, when it is sound (every value the game
// indexes with in range), loads it into the run state (without the member
// repair), holding the levels, maxima, hit points, gauges, lives and counts
// to what play can produce (a value outside takes a new game's, or the
// nearest within). False, changing nothing, otherwise.
bool ReadSlotFileBytes(const uint8_t* bytes, size_t size);
// The values a summary shows, as the slot file image holds them; false,
// leaving `summary` as it was, when the image is not a sound slot file.
bool SummaryFromSlotImage(const uint8_t* bytes, size_t size, SlotSummary& summary);
// Reads a summary image into `summary`; false (and an empty summary) when
// the image is not sound.
bool ReadSlotSummaryBytes(const uint8_t* bytes, size_t size, SlotSummary& summary);
