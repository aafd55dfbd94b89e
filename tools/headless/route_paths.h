// The pilot's paths through a room's terrain (route_pilot.h): the cells a
// player can stand on and how it gets from one to the next (walking,
// stepping off, dropping through a one-way floor, jumping), planned over
// the room map as it is loaded with the blocks that stand still laid into
// it. Jumps are flown frame by frame as the player control flies them, with
// the body steered in the air the way the pilot steers it.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/room_grid.h"

namespace headless {

// The cells the pilot plans over: the room map, and the blocks that stand
// still as solid cells (a platform passable from below as a one-way cell);
// and the springs, which a body passes through but which throw it up when
// it falls onto them (or down when it rises into one that hangs), and the
// updrafts, which lift whoever they touch.
class Terrain {
 public:
  Terrain();
  // The room map as it is now, with no block in it.
  void FromRoomMap();
  // Lays `cell` into every cell the box covers by more than a sliver.
  void LayBox(float left, float top, float right, float bottom, int cell);
  // The cell at column `col`, row `row`: rows held to the map as the game
  // holds them, columns outside it empty.
  int Cell(int col, int row) const;
  // The cell holding the stage point, as the game's map reads it.
  int CellAt(float x, float y) const;

  // A spring: its box, and whether it throws down whoever rises into it
  // rather than up whoever falls onto it.
  struct Spring {
    float left, top, right, bottom;
    bool down;
  };
  static constexpr int MAX_SPRINGS = 64;
  // False when the terrain holds as many springs as it can.
  bool AddSpring(float left, float top, float right, float bottom, bool down);
  int SpringCount() const { return springCount_; }
  // An updraft: its box, and how much it takes off the fall speed of a
  // body it touches each frame, in gravities.
  struct Wind {
    float left, top, right, bottom, lift;
  };
  static constexpr int MAX_WINDS = 16;
  // False when the terrain holds as many updrafts as it can.
  bool AddWind(float left, float top, float right, float bottom, float lift);
  int WindCount() const { return windCount_; }
  const Wind& WindAt(int i) const { return winds_[i]; }

  // A fingerprint of the cells, springs and updrafts.
  uint64_t Fingerprint() const;
  const Spring& SpringAt(int i) const { return springs_[i]; }
  // True when a spring's box reaches into column `col` between rows
  // `topRow` and `bottomRow`.
  bool SpringIn(int col, int topRow, int bottomRow) const;

 private:
  uint8_t cells_[MAP_ROWS][MAP_COLUMNS];
  Spring springs_[MAX_SPRINGS];
  int springCount_ = 0;
  Wind winds_[MAX_WINDS];
  int windCount_ = 0;
};

// A place to stand: on top of cell `row` of column `col`.
struct Spot {
  int col = 0;
  int row = 0;
};

enum class StepKind : uint8_t { WALK, FALL, DROP, JUMP };

// One step of a path: the spot it reaches and how; a jump steers toward the
// centre of column `toward`, its button held for `hold` frames from the
// press (0: for as long as the body rises).
struct PathStep {
  Spot to;
  StepKind kind = StepKind::WALK;
  int toward = -1;
  int hold = 0;
};

// The lengths a jump is held for, shortest last: a full jump, then jumps let
// go early, which rise less (under a spring, onto a ledge just above).
constexpr int JUMP_HOLDS[] = {0, 8, 7, 6, 4};
constexpr int JUMP_HOLD_CHOICES = sizeof JUMP_HOLDS / sizeof JUMP_HOLDS[0];

// What the planner knows of the body: the cell rows it fills when standing,
// its walking speed and jump, and its box against the map (half sizes and
// the distance from its position down to its feet). The defaults are the
// first member's.
struct Mover {
  int bodyRows = 2;
  float speed = 4.0f;
  float jumpPower = 10.5f;
  float gravity = 0.5f;
  float halfW = 11.0f;
  float halfH = 26.0f;
  float offY = 4.0f;   // the box's centre below the body's position
  // The box that touches objects (springs), from the box's centre, with the
  // reach a spring gives it on either side.
  float touchLeft = -10.0f;
  float touchRight = 10.0f;
  float touchTop = -13.0f;
  float touchBottom = 11.0f;
};

// How many pixels a held jump lifts the feet, from the body's jump power
// and gravity as the player control applies them.
float JumpRise(float jumpPower, float gravity);

// Columns the room shows: first..last.
struct ColumnRange {
  int first = 0;
  int last = MAP_COLUMNS - 1;
};

// True where the body can stand: a floor cell (solid but deadly, or one-way)
// under `bodyRows` cells a body may fill.
bool CanStand(const Terrain& terrain, int col, int row, int bodyRows);

// True where a body standing on `spot` touches an updraft, which lifts it
// off its feet.
bool InWind(const Terrain& terrain, const Mover& mover, Spot spot);

// The centre of column `col` in stage pixels.
float ColumnCentre(int col);
// The column holding stage x `x`; -1 left of the map.
int ColumnOf(float x);

// How far a spring reaches past either side of a player's touch box: the
// pilot's mover carries it in its touch box.
constexpr float SPRING_REACH = 7.0f;

// The fingerprints by which the pilot knows what it has seen before: a
// 64-bit FNV-1a over values.
constexpr uint64_t FINGERPRINT_START = 1469598103934665603ull;
inline uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; }
inline uint64_t MixFloat(uint64_t hash, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return Mix(hash, bits);
}

