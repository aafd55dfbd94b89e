/*
 * Builds the world-map area records and their card colours. InitAreas first gives all 230 slots a
 * place on a 10 by 23 grid and code 0, then overwrites areas 1..220 from a fixed table. It sets
 * area 100's code from the roster and decodes every code into four danger levels. Last, it clears
 * the reached flags and known links. InitAreaColours fills each area's background colour and tint
 * on its own, either from a short list of known areas or from a formula. CountAreasReached
 * recounts areaReached on demand.
 */
#include "save/areas.h"

#include "common/run_values.h"
#include "platform/kit.h"
#include "save/run_state.h"

// Slot 0 and slots 221..229 keep only their grid place and code 0, which decodes to levels 1, 1,
// 1, 2.
AreaRecord areas[AREA_COUNT];
uint8_t areaReached[AREA_COUNT] = {};
int areasReachedCount = 0;
int areaBackColours[AREA_COUNT] = {};
int areaTints[AREA_COUNT][3] = {};

namespace {

// 10 columns by 23 rows give 230 cells, one for each slot of areas, so the grid loop writes every
// slot exactly once.
constexpr int GRID_COLUMNS = 10;
constexpr int GRID_ROWS = 23;
// The upper bound only for codes below 100; the two packed forms are taken digit by digit with no
// clamp.
constexpr int MAX_LEVEL = 12;

struct AreaPlace {
  int32_t mapX;
  int32_t mapY;
  int32_t levelCode;
};

// Areas 1..220: map place and level code. Area 100's code depends on the
// roster and is set by InitAreas.
constexpr AreaPlace AREA_TABLE[220] = {
    {263, 231, 2}, {255, 299, 3}, {282, 464, 3}, {358, 228, 3}, {438, 246, 4}, {460, 400, 4},
    {371, 388, 4}, {312, 350, 4}, {293, 402, 3050608}, {496, 250, 4}, {334, 312, 101},
    {364, 268, 4}, {422, 204, 5}, {454, 306, 4}, {284, 300, 101}, {338, 186, 3060709},
    {212, 298, 4}, {232, 360, 5}, {204, 398, 5}, {49, 355, 4}, {244, 456, 103}, {400, 287, 106},
    {149, 318, 5}, {153, 457, 3060708}, {157, 245, 3060708}, {97, 241, 106}, {233, 171, 5},
    {208, 109, 6}, {328, 2, 6}, {253, 104, 4070809}, {145, 76, 105}, {464, 39, 106}, {280, 180, 5},
    {370, 156, 5}, {545, 265, 106}, {356, 113, 6}, {423, 110, 5}, {456, 142, 6}, {444, 58, 6},
    {348, 49, 4070809}, {303, 131, 101}, {270, -21, 100}, {74, 67, 4}, {8, -278, 4040404},
    {-13, -68, 6}, {74, -149, 5}, {5, -185, 5}, {-61, -266, 106}, {-175, -188, 6}, {-193, -10, 5},
    {-136, 113, 7}, {-76, -94, 4}, {-28, 146, 4040404}, {-130, -277, 4040404},
    {-181, -280, 12121212}, {-49, -154, 5}, {-148, -91, 5}, {-220, -358, 4040404},
    {-250, -151, 12121212}, {-262, -390, 6}, {-373, -132, 6}, {-439, -240, 6}, {-397, -417, 104},
    {-358, -300, 6}, {-187, -312, 6}, {-151, -462, 7}, {74, -363, 6081011}, {-475, -483, 5050505},
    {-262, 132, 4}, {-292, 244, 5050505}, {-277, 178, 6}, {-115, 259, 6}, {-64, 208, 6},
    {20, 202, 6}, {-211, 163, 4}, {-85, 325, 101}, {-310, 217, 7}, {-367, 211, 5}, {-355, 277, 7},
    {-415, 281, 7}, {-373, 392, 3060606}, {-472, 347, 7}, {-136, 389, 5}, {-310, -247, 12121212},
    {-361, 332, 6}, {-508, 290, 6}, {-607, 164, 6}, {251, 404, 6090909}, {-418, 446, 4101010},
    {-505, -90, 6}, {-394, 15, 6}, {-355, 54, 8}, {191, -99, 8}, {134, -201, 9}, {263, -267, 8},
    {305, -213, 7080808}, {275, -129, 3080808}, {356, -138, 8}, {395, -246, 8}, {440, -141, 0},
    {-433, 130, 7080808}, {-115, -365, 6080808}, {-49, 475, 10}, {644, 148, 7090909},
    {218, -194, 5}, {215, -347, 5}, {101, -455, 6}, {-94, -506, 106}, {53, -410, 5}, {2, -484, 7},
    {113, -517, 6}, {11, -319, 3030303}, {194, -460, 9}, {167, -595, 5050505}, {74, -250, 5},
    {137, -241, 5080808}, {581, 62, 5050505}, {-277, 5, 5}, {-4, 92, 6}, {-271, 45, 6},
    {125, 9, 5}, {350, -105, 6}, {488, -24, 4040404}, {395, -15, 6}, {461, -69, 6}, {626, -135, 6},
    {584, -57, 2}, {617, 24, 7}, {671, -33, 9}, {800, -125, 6}, {794, 4, 6}, {659, 88, 4040404},
    {752, 103, 7}, {821, 124, 7}, {824, 226, 8}, {347, 478, 6}, {458, 445, 7}, {608, 289, 5},
    {761, 214, 9}, {-463, 5, 7}, {-544, 158, 7}, {-37, 386, 7}, {209, 509, 7}, {650, 347, 6101010},
    {449, 485, 8}, {587, 386, 6}, {668, 389, 7}, {704, 323, 10}, {554, 125, 5050505},
    {683, 498, 5}, {527, 426, 5050505}, {611, 486, 6}, {566, 567, 6}, {491, 510, 6}, {638, 432, 7},
    {776, 447, 6}, {764, 339, 6}, {860, 270, 9}, {875, 381, 6}, {962, 427, 7}, {869, 454, 5070808},
    {896, 505, 2020202}, {869, 577, 9}, {-205, 91, 2020202}, {698, 562, 6}, {770, 613, 7},
    {941, 607, 6}, {995, 658, 5050505}, {899, 700, 7}, {752, 680, 4060606}, {683, 635, 7},
    {851, 641, 1010101}, {530, 656, 7}, {326, 644, 7}, {806, 497, 5050505}, {245, 560, 9},
    {545, 704, 4060708}, {581, 620, 5101010}, {56, 563, 6}, {-130, 582, 6}, {8, 621, 7},
    {-124, 696, 6}, {182, 780, 7070707}, {14, 756, 7}, {104, 696, 6}, {299, 750, 6}, {434, 744, 7},
    {473, 630, 7}, {437, 540, 9}, {-205, 514, 7}, {23, 682, 5050505}, {-253, 652, 7},
    {-145, 796, 7}, {119, 850, 7}, {320, 802, 7}, {599, 805, 7}, {1124, 607, 7070707},
    {872, 865, 8}, {1052, 718, 9}, {815, 776, 10}, {1046, 449, 7}, {938, 341, 8}, {932, 224, 7},
    {1040, 287, 5080808}, {983, 146, 8}, {1130, 224, 8}, {866, 161, 7080909}, {1055, 371, 8},
    {1142, 440, 8}, {1064, 537, 10}, {653, 723, 7}, {755, 948, 8}, {566, 867, 8}, {479, 1041, 9},
    {323, 876, 7}, {224, 1077, 8}, {-49, 1023, 5090909}, {203, 903, 8}, {-76, 918, 9},
    {-469, 790, 9101112},};

// Area 100 takes one of these two codes: 12121212 decodes to 12 at every difficulty, and 9101112
// to 9, 10, 11, 12.
constexpr int BOSS_VARIANT_AREA = 100;
constexpr int32_t BOSS_VARIANT_CODE = 12121212;
constexpr int32_t BOSS_NORMAL_CODE = 9101112;

struct Rgb {
  int r, g, b;
};

// Used only for slot 0 and slots 221..229, since areas 1..220 always go through ColoursOfArea.
constexpr Rgb DEFAULT_COLOUR = {150, 223, 255};
constexpr Rgb DEFAULT_TINT = {255, 111, 211};

struct AreaColours {
  int area;
  Rgb colour;
  Rgb tint;
};

// Areas whose card colours are known; the other areas of the world get
// fixed colours of their own from ColoursOfArea.
constexpr AreaColours KNOWN_COLOURS[] = {
    {1, {255, 255, 255}, {233, 0, 0}},     {2, {163, 248, 255}, {0, 200, 52}},
    {42, {0, 0, 0}, {0, 0, 0}},            {100, {236, 241, 255}, {255, 224, 14}},
    {148, {202, 60, 6}, {255, 210, 0}},    {200, {233, 25, 61}, {111, 46, 212}},
    {220, {135, 0, 187}, {237, 229, 0}},
};

// A known area returns its listed colours. Any other area gets each colour channel in 96..255 and
// each tint channel in 0..255. For example, area 3 gives colour {207, 149, 115} and tint {159, 75,
// 215}.
AreaColours ColoursOfArea(int area) {
  for (const AreaColours& known : KNOWN_COLOURS)
    if (known.area == area) return known;
  // A light background and a strong tint, spread over the areas.
  const Rgb colour = {96 + (area * 37) % 160, 96 + (area * 71) % 160, 96 + (area * 113) % 160};
  const Rgb tint = {(area * 53) % 256, (area * 89 + 64) % 256, (area * 29 + 128) % 256};
  return {area, colour, tint};
}

// Keeps a base-level result within 1..12, so the int8_t cast never truncates. For example, 0 gives
// 1 and 14 gives 12.
int8_t ClampLevel(int level) {
  if (level < 1) return 1;
  if (level > MAX_LEVEL) return MAX_LEVEL;
  return static_cast<int8_t>(level);
}

// True only when member 13's joined byte is exactly 0 and every other member's is exactly 1. Any
// other value in any entry gives false.
bool IsBossVariantRoster() {
  if (roster[13].joined != 0) return false;
  for (int m = 0; m < ROSTER_SIZE; ++m)
    if (m != 13 && roster[m].joined != 1) return false;
  return true;
}

}  // namespace

