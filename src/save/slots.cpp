#include "save/slots.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/room_grid.h"
#include "platform/files.h"
#include "save/areas.h"
#include "save/records.h"
#include "save/save_file.h"

int saveSlot = 0;
SlotSummary slotSummaries[SAVE_SLOT_COUNT];

namespace {

static_assert(sizeof treasureSlots == 30000, "the slot file keeps 3000 stages of 10 treasure slots");
static_assert(SLOT_FILE_SIZE <= platform::QUEUED_FILE_MAX, "a slot file fits the writer's buffers");

constexpr int LAST_MEMBER = ROSTER_SIZE - 1;
constexpr int LAST_STAGE = FLAGGED_STAGE_COUNT - 1;
constexpr int LAST_DIFFICULTY = 3;

// The stage record's bytes are these item kinds' pickup flags, then the
// boss-beaten and warp-used flags.
constexpr int STAGE_RECORD_PICKUP_KINDS[PICKUP_FLAG_COUNT] = {5, 4, 2, 11, 6, 7, 16, 8, 9};

// The stagePickupTaken rows of the stage record's bytes, in their order:
// looked up once per file rather than once per stage.
struct StageRecordRows {
  int row[PICKUP_FLAG_COUNT];
  StageRecordRows() {
    for (int i = 0; i < PICKUP_FLAG_COUNT; ++i) row[i] = PickupFlagIndex(STAGE_RECORD_PICKUP_KINDS[i]);
  }
};

bool SlotFilePath(int slot, char* path, size_t size) {
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) return false;
  return std::snprintf(path, size, "file\\data%d.dat", slot + 1) > 0;
}

bool SummaryFilePath(int slot, char* path, size_t size) {
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) return false;
  return std::snprintf(path, size, "file\\setdata%d.dat", slot + 1) > 0;
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

int32_t PeekI32(const uint8_t* bytes, size_t at) { return GetI32(bytes, at); }
float PeekF32(const uint8_t* bytes, size_t at) { return GetF32(bytes, at); }

// Where a saved game can arrive: the room grid (320 by 15 cells of 32 pixels)
// and a screen around it, for a player who crossed an edge mid-jump. The
// bounds also keep every sum the drawing and the camera make with them small.
constexpr float ENTRY_MIN_X = -640.0f;
constexpr float ENTRY_MAX_X = MAP_COLUMNS * MAP_CELL_SIZE + 640.0f;
constexpr float ENTRY_MIN_Y = -480.0f;
constexpr float ENTRY_MAX_Y = MAP_ROWS * MAP_CELL_SIZE + 480.0f;

bool EntryInRoom(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && x >= ENTRY_MIN_X && x <= ENTRY_MAX_X && y >= ENTRY_MIN_Y &&
         y <= ENTRY_MAX_Y;
}

// What the game indexes with: the members in the player slots, the stage,
// the difficulty, the slot number and the facing; and where the players
// arrive. Whether the stage has a room to continue in is for LoadSlot to ask
// the stage table.
bool IsSlotImageSound(const uint8_t* bytes) {
  return InRange(PeekI32(bytes, SLOT_OFFSET_ACTIVE_MEMBERS), 0, LAST_MEMBER) &&
         InRange(PeekI32(bytes, SLOT_OFFSET_ACTIVE_MEMBERS + 4), 0, LAST_MEMBER) &&
         InRange(PeekI32(bytes, SLOT_OFFSET_CURRENT_STAGE), 0, LAST_STAGE) &&
         InRange(bytes[SLOT_OFFSET_DIFFICULTY], 0, LAST_DIFFICULTY) &&
         InRange(bytes[SLOT_OFFSET_SAVE_SLOT], 0, SAVE_SLOT_COUNT - 1) &&
         InRange(PeekI32(bytes, SLOT_OFFSET_ENTRY_FACING), 0, 1) &&
         EntryInRoom(PeekF32(bytes, SLOT_OFFSET_ENTRY_X), PeekF32(bytes, SLOT_OFFSET_ENTRY_Y));
}

// Rooms with no way out: no exit or door leaves them, only member 13's warp
// (and nothing leads into them). A game continued there could never leave
// without that member.
constexpr int ROOMS_WITHOUT_A_WAY_OUT[] = {176, 177};

// A joined or knocked-out byte as play reads it: anything but 0 is set (the
// screens read these flags both ways; the member-switch grid revives and
// closes only over a 1).
uint8_t FlagOf(uint8_t byte) { return byte != 0 ? 1 : 0; }

bool IsUsable(int member) {
  return member >= 0 && member < ROSTER_SIZE && roster[member].joined == 1 && roster[member].down == 0;
}

