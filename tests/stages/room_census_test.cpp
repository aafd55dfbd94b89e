// What each room places, counted after its real room begin: enemies (its
// boss left out), blocks and stage objects (its doors left out) at each
// difficulty, for a given arrival. The table is written from the rooms'
// descriptions, never read off the handlers: a line lost, doubled or put
// under the wrong condition shows here as a count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_loop.h"
#include "common/run_values.h"
#include "enemy/enemy_kinds.h"
#include "platform/files.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "support/room_entry.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

using testsupport::Arrival;
using testsupport::At;
using testsupport::FROM_LEFT;
using testsupport::FROM_RIGHT;
using testsupport::FromAbove;
using testsupport::FromBelow;

// Counts at difficulty 0, 1, 2 and 3.
struct ByDifficultyCount {
  // Indexed by difficulty, 0 the easiest and 3 the hardest, in the order
  // PlacesWhatItsDescriptionLists loops over them. For example, stage 100's enemies {{9, 11, 13,
  // 16}} expect 9 enemies when entered at difficulty 0 and 16 at difficulty 3.
  int d[4];
};

// One expectation: the counts a stage places when entered by one arrival, at each of the four
// difficulties. A stage may have several rows when what it places depends on where the player
// arrives. Boundary rows sit just either side of the bound. For example, stage 50 expects 10
// enemies at difficulty 0 both from the left and at x 1279.9, but 11 at x 1280.
struct CensusRow {
  // Must name a stage with a room. PlacesWhatItsDescriptionLists asserts StageHasRoom first and
  // abandons the row otherwise.
  int stage;
  // Handed unchanged to testsupport::EnterRoom. It is either an edge (FROM_LEFT, FROM_RIGHT), a
  // point on the upper or lower edge (FromAbove, FromBelow) or an exact position (At).
  Arrival arrival;
  // Live enemy records whose kind IsBossKind rejects. A boss therefore never shows in this count.
  ByDifficultyCount enemies;
  // Every live block record, with no filter on kind.
  ByDifficultyCount blocks;
  // Live stage objects whose kind IsDoorKind rejects. A room whose only objects are its doors has
  // NONE here.
  ByDifficultyCount objects;
};

// Zero at every difficulty. It stands for a column where the room places nothing whatever the
// difficulty or arrival.
constexpr ByDifficultyCount NONE = {{0, 0, 0, 0}};