// The branch depends on the size of the code. Code 2 gives 1, 2, 3, 4 after clamping. Code 105
// gives 5 at all four difficulties, and code 100 gives 0 at all four. Code 3050608 splits into 3,
// 5, 6, 8.
void DecodeLevelCode(int32_t code, int8_t levels[4]) {
  if (code < 100) {
    const int c = code;
    levels[0] = ClampLevel(c - 2);
    levels[1] = ClampLevel(c);
    levels[2] = ClampLevel(c + 1);
    levels[3] = ClampLevel(c + 2);
  } else if (code < 1000) {
    for (int d = 0; d < 4; ++d) levels[d] = static_cast<int8_t>(code % 100);
  } else {
    levels[0] = static_cast<int8_t>(code / 1000000 % 100);
    levels[1] = static_cast<int8_t>(code / 10000 % 100);
    levels[2] = static_cast<int8_t>(code / 100 % 100);
    levels[3] = static_cast<int8_t>(code % 100);
  }
}

// The order matters here: grid defaults, then the table, then the area 100 override, and only then
// the decode. The override must land before levels are derived from levelCode.
void InitAreas() {
  for (int row = 0; row < GRID_ROWS; ++row) {
    for (int column = 0; column < GRID_COLUMNS; ++column) {
      // Row-major index: row 22, column 5 is slot 225, placed at x 320 and y 1120.
      AreaRecord& area = areas[GRID_COLUMNS * row + column];
      area.mapX = -580 + 180 * column;
      area.mapY = -1080 + 100 * row;
      area.levelCode = 0;
    }
  }
  for (int a = 1; a <= 220; ++a) {
    // The table is 0-based, so area a is row a - 1.
    const AreaPlace& place = AREA_TABLE[a - 1];
    areas[a].mapX = place.mapX;
    areas[a].mapY = place.mapY;
    areas[a].levelCode = place.levelCode;
  }
  // This reads roster join flags, so the roster must be set before this runs for the variant to be
  // chosen.
  bossVariantFlag = IsBossVariantRoster() ? 1 : 0;
  areas[BOSS_VARIANT_AREA].levelCode = bossVariantFlag == 1 ? BOSS_VARIANT_CODE : BOSS_NORMAL_CODE;
  // Decodes all 230 slots, including those left at code 0.
  for (AreaRecord& area : areas) DecodeLevelCode(area.levelCode, area.levels);
  for (int a = 0; a < AREA_COUNT; ++a) {
    // allTreasureTaken is not touched here, so it survives a re-init.
    areaReached[a] = 0;
    for (uint8_t& known : areas[a].linkKnown) known = 0;
  }
}

void InitAreaColours() {
  for (int a = 0; a < AREA_COUNT; ++a) {
    AreaColours c = {a, DEFAULT_COLOUR, DEFAULT_TINT};
    if (a >= 1 && a <= 220) c = ColoursOfArea(a);
    // Stores the kit's colour code for the three channels as an int.
    areaBackColours[a] = static_cast<int>(GetColor(c.colour.r, c.colour.g, c.colour.b));
    areaTints[a][0] = c.tint.r;
    areaTints[a][1] = c.tint.g;
    areaTints[a][2] = c.tint.b;
  }
}

// Counts only bytes equal to 1. The result is returned but not stored in areasReachedCount.
int CountAreasReached() {
  int count = 0;
  for (uint8_t reached : areaReached)
    if (reached == 1) ++count;
  return count;
}