int FirstUsableMember(int fallback) {
  for (int m = 0; m < ROSTER_SIZE; ++m)
    if (IsUsable(m)) return m;
  return fallback;
}

// Slot 1 takes the first usable member, slot 2 the first other joined one;
// each keeps its member when there is none.
void FillSlotsForOnePlayer() {
  activeMembers[0] = FirstUsableMember(activeMembers[0]);
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    if (roster[m].joined == 1 && m != activeMembers[0]) {
      activeMembers[1] = m;
      break;
    }
  }
}

// A value outside low..high takes `fallback`.
int32_t WithinOr(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return InRange(value, low, high) ? value : fallback;
}

// A gauge as play leaves it: 0 up to its maximum (which the team pick-ups
// of a member not in play may leave above the capped gaugeMax). Not a
// number gives the full gauge a new game gives.
float GaugeWithin(float gauge, float most) {
  if (std::isnan(gauge)) return most;
  return gauge < 0.0f ? 0.0f : (gauge > most ? most : gauge);
}

// Every value the game computes with, held to what play can produce: the
// levels stop where the pick-ups refuse them, the maxima where the pick-ups
// cap them, hit points and gauges between 0 and their maxima, the lives at
// their cap plus the extends, the counts at what the world's pick-ups can
// give, the stair flag at a stair mode (whether the arrival point stands on
// stairs only the room's map tells: the load settles it), the joined and
// knocked-out flags at 0 or 1, the play time at a count of frames play
// reaches. A value outside takes what a new game gives, or, where the
// field's meaning asks for it, the nearest value within. A slot the game
// wrote keeps every value.
void HoldRunValues() {
  // Not a number and below 0 (minus infinity too) play never counts; past
  // its wrap the next frame starts it again.
  if (!(playTime >= 0.0f)) playTime = 0.0f;
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    RosterEntry& r = roster[m];
    r.joined = FlagOf(r.joined);
    r.down = FlagOf(r.down);
    r.hpLevel = WithinOr(r.hpLevel, 0, HP_LEVEL_MAX, 0);
    r.gaugeLevel = WithinOr(r.gaugeLevel, 0, GAUGE_LEVEL_MAX, 0);
    r.powerLevel = WithinOr(r.powerLevel, 0, POWER_LEVEL_MAX, 0);
    r.teamHpLevel = WithinOr(r.teamHpLevel, 0, PICKUP_COUNT_MAX, 0);
    r.teamGaugeLevel = WithinOr(r.teamGaugeLevel, 0, PICKUP_COUNT_MAX, 0);
    r.maxHp = WithinOr(r.maxHp, 1, ROSTER_STAT_CAP, baseHp[m]);
    r.gaugeMax = WithinOr(r.gaugeMax, 1, ROSTER_STAT_CAP, baseGauge[m]);
    const int mostHp = MaxHpOfLevels(m) > r.maxHp ? MaxHpOfLevels(m) : r.maxHp;
    if (r.hp < 0) r.hp = 0;
    if (r.hp > mostHp) r.hp = mostHp;
    const float mostGauge = static_cast<float>(GaugeMaxOfLevels(m) > r.gaugeMax ? GaugeMaxOfLevels(m) : r.gaugeMax);
    r.gauge = GaugeWithin(r.gauge, mostGauge);
    r.subGauge = GaugeWithin(r.subGauge, mostGauge);
  }
  if (lives < 0) lives = NEW_GAME_LIVES;
  if (lives > LIVES_CAP + EXTEND_SCORE_COUNT) lives = LIVES_CAP + EXTEND_SCORE_COUNT;
  for (int* count : {&hpUpCount, &gaugeUpCount, &powerUpCount, &teamHpUpCount, &teamGaugeUpCount})
    *count = WithinOr(*count, 0, PICKUP_COUNT_MAX, 0);
  for (int& count : treasureCounts) count = WithinOr(count, 0, TREASURE_SLOT_COUNT, 0);
  if (entryFlag > 2) entryFlag = 0;
}

bool Saved(bool written) {
  if (!written) cannotSave = 1;
  return written;
}

