// The pilot's paths through a room's terrain (route_pilot.h): the cells a
// player can stand on and how it gets from one to the next (walking,
// stepping off, dropping through a one-way floor, jumping), planned over
// the room map as it is loaded. Blocks and stage objects are not in it: the
// pilot jumps where they stop it.
#pragma once

#include <cstdint>
#include <vector>

#include "common/room_grid.h"

namespace headless {

// A place to stand: on top of cell `row` of column `col`.
struct Spot {
  int col = 0;
  int row = 0;
};

enum class StepKind : uint8_t { WALK, FALL, DROP, JUMP };

// One step of a path: the spot it reaches and how.
struct PathStep {
  Spot to;
  StepKind kind = StepKind::WALK;
};

// What the planner knows of the body: the cell rows it fills when standing
// and how far a held jump carries it.
struct Mover {
  int bodyRows = 2;
  int jumpRows = 3;   // rows the feet rise onto
  int jumpCols = 3;   // columns a jump may cross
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
bool CanStand(int col, int row, int bodyRows);

class PathPlanner {
 public:
  PathPlanner();
  // The cheapest path from `from` to a spot whose goal flag is set
  // (goal[row * MAP_COLUMNS + col]); false when no goal is reachable. The
  // path starts with the step after `from`, which may stand on something
  // the map does not hold (a block) as long as the body has room there.
  bool Plan(const Mover& mover, ColumnRange columns, Spot from, const std::vector<uint8_t>& goal,
            std::vector<PathStep>& path);

 private:
  std::vector<int> cost_;
  std::vector<int> previous_;
  std::vector<StepKind> how_;
  std::vector<uint64_t> heap_;
};

}  // namespace headless
