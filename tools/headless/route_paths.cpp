#include "headless/route_paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "world/room_map.h"

namespace headless {

namespace {

constexpr int NODES = MAP_ROWS * MAP_COLUMNS;

int Cell(int col, int row) {
  if (col < 0 || col >= MAP_COLUMNS) return MAP_CELL_EMPTY;
  return stageMap[std::clamp(row, 0, MAP_ROWS - 1)][col];
}

bool IsFloor(int cell) { return (IsSolidCell(cell) && cell != MAP_CELL_DEADLY) || cell == MAP_CELL_ONE_WAY; }
// A cell a body passes through: anything but solid (one-way floors let a
// body up through them).
bool IsPassable(int cell) { return !IsSolidCell(cell); }

bool ColumnClear(int col, int topRow, int bottomRow) {
  for (int r = topRow; r <= bottomRow; ++r)
    if (r >= 0 && !IsPassable(Cell(col, r))) return false;
  return true;
}

// The first floor a body falling down column `col` from row `row` lands on;
// -1 when it falls out of the room or onto something deadly.
int LandingRow(int col, int row) {
  for (int r = std::max(row, 0); r < MAP_ROWS; ++r) {
    const int cell = Cell(col, r);
    if (cell == MAP_CELL_DEADLY) return -1;
    if (IsFloor(cell)) return r;
  }
  return -1;
}

// Costs: a jump costs more than the walk beside it, so that the pilot walks
// where it can.
constexpr int WALK_COST = 2;
constexpr int FALL_COST = 3;
constexpr int DROP_COST = 4;
constexpr int JUMP_COST = 8;

}  // namespace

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

bool CanStand(int col, int row, int bodyRows) {
  if (col < 0 || col >= MAP_COLUMNS || row < 1 || row >= MAP_ROWS) return false;
  if (!IsFloor(Cell(col, row))) return false;
  return ColumnClear(col, row - bodyRows, row - 1);
}

PathPlanner::PathPlanner() : cost_(NODES), previous_(NODES), how_(NODES) { heap_.reserve(NODES * 16); }

bool PathPlanner::Plan(const Mover& mover, ColumnRange columns, Spot from, const std::vector<uint8_t>& goal,
                       std::vector<PathStep>& path) {
  path.clear();
  std::fill(cost_.begin(), cost_.end(), INT_MAX);
  std::fill(previous_.begin(), previous_.end(), -1);
  heap_.clear();
  auto index = [](int col, int row) { return row * MAP_COLUMNS + col; };
  auto push = [&](int node, int cost, int previous, StepKind how) {
    if (cost >= cost_[node]) return;
    cost_[node] = cost;
    previous_[node] = previous;
    how_[node] = how;
    // Smallest cost first: the heap keeps the largest, so costs go in negated.
    heap_.push_back((static_cast<uint64_t>(INT_MAX - cost) << 32) | static_cast<uint32_t>(node));
    std::push_heap(heap_.begin(), heap_.end());
  };
  const int body = mover.bodyRows;
  // The body may stand on something the map does not hold (a block, a
  // platform): it starts wherever it has room, floor or not.
  if (from.col < columns.first || from.col > columns.last || from.row < 1 || from.row >= MAP_ROWS) return false;
  if (!CanStand(from.col, from.row, body) && !ColumnClear(from.col, from.row - body, from.row - 1)) return false;
  push(index(from.col, from.row), 0, -1, StepKind::WALK);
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
      if (CanStand(next, row, body)) {
        push(index(next, row), cost + WALK_COST, node, StepKind::WALK);
      } else if (ColumnClear(next, row - body, row)) {
        const int land = LandingRow(next, row + 1);
        if (land >= 0 && CanStand(next, land, body)) push(index(next, land), cost + FALL_COST, node, StepKind::FALL);
      }
    }
    if (Cell(col, row) == MAP_CELL_ONE_WAY) {
      const int land = LandingRow(col, row + 1);
      if (land >= 0 && CanStand(col, land, body)) push(index(col, land), cost + DROP_COST, node, StepKind::DROP);
    }
    // Jumps: straight up through one-way floors, up onto ledges beside, and
    // across gaps and bumps. The body rises in its own column, moves across
    // at the lowest height where nothing is in the way (the target's own, or
    // higher, over a bump or a spring on it), and drops onto the target.
    for (int up = 0; up <= mover.jumpRows; ++up) {
      const int targetRow = row - up;
      if (targetRow < 1) break;
      if (!ColumnClear(col, targetRow - body - 1, row - 1)) break;
      for (int dc = -mover.jumpCols; dc <= mover.jumpCols; ++dc) {
        if (up == 0 && std::abs(dc) < 2) continue;   // walking does that
        if (dc == 0 && Cell(col, targetRow) != MAP_CELL_ONE_WAY) continue;
        const int targetCol = col + dc;
        if (targetCol < columns.first || targetCol > columns.last) continue;
        if (!CanStand(targetCol, targetRow, body)) continue;
        for (int across = targetRow; across >= std::max(row - mover.jumpRows, 1); --across) {
          // Headroom: a row over the body, but none over a bump (the body
          // passes it on the way up).
          const int head = across == targetRow ? across - body - 1 : across - body;
          if (!ColumnClear(col, head, row - 1)) break;
          bool clear = ColumnClear(targetCol, head, targetRow - 1);
          for (int c = std::min(col, targetCol); c <= std::max(col, targetCol) && clear; ++c)
            clear = ColumnClear(c, head, across - 1);
          if (clear) {
            push(index(targetCol, targetRow), cost + JUMP_COST + std::abs(dc) + (targetRow - across), node,
                 StepKind::JUMP);
            break;
          }
        }
      }
    }
  }
  if (found < 0) return false;
  for (int node = found; previous_[node] >= 0; node = previous_[node])
    path.push_back(PathStep{Spot{node % MAP_COLUMNS, node / MAP_COLUMNS}, how_[node]});
  std::reverse(path.begin(), path.end());
  return true;
}

}  // namespace headless