// A save never writes an arrival its own load refuses (a point off the
// room's grid, a room without a way out): the new game's start takes its
// place in both files (the run state is left as it is).
void HoldSavedEntry(uint8_t* slotBytes, uint8_t* summaryBytes) {
  if (EntryInRoom(PeekF32(slotBytes, SLOT_OFFSET_ENTRY_X), PeekF32(slotBytes, SLOT_OFFSET_ENTRY_Y)) &&
      !StageShutsThePartyIn(SlotFileStage(slotBytes)))
    return;
  size_t at = SLOT_OFFSET_CURRENT_STAGE;   // the stage, the point and the stair flag follow each other
  PutI32(slotBytes, at, NEW_GAME_STAGE);
  PutF32(slotBytes, at, NEW_GAME_ENTRY_X);
  PutF32(slotBytes, at, NEW_GAME_ENTRY_Y);
  PutU8(slotBytes, at, 0);
  at = SLOT_SUMMARY_OFFSET_CURRENT_STAGE;
  PutI32(summaryBytes, at, NEW_GAME_STAGE);
}

}  // namespace

bool StageShutsThePartyIn(int stage) {
  for (int room : ROOMS_WITHOUT_A_WAY_OUT)
    if (room == stage) return true;
  return false;
}

bool IsSlotUsed(int slot) {
  return slot >= 0 && slot < SAVE_SLOT_COUNT && slotSummaries[slot].joined[0] == 1;
}

void BuildSlotFileBytes(uint8_t* bytes) {
  size_t at = 0;
  PutSaveFileHeaderByteFirst(bytes, at);
  PutF32(bytes, at, playTime);
  for (const RosterEntry& member : roster) {
    PutU8(bytes, at, member.joined);
    PutU8(bytes, at, member.down);
    PutI32(bytes, at, member.hp);
    PutF32(bytes, at, member.gauge);
    PutF32(bytes, at, member.subGauge);
    PutI32(bytes, at, member.maxHp);
    PutI32(bytes, at, member.gaugeMax);
    PutI32(bytes, at, member.teamGaugeLevel);
    PutI32(bytes, at, member.teamHpLevel);
    PutI32(bytes, at, member.hpLevel);
    PutI32(bytes, at, member.powerLevel);
    PutI32(bytes, at, member.gaugeLevel);
  }
  PutI32(bytes, at, score);
  PutI32(bytes, at, lives);
  PutI32(bytes, at, areasReachedCount);
  PutI32(bytes, at, activeMembers[0]);
  PutI32(bytes, at, activeMembers[1]);
  PutI32(bytes, at, hpUpCount);
  PutI32(bytes, at, gaugeUpCount);
  PutI32(bytes, at, powerUpCount);
  PutI32(bytes, at, teamHpUpCount);
  PutI32(bytes, at, teamGaugeUpCount);
  for (int a = 0; a < AREA_COUNT; ++a) {
    PutU8(bytes, at, areaReached[a]);
    PutBytes(bytes, at, areas[a].linkKnown, AREA_COUNT);
  }
  PutBytes(bytes, at, treasureSlots, sizeof treasureSlots);
  for (int count : treasureCounts) PutI32(bytes, at, count);
  const StageRecordRows rows;
  for (int s = 0; s < FLAGGED_STAGE_COUNT; ++s) {
    for (int row : rows.row) PutU8(bytes, at, stagePickupTaken[row][s]);
    PutU8(bytes, at, stageBossBeaten[s]);
    PutU8(bytes, at, stageWarpUsed[s]);
  }
  PutI32(bytes, at, currentStage);
  PutF32(bytes, at, entryX);
  PutF32(bytes, at, entryY);
  PutU8(bytes, at, entryFlag);
  PutI32(bytes, at, entryFacing);
  PutU8(bytes, at, difficulty);
  PutU8(bytes, at, static_cast<uint8_t>(saveSlot));
  PutSaveFileTrailer(bytes, at, savePadWordsB);
}

