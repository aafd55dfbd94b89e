// What the route pilot learns of the blocks that come and go or move, by
// watching them on the screen frame after frame as a player does: a block
// whose box (or its absence) repeats after some frames has its period found,
// and the pilot times its steps by it, waiting on firm ground until a jump or
// a walk can pass what it would meet. It reads nothing a player could not
// see: where the blocks are drawn while they are on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "headless/route_paths.h"

namespace headless {

// A block's box as the screen shows it on one frame.
struct SeenBox {
  enum : uint8_t { UNSEEN, ABSENT, PRESENT };
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  uint8_t what = UNSEEN;   // ABSENT: on the screen, but shown nowhere (it has vanished)
};

// The blocks that repeat, as they stand at one moment: for each, its boxes
// over one period, from the frame after the moment on; and the boxes of the
// blocks that move but whose period is not known yet.
class Timing {
 public:
  static constexpr int MAX_BLOCKS = 32;
  static constexpr int MAX_PERIOD = 240;

  Timing();
  void Clear();
  bool Empty() const { return count_ == 0 && unlearned_ == 0; }
  bool Repeats() const { return count_ > 0; }
  // `boxes[k]`: the block's box k + 1 frames from now, for k below `period`.
  // False when the timing holds as many blocks as it can.
  bool AddRepeating(int slot, int period, const SeenBox* boxes);
  // The box over all the places a block still being learned has been seen.
  bool AddUnlearned(float left, float top, float right, float bottom);

  // True when a body of `mover` on `flight`, started `delay` frames from now,
  // meets no repeating block.
  bool ClearAt(const Flight& flight, const Mover& mover, int delay) const;
  // True when some delay within the blocks' common period lets it through
  // (always, when it meets none of their places).
  bool ClearSometime(const Flight& flight, const Mover& mover) const;
  // The first such delay, from 0; -1 when none lets it through.
  int FirstClearDelay(const Flight& flight, const Mover& mover) const;
  // True when it passes where a block still being learned has been.
  bool MeetsUnlearned(const Flight& flight, const Mover& mover) const;
  // Of the repeating blocks' periods and places, whatever the moment.
  uint64_t Fingerprint() const { return fingerprint_; }

 private:
  struct Block {
    int period;
    SeenBox boxes[MAX_PERIOD];
    SeenBox all;    // the box over every place in the period
    SeenBox core;   // the box it fills at every moment (ABSENT: none)
  };
  // The blocks whose places the flight's box comes near, as a bit mask.
  uint32_t Near(const Flight& flight, const Mover& mover) const;
  // True when the flight passes through what one of `near` fills at every
  // moment.
  bool MeetsCore(const Flight& flight, const Mover& mover, uint32_t near) const;
  bool ClearAt(const Flight& flight, const Mover& mover, int delay, uint32_t near) const;

  std::vector<Block> blocks_;
  int count_ = 0;
  SeenBox unlearnedBoxes_[MAX_BLOCKS];
  int unlearned_ = 0;
  uint64_t fingerprint_ = 0;
};

// The pilot's eye on the blocks: each block's box, frame by frame, while it
// is on the screen; its period once the boxes have repeated for two periods
// (checked again every frame), forgotten when the room changes.
class BlockWatch {
 public:
  // Frames of history: two of the longest period found.
  static constexpr int HISTORY = 2 * Timing::MAX_PERIOD;

  BlockWatch();
  // After a presented frame: the blocks as the screen between viewLeft and
  // viewRight shows them.
  void Watch(int stage, float viewLeft, float viewRight);
  // The blocks that repeat, and those still being learned that have been
  // seen to vanish (a way that opens and shuts is watched before it is
  // taken; a block that only moves is learned on the way), as of now. A
  // block watched for all of the history without repeating is left out, as
  // the pilot has always left out the blocks that move.
  void Fill(Timing& timing);

 private:
  struct Slot {
    int run = 0;        // frames seen without a break, up to now
    int period = 0;     // 0: none found yet
    int moved = -1;     // frames since its box last changed (-1: never seen to)
    int tried = 0;      // frames until the period is looked for again
    SeenBox all;        // the box over the places seen during the run
    SeenBox first;      // its box as the run began
    bool vanished = false;   // seen absent during the run
  };
  const SeenBox& At(int slot, int back) const;   // `back` frames before now
  void FindPeriod(int slot);

  int stage_ = -1;
  int now_ = 0;   // the history's index of the latest frame
  std::vector<Slot> slots_;
  std::vector<SeenBox> history_;   // by slot, HISTORY frames each
};

}  // namespace headless
