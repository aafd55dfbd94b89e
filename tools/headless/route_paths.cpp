#include "headless/route_paths.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "headless/route_timing.h"
#include "world/float_to_int.h"
#include "world/map_collision.h"
#include "world/room_map.h"

namespace headless {

namespace {

constexpr int NODES = MAP_ROWS * MAP_COLUMNS;
constexpr float CELL = static_cast<float>(MAP_CELL_SIZE);

bool IsFloor(int cell) { return (IsSolidCell(cell) && cell != MAP_CELL_DEADLY) || cell == MAP_CELL_ONE_WAY; }
// A cell a body passes through: anything but solid (one-way floors let a
// body up through them).
bool IsPassable(int cell) { return !IsSolidCell(cell); }

bool ColumnClear(const Terrain& terrain, int col, int topRow, int bottomRow) {
  for (int r = topRow; r <= bottomRow; ++r)
    if (r >= 0 && !IsPassable(terrain.Cell(col, r))) return false;
  return true;
}

// The first floor a body falling down column `col` from row `row` lands on;
// -1 when it falls out of the room, onto something deadly or onto a spring.
int LandingRow(const Terrain& terrain, int col, int row) {
  for (int r = std::max(row, 0); r < MAP_ROWS; ++r) {
    const int cell = terrain.Cell(col, r);
    if (cell == MAP_CELL_DEADLY) return -1;
    if (IsFloor(cell)) return terrain.SpringIn(col, row - 1, r - 1) ? -1 : r;
  }
  return -1;
}

// Costs: a jump costs more than the walk beside it, so that the pilot walks
// where it can.
constexpr int WALK_COST = 2;
constexpr int FALL_COST = 3;
constexpr int DROP_COST = 4;
constexpr int JUMP_COST = 8;
// The columns on either side a jump is tried toward: farther than any
// member's jump carries.
constexpr int JUMP_REACH_COLUMNS = 7;
// The spots a jump may land on around where it starts, by their offset:
// columns within a jump's reach and more, every row.
constexpr int NEAR_COLUMNS = 2 * (JUMP_REACH_COLUMNS + 8) + 1;
constexpr int NODES_NEAR = NEAR_COLUMNS * (2 * MAP_ROWS + 1);
int NearIndex(int dc, int dr) {
  const int c = dc + JUMP_REACH_COLUMNS + 8;
  const int r = dr + MAP_ROWS;
  if (c < 0 || c >= NEAR_COLUMNS || r < 0 || r > 2 * MAP_ROWS) return -1;
  return r * NEAR_COLUMNS + c;
}
// Frames a jump is flown before it is given up as landing nowhere.
constexpr int FLIGHT_FRAMES = Flight::MAX_FRAMES;
// A box covers a cell when it reaches this far into it both ways.
constexpr float COVER_SLIVER = 4.0f;

// One step (stepX, stepY) of the point (px, py) against the terrain's cell
// there, as the map collision clips it.
int Clip(const Terrain& terrain, float px, float py, uint8_t ignoreOneWay, float& stepX, float& stepY) {
  return ClipStepAtCell(terrain.CellAt(px + stepX, py + stepY), px, py, ignoreOneWay, stepX, stepY);
}

// What a spring gives a slow fall, in jump powers, with the jump button up.
constexpr float SPRING_THROW = 0.9f;
// What a hanging spring gives a slow rise, in jump powers.
constexpr float HANGING_SPRING_THROW = 0.6f;

// A spring that hangs reaches this much higher than its box.
constexpr float HANGING_SPRING_REACH = 11.0f;

bool TouchesSpring(const Terrain& terrain, const Mover& mover, float cx, float cy, bool down) {
  for (int i = 0; i < terrain.SpringCount(); ++i) {
    const Terrain::Spring& s = terrain.SpringAt(i);
    if (s.down != down) continue;
    const float top = down ? s.top - HANGING_SPRING_REACH : s.top;
    if (cx + mover.touchRight > s.left && cx + mover.touchLeft < s.right && cy + mover.touchBottom > top &&
        cy + mover.touchTop < s.bottom)
      return true;
  }
  return false;
}

// The lift of the updrafts the body's touch box (without a spring's reach)
// meets, in gravities.
float WindLift(const Terrain& terrain, const Mover& mover, float cx, float cy) {
  float lift = 0.0f;
  const float left = cx + mover.touchLeft + SPRING_REACH;
  const float right = cx + mover.touchRight - SPRING_REACH;
  for (int i = 0; i < terrain.WindCount(); ++i) {
    const Terrain::Wind& w = terrain.WindAt(i);
    if (right > w.left && left < w.right && cy + mover.touchBottom > w.top && cy + mover.touchTop < w.bottom)
      lift += w.lift;
  }
  return lift;
}

}  // namespace

Terrain::Terrain() { std::memset(cells_, MAP_CELL_EMPTY, sizeof cells_); }

void Terrain::FromRoomMap() {
  std::memcpy(cells_, stageMap, sizeof cells_);
  springCount_ = 0;
  windCount_ = 0;
}

bool Terrain::AddWind(float left, float top, float right, float bottom, float lift) {
  if (windCount_ >= MAX_WINDS) return false;
  winds_[windCount_++] = Wind{left, top, right, bottom, lift};
  return true;
}

uint64_t Terrain::Fingerprint() const {
  uint64_t hash = FINGERPRINT_START;
  for (int row = 0; row < MAP_ROWS; ++row)
    for (int col = 0; col < MAP_COLUMNS; ++col) hash = Mix(hash, cells_[row][col]);
  for (int i = 0; i < springCount_; ++i) {
    const Spring& s = springs_[i];
    for (float v : {s.left, s.top, s.right, s.bottom}) hash = MixFloat(hash, v);
    hash = Mix(hash, s.down ? 1u : 0u);
  }
  for (int i = 0; i < windCount_; ++i) {
    const Wind& w = winds_[i];
    for (float v : {w.left, w.top, w.right, w.bottom, w.lift}) hash = MixFloat(hash, v);
  }
  return hash;
}

bool Terrain::AddSpring(float left, float top, float right, float bottom, bool down) {
  if (springCount_ >= MAX_SPRINGS) return false;
  springs_[springCount_++] = Spring{left, top, right, bottom, down};
  return true;
}

bool Terrain::SpringIn(int col, int topRow, int bottomRow) const {
  const float left = col * CELL;
  const float top = std::max(topRow, 0) * CELL;
  const float bottom = (bottomRow + 1) * CELL;
  for (int i = 0; i < springCount_; ++i) {
    const Spring& s = springs_[i];
    if (s.right > left && s.left < left + CELL && s.bottom > top && s.top < bottom) return true;
  }
  return false;
}

void Terrain::LayBox(float left, float top, float right, float bottom, int cell) {
  // Only what reaches into a cell by more than a sliver covers it; a box
  // outside the map covers nothing.
  left += COVER_SLIVER;
  top += COVER_SLIVER;
  right -= COVER_SLIVER;
  bottom -= COVER_SLIVER;
  const float width = static_cast<float>(MAP_COLUMNS * MAP_CELL_SIZE);
  const float height = static_cast<float>(MAP_ROWS * MAP_CELL_SIZE);
  if (!(left <= right) || !(top <= bottom) || right < 0.0f || bottom < 0.0f || left >= width || top >= height)
    return;
  const int firstCol = TruncToInt(std::max(left, 0.0f)) / MAP_CELL_SIZE;
  const int lastCol = TruncToInt(std::min(right, width - 1.0f)) / MAP_CELL_SIZE;
  const int firstRow = TruncToInt(std::max(top, 0.0f)) / MAP_CELL_SIZE;
  const int lastRow = TruncToInt(std::min(bottom, height - 1.0f)) / MAP_CELL_SIZE;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int col = firstCol; col <= lastCol; ++col)
      if (!IsSolidCell(cells_[row][col])) cells_[row][col] = static_cast<uint8_t>(cell);
}