// clang-format off
constexpr CensusRow census[] = {
    // ---- Areas 0 to 15 --------------------------------------------------------
    {11, FROM_LEFT, {{7, 7, 8, 8}}, NONE, NONE},
    {12, FROM_RIGHT, {{9, 10, 12, 12}}, NONE, NONE},
    {20, FROM_RIGHT, {{10, 10, 11, 11}}, {{1, 1, 1, 1}}, NONE},
    {21, FROM_LEFT, {{10, 10, 10, 10}}, NONE, {{1, 1, 1, 1}}},
    {22, FROM_LEFT, NONE, {{1, 1, 1, 1}}, NONE},
    {30, FROM_RIGHT, {{12, 12, 13, 13}}, NONE, NONE},
    {31, FROM_LEFT, {{6, 7, 8, 8}}, {{1, 1, 1, 1}}, NONE},
    {40, FROM_LEFT, {{9, 9, 9, 9}}, {{1, 1, 1, 1}}, NONE},
    {41, FROM_LEFT, {{9, 9, 9, 9}}, {{1, 1, 1, 1}}, NONE},
    {42, FROM_RIGHT, NONE, {{3, 3, 3, 3}}, NONE},
    // The entrance guards come only for a player at x 1280 or beyond.
    {50, FROM_LEFT, {{10, 10, 11, 11}}, {{3, 3, 3, 3}}, NONE},
    {50, At(1279.9f, 300), {{10, 10, 11, 11}}, {{3, 3, 3, 3}}, NONE},
    {50, At(1280, 300), {{11, 11, 12, 13}}, {{3, 3, 3, 3}}, NONE},
    {50, At(1920, 353), {{11, 11, 12, 13}}, {{3, 3, 3, 3}}, NONE},
    {51, FromBelow(960), {{1, 1, 1, 1}}, NONE, NONE},
    {52, FromBelow(960), {{1, 1, 1, 1}}, {{2, 2, 2, 2}}, NONE},
    {53, FROM_RIGHT, NONE, NONE, NONE},
    {60, At(736, 289), {{2, 2, 2, 2}}, NONE, NONE},
    {70, FROM_RIGHT, {{6, 6, 6, 7}}, NONE, NONE},
    {71, FROM_LEFT, {{2, 2, 2, 2}}, {{3, 3, 3, 3}}, NONE},
    {80, FROM_RIGHT, {{2, 2, 2, 2}}, NONE, NONE},
    {81, At(959.9f, 300), {{1, 1, 1, 1}}, NONE, NONE},
    {81, At(960, 300), {{1, 1, 1, 1}}, NONE, NONE},
    {82, FROM_LEFT, {{2, 2, 2, 2}}, NONE, NONE},
    {90, FROM_RIGHT, NONE, NONE, NONE},
    {91, FROM_LEFT, NONE, NONE, NONE},
    {92, FROM_LEFT, NONE, NONE, NONE},
    {100, FROM_RIGHT, {{9, 11, 13, 16}}, {{2, 2, 2, 2}}, NONE},
    {101, FROM_LEFT, {{6, 7, 10, 13}}, {{10, 10, 10, 10}}, NONE},
    {110, At(1824, 353), NONE, NONE, NONE},
    {120, At(736, 353), {{4, 4, 4, 4}}, NONE, NONE},
    {130, FromBelow(960), {{1, 1, 1, 1}}, NONE, NONE},
    {131, FROM_RIGHT, {{12, 13, 13, 13}}, NONE, {{16, 16, 16, 16}}},
    {132, FROM_LEFT, {{5, 9, 12, 14}}, NONE, {{34, 34, 34, 34}}},
    {133, FromBelow(960), NONE, NONE, {{4, 4, 4, 4}}},
    {140, FROM_RIGHT, NONE, NONE, NONE},
    {141, At(959.9f, 300), {{3, 3, 3, 3}}, NONE, NONE},
    {141, At(960, 300), {{3, 3, 3, 3}}, NONE, NONE},
    {142, FROM_LEFT, NONE, NONE, NONE},
    {150, At(960, 385), NONE, NONE, NONE},
    // ---- end of areas 0 to 15 --------------------------------------------------

    // ---- Areas 16 to 27 --------------------------------------------------------
    {160, FROM_RIGHT, {{6, 9, 9, 9}}, {{4, 4, 4, 4}}, {{35, 35, 35, 35}}},
    {161, FROM_LEFT, NONE, NONE, NONE},
    {162, FROM_LEFT, NONE, NONE, NONE},
    {170, FROM_RIGHT, {{6, 6, 6, 7}}, NONE, NONE},
    {171, FROM_LEFT, {{9, 9, 10, 11}}, NONE, NONE},
    {172, FROM_LEFT, NONE, NONE, NONE},
    // The refill rooms, entered only by warp.
    {173, At(704, 300), NONE, {{22, 22, 22, 22}}, NONE},
    {174, At(704, 300), NONE, {{11, 11, 11, 11}}, NONE},
    {175, At(704, 300), {{3, 3, 3, 3}}, {{2, 2, 2, 2}}, NONE},
    {176, FROM_LEFT, NONE, NONE, NONE},
    {177, FROM_LEFT, NONE, NONE, NONE},
    {180, FromAbove(960), {{6, 7, 9, 9}}, {{4, 4, 4, 4}}, NONE},
    {181, FROM_RIGHT, {{7, 7, 8, 8}}, {{5, 5, 5, 5}}, NONE},
    {182, FROM_LEFT, {{1, 1, 2, 2}}, {{2, 2, 2, 2}}, NONE},
    {183, FromAbove(960), NONE, NONE, NONE},
    {190, FROM_RIGHT, {{6, 7, 8, 8}}, NONE, {{3, 3, 3, 3}}},
    {191, FROM_LEFT, {{4, 5, 6, 6}}, NONE, {{1, 1, 1, 1}}},
    {200, FROM_RIGHT, NONE, NONE, {{2, 4, 5, 6}}},
    // Below y 160 the two characters (no member joined), else the ordinary set.
    {201, FROM_LEFT, {{3, 3, 3, 3}}, NONE, {{3, 3, 3, 3}}},
    {201, At(960, 159.9f), {{2, 2, 2, 2}}, NONE, {{3, 3, 3, 3}}},
    {201, At(960, 160), {{3, 3, 3, 3}}, NONE, {{3, 3, 3, 3}}},
    {202, FromAbove(960), {{4, 4, 5, 5}}, {{1, 1, 1, 1}}, NONE},
    {210, At(1840, 385), {{22, 22, 22, 22}}, NONE, NONE},
    {220, At(1824, 353), NONE, {{6, 6, 6, 6}}, NONE},
    {230, FROM_RIGHT, {{0, 4, 5, 6}}, {{3, 3, 3, 3}}, NONE},
    {231, FROM_LEFT, {{2, 2, 3, 7}}, {{7, 1, 1, 1}}, NONE},
    {232, FROM_LEFT, NONE, NONE, NONE},
    {240, FROM_RIGHT, {{3, 3, 3, 3}}, {{10, 4, 4, 4}}, NONE},
    {241, FROM_LEFT, NONE, NONE, NONE},
    {242, FROM_LEFT, NONE, {{1, 1, 1, 1}}, NONE},
    {250, FROM_RIGHT, {{0, 0, 1, 1}}, {{4, 4, 4, 4}}, {{3, 3, 3, 3}}},
    {251, FROM_LEFT, NONE, {{5, 5, 5, 5}}, {{2, 2, 2, 2}}},
    {252, FROM_LEFT, NONE, NONE, NONE},
    {253, FROM_LEFT, NONE, NONE, NONE},
    {260, At(1840, 225), NONE, NONE, NONE},
    {270, FROM_RIGHT, NONE, {{2, 2, 2, 2}}, NONE},
    {271, FROM_LEFT, {{9, 12, 17, 23}}, {{8, 8, 8, 8}}, NONE},
    {272, FROM_LEFT, {{5, 8, 10, 10}}, NONE, NONE},
    // ---- end of areas 16 to 27 -------------------------------------------------

    // ---- Areas 28 to 34 --------------------------------------------------------
    {280, FromAbove(960), {{6, 8, 11, 12}}, {{5, 5, 5, 5}}, NONE},
    {281, FromBelow(960), {{6, 6, 7, 7}}, NONE, NONE},
    {282, FROM_LEFT, NONE, {{12, 12, 12, 12}}, NONE},
    {283, FromAbove(960), {{2, 6, 7, 8}}, {{5, 3, 3, 3}}, NONE},
    {290, FROM_RIGHT, {{6, 6, 8, 8}}, {{2, 2, 2, 2}}, NONE},
    {291, FromBelow(960), {{10, 10, 12, 12}}, {{2, 2, 2, 2}}, NONE},
    {292, FROM_LEFT, {{9, 11, 12, 13}}, {{4, 4, 4, 4}}, NONE},
    {293, FROM_LEFT, {{5, 5, 5, 6}}, NONE, NONE},
    {300, FROM_RIGHT, {{9, 9, 10, 10}}, NONE, NONE},
    {301, FROM_LEFT, NONE, NONE, NONE},
    {302, FROM_LEFT, NONE, {{1, 1, 1, 1}}, NONE},
    {310, At(1840, 257), NONE, {{7, 7, 7, 7}}, NONE},
    {320, At(1840, 225), NONE, {{11, 11, 11, 11}}, NONE},
    {330, FromAbove(960), {{3, 4, 4, 4}}, NONE, NONE},
    {331, FromBelow(960), {{8, 8, 9, 9}}, NONE, NONE},
    {340, FromBelow(960), {{4, 4, 4, 4}}, NONE, NONE},
    {341, FromAbove(960), {{7, 7, 7, 7}}, NONE, NONE},
    {342, FROM_LEFT, {{8, 8, 8, 8}}, {{1, 1, 1, 1}}, NONE},
    // ---- end of areas 28 to 34 -------------------------------------------------

    // ---- Areas 35 to 44 --------------------------------------------------------
    {350, At(1840, 353), NONE, {{5, 5, 5, 5}}, NONE},
    {360, At(1600, 353), {{5, 8, 9, 10}}, NONE, NONE},
    {370, FROM_RIGHT, NONE, {{5, 4, 4, 4}}, NONE},
    {371, FROM_LEFT, NONE, {{3, 3, 3, 3}}, NONE},
    // The trio only for a player left of x 960; the door stands at x 960.
    {372, FROM_LEFT, {{3, 3, 3, 3}}, NONE, NONE},
    {372, At(959.9f, 353), {{3, 3, 3, 3}}, NONE, NONE},
    {372, At(960, 353), NONE, NONE, NONE},
    {380, FROM_RIGHT, {{5, 5, 5, 5}}, NONE, NONE},
    {381, FROM_LEFT, {{6, 6, 6, 6}}, NONE, NONE},
    {390, FROM_RIGHT, {{3, 3, 3, 3}}, {{7, 6, 6, 6}}, NONE},
    {391, FROM_LEFT, NONE, {{18, 18, 18, 18}}, {{5, 5, 5, 5}}},
    {400, FROM_RIGHT, {{1, 1, 4, 5}}, {{5, 3, 3, 3}}, NONE},
    {401, FROM_LEFT, NONE, NONE, NONE},
    {402, FROM_LEFT, NONE, NONE, NONE},
    {410, At(960, 353), NONE, NONE, NONE},
    {420, At(1280, 353), NONE, NONE, {{1, 1, 1, 1}}},
    {430, FROM_RIGHT, {{9, 9, 10, 11}}, NONE, NONE},
    {431, FROM_LEFT, {{7, 8, 9, 9}}, NONE, NONE},
    {440, At(1280, 225), NONE, NONE, NONE},
    // ---- end of areas 35 to 44 -------------------------------------------------

    // ---- Areas 45 to 52 --------------------------------------------------------
    {450, FROM_RIGHT, {{6, 6, 6, 6}}, NONE, NONE},
    {451, FROM_LEFT, {{6, 9, 14, 17}}, {{5, 5, 5, 5}}, NONE},
    {452, FROM_LEFT, {{5, 5, 5, 5}}, {{3, 3, 3, 3}}, NONE},
    {453, FROM_RIGHT, {{8, 9, 9, 9}}, NONE, NONE},
    {460, FROM_RIGHT, {{0, 0, 1, 1}}, {{3, 3, 3, 3}}, NONE},
    // The character only for a player left of x 864.
    {461, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},
    {461, FROM_RIGHT, NONE, NONE, NONE},
    {461, At(863.9f, 353), {{1, 1, 1, 1}}, NONE, NONE},
    {461, At(864, 353), NONE, NONE, NONE},
    {462, FROM_LEFT, {{0, 0, 1, 1}}, {{3, 2, 2, 2}}, NONE},
    {470, FROM_RIGHT, {{6, 7, 8, 10}}, {{2, 1, 1, 1}}, {{2, 2, 2, 2}}},
    {471, FROM_LEFT, NONE, {{1, 0, 0, 0}}, {{2, 2, 2, 2}}},
    {480, At(1840, 353), {{2, 2, 2, 2}}, {{3, 3, 3, 3}}, NONE},
    {490, At(960, 257), NONE, {{3, 3, 3, 3}}, NONE},
    {491, At(960, 289), {{0, 0, 1, 1}}, {{2, 1, 1, 1}}, {{2, 2, 2, 2}}},
    {492, At(1520, 353), {{3, 3, 3, 3}}, NONE, NONE},
    {500, FROM_RIGHT, {{9, 11, 12, 14}}, {{6, 6, 6, 6}}, NONE},
    {501, FROM_LEFT, {{13, 13, 17, 19}}, NONE, NONE},
    {510, FROM_RIGHT, {{10, 11, 12, 13}}, {{4, 4, 4, 4}}, NONE},
    {511, FROM_LEFT, {{7, 8, 9, 14}}, {{2, 2, 2, 2}}, NONE},
    {512, FROM_LEFT, NONE, NONE, NONE},
    {513, FROM_LEFT, NONE, NONE, NONE},
    {520, At(1920, 353), {{15, 19, 21, 23}}, NONE, NONE},
    // ---- end of areas 45 to 52 -------------------------------------------------

    // ---- Areas 53 to 62 --------------------------------------------------------
    {530, At(960, 353), NONE, {{8, 8, 8, 8}}, {{1, 1, 1, 1}}},
    {540, At(960, 353), NONE, {{7, 7, 7, 7}}, {{2, 2, 2, 2}}},
    {550, At(960, 257), {{2, 2, 2, 2}}, {{9, 9, 9, 9}}, {{1, 1, 1, 1}}},
    {560, At(1840, 225), {{3, 6, 6, 6}}, NONE, NONE},
    {570, FROM_RIGHT, {{11, 11, 11, 11}}, NONE, NONE},
    {571, FROM_LEFT, NONE, NONE, NONE},
    {572, At(960, 353), NONE, NONE, NONE},
    {580, At(1840, 353), NONE, NONE, NONE},
    {590, At(1920, 353), NONE, {{11, 11, 11, 11}}, {{16, 16, 16, 16}}},
    {600, At(1920, 353), NONE, NONE, {{10, 16, 16, 16}}},
    {610, FROM_RIGHT, {{4, 5, 5, 5}}, NONE, {{8, 8, 13, 15}}},
    {611, FROM_LEFT, NONE, NONE, {{28, 28, 34, 39}}},
    {620, FROM_LEFT, {{4, 4, 4, 4}}, NONE, {{4, 4, 6, 8}}},
    {621, FROM_RIGHT, {{8, 8, 9, 9}}, NONE, {{0, 0, 1, 2}}},
    {622, FROM_LEFT, {{4, 4, 5, 6}}, NONE, {{0, 0, 0, 2}}},
    // ---- end of areas 53 to 62 -------------------------------------------------

    // ---- Areas 63 to 68 --------------------------------------------------------
    {630, FROM_LEFT, NONE, NONE, NONE},
    {631, FROM_RIGHT, NONE, NONE, {{6, 6, 6, 6}}},
    {640, FROM_RIGHT, NONE, NONE, NONE},
    // The big gunner only for a player left of x 1120; the room has no door.
    {641, FROM_LEFT, {{1, 1, 1, 1}}, NONE, {{10, 13, 15, 16}}},
    {641, FROM_RIGHT, NONE, NONE, {{10, 13, 15, 16}}},
    {641, At(1119.9f, 353), {{1, 1, 1, 1}}, NONE, {{10, 13, 15, 16}}},
    {641, At(1120, 353), NONE, NONE, {{10, 13, 15, 16}}},
    {642, FROM_LEFT, NONE, NONE, {{4, 16, 18, 20}}},
    {650, FROM_RIGHT, {{5, 7, 8, 8}}, {{1, 1, 1, 1}}, NONE},
    {651, FROM_LEFT, {{10, 10, 12, 13}}, {{4, 4, 4, 4}}, NONE},
    {660, FROM_RIGHT, {{2, 3, 3, 3}}, {{5, 5, 5, 5}}, NONE},
    {661, FROM_LEFT, NONE, {{5, 2, 2, 2}}, NONE},
    {662, FROM_LEFT, NONE, {{7, 5, 3, 3}}, NONE},
    {670, FROM_RIGHT, {{2, 3, 3, 4}}, {{4, 4, 4, 4}}, NONE},
    {671, FROM_LEFT, NONE, NONE, NONE},
    {672, FROM_LEFT, NONE, NONE, {{6, 6, 6, 6}}},
    {680, At(1600, 225), NONE, {{16, 16, 16, 16}}, NONE},
    // ---- end of areas 63 to 68 -------------------------------------------------

    // ---- Stages 690 to 1292 (areas 69 to 129, the door rooms) ------------------
    // stages 690 to 960 and door rooms 700, 840, 880
    {690, FROM_LEFT, {{10, 13, 14, 15}}, NONE, NONE},
    {700, At(1840, 353), NONE, NONE, NONE},
    {710, FROM_LEFT, {{3, 14, 17, 18}}, {{2, 0, 0, 0}}, {{36, 36, 36, 36}}},
    {720, FROM_LEFT, {{7, 13, 15, 15}}, NONE, {{36, 36, 36, 36}}},
    {721, FROM_LEFT, {{9, 12, 13, 13}}, {{1, 1, 1, 1}}, {{40, 40, 40, 40}}},
    {730, FROM_LEFT, {{9, 9, 10, 11}}, {{2, 1, 1, 1}}, {{16, 16, 16, 16}}},
    {731, FROM_LEFT, {{11, 13, 14, 15}}, NONE, {{12, 12, 12, 12}}},
    {740, FROM_LEFT, {{1, 1, 1, 1}}, {{1, 1, 1, 1}}, {{1, 1, 1, 1}}},
    {741, FROM_LEFT, NONE, {{17, 12, 12, 12}}, {{4, 4, 4, 4}}},
    {742, FROM_LEFT, {{0, 1, 1, 1}}, NONE, {{1, 1, 1, 1}}},
    {743, FROM_LEFT, {{4, 4, 4, 4}}, NONE, NONE},
    {750, FROM_LEFT, NONE, NONE, NONE},
    {760, FROM_LEFT, NONE, NONE, NONE},
    {770, FROM_LEFT, NONE, {{4, 0, 0, 0}}, {{20, 24, 40, 48}}},
    {771, FROM_LEFT, NONE, {{6, 0, 0, 0}}, {{28, 28, 40, 48}}},
    {780, FROM_LEFT, {{0, 0, 1, 1}}, {{7, 5, 5, 5}}, NONE},
    {790, FROM_LEFT, {{12, 14, 15, 15}}, NONE, NONE},   // player 1 left of x 1920
    {790, FROM_RIGHT, {{9, 11, 12, 12}}, NONE, NONE},
    {791, FROM_LEFT, NONE, NONE, NONE},
    {792, FROM_LEFT, NONE, NONE, NONE},
    {800, FROM_LEFT, {{15, 19, 20, 21}}, NONE, NONE},
    {801, FROM_LEFT, NONE, {{5, 1, 0, 0}}, NONE},
    {810, FROM_LEFT, NONE, {{9, 6, 6, 6}}, NONE},
    {820, FROM_LEFT, {{1, 4, 5, 6}}, {{6, 6, 6, 6}}, NONE},
    {821, FROM_LEFT, {{0, 4, 7, 10}}, {{7, 4, 4, 4}}, NONE},
    {830, FROM_LEFT, {{6, 7, 7, 7}}, NONE, {{3, 4, 8, 12}}},
    {840, At(736, 289), NONE, {{29, 29, 29, 29}}, {{1, 1, 1, 1}}},
    {850, FROM_LEFT, {{7, 10, 11, 12}}, NONE, NONE},
    {860, FROM_LEFT, {{6, 10, 12, 12}}, {{2, 2, 2, 2}}, {{1, 1, 1, 1}}},
    {861, FROM_LEFT, {{13, 16, 16, 16}}, NONE, {{4, 4, 4, 4}}},
    {870, FROM_LEFT, {{0, 0, 5, 6}}, {{15, 11, 11, 11}}, NONE},
    {880, At(960, 353), NONE, {{2, 0, 0, 0}}, NONE},
    {890, FROM_LEFT, NONE, {{8, 1, 0, 0}}, NONE},
    {900, FROM_LEFT, {{2, 3, 7, 7}}, NONE, NONE},
    {901, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},    // player 1 left of x 960
    {901, FROM_RIGHT, {{1, 1, 1, 1}}, NONE, NONE},
    {902, FROM_LEFT, NONE, NONE, NONE},
    {910, FROM_LEFT, NONE, {{7, 7, 7, 7}}, NONE},
    {911, FROM_LEFT, {{3, 3, 3, 3}}, NONE, NONE},
    {920, FROM_LEFT, {{8, 8, 9, 9}}, NONE, NONE},     // player 1 left of x 1600
    {920, FROM_RIGHT, {{6, 6, 7, 7}}, NONE, NONE},
    {921, FROM_LEFT, NONE, NONE, NONE},
    {922, FROM_LEFT, NONE, NONE, NONE},
    {930, FROM_LEFT, {{10, 12, 12, 12}}, NONE, NONE},
    {931, FROM_LEFT, {{4, 7, 10, 11}}, NONE, NONE},   // player 1 left of x 1600
    {931, At(1920, 353), {{2, 5, 8, 9}}, NONE, NONE},
    {940, FROM_LEFT, {{2, 2, 2, 2}}, {{11, 10, 10, 10}}, {{4, 6, 6, 6}}},
    {950, FROM_LEFT, {{22, 25, 25, 25}}, NONE, {{0, 4, 6, 6}}},
    {960, FROM_LEFT, {{2, 2, 2, 2}}, {{23, 23, 23, 23}}, {{1, 1, 1, 1}}},
    // stages 970 to 1292 and door rooms 1010 to 1170
    {970, At(1280, 257), NONE, {{9, 8, 8, 8}}, NONE},
    {980, At(1872, 225), {{4, 4, 4, 4}}, NONE, NONE},
    {990, FROM_LEFT, {{7, 7, 7, 7}}, NONE, NONE},
    {991, FROM_RIGHT, {{6, 6, 6, 6}}, NONE, NONE},
    {1000, FROM_RIGHT, NONE, NONE, NONE},
    {1001, FROM_LEFT, NONE, NONE, NONE},
    {1002, FROM_LEFT, NONE, NONE, NONE},
    {1010, At(1920, 353), NONE, {{16, 14, 14, 14}}, NONE},
    {1020, At(1920, 353), NONE, {{29, 27, 27, 27}}, {{1, 1, 1, 1}}},
    {1030, At(1872, 257), NONE, {{54, 52, 51, 50}}, NONE},
    {1040, At(592, 353), NONE, {{33, 33, 33, 33}}, {{1, 1, 1, 1}}},
    {1050, FROM_LEFT, {{8, 9, 9, 9}}, NONE, NONE},
    {1051, FROM_LEFT, {{2, 3, 4, 4}}, {{6, 6, 6, 6}}, NONE},
    {1060, FROM_LEFT, NONE, NONE, {{1, 2, 3, 4}}},
    {1061, FROM_LEFT, NONE, NONE, {{1, 2, 3, 4}}},
    {1062, FromBelow(1200), NONE, NONE, {{6, 8, 8, 8}}},
    {1063, FROM_LEFT, NONE, NONE, {{2, 3, 3, 3}}},
    {1070, FROM_LEFT, {{0, 5, 5, 5}}, {{17, 17, 17, 17}}, {{2, 2, 2, 2}}},
    {1071, FROM_LEFT, {{4, 6, 8, 8}}, {{9, 9, 9, 9}}, NONE},
    {1080, At(1200, 353), NONE, NONE, NONE},
    {1090, FROM_LEFT, NONE, NONE, NONE},
    {1091, FROM_LEFT, NONE, {{5, 4, 4, 4}}, NONE},
    {1091, At(960, 289), NONE, {{3, 2, 2, 2}}, NONE},
    {1092, FROM_LEFT, NONE, {{2, 2, 2, 2}}, NONE},
    {1100, FROM_LEFT, {{0, 4, 5, 5}}, {{13, 13, 13, 13}}, {{1, 1, 1, 1}}},
    {1101, FromAbove(1200), NONE, NONE, {{1, 2, 3, 4}}},
    {1102, FromBelow(1200), NONE, {{12, 14, 16, 17}}, NONE},
    {1110, FROM_LEFT, NONE, NONE, {{1, 3, 4, 5}}},
    {1111, FROM_RIGHT, {{3, 3, 3, 3}}, NONE, NONE},
    {1112, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},
    {1112, FROM_RIGHT, {{1, 1, 1, 1}}, NONE, NONE},
    {1120, At(960, 353), NONE, NONE, NONE},
    {1130, FROM_LEFT, {{1, 1, 1, 1}}, {{23, 11, 11, 11}}, NONE},
    {1131, FROM_LEFT, NONE, NONE, NONE},
    {1132, FROM_LEFT, NONE, {{2, 2, 2, 2}}, NONE},
    {1140, At(960, 353), NONE, {{2, 2, 2, 2}}, NONE},
    {1150, FROM_LEFT, NONE, {{8, 8, 8, 8}}, NONE},
    {1151, FROM_LEFT, NONE, {{8, 5, 5, 5}}, NONE},
    {1160, At(1280, 225), NONE, {{8, 5, 5, 5}}, NONE},
    {1170, At(1840, 385), NONE, NONE, {{8, 8, 8, 8}}},
    {1180, FROM_RIGHT, {{12, 13, 15, 16}}, NONE, NONE},
    {1181, FROM_LEFT, {{0, 0, 1, 2}}, {{7, 4, 4, 4}}, NONE},
    {1190, FROM_LEFT, {{8, 11, 12, 12}}, NONE, NONE},
    {1191, FROM_RIGHT, {{5, 9, 9, 9}}, NONE, NONE},
    {1192, FROM_LEFT, {{5, 9, 9, 9}}, NONE, NONE},
    {1200, FROM_LEFT, {{9, 10, 11, 11}}, NONE, NONE},
    {1201, FROM_LEFT, {{8, 10, 11, 12}}, {{2, 0, 0, 0}}, NONE},
    {1210, FROM_LEFT, {{9, 9, 9, 9}}, {{1, 1, 1, 1}}, NONE},
    {1211, FROM_RIGHT, {{8, 9, 9, 9}}, {{2, 0, 0, 0}}, NONE},
    {1220, FROM_LEFT, NONE, NONE, {{19, 24, 30, 37}}},
    {1221, FROM_LEFT, NONE, {{8, 4, 4, 4}}, {{1, 1, 2, 3}}},
    {1230, FROM_LEFT, NONE, {{16, 16, 16, 16}}, {{2, 2, 2, 2}}},
    {1231, FROM_RIGHT, NONE, NONE, NONE},
    {1240, FROM_LEFT, {{6, 9, 10, 10}}, NONE, NONE},
    {1240, FROM_RIGHT, {{5, 7, 8, 8}}, NONE, NONE},
    {1241, FROM_LEFT, {{6, 8, 9, 11}}, NONE, NONE},
    {1241, FROM_RIGHT, {{6, 8, 9, 11}}, {{1, 1, 1, 1}}, NONE},
    {1250, FromAbove(1200), NONE, {{5, 3, 3, 3}}, {{0, 0, 1, 2}}},
    {1251, FromBelow(1200), NONE, {{2, 2, 2, 2}}, {{0, 2, 3, 4}}},
    {1252, FROM_LEFT, NONE, {{11, 10, 10, 10}}, NONE},
    {1253, FromBelow(1200), NONE, {{7, 6, 6, 6}}, NONE},
    {1260, At(1600, 353), {{4, 6, 7, 7}}, {{1, 0, 0, 0}}, NONE},
    {1270, At(1600, 257), {{14, 14, 14, 14}}, NONE, NONE},
    {1280, FromAbove(1200), {{5, 6, 6, 6}}, {{4, 2, 2, 2}}, {{3, 6, 7, 8}}},
    {1281, FromBelow(1200), NONE, {{13, 8, 8, 8}}, {{0, 0, 2, 4}}},
    {1290, At(1600, 385), {{3, 3, 3, 3}}, {{6, 6, 6, 6}}, {{1, 3, 5, 8}}},
    {1290, FROM_RIGHT, NONE, {{6, 6, 6, 6}}, {{1, 3, 5, 8}}},
    {1291, FROM_LEFT, NONE, NONE, NONE},
    {1292, FROM_LEFT, NONE, NONE, NONE},
    // ---- end of stages 690 to 1292 ----------------------------------------------

    // ---- Stages 1300 to 1750 ------------------------------------------------------
    // Rooms of areas 130 to 134.
    {1300, FROM_RIGHT, {{4, 6, 6, 6}}, NONE, {{5, 5, 5, 5}}},
    {1301, FROM_LEFT, {{3, 4, 6, 6}}, NONE, {{9, 9, 9, 9}}},
    {1310, At(960, 353), NONE, NONE, {{2, 2, 2, 2}}},
    {1311, FROM_RIGHT, {{3, 5, 7, 9}}, {{2, 1, 1, 1}}, {{29, 30, 30, 30}}},
    {1312, FROM_LEFT, NONE, NONE, {{13, 13, 13, 13}}},
    {1313, FROM_LEFT, NONE, {{1, 0, 0, 0}}, {{16, 16, 16, 16}}},
    {1320, At(960, 353), NONE, NONE, NONE},
    // The laser fairy from difficulty 1, left of x 1600 only: door 0 arrives
    // at x 1600, door 1 at 736.
    {1330, At(1600, 257), {{9, 12, 17, 17}}, NONE, {{33, 33, 33, 33}}},
    {1330, At(736, 321), {{9, 13, 18, 18}}, NONE, {{33, 33, 33, 33}}},
    {1330, At(1599, 353), {{9, 13, 18, 18}}, NONE, {{33, 33, 33, 33}}},
    {1331, FROM_LEFT, NONE, NONE, {{4, 14, 14, 14}}},
    // The laser fairy left of x 1600 at every difficulty; the door arrives
    // at 1920.
    {1332, FROM_LEFT, {{6, 8, 10, 12}}, NONE, {{39, 39, 39, 39}}},
    {1332, At(1920, 353), {{5, 7, 9, 11}}, NONE, {{39, 39, 39, 39}}},
    {1332, At(1599, 353), {{6, 8, 10, 12}}, NONE, {{39, 39, 39, 39}}},
    {1332, At(1600, 353), {{5, 7, 9, 11}}, NONE, {{39, 39, 39, 39}}},
    {1340, FROM_RIGHT, {{4, 7, 8, 8}}, NONE, {{8, 14, 14, 14}}},
    {1341, FROM_LEFT, {{0, 5, 6, 6}}, {{1, 0, 0, 0}}, {{8, 23, 25, 26}}},
    // Rooms of areas 135 to 139.
    {1350, FROM_RIGHT, NONE, NONE, {{2, 2, 2, 2}}},
    {1351, FROM_LEFT, NONE, NONE, NONE},
    {1352, FROM_LEFT, NONE, NONE, {{3, 3, 3, 3}}},
    // The last fairy from difficulty 2, left of x 1600 only.
    {1360, At(1600, 353), {{16, 19, 19, 19}}, {{2, 4, 4, 4}}, NONE},
    {1360, At(736, 353), {{16, 19, 20, 20}}, {{2, 4, 4, 4}}, NONE},
    {1360, At(1599, 353), {{16, 19, 20, 20}}, {{2, 4, 4, 4}}, NONE},
    {1370, FROM_RIGHT, {{5, 5, 7, 10}}, {{3, 0, 0, 0}}, {{26, 26, 26, 26}}},
    // Two more left of x 1280, one of them from difficulty 1.
    {1371, FROM_LEFT, {{5, 7, 8, 8}}, NONE, {{3, 3, 3, 3}}},
    {1371, At(1279, 353), {{5, 7, 8, 8}}, NONE, {{3, 3, 3, 3}}},
    {1371, At(1280, 353), {{4, 5, 6, 6}}, NONE, {{3, 3, 3, 3}}},
    {1380, At(960, 353), NONE, {{2, 1, 1, 1}}, {{0, 0, 1, 2}}},
    {1381, FROM_LEFT, NONE, NONE, {{1, 1, 2, 3}}},
    {1382, FROM_RIGHT, NONE, NONE, NONE},
    // Four more left of x 1280, which neither the right edge nor the door
    // (x 1600) reaches.
    {1390, FROM_RIGHT, {{2, 2, 2, 2}}, {{1, 1, 0, 0}}, {{54, 54, 54, 54}}},
    {1390, At(1600, 257), {{2, 2, 2, 2}}, {{1, 1, 0, 0}}, {{54, 54, 54, 54}}},
    {1390, At(1279, 353), {{5, 5, 6, 6}}, {{1, 1, 0, 0}}, {{54, 54, 54, 54}}},
    {1390, At(1280, 353), {{2, 2, 2, 2}}, {{1, 1, 0, 0}}, {{54, 54, 54, 54}}},
    {1391, FROM_LEFT, NONE, NONE, NONE},
    {1392, FROM_LEFT, NONE, NONE, NONE},
    // Rooms of areas 140 to 144.
    {1400, At(1600, 225), {{5, 7, 8, 10}}, {{3, 3, 3, 3}}, NONE},
    {1401, At(1600, 321), {{9, 10, 10, 10}}, {{1, 3, 4, 5}}, {{11, 12, 12, 17}}},
    {1410, FROM_RIGHT, {{4, 7, 8, 8}}, NONE, NONE},
    {1411, FROM_LEFT, {{2, 5, 5, 5}}, NONE, {{3, 3, 6, 8}}},
    {1420, At(960, 353), {{1, 3, 4, 4}}, NONE, NONE},
    {1421, At(960, 353), {{1, 1, 1, 1}}, NONE, NONE},
    {1422, At(960, 385), NONE, {{6, 6, 5, 5}}, NONE},
    {1430, FROM_RIGHT, NONE, {{10, 10, 10, 10}}, {{1, 3, 3, 3}}},
    {1431, FROM_LEFT, {{13, 15, 17, 17}}, NONE, {{5, 14, 17, 21}}},
    {1440, At(1600, 353), NONE, {{5, 0, 0, 0}}, NONE},
    // Rooms of areas 145 to 150. Two more blocks in 1450 for a player whose
    // y is over 320: door 1 arrives at y 321.
    {1450, At(3104, 321), {{0, 0, 2, 5}}, {{20, 17, 13, 13}}, NONE},
    {1450, At(3104, 320), {{0, 0, 2, 5}}, {{18, 15, 11, 11}}, NONE},
    {1450, At(1840, 257), {{0, 0, 2, 5}}, {{18, 15, 11, 11}}, NONE},
    // A third fuzzball right of x 1280; both doors arrive right of it.
    {1460, At(1840, 225), {{3, 4, 4, 5}}, NONE, NONE},
    {1460, At(1281, 353), {{3, 4, 4, 5}}, NONE, NONE},
    {1460, At(1280, 353), {{2, 3, 3, 4}}, NONE, NONE},
    // Three character fairies left of x 1920.
    {1470, FROM_LEFT, {{3, 6, 6, 6}}, {{6, 3, 3, 3}}, NONE},
    {1470, At(2464, 353), {{0, 3, 3, 3}}, {{6, 3, 3, 3}}, NONE},
    {1470, At(1919, 353), {{3, 6, 6, 6}}, {{6, 3, 3, 3}}, NONE},
    {1470, At(1920, 353), {{0, 3, 3, 3}}, {{6, 3, 3, 3}}, NONE},
    {1471, FROM_RIGHT, {{0, 0, 0, 1}}, {{6, 5, 4, 4}}, NONE},
    {1480, FROM_RIGHT, {{1, 1, 1, 1}}, {{26, 22, 21, 21}}, NONE},
    {1481, FROM_LEFT, NONE, NONE, NONE},
    {1482, FROM_LEFT, NONE, {{9, 9, 9, 9}}, NONE},
    {1490, At(736, 353), NONE, NONE, NONE},
    // The laser fairy from difficulty 1, left of x 1280 only.
    {1500, At(736, 289), {{9, 10, 10, 10}}, NONE, NONE},
    {1500, At(2464, 353), {{9, 9, 9, 9}}, NONE, NONE},
    {1500, At(1279, 353), {{9, 10, 10, 10}}, NONE, NONE},
    {1500, At(1280, 353), {{9, 9, 9, 9}}, NONE, NONE},
    {1501, FROM_LEFT, {{3, 5, 6, 6}}, NONE, NONE},
    {1502, FROM_LEFT, NONE, NONE, NONE},
    {1503, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},
    // Rooms of areas 151 to 156.
    {1510, At(1280, 257), NONE, NONE, NONE},
    // A second fairy right of x 960.
    {1520, FROM_LEFT, {{4, 5, 5, 5}}, NONE, NONE},
    {1520, FROM_RIGHT, {{5, 6, 6, 6}}, NONE, NONE},
    {1520, At(960, 353), {{4, 5, 5, 5}}, NONE, NONE},
    {1520, At(961, 353), {{5, 6, 6, 6}}, NONE, NONE},
    {1521, FROM_LEFT, NONE, NONE, NONE},
    {1522, FROM_LEFT, {{5, 6, 6, 6}}, NONE, NONE},
    {1530, At(1600, 385), {{4, 7, 7, 7}}, NONE, NONE},
    // Nine more spikes left of x 1280, by difficulty; the door arrives at 1600.
    {1540, At(1600, 353), {{11, 11, 11, 11}}, NONE, {{2, 2, 2, 2}}},
    {1540, At(1279, 353), {{11, 11, 11, 11}}, NONE, {{2, 7, 9, 11}}},
    {1540, At(1280, 353), {{11, 11, 11, 11}}, NONE, {{2, 2, 2, 2}}},
    {1541, FROM_LEFT, {{3, 5, 5, 5}}, NONE, {{2, 3, 4, 4}}},
    {1550, At(1600, 353), {{0, 9, 9, 9}}, {{3, 0, 0, 0}}, NONE},
    {1560, FROM_RIGHT, {{10, 12, 13, 13}}, NONE, NONE},
    {1561, FROM_LEFT, {{11, 14, 15, 15}}, NONE, NONE},
    // Rooms of areas 157 to 163.
    {1570, At(1840, 257), {{3, 3, 3, 3}}, {{1, 1, 1, 1}}, {{2, 4, 5, 6}}},
    // Two more, last, left of x 1280, which the door (x 1600) does not reach.
    {1580, At(1600, 225), {{5, 6, 6, 6}}, NONE, {{1, 1, 1, 1}}},
    {1580, At(1279, 353), {{7, 8, 8, 8}}, NONE, {{1, 1, 1, 1}}},
    {1580, At(1280, 353), {{5, 6, 6, 6}}, NONE, {{1, 1, 1, 1}}},
    {1581, FROM_LEFT, NONE, NONE, NONE},
    {1582, FROM_LEFT, NONE, NONE, NONE},
    {1590, FROM_RIGHT, NONE, NONE, NONE},
    {1591, FROM_LEFT, {{7, 8, 9, 10}}, {{10, 8, 8, 8}}, {{7, 10, 12, 12}}},
    {1600, FROM_RIGHT, {{3, 6, 7, 8}}, NONE, {{40, 40, 40, 40}}},
    {1601, FROM_LEFT, NONE, {{1, 0, 0, 0}}, {{0, 7, 10, 14}}},
    {1610, At(1600, 353), NONE, {{3, 1, 1, 1}}, {{11, 11, 11, 11}}},
    {1611, At(1600, 353), NONE, {{14, 10, 9, 9}}, NONE},
    {1620, At(1840, 353), NONE, {{2, 2, 2, 2}}, {{1, 1, 1, 1}}},
    {1630, FROM_RIGHT, NONE, NONE, NONE},
    {1631, FROM_LEFT, NONE, NONE, NONE},
    {1632, FROM_LEFT, NONE, NONE, NONE},
    // Rooms of areas 164 to 169.
    {1640, At(1520, 225), NONE, NONE, NONE},
    {1650, FROM_RIGHT, {{12, 15, 15, 15}}, NONE, {{2, 4, 6, 8}}},
    {1651, FROM_LEFT, {{6, 7, 10, 12}}, NONE, {{2, 4, 4, 4}}},
    {1660, FROM_RIGHT, {{2, 2, 2, 2}}, NONE, {{2, 2, 2, 2}}},
    {1661, FROM_LEFT, {{4, 7, 10, 10}}, {{1, 0, 0, 0}}, {{4, 4, 4, 4}}},
    {1670, At(1840, 353), {{1, 5, 9, 10}}, NONE, {{0, 2, 2, 2}}},
    {1671, At(1840, 353), {{3, 7, 7, 8}}, NONE, NONE},
    {1680, At(1840, 353), NONE, NONE, NONE},
    {1690, FROM_RIGHT, {{8, 9, 11, 12}}, NONE, {{2, 2, 2, 2}}},
    {1691, FROM_LEFT, NONE, NONE, NONE},
    // A foothold right of x 1600, which the left edge does not reach.
    {1692, FROM_LEFT, {{4, 8, 10, 10}}, NONE, {{5, 5, 5, 5}}},
    {1692, At(1601, 353), {{4, 8, 10, 10}}, {{1, 1, 1, 1}}, {{5, 5, 5, 5}}},
    {1692, At(1600, 353), {{4, 8, 10, 10}}, NONE, {{5, 5, 5, 5}}},
    // Rooms of areas 170 to 175.
    {1700, At(1920, 225), {{7, 7, 9, 11}}, NONE, NONE},
    {1701, At(1920, 321), NONE, {{3, 1, 1, 1}}, {{2, 2, 2, 2}}},
    {1702, FROM_RIGHT, NONE, NONE, NONE},
    {1703, FROM_RIGHT, NONE, {{2, 2, 2, 2}}, NONE},
    {1710, At(1840, 385), {{1, 1, 5, 10}}, {{6, 6, 6, 6}}, {{6, 10, 11, 12}}},
    {1720, At(960, 353), NONE, NONE, NONE},
    {1730, FROM_RIGHT, NONE, NONE, {{2, 2, 2, 2}}},
    {1731, FROM_LEFT, NONE, {{4, 4, 4, 4}}, NONE},
    {1732, FROM_LEFT, NONE, {{3, 3, 3, 3}}, NONE},
    {1733, FROM_LEFT, NONE, {{20, 15, 15, 15}}, {{3, 5, 9, 14}}},
    {1740, At(1840, 353), NONE, {{18, 12, 11, 11}}, NONE},
    {1750, At(1280, 257), NONE, NONE, {{4, 4, 4, 4}}},
    // ---- end of stages 1300 to 1750 ---------------------------------------------

    // ---- Stages 1760 to 2202 ------------------------------------------------------
    // A room with a test of player 1's x has a row on each side of its bound,
    // one pixel apart, besides the arrivals that meet either side.
    {1760, FromAbove(1152), NONE, NONE, {{2, 2, 2, 2}}},
    {1761, FROM_LEFT, {{1, 1, 1, 1}}, {{8, 8, 8, 8}}, {{4, 4, 9, 10}}},
    {1762, FROM_LEFT, NONE, NONE, NONE},
    {1763, FROM_LEFT, NONE, {{3, 3, 3, 3}}, {{2, 2, 2, 2}}},
    {1770, FROM_LEFT, NONE, NONE, {{4, 4, 4, 4}}},
    {1771, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},
    {1771, FROM_RIGHT, {{1, 1, 1, 1}}, NONE, NONE},
    {1772, FROM_RIGHT, NONE, {{2, 2, 2, 2}}, NONE},
    {1780, FROM_RIGHT, NONE, {{2, 2, 2, 2}}, NONE},
    {1781, FROM_LEFT, NONE, {{47, 43, 43, 43}}, NONE},
    {1781, At(1279, 353), NONE, {{47, 43, 43, 43}}, NONE},
    {1781, At(1280, 353), NONE, NONE, NONE},
    {1781, At(2496, 97), NONE, NONE, NONE},
    {1790, FROM_RIGHT, {{11, 12, 14, 14}}, NONE, {{2, 2, 2, 2}}},
    {1791, FROM_LEFT, {{1, 2, 3, 4}}, NONE, {{2, 2, 2, 2}}},
    {1800, FROM_RIGHT, {{8, 12, 14, 14}}, NONE, {{2, 2, 2, 2}}},
    {1801, FROM_LEFT, {{0, 1, 1, 2}}, NONE, {{1, 1, 1, 1}}},
    {1810, FromAbove(1152), NONE, NONE, {{1, 5, 5, 5}}},
    {1811, FROM_RIGHT, {{6, 6, 9, 12}}, NONE, {{1, 5, 5, 5}}},
    {1812, FROM_LEFT, NONE, NONE, {{1, 1, 1, 1}}},
    {1820, At(736, 353), {{4, 7, 8, 8}}, NONE, NONE},
    {1830, At(960, 385), NONE, NONE, NONE},
    {1840, FROM_RIGHT, {{9, 10, 12, 12}}, {{2, 0, 0, 0}}, {{2, 2, 2, 2}}},
    {1841, At(959, 353), {{1, 2, 3, 3}}, NONE, {{3, 3, 5, 7}}},
    {1841, At(960, 353), {{0, 0, 1, 1}}, NONE, {{3, 3, 3, 3}}},
    {1850, At(1919, 353), NONE, {{6, 0, 0, 0}}, {{7, 18, 20, 22}}},
    {1850, At(1920, 353), NONE, {{6, 0, 0, 0}}, {{7, 7, 7, 7}}},
    {1860, FROM_RIGHT, NONE, {{2, 2, 2, 2}}, NONE},
    {1861, FROM_LEFT, {{1, 1, 1, 1}}, NONE, NONE},
    {1861, FROM_RIGHT, {{1, 1, 1, 1}}, NONE, NONE},
    {1862, FROM_LEFT, NONE, {{1, 1, 1, 1}}, NONE},
    {1870, At(1520, 257), {{9, 10, 16, 16}}, NONE, NONE},
    {1880, At(1600, 225), {{3, 4, 4, 4}}, {{4, 1, 0, 0}}, {{2, 2, 2, 2}}},
    {1890, At(1599, 353), {{1, 1, 1, 1}}, {{13, 7, 7, 7}}, NONE},
    {1890, At(1600, 353), NONE, {{13, 7, 7, 7}}, NONE},
    {1891, FROM_LEFT, NONE, NONE, NONE},
    {1892, FROM_LEFT, NONE, NONE, NONE},
    {1900, At(1279, 353), {{7, 13, 16, 18}}, {{2, 2, 2, 2}}, NONE},
    {1900, At(1280, 353), {{7, 9, 11, 12}}, {{2, 2, 2, 2}}, NONE},
    {1901, At(959, 353), {{4, 6, 6, 6}}, {{1, 1, 1, 1}}, NONE},
    {1901, At(960, 353), {{3, 4, 4, 4}}, {{1, 1, 1, 1}}, NONE},
    {1910, At(960, 353), NONE, {{6, 6, 6, 6}}, {{2, 2, 2, 2}}},
    {1920, FROM_RIGHT, NONE, NONE, {{16, 24, 26, 28}}},
    {1921, FROM_LEFT, NONE, {{1, 1, 1, 1}}, {{17, 27, 29, 32}}},
    {1930, At(959, 353), {{8, 10, 12, 13}}, NONE, NONE},
    {1930, At(960, 353), {{8, 9, 11, 12}}, NONE, NONE},
    {1931, At(959, 353), {{10, 12, 12, 12}}, NONE, NONE},
    {1931, At(960, 353), {{8, 10, 10, 10}}, NONE, NONE},
    {1940, At(1840, 225), {{7, 10, 12, 12}}, NONE, {{4, 4, 6, 9}}},
    {1950, At(1840, 385), NONE, {{6, 6, 6, 6}}, {{15, 43, 49, 54}}},
    {1960, FromAbove(1152), NONE, {{5, 3, 3, 3}}, NONE},
    {1961, At(1919, 353), {{8, 8, 8, 8}}, NONE, {{1, 1, 1, 1}}},
    {1961, At(1920, 353), {{5, 5, 5, 5}}, NONE, {{1, 1, 1, 1}}},
    {1970, At(1840, 353), NONE, {{9, 9, 9, 9}}, NONE},
    {1980, At(1840, 353), {{2, 2, 2, 2}}, NONE, NONE},
    {1990, FROM_RIGHT, {{2, 3, 4, 4}}, NONE, NONE},
    {1991, FROM_LEFT, NONE, NONE, NONE},
    {1992, FROM_LEFT, NONE, NONE, NONE},
    {2000, FROM_RIGHT, NONE, NONE, NONE},
    {2001, FROM_LEFT, NONE, NONE, NONE},
    {2002, FROM_LEFT, NONE, NONE, NONE},
    {2010, FROM_RIGHT, {{2, 5, 6, 6}}, NONE, {{6, 6, 9, 12}}},
    {2011, FROM_LEFT, NONE, NONE, {{6, 11, 13, 16}}},
    {2020, At(1120, 353), {{1, 1, 1, 1}}, NONE, {{5, 14, 16, 21}}},
    {2020, At(1121, 353), {{2, 2, 2, 2}}, NONE, {{5, 14, 16, 21}}},
    {2020, At(2559, 353), {{2, 2, 2, 2}}, NONE, {{5, 14, 16, 21}}},
    {2020, At(2560, 353), {{1, 1, 1, 1}}, NONE, {{5, 14, 16, 21}}},
    {2030, At(1920, 353), {{0, 1, 5, 8}}, NONE, {{6, 8, 8, 8}}},
    {2040, At(960, 353), NONE, {{6, 4, 4, 4}}, NONE},
    {2050, At(1247, 353), NONE, NONE, {{0, 27, 36, 36}}},
    {2050, At(1248, 353), NONE, NONE, NONE},
    {2051, At(1247, 353), NONE, NONE, {{0, 18, 24, 24}}},
    {2051, At(1248, 353), NONE, NONE, NONE},
    {2052, At(1312, 353), NONE, {{2, 0, 0, 0}}, {{15, 15, 15, 20}}},
    {2052, At(1313, 353), NONE, {{2, 0, 0, 0}}, {{15, 15, 19, 24}}},
    {2060, At(1840, 225), {{3, 5, 7, 8}}, NONE, {{2, 2, 2, 2}}},
    {2070, At(1279, 353), NONE, NONE, {{12, 15, 15, 15}}},
    {2070, At(1280, 353), NONE, NONE, {{0, 1, 1, 1}}},
    {2080, FromBelow(1152), NONE, NONE, {{2, 3, 4, 4}}},
    {2081, FromBelow(1152), NONE, {{3, 3, 3, 3}}, {{3, 5, 6, 6}}},
    {2082, FromBelow(1152), NONE, {{7, 6, 6, 6}}, {{0, 0, 10, 10}}},
    {2090, At(1600, 353), NONE, NONE, {{21, 37, 41, 44}}},
    {2100, FROM_RIGHT, NONE, {{1, 1, 1, 1}}, {{4, 6, 12, 12}}},
    {2101, FROM_LEFT, NONE, NONE, NONE},
    {2102, FROM_LEFT, NONE, NONE, NONE},
    {2110, FROM_RIGHT, {{8, 8, 9, 9}}, NONE, {{2, 3, 4, 5}}},
    {2111, FROM_LEFT, {{2, 3, 4, 5}}, NONE, NONE},
    {2120, At(1600, 225), NONE, NONE, {{38, 47, 49, 52}}},
    {2130, At(1279, 353), {{6, 8, 16, 17}}, {{1, 0, 0, 0}}, {{5, 5, 5, 5}}},
    {2130, At(1280, 353), {{6, 7, 13, 13}}, {{1, 0, 0, 0}}, {{5, 5, 5, 5}}},
    {2140, At(1600, 353), NONE, {{1, 1, 1, 1}}, {{15, 25, 28, 30}}},
    {2150, FromBelow(1152), NONE, {{1, 0, 0, 0}}, {{2, 2, 2, 3}}},
    {2151, FromAbove(1152), NONE, NONE, {{3, 4, 5, 7}}},
    {2160, At(1600, 353), NONE, {{1, 1, 1, 1}}, {{7, 11, 13, 15}}},
    {2170, At(960, 257), NONE, {{5, 3, 3, 3}}, NONE},
    {2180, At(1840, 225), {{3, 4, 5, 6}}, NONE, NONE},
    {2190, At(1600, 385), NONE, NONE, {{14, 20, 21, 23}}},
    {2200, FROM_LEFT, NONE, NONE, NONE},
    {2201, FROM_LEFT, NONE, NONE, NONE},
    {2202, FROM_LEFT, NONE, NONE, NONE},
    // ---- end of stages 1760 to 2202 ---------------------------------------------
};
// clang-format on

