// The world-map areas: area k holds the stages 10k .. 10k + 9. Each has a
// place on the world map, a danger level per difficulty, the links its doors
// are known to lead to, and the colours of its area card.
#pragma once

#include <cstdint>

constexpr int AREA_COUNT = 230;

struct AreaRecord {
  int32_t mapX = 0;              // place on the world map, pixels
  int32_t mapY = 0;
  int32_t levelCode = 0;         // the danger levels in packed decimal form
  int8_t levels[4] = {};         // danger level by difficulty 0..3
  uint8_t allTreasureTaken = 0;  // the area has no treasure left to take
  uint8_t linkKnown[AREA_COUNT] = {};   // a door from this area to area j was used
};

extern AreaRecord areas[AREA_COUNT];

// The area of a stage; a stage outside the world map counts as area 0.
inline int AreaOf(int stage) {
  const int area = stage / 10;
  return area >= 0 && area < AREA_COUNT ? area : 0;
}
// 1 once a stage of the area was set up or its card shown.
extern uint8_t areaReached[AREA_COUNT];
// How many areaReached bytes are exactly 1 (recounted by its users).
extern int areasReachedCount;
// Colour code behind the area card, and the tint (red, green, blue) of its
// picture.
extern int areaBackColours[AREA_COUNT];
extern int areaTints[AREA_COUNT][3];

// Decodes a level code into the four danger levels: below 100 a base level c
// gives c - 2, c, c + 1, c + 2 within 1..12; 100..999 gives code mod 100 for
// all four; from 1000 on four two-digit numbers, difficulty 0 the highest.
void DecodeLevelCode(int32_t code, int8_t levels[4]);
// Places, level codes and levels of all areas; clears areaReached and every
// linkKnown (allTreasureTaken stays). Sets bossVariantFlag from the roster.
void InitAreas();
// The card colours and tints of all areas (needs the kit running).
void InitAreaColours();
// The number of areaReached bytes equal to 1.
int CountAreasReached();