int Terrain::Cell(int col, int row) const {
  if (col < 0 || col >= MAP_COLUMNS) return MAP_CELL_EMPTY;
  return cells_[std::clamp(row, 0, MAP_ROWS - 1)][col];
}

int Terrain::CellAt(float x, float y) const {
  const int row = TruncToInt(y) / MAP_CELL_SIZE;
  return Cell(TruncToInt(x) / MAP_CELL_SIZE, row);
}

float JumpRise(float jumpPower, float gravity) {
  if (!(gravity > 0.0f) || !(jumpPower > 0.0f)) return 0.0f;
  float fall = -jumpPower;
  float y = 0.0f;
  float top = 0.0f;
  for (int frame = 0; frame < 1000; ++frame) {
    fall += gravity;
    if (fall > jumpPower) fall = jumpPower;
    y += fall;
    top = std::min(top, y);
    if (fall >= 0.0f) break;
  }
  return -top;
}

bool CanStand(const Terrain& terrain, int col, int row, int bodyRows) {
  if (col < 0 || col >= MAP_COLUMNS || row < 1 || row >= MAP_ROWS) return false;
  if (!IsFloor(terrain.Cell(col, row))) return false;
  return ColumnClear(terrain, col, row - bodyRows, row - 1);
}

float ColumnCentre(int col) { return col * CELL + CELL / 2.0f; }