struct Counts {
  // Each field starts at zero. Enter adds one for each live record that passes its filter, so the
  // three fields line up with a CensusRow's enemies, blocks and objects.
  int enemies = 0;
  int blocks = 0;
  int objects = 0;
};

// Shared by the census rows and Stage12PlacesItsListInOrder. The suite-level setup runs once,
// before the first test. Each test then enters rooms through Enter and reads the global pools
// straight after.
class RoomCensusTest : public ::testing::Test {
 protected:
  // Runs once before any test of the suite. Every row and the stage-12 test therefore enter rooms
  // under the same temporary game root, with LinkObjectPools already called.
  static void SetUpTestSuite() {
    // An empty game folder: the rooms' pictures are not read, and the slot
    // that the first room of an area saves has no folder to go to.
    platform::SetGameRoot(testsupport::MakeTempDir("room_census").c_str());
    LinkObjectPools();
  }
  // Runs once after the suite's last test and undoes the game root that SetUpTestSuite set.
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }

  // Sets the room up as entering it at difficulty d does.
  static Counts Enter(const CensusRow& row, int d) {
    // All counting below reads the global pools (enemies, blocks, stageObjects) right after this
    // call. The counts therefore reflect the room, arrival and difficulty just entered, not
    // earlier calls.
    testsupport::EnterRoom(row.stage, row.arrival, d);

    Counts counts;
    // A slot counts when its header.state is non-zero. Boss kinds are skipped, so a room's row
    // lists only its ordinary enemies. For example, the last boss room 2001 has a NONE enemy
    // column.
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0 && !IsBossKind(e.enemyKind)) ++counts.enemies;
    // Blocks have no kind filter; any non-zero state counts.
    for (const BlockRecord& b : blocks)
      if (b.header.state != 0) ++counts.blocks;
    // Door objects are left out, so the door table's entries in a room never change the objects
    // column.
    for (const StageObjectRecord& o : stageObjects)
      if (o.header.state != 0 && !IsDoorKind(o.stageObjectKind)) ++counts.objects;
    return counts;
  }
};