bool ReadSlotFileBytes(const uint8_t* bytes, size_t size) {
  if (size != SLOT_FILE_SIZE || !IsSlotImageSound(bytes)) return false;
  size_t at = 0;
  GetSaveFileHeaderByteFirst(bytes, at);
  playTime = GetF32(bytes, at);
  for (RosterEntry& member : roster) {
    member.joined = GetU8(bytes, at);
    member.down = GetU8(bytes, at);
    member.hp = GetI32(bytes, at);
    member.gauge = GetF32(bytes, at);
    member.subGauge = GetF32(bytes, at);
    member.maxHp = GetI32(bytes, at);
    member.gaugeMax = GetI32(bytes, at);
    member.teamGaugeLevel = GetI32(bytes, at);
    member.teamHpLevel = GetI32(bytes, at);
    member.hpLevel = GetI32(bytes, at);
    member.powerLevel = GetI32(bytes, at);
    member.gaugeLevel = GetI32(bytes, at);
  }
  score = GetI32(bytes, at);
  lives = GetI32(bytes, at);
  areasReachedCount = GetI32(bytes, at);
  activeMembers[0] = GetI32(bytes, at);
  activeMembers[1] = GetI32(bytes, at);
  hpUpCount = GetI32(bytes, at);
  gaugeUpCount = GetI32(bytes, at);
  powerUpCount = GetI32(bytes, at);
  teamHpUpCount = GetI32(bytes, at);
  teamGaugeUpCount = GetI32(bytes, at);
  for (int a = 0; a < AREA_COUNT; ++a) {
    areaReached[a] = GetU8(bytes, at);
    GetBytes(bytes, at, areas[a].linkKnown, AREA_COUNT);
  }
  GetBytes(bytes, at, treasureSlots, sizeof treasureSlots);
  for (int& count : treasureCounts) count = GetI32(bytes, at);
  const StageRecordRows rows;
  for (int s = 0; s < FLAGGED_STAGE_COUNT; ++s) {
    for (int row : rows.row) stagePickupTaken[row][s] = GetU8(bytes, at);
    stageBossBeaten[s] = GetU8(bytes, at);
    stageWarpUsed[s] = GetU8(bytes, at);
  }
  currentStage = GetI32(bytes, at);
  entryX = GetF32(bytes, at);
  entryY = GetF32(bytes, at);
  entryFlag = GetU8(bytes, at);
  entryFacing = GetI32(bytes, at);
  difficulty = GetU8(bytes, at);
  // The slot stays the one chosen on screen: a file copied from another
  // slot must not send later saves into that slot's files.
  GetU8(bytes, at);
  GetSaveFileTrailer(bytes, at, savePadWordsB);
  HoldRunValues();
  return true;
}

void BuildSlotSummaryBytes(uint8_t* bytes) {
  size_t at = 0;
  PutSaveFileHeaderWordFirst(bytes, at);
  PutF32(bytes, at, playTime);
  for (const RosterEntry& member : roster) PutU8(bytes, at, member.joined);
  PutI32(bytes, at, score);
  PutI32(bytes, at, lives);
  PutI32(bytes, at, areasReachedCount);
  PutI32(bytes, at, hpUpCount);
  PutI32(bytes, at, gaugeUpCount);
  PutI32(bytes, at, powerUpCount);
  PutI32(bytes, at, teamHpUpCount);
  PutI32(bytes, at, teamGaugeUpCount);
  PutI32(bytes, at, currentStage);
  PutU8(bytes, at, difficulty);
  PutSaveFileTrailer(bytes, at, savePadWordsA);
}

bool SummaryFromSlotImage(const uint8_t* bytes, size_t size, SlotSummary& summary) {
  if (size != SLOT_FILE_SIZE || !IsSlotImageSound(bytes)) return false;
  summary.playTime = PeekF32(bytes, SLOT_OFFSET_PLAY_TIME);
  // Joined as the load reads it, so that the list shows a slot as used
  // exactly when it loads with member 0 joined.
  for (int m = 0; m < ROSTER_SIZE; ++m)
    summary.joined[m] = FlagOf(bytes[SLOT_OFFSET_MEMBERS + SLOT_MEMBER_RECORD_SIZE * m]);
  summary.score = PeekI32(bytes, SLOT_OFFSET_SCORE);
  summary.lives = PeekI32(bytes, SLOT_OFFSET_LIVES);
  summary.areasReachedCount = PeekI32(bytes, SLOT_OFFSET_AREAS_REACHED_COUNT);
  size_t at = SLOT_OFFSET_PICKUP_COUNTS;
  for (int32_t* count : {&summary.hpUpCount, &summary.gaugeUpCount, &summary.powerUpCount, &summary.teamHpUpCount,
                         &summary.teamGaugeUpCount})
    *count = GetI32(bytes, at);
  summary.currentStage = SlotFileStage(bytes);
  summary.difficulty = bytes[SLOT_OFFSET_DIFFICULTY];
  return true;
}

bool ReadSlotSummaryBytes(const uint8_t* bytes, size_t size, SlotSummary& summary) {
  summary = SlotSummary{};
  // The difficulty picks a picture cell and the stage's digits pick digit
  // cells: out of range, the summary is not shown.
  if (size != SLOT_SUMMARY_FILE_SIZE || !InRange(PeekI32(bytes, SLOT_SUMMARY_OFFSET_CURRENT_STAGE), 0, LAST_STAGE) ||
      !InRange(bytes[SLOT_SUMMARY_OFFSET_DIFFICULTY], 0, LAST_DIFFICULTY))
    return false;
  size_t at = 0;
  GetSaveFileHeaderWordFirst(bytes, at);
  summary.playTime = GetF32(bytes, at);
  GetBytes(bytes, at, summary.joined, ROSTER_SIZE);
  summary.score = GetI32(bytes, at);
  summary.lives = GetI32(bytes, at);
  summary.areasReachedCount = GetI32(bytes, at);
  summary.hpUpCount = GetI32(bytes, at);
  summary.gaugeUpCount = GetI32(bytes, at);
  summary.powerUpCount = GetI32(bytes, at);
  summary.teamHpUpCount = GetI32(bytes, at);
  summary.teamGaugeUpCount = GetI32(bytes, at);
  summary.currentStage = GetI32(bytes, at);
  summary.difficulty = GetU8(bytes, at);
  GetSaveFileTrailer(bytes, at, savePadWordsA);
  return true;
}