int ColumnOf(float x) { return x < 0.0f ? -1 : TruncToInt(x) / MAP_CELL_SIZE; }

void Flight::Add(float x, float y) {
  if (frames >= MAX_FRAMES) return;
  if (frames == 0) {
    left = right = x;
    top = bottom = y;
  }
  cx[frames] = x;
  cy[frames] = y;
  ++frames;
  left = std::min(left, x);
  right = std::max(right, x);
  top = std::min(top, y);
  bottom = std::max(bottom, y);
}

void SweepStep(const Mover& mover, float cx, float cy, Spot to, StepKind kind, Flight& flight) {
  flight.Clear();
  const float tx = kind == StepKind::DROP ? cx : ColumnCentre(to.col);
  const float ty = static_cast<float>(to.row * MAP_CELL_SIZE) - 1.0f - mover.halfH;
  // The column it leaves: it falls once its box is off it.
  const float colLeft = static_cast<float>(ColumnOf(cx) * MAP_CELL_SIZE);
  const float colRight = colLeft + CELL;
  float x = cx, y = cy, fall = 0.0f;
  while (flight.frames < Flight::MAX_FRAMES && (x != tx || y < ty)) {
    x += std::clamp(tx - x, -mover.speed, mover.speed);
    const bool off = kind == StepKind::DROP || x == tx || x - mover.halfW >= colRight || x + mover.halfW <= colLeft;
    if (off && y < ty) {
      fall = std::min(fall + mover.gravity, mover.jumpPower);
      y = std::min(y + fall, ty);
    }
    flight.Add(x, y);
  }
}

bool InWind(const Terrain& terrain, const Mover& mover, Spot spot) {
  if (terrain.WindCount() == 0) return false;
  const float cy = static_cast<float>(spot.row * MAP_CELL_SIZE) - 1.0f - mover.halfH;
  return WindLift(terrain, mover, ColumnCentre(spot.col), cy) > 0.0f;
}

int SteerDirection(const Terrain& terrain, const Mover& mover, float cx, float cy, int toward) {
  const float tx = ColumnCentre(toward);
  if (std::fabs(tx - cx) <= 2.0f) return 0;
  const int dir = tx > cx ? 1 : -1;
  const float ahead = cx + static_cast<float>(dir) * (mover.halfW + 5.0f);
  const float top = cy - mover.halfH - 2.0f;
  const float bottom = cy + mover.halfH - 2.0f;
  for (float y : {top, (top + bottom) / 2.0f, bottom})
    if (IsSolidCell(terrain.CellAt(ahead, y))) return 0;
  return dir;
}