// Each CensusRow becomes its own test instance through INSTANTIATE_TEST_SUITE_P. It inherits the
// static suite setup of RoomCensusTest, so all instances share one game root.
class RoomCensusRowTest : public RoomCensusTest, public ::testing::WithParamInterface<CensusRow> {};

// For one row, enters the room four times, once per difficulty. Each time it compares all three
// counts against that difficulty's column of the row.
TEST_P(RoomCensusRowTest, PlacesWhatItsDescriptionLists) {
  const CensusRow& row = GetParam();
  // A fatal assertion: a row naming a stage without a room stops here. It never reaches Enter, and
  // no count comparison runs for it.
  ASSERT_TRUE(StageHasRoom(row.stage));
  // Each difficulty is a fresh entry through Enter, so a count at difficulty 2 depends only on
  // that entry. It does not depend on what difficulty 1 placed.
  for (int d = 0; d < 4; ++d) {
    // For example, for row {31, FROM_LEFT, {{6, 7, 8, 8}}, {{1, 1, 1, 1}}, NONE} at d = 1, this
    // should yield 7 enemies, 1 block and 0 objects.
    const Counts counts = Enter(row, d);
    // Non-fatal checks, so a mismatch still lets the blocks and objects and the remaining
    // difficulties be compared. The message names the difficulty, pointing at the column that
    // differs.
    EXPECT_EQ(counts.enemies, row.enemies.d[d]) << "enemies at difficulty " << d;
    EXPECT_EQ(counts.blocks, row.blocks.d[d]) << "blocks at difficulty " << d;
    EXPECT_EQ(counts.objects, row.objects.d[d]) << "objects at difficulty " << d;
  }
}

