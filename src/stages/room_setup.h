// What every room set-up handler uses: the header values, the boss-room rule,
// treasure registration and one-per-stage pickups. A handler performs its
// room in a fixed order: boss-room rule (boss rooms), SetRoomLimits, BeginStage,
// darkRoom (dark rooms), treasures, pickups, placements, boss spawn.
#pragma once

#include <cstdint>

#include "save/run_state.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"   // the boss kinds the rooms name

// treasureSlots, which the slot keeps, is save/run_state.h. The worth and
// treasure slot that the next created item copies are nextItemValue and
// nextItemSlot (world/items.h).

// Writes the room's scroll limits and its four exits (0 = no exit).
void SetRoomLimits(float minX, float maxX, int left, int right, int up, int down);
// The same for a room whose left exit opens once `member` has joined: no
// left exit before.
void SetRoomLimitsLeftOnceJoined(float minX, float maxX, int member, int left, int right, int up, int down);
// Boss rooms, before anything else: the room holds its boss while the boss's
// member has not joined, or in boss practice.
void ApplyBossRoomRule(int member);
// The values every boss spawn shares; a boss room's record writes its
// kind, y, hit points and what else differs over them.
constexpr EnemyValues BOSS_VALUES = {.variant = 0, .animDivisor = 6, .aiClass = 1, .solid = 1, .xSpeed = 0.0f,
                                     .ySpeed = 0.0f, .maxXSpeed = 60.0f, .maxYSpeed = 17.0f, .xAccel = 0.0f,
                                     .yAccel = 0.5f, .waveAmplitudeX = 0.0f, .waveAmplitudeY = 0.0f,
                                     .wavePhaseSpeed = 0.0f, .wavePhaseStart = 0.0f, .waveMode = 0,
                                     .edgeRule = 1, .stunRule = 0, .bulletKind = 0};
// Boss rooms, after everything else: while bossRoom is 1, the boss as the
// room's first enemy (so into slot 1), at x 1088 when player 1 stands left
// of x 960, else 800, unless the record writes its x.
void PlaceBoss(const EnemyValues& boss);
// True when roster member m has joined.
bool IsMemberJoined(int member);

// What the header of the handler run last asks of the roster, as the two
// calls above note it (the census clears it before each handler): the member
// whose joining it asks about (-1: none), whether that decides the boss-room
// flag, and the left exit that member's joining opens (0: none). With it the
// census notes the room's header for both answers, whatever roster it runs
// under.
extern int headerQuestionMember;
extern uint8_t headerQuestionBossRule;
extern int headerQuestionLeftExit;
void ClearHeaderQuestion();
// Registers and places the room's k-th treasure (kinds 12 to 15) unless taken.
void PlaceTreasure(int k, int kind, int worth, float x, float y);
// A one-per-stage pickup (SpawnUniqueItem): placed only while the stage's
// taken flag of its kind is 0 (kinds 2, 5, 6, 7, 8, 9, 11 and 16). A vy of
// -0.111 floats in place.
void PlacePickup(int kind, float x, float y, float vy = 0.0f);
// An item made without any taken test (the refill rooms).
void PlaceItem(int kind, float x, float y, float vy = 0.0f);