void BuildSavedSlotFiles(uint8_t* slotBytes, uint8_t* summaryBytes) {
  BuildSlotFileBytes(slotBytes);
  BuildSlotSummaryBytes(summaryBytes);
  HoldSavedEntry(slotBytes, summaryBytes);
}

bool SaveSlot() {
  char slotPath[64];
  char summaryPath[64];
  if (!SlotFilePath(saveSlot, slotPath, sizeof slotPath) ||
      !SummaryFilePath(saveSlot, summaryPath, sizeof summaryPath))
    return Saved(false);
  areasReachedCount = CountAreasReached();
  // Static: too large for the stack, and nothing is allocated during play.
  static uint8_t slotBytes[SLOT_FILE_SIZE];
  uint8_t summaryBytes[SLOT_SUMMARY_FILE_SIZE];
  BuildSavedSlotFiles(slotBytes, summaryBytes);
  // The slot first, and its summary only over a slot that was written.
  const platform::GameFileImage files[] = {{slotPath, slotBytes, sizeof slotBytes},
                                           {summaryPath, summaryBytes, sizeof summaryBytes}};
  return Saved(platform::QueueReplaceGameFiles(files, 2));
}

bool SlotImageLoads(const uint8_t* bytes, size_t size, StageRoomTest stageHasRoom) {
  return bytes != nullptr && size == SLOT_FILE_SIZE && IsSlotImageSound(bytes) && stageHasRoom != nullptr &&
         stageHasRoom(SlotFileStage(bytes)) && !StageShutsThePartyIn(SlotFileStage(bytes));
}

void LoadSlotSummaries(StageRoomTest stageHasRoom) {
  // Static: too large for the stack.
  static uint8_t slotBytes[SLOT_FILE_SIZE];
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
    char path[64];
    uint8_t bytes[SLOT_SUMMARY_FILE_SIZE];
    const bool read = SummaryFilePath(slot, path, sizeof path) && ReadWholeSaveFile(path, bytes, sizeof bytes);
    ReadSlotSummaryBytes(bytes, read ? sizeof bytes : 0, slotSummaries[slot]);
    // The list shows what a load gives. A save stopped between its two files
    // leaves a new slot under an old summary (or none): the values come from
    // the slot file. A slot file that does not load shows the slot empty, as
    // one that cannot be continued but could be started afresh.
    if (ReadSlotFile(slot, slotBytes) && SlotImageLoads(slotBytes, SLOT_FILE_SIZE, stageHasRoom)) {
      SummaryFromSlotImage(slotBytes, SLOT_FILE_SIZE, slotSummaries[slot]);
    } else {
      slotSummaries[slot] = SlotSummary{};
    }
  }
}

bool ReadSlotFile(int slot, uint8_t* bytes) {
  char path[64];
  return SlotFilePath(slot, path, sizeof path) && ReadWholeSaveFile(path, bytes, SLOT_FILE_SIZE);
}

int32_t SlotFileStage(const uint8_t* bytes) { return PeekI32(bytes, SLOT_OFFSET_CURRENT_STAGE); }

void RepairSlotMembers() {
  switch (playMode) {
    case PLAY_MODE_FIRST:
      if (!IsUsable(activeMembers[0])) FillSlotsForOnePlayer();
      break;
    case PLAY_MODE_BOTH: {
      if (IsUsable(activeMembers[0]) && IsUsable(activeMembers[1])) break;
      int usable[2] = {-1, -1};
      int count = 0;
      for (int m = 0; m < ROSTER_SIZE; ++m) {
        if (!IsUsable(m)) continue;
        if (count < 2) usable[count] = m;
        ++count;
      }
      if (count >= 2) {
        activeMembers[0] = usable[0];
        activeMembers[1] = usable[1];
      } else {
        playMode = PLAY_MODE_FIRST;
        FillSlotsForOnePlayer();
      }
      break;
    }
    case PLAY_MODE_SECOND:
      break;
  }
}