// One placed enemy as the room lists it: its spawn point, kind, class, hit
// points (the easiest difficulty keeps 0.7 of them in single precision,
// truncated: 70, 100 and 200 become 48, 69 and 139), bullet, and the
// pattern's kind, cycle2 and first frame (0 for none).
struct PlacedEnemy {
  // The spawn point as the room lists it, not the stored centre. ExpectEnemies adds HalfHitWidth
  // to both. For example, {2272, 352} of kind 1 expects header (2286, 366), and {2016, 304} of
  // kind 4 expects (2027, 315).
  float x, y;
  // Each is compared exactly. A bulletKind of 0 is expected for enemies that fire nothing. In the
  // stage-12 list, the kind-4 enemy listed at (2016, 304) carries bullet 11503 and hp 139 at
  // difficulty 0, but 200 at difficulty 3.
  int kind, aiClass, hp, bulletKind;
  // Checked only against slot 0 of the shot pattern's arrays, and only when patternKind is
  // non-zero. A zero patternKind leaves these three fields and the pattern unchecked.
  int patternKind, cycle2, firstFrame;
};

// The centre a spawn point gives: half the kind's hit width right and down.
float HalfHitWidth(int kind) { return kind == 1 ? 14.0f : 11.0f; }

// Compares the enemy pool with the list in order: expected[0] against slot 1, expected[1] against
// slot 2, and so on. Slot 0 is never compared. The slot just past the list must then be free, so
// an enemy added at the end fails that check. A missing enemy fails the state check of its own
// slot.
void ExpectEnemies(const std::vector<PlacedEnemy>& expected) {
  for (size_t i = 0; i < expected.size(); ++i) {
    const PlacedEnemy& want = expected[i];
    // The offset of one matches the list starting at slot 1. A list of n enemies occupies slots 1
    // to n.
    const EnemyRecord& e = enemies[i + 1];
    // Every failure inside this iteration carries the slot number, so a mismatch names which
    // listed enemy differs.
    SCOPED_TRACE("enemy in slot " + std::to_string(i + 1));
    EXPECT_NE(e.header.state, 0);
    EXPECT_EQ(e.enemyKind, want.kind);
    // An exact float comparison. The listed points are whole numbers and the half widths are 14 or
    // 11, so the expected centre is exactly representable. It matches only if the room stores
    // exactly that sum.
    EXPECT_EQ(e.header.x, want.x + HalfHitWidth(want.kind));
    EXPECT_EQ(e.header.y, want.y + HalfHitWidth(want.kind));
    EXPECT_EQ(e.aiClass, want.aiClass);
    EXPECT_EQ(e.hp, want.hp);
    EXPECT_EQ(e.bulletKind, want.bulletKind);
    // An enemy listed with patternKind 0 has no pattern checks. Its kind, position, class, hit
    // points and bullet have already been compared.
    if (want.patternKind == 0) continue;
    EXPECT_EQ(e.shotPattern.patternKind[0], want.patternKind);
    EXPECT_EQ(e.shotPattern.cycle2[0], want.cycle2);
    EXPECT_EQ(e.shotPattern.firstFrame[0], want.firstFrame);
    // Every patterned enemy listed here is expected to keep its first pattern running to frame
    // 100000.
    EXPECT_EQ(e.shotPattern.lastFrame[0], 100000);
  }
  // Checks only the one slot after the list; slots further on are not examined. For example, with
  // the nine-enemy list of difficulty 0, this requires slot 10 to be free.
  EXPECT_EQ(enemies[expected.size() + 1].header.state, 0);
}