// Where a body's box is centred on each frame of a step, from the first
// frame it moves on, and the box those centres span.
struct Flight {
  static constexpr int MAX_FRAMES = 150;
  int frames = 0;
  float cx[MAX_FRAMES];
  float cy[MAX_FRAMES];
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  void Clear() { frames = 0; }
  void Add(float x, float y);
};

// The frames of a walk, a step off a ledge or a drop through a one-way
// floor, from the body's box centred on (cx, cy) to standing on `to`: along
// at the body's speed, then down as gravity pulls it (what the terrain does
// to the body on the way is not flown).
void SweepStep(const Mover& mover, float cx, float cy, Spot to, StepKind kind, Flight& flight);

class Timing;

// The way the pilot steers a body in the air whose box is centred on (cx, cy)
// toward the centre of column `toward`: -1, 1, or 0 when it is there or a
// solid cell stands just ahead (it rises clear first).
int SteerDirection(const Terrain& terrain, const Mover& mover, float cx, float cy, int toward);

// Flies a jump from standing on `from` (at its column's centre), the button
// held while the body rises (or let go after `hold` frames, which cuts the
// rise short) and the body steered toward column `toward` as
// SteerDirection says, thrown up again by any spring it falls onto. True with
// the spot it lands on; false when it leaves the columns, falls out of the
// room, meets a deadly cell or lands nowhere.
// With `flight`, the body's centre on each frame flown.
bool FlyJump(const Terrain& terrain, const Mover& mover, ColumnRange columns, Spot from, int toward, int hold,
             Spot& landing, Flight* flight = nullptr);

class PathPlanner {
 public:
  PathPlanner();
  // The cheapest path from `from` to a spot whose goal flag is set
  // (goal[row * MAP_COLUMNS + col]); false when no goal is reachable. The
  // path starts with the step after `from`, which may stand on something
  // the terrain does not hold (a moving block) as long as the body has room
  // there. With `timing`, a step that meets a block that repeats is taken
  // only when some moment of the block's period lets it through: the body
  // waits for it where the step starts.
  bool Plan(const Terrain& terrain, const Mover& mover, ColumnRange columns, Spot from,
            const std::vector<uint8_t>& goal, std::vector<PathStep>& path, const Timing* timing = nullptr);

 private:
  std::vector<int> cost_;
  std::vector<int> previous_;
  std::vector<StepKind> how_;
  std::vector<int> toward_;
  std::vector<int> hold_;
  std::vector<uint64_t> heap_;
  // The jumps flown so far over the terrain, mover and columns whose
  // fingerprint is `flown_`: per spot, column steered toward and hold, the
  // spot index landed on, NO_LANDING, or NOT_FLOWN.
  uint64_t flown_ = 0;
  std::vector<int> landings_;
  // Per jump as landings_: whether some moment lets it through the blocks
  // that repeat (TIMED_*), for the timing whose fingerprint is `timed_`.
  uint64_t timed_ = 0;
  std::vector<int8_t> timedClear_;
  Flight flight_;
};

}  // namespace headless
