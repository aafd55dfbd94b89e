// The state of a run that every part of the game reads: the roster, the
// members in the two slots, play mode, score and lives with the extends, the
// counters, treasure and per-stage flags a save slot keeps, and where the
// run continues (the entry values). A new game and the restart after a game
// over are app/new_game.
#pragma once

#include <cstdint>

constexpr int ROSTER_SIZE = 25;
// Stages that have per-stage flags and are visited by the census.
constexpr int FLAGGED_STAGE_COUNT = 2300;
constexpr int EXTEND_SCORE_COUNT = 100;
constexpr int TREASURE_KIND_COUNT = 4;
constexpr int PICKUP_FLAG_COUNT = 9;
constexpr int TREASURE_SLOTS_PER_STAGE = 10;
constexpr int TREASURE_SLOT_COUNT = 3000 * TREASURE_SLOTS_PER_STAGE;
constexpr signed char TREASURE_SLOT_PRESENT = -60;   // registered, not taken
constexpr signed char TREASURE_SLOT_TAKEN = 1;

// What play can bring a run's values to: the pick-ups stop the levels at
// these, raise a member's maxima to at most ROSTER_STAT_CAP and the lives to
// at most LIVES_CAP (each extend adds one more beyond it); an item pool's
// worth of pick-ups in every flagged stage bounds the pick-up counts.
constexpr int HP_LEVEL_MAX = 5;
constexpr int GAUGE_LEVEL_MAX = 5;
constexpr int POWER_LEVEL_MAX = 3;
constexpr int ROSTER_STAT_CAP = 255;
constexpr int LIVES_CAP = 99;
constexpr int NEW_GAME_LIVES = 3;
constexpr int PICKUPS_PER_STAGE_MAX = 64;
constexpr int PICKUP_COUNT_MAX = PICKUPS_PER_STAGE_MAX * FLAGGED_STAGE_COUNT;

// Where a new game and a restart begin: stage 10 at its door 0, whose
// arrival point lies 13 pixels below the door.
constexpr int NEW_GAME_STAGE = 10;
constexpr float NEW_GAME_ENTRY_X = 1296.0f;
constexpr float NEW_GAME_ENTRY_Y = 340.0f + 13.0f;

struct RosterEntry {
  int32_t hp = 0;          // 0 means knocked out in play
  int32_t maxHp = 0;       // baseHp + 20 x hpLevel + 5 x teamHpLevel
  float gauge = 0.0f;
  float subGauge = 0.0f;
  int32_t gaugeMax = 0;    // baseGauge + 20 x gaugeLevel + 5 x teamGaugeLevel (+ 10 x powerLevel, members 0 and 22)
  int32_t hpLevel = 0;
  int32_t teamHpLevel = 0;
  int32_t gaugeLevel = 0;
  int32_t teamGaugeLevel = 0;
  int32_t powerLevel = 0;
  uint8_t joined = 0;      // 1 = in the party
  uint8_t down = 0;        // 1 = knocked out, cannot be chosen
};

// The member back on its feet with full hit points and gauges.
inline void ReviveMember(RosterEntry& member) {
  member.down = 0;
  member.hp = member.maxHp;
  member.gauge = static_cast<float>(member.gaugeMax);
  member.subGauge = static_cast<float>(member.gaugeMax);
}

// How the next room begin places the players; other values leave them where
// they are.
enum EntryKind : int {
  ENTRY_AT_RIGHT_EDGE = 1,
  ENTRY_AT_LEFT_EDGE = 2,
  ENTRY_AT_BOTTOM = 3,
  ENTRY_AT_TOP = 4,
  ENTRY_AT_POSITION = 38,
};

enum PlayMode : uint8_t {
  PLAY_MODE_FIRST = 0,    // only slot 1 plays
  PLAY_MODE_BOTH = 1,
  PLAY_MODE_SECOND = 2,   // only slot 2 plays
};

extern RosterEntry roster[ROSTER_SIZE];
extern int baseHp[ROSTER_SIZE];
extern int baseGauge[ROSTER_SIZE];
extern int activeMembers[2];     // the member in player slot 1 and slot 2
extern PlayMode playMode;
extern uint8_t newGameTwoPlayers;   // the title's two-player entry started the game
extern int score;
extern int lives;
extern int lastExtendCount;
extern const int extendScoreTable[EXTEND_SCORE_COUNT];
extern uint8_t difficulty;      // 0..3
extern int currentStage;        // area x 10 + room
extern int lastBegunStage;
extern int bossPractice;
// The practised boss is bossOrder[bossSelectIndex].
extern int bossSelectIndex;
extern int censusMode;          // 1 only while the census runs
extern float playTime;          // frames of play
extern int slotDeaths[2];
extern int slotDamaged[2];

extern int hpUpCount;
extern int gaugeUpCount;
extern int powerUpCount;
extern int teamHpUpCount;
extern int teamGaugeUpCount;
extern int treasureCounts[TREASURE_KIND_COUNT];   // treasures of item kinds 12..15 taken

// The item kinds whose pickups are taken once per stage, in the order of
// the rows of stagePickupTaken.
extern const int pickupFlagKinds[PICKUP_FLAG_COUNT];   // 2, 4, 5, 6, 7, 8, 9, 11, 16
extern uint8_t stagePickupTaken[PICKUP_FLAG_COUNT][FLAGGED_STAGE_COUNT];
extern uint8_t stageBossBeaten[FLAGGED_STAGE_COUNT];
extern uint8_t stageWarpUsed[FLAGGED_STAGE_COUNT];
// Per stage and treasure number (stage x 10 + k): 0 none, -60 present, 1 taken.
extern signed char treasureSlots[TREASURE_SLOT_COUNT];

// Where the next room begin places the players: written by room exits, door
// objects and the game start, read by room begin.
extern int entryKind;
extern float entryX;
extern float entryY;
extern uint8_t entryFlag;
extern int entryFacing;

// The row of stagePickupTaken that holds item kind `itemKind`, or -1 for a
// kind that has no per-stage flag.
int PickupFlagIndex(int itemKind);

// a + b held within the int range: a count or the lives read from a save can
// be anything, and adding to them must not overflow.
inline int HeldInInt(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int>(value));
}
inline int SaturatedSum(int a, int b) { return HeldInInt(static_cast<int64_t>(a) + b); }

// A member's maxima from its base and its levels, before the cap (held within
// the int range whatever the levels hold).
int MaxHpOfLevels(int member);
int GaugeMaxOfLevels(int member);

// Base stats of every member; every member's maxHp, gaugeMax, hp, gauges to
// their base values and their own levels to 0 (the team levels stay).
void InitRosterBaseStats();
// Adds points to the score and one life for every extend threshold crossed;
// lastExtendCount tells how many.
void AddScore(int points);