// The far room left of the start, in full at the easiest and the hardest
// difficulty: the order decides the slots and which enemy carries which
// pattern.
TEST_F(RoomCensusTest, Stage12PlacesItsListInOrder) {
  // Only stage and arrival matter for Enter. The NONE counts are never compared, and the Counts
  // that Enter returns are discarded here.
  const CensusRow row = {12, FROM_RIGHT, NONE, NONE, NONE};
  // At difficulty 0 the room places 9 ordinary enemies, the same 9 that the census row {12,
  // FROM_RIGHT, {{9, 10, 12, 12}}, ...} counts at this difficulty.
  Enter(row, 0);
  // The kind-4 enemy at (1360, 304) has aiClass 8, 69 hit points and no pattern here. At
  // difficulty 3 it has aiClass 1, 200 hit points and pattern 11503 with cycle2 4 and first frame
  // 15. The same list position can carry a different pattern per difficulty.
  ExpectEnemies({
      {2272, 352, 1, 1, 48, 0, 0, 0, 0},
      {2304, 352, 1, 1, 48, 0, 0, 0, 0},
      {2224, 320, 1, 7, 48, 0, 0, 0, 0},
      {2016, 304, 4, 5, 139, 11503, 2, 60, 0},
      {1760, 352, 1, 2, 48, 0, 0, 0, 0},
      {1792, 352, 1, 2, 48, 0, 0, 0, 0},
      {1360, 304, 4, 8, 69, 0, 0, 0, 0},
      {928, 352, 1, 7, 48, 0, 0, 0, 0},
      {992, 352, 1, 8, 48, 0, 0, 0, 0},
  });
  // The hardest difficulty adds three enemies, at (2000, 208), (1280, 272) and (784, 176), between
  // the existing ones. Those after them shift: (2016, 304) moves from slot 4 to slot 5. The 12
  // entries match the census row's difficulty-3 count.
  Enter(row, 3);
  ExpectEnemies({
      {2272, 352, 1, 1, 70, 0, 0, 0, 0},
      {2304, 352, 1, 1, 70, 0, 0, 0, 0},
      {2224, 320, 1, 7, 70, 0, 0, 0, 0},
      {2000, 208, 4, 31, 70, 11500, 2, 60, 150},
      {2016, 304, 4, 5, 200, 11503, 2, 60, 0},
      {1760, 352, 1, 2, 70, 0, 0, 0, 0},
      {1792, 352, 1, 2, 70, 0, 0, 0, 0},
      {1360, 304, 4, 1, 200, 11503, 4, 15, 0},
      {1280, 272, 4, 7, 200, 11503, 2, 60, 0},
      {928, 352, 1, 7, 70, 0, 0, 0, 0},
      {992, 352, 1, 8, 70, 0, 0, 0, 0},
      {784, 176, 4, 31, 70, 11500, 2, 60, 150},
  });
}

// Test names must be unique and use only letters, digits and underscores. Stage numbers repeat
// across rows (stage 50 has four), so the row's index in census is appended. For example, the
// third row, stage 20, becomes stage_20_row_2.
std::string RowName(const ::testing::TestParamInfo<CensusRow>& info) {
  return "stage_" + std::to_string(info.param.stage) + "_row_" + std::to_string(info.index);
}

// Makes one PlacesWhatItsDescriptionLists instance for each element of census, in array order,
// named by RowName under the prefix Rooms. For example, that gives
// Rooms/RoomCensusRowTest.PlacesWhatItsDescriptionLists/stage_20_row_2.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomCensusRowTest, ::testing::ValuesIn(census), RowName);

}  // namespace