// The player control's frame in the air, over the terrain: gravity, the
// probes of the map collision (feet, head, then the sides), the move and
// the test for standing; the body's position is its box's centre.
bool FlyJump(const Terrain& terrain, const Mover& mover, ColumnRange columns, Spot from, int toward, int hold,
             Spot& landing, Flight* flight) {
  if (flight != nullptr) flight->Clear();
  const float w = mover.halfW;
  const float h = mover.halfH;
  const float q = w * 0.5f;
  float cx = ColumnCentre(from.col);
  float cy = static_cast<float>(from.row * MAP_CELL_SIZE) - 1.0f - h;
  float fall = -mover.jumpPower;
  if (terrain.CellAt(cx, cy + h + 1.0f) == MAP_CELL_MUD) fall /= 1.3f;
  for (int frame = 0; frame < FLIGHT_FRAMES; ++frame) {
    float vx = static_cast<float>(SteerDirection(terrain, mover, cx, cy, toward)) * mover.speed;
    // The button let go while the body rises cuts the rise to a third.
    if (hold > 0 && frame == hold && fall < 0.0f) fall /= 3.0f;
    fall += mover.gravity;
    if (fall > mover.jumpPower) fall = mover.jumpPower;
    float vy = fall;
    for (float px : {cx - w, cx - q, cx, cx + w, cx + q}) {
      float stepX = 0.0f;
      if (Clip(terrain, px, cy + h, 0, stepX, vy) == PROBE_FLOOR) fall = 0.0f;
    }
    for (float px : {cx - w, cx - q, cx, cx + w, cx + q}) {
      float stepX = 0.0f;
      if (Clip(terrain, px, cy - h, 1, stepX, vy) == PROBE_CEILING) fall *= -0.1f;
    }
    cy = static_cast<float>(TruncToInt(cy + vy));
    for (float py : {cy + h, cy - h, cy}) {
      float stepY = 0.0f;
      Clip(terrain, cx - w, py, 0, vx, stepY);
      stepY = 0.0f;
      Clip(terrain, cx + w, py, 0, vx, stepY);
    }
    cx += vx;
    if (flight != nullptr) flight->Add(cx, cy);
    const int col = ColumnOf(cx);
    if (col < columns.first || col > columns.last || cy - h > static_cast<float>(MAP_ROWS * MAP_CELL_SIZE)) return false;
    for (float px : {cx - w, cx + w})
      for (float py : {cy - h, cy + h + 1.0f})
        if (terrain.CellAt(px, py) == MAP_CELL_DEADLY) return false;
    // Standing: solid under either foot, or the top of a one-way cell while
    // not rising.
    const float foot = cy + h + 1.0f;
    // An updraft lifts the body off its feet, frame after frame.
    const float lift = WindLift(terrain, mover, cx, cy);
    if (lift > 0.0f) {
      fall -= lift * mover.gravity;
      continue;
    }
    bool stands = false;
    for (float px : {cx - w, cx + w}) {
      const int cell = terrain.CellAt(px, foot);
      if (IsSolidCell(cell)) stands = true;
      if (cell == MAP_CELL_ONE_WAY && terrain.CellAt(px, foot - 2.0f) != MAP_CELL_ONE_WAY && vy >= 0.0f)
        stands = true;
    }
    if (!stands) {
      // Falling onto a spring: a fast fall is slowed, a slow one thrown up
      // (the jump button is not held while the body falls). Rising into a
      // hanging one: a fast rise is slowed, a slow one thrown down.
      if (fall > 0.0f && TouchesSpring(terrain, mover, cx, cy, false))
        fall = fall > mover.jumpPower / 2.0f ? fall - mover.jumpPower / 2.0f : -mover.jumpPower * SPRING_THROW;
      else if (fall < 0.0f && TouchesSpring(terrain, mover, cx, cy, true))
        fall = fall < -mover.jumpPower / 2.0f ? fall + mover.jumpPower / 2.0f - mover.gravity
                                              : mover.jumpPower * HANGING_SPRING_THROW;
      continue;
    }
    const int row = TruncToInt(foot) / MAP_CELL_SIZE;
    for (float px : {cx, cx - w + 1.0f, cx + w - 1.0f}) {
      const int c = ColumnOf(px);
      if (c >= columns.first && c <= columns.last && CanStand(terrain, c, row, mover.bodyRows)) {
        landing = Spot{c, row};
        return true;
      }
    }
    return false;
  }
  return false;
}

constexpr int JUMP_CHOICES = (2 * JUMP_REACH_COLUMNS + 1) * JUMP_HOLD_CHOICES;
constexpr int NOT_FLOWN = -2;
constexpr int NO_LANDING = -1;
// Whether some moment lets a jump through the blocks that repeat.
constexpr int8_t TIMED_UNKNOWN = 0;
constexpr int8_t TIMED_CLEAR = 1;
constexpr int8_t TIMED_BLOCKED = 2;

PathPlanner::PathPlanner()
    : cost_(NODES), previous_(NODES), how_(NODES), toward_(NODES), hold_(NODES),
      landings_(NODES * JUMP_CHOICES, NOT_FLOWN), timedClear_(NODES * JUMP_CHOICES, TIMED_UNKNOWN) {
  heap_.reserve(NODES * 16);
}

bool PathPlanner::Plan(const Terrain& terrain, const Mover& mover, ColumnRange columns, Spot from,
                       const std::vector<uint8_t>& goal, std::vector<PathStep>& path, const Timing* timing) {
  path.clear();
  if (timing != nullptr && !timing->Repeats()) timing = nullptr;
  uint64_t print = terrain.Fingerprint();
  for (float v : {mover.speed, mover.jumpPower, mover.gravity, mover.halfW, mover.halfH, mover.touchLeft,
                  mover.touchRight, mover.touchTop, mover.touchBottom})
    print = MixFloat(print, v);
  print = Mix(Mix(Mix(print, static_cast<uint64_t>(mover.bodyRows)), static_cast<uint64_t>(columns.first)),
              static_cast<uint64_t>(columns.last));
  const uint64_t timed = timing != nullptr ? Mix(print, timing->Fingerprint()) : 0;
  if (print != flown_) {
    flown_ = print;
    std::fill(landings_.begin(), landings_.end(), NOT_FLOWN);
  }
  if (timing != nullptr && timed != timed_) {
    timed_ = timed;
    std::fill(timedClear_.begin(), timedClear_.end(), TIMED_UNKNOWN);
  }
  // A walk, a step off or a drop that no moment lets past the blocks that
  // repeat.
  auto blocked = [&](int col, int row, Spot to, StepKind kind) {
    if (timing == nullptr) return false;
    SweepStep(mover, ColumnCentre(col), static_cast<float>(row * MAP_CELL_SIZE) - 1.0f - mover.halfH, to, kind,
              flight_);
    return !timing->ClearSometime(flight_, mover);
  };
  std::fill(cost_.begin(), cost_.end(), INT_MAX);
  std::fill(previous_.begin(), previous_.end(), -1);
  heap_.clear();
  auto index = [](int col, int row) { return row * MAP_COLUMNS + col; };
  auto push = [&](int node, int cost, int previous, StepKind how, int toward, int hold = 0) {
    if (cost >= cost_[node]) return;
    cost_[node] = cost;
    previous_[node] = previous;
    how_[node] = how;
    toward_[node] = toward;
    hold_[node] = hold;
    // Smallest cost first: the heap keeps the largest, so costs go in negated.
    heap_.push_back((static_cast<uint64_t>(INT_MAX - cost) << 32) | static_cast<uint32_t>(node));
    std::push_heap(heap_.begin(), heap_.end());
  };
  const int body = mover.bodyRows;
  // The body may stand on something the terrain does not hold (a moving
  // block): it starts wherever it has room, floor or not.
  if (from.col < columns.first || from.col > columns.last || from.row < 1 || from.row >= MAP_ROWS) return false;
  if (!CanStand(terrain, from.col, from.row, body) && !ColumnClear(terrain, from.col, from.row - body, from.row - 1))
    return false;
  push(index(from.col, from.row), 0, -1, StepKind::WALK, -1);
  int found = -1;
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end());
    const uint64_t top = heap_.back();
    heap_.pop_back();
    const int node = static_cast<int>(top & 0xFFFFFFFFu);
    const int cost = INT_MAX - static_cast<int>(top >> 32);
    if (cost != cost_[node]) continue;
    if (goal[node] != 0) {
      found = node;
      break;
    }
    const int col = node % MAP_COLUMNS;
    const int row = node / MAP_COLUMNS;
    for (int d : {-1, 1}) {
      const int next = col + d;
      if (next < columns.first || next > columns.last) continue;
      if (CanStand(terrain, next, row, body)) {
        if (!InWind(terrain, mover, Spot{next, row}) && !blocked(col, row, Spot{next, row}, StepKind::WALK))
          push(index(next, row), cost + WALK_COST, node, StepKind::WALK, -1);
      } else if (ColumnClear(terrain, next, row - body, row)) {
        const int land = LandingRow(terrain, next, row + 1);
        if (land >= 0 && CanStand(terrain, next, land, body) && !InWind(terrain, mover, Spot{next, land}) &&
            !blocked(col, row, Spot{next, land}, StepKind::FALL))
          push(index(next, land), cost + FALL_COST, node, StepKind::FALL, -1);
      }
    }
    if (terrain.Cell(col, row) == MAP_CELL_ONE_WAY) {
      const int land = LandingRow(terrain, col, row + 1);
      if (land >= 0 && CanStand(terrain, col, land, body) && !InWind(terrain, mover, Spot{col, land}) &&
          !blocked(col, row, Spot{col, land}, StepKind::DROP))
        push(index(col, land), cost + DROP_COST, node, StepKind::DROP, -1);
    }
    // Jumps, flown toward each column within reach: up through one-way
    // floors, onto ledges, across gaps and over bumps.
    // A jump let go early is tried where no full jump lands.
    bool landed[NODES_NEAR];
    std::fill(std::begin(landed), std::end(landed), false);
    for (int h = 0; h < JUMP_HOLD_CHOICES; ++h) {
      for (int dc = -JUMP_REACH_COLUMNS; dc <= JUMP_REACH_COLUMNS; ++dc) {
        const int toward = col + dc;
        if (toward < columns.first || toward > columns.last) continue;
        const int choice = (node * JUMP_HOLD_CHOICES + h) * (2 * JUMP_REACH_COLUMNS + 1) + dc + JUMP_REACH_COLUMNS;
        int& flown = landings_[choice];
        if (flown == NOT_FLOWN) {
          Spot spot;
          flown = FlyJump(terrain, mover, columns, Spot{col, row}, toward, JUMP_HOLDS[h], spot)
                      ? index(spot.col, spot.row)
                      : NO_LANDING;
        }
        if (flown == NO_LANDING) continue;
        const Spot landing{flown % MAP_COLUMNS, flown / MAP_COLUMNS};
        if (landing.col == col && landing.row == row) continue;
        if (std::abs(landing.col - col) < 2 && landing.row == row) continue;   // walking does that
        const int near = NearIndex(landing.col - col, landing.row - row);
        if (near >= 0 && h > 0 && landed[near]) continue;
        if (timing != nullptr) {
          int8_t& clear = timedClear_[choice];
          if (clear == TIMED_UNKNOWN) {
            Spot spot;
            FlyJump(terrain, mover, columns, Spot{col, row}, toward, JUMP_HOLDS[h], spot, &flight_);
            clear = timing->ClearSometime(flight_, mover) ? TIMED_CLEAR : TIMED_BLOCKED;
          }
          if (clear == TIMED_BLOCKED) continue;
        }
        if (near >= 0 && h == 0) landed[near] = true;
        const int extra = std::abs(landing.col - col) + std::abs(landing.row - row) + h;
        push(index(landing.col, landing.row), cost + JUMP_COST + extra, node, StepKind::JUMP, toward, JUMP_HOLDS[h]);
      }
    }
  }
  if (found < 0) return false;
  for (int node = found; previous_[node] >= 0; node = previous_[node])
    path.push_back(PathStep{Spot{node % MAP_COLUMNS, node / MAP_COLUMNS}, how_[node], toward_[node], hold_[node]});
  std::reverse(path.begin(), path.end());
  return true;
}

}  // namespace headless
