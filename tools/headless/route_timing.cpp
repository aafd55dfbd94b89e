#include "headless/route_timing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "world/blocks.h"
#include "world/room_map.h"
#include "world/object_header.h"

namespace headless {

namespace {

// Boxes that differ by less than this are the same place: a block bobbing
// on a period of no whole number of frames repeats within it.
constexpr float SAME_PLACE = 0.25f;
// The body is kept this far to either side of a block, and from where the
// block stands a frame before and after, since the pilot's frame and the
// game's may differ by one. (Its feet may touch a block: it stands on it.)
constexpr float CLEARANCE = 2.0f;
// A block that is always there and moves less than a cell either way bobs
// in place: a foothold or a wall, no matter of timing, left to the pilot's
// ways with the blocks that move.
constexpr float BOBBING = static_cast<float>(MAP_CELL_SIZE);
// How often a moving block's period is looked for, in frames.
constexpr int FIND_EVERY = 16;
// The common period of the blocks a step meets is tried up to this long.
constexpr int LONGEST_COMMON_PERIOD = Timing::MAX_PERIOD;

bool Same(const SeenBox& a, const SeenBox& b) {
  if (a.what != b.what) return false;
  if (a.what != SeenBox::PRESENT) return true;
  return std::fabs(a.left - b.left) <= SAME_PLACE && std::fabs(a.top - b.top) <= SAME_PLACE &&
         std::fabs(a.right - b.right) <= SAME_PLACE && std::fabs(a.bottom - b.bottom) <= SAME_PLACE;
}

void Grow(SeenBox& all, const SeenBox& box) {
  if (box.what != SeenBox::PRESENT) return;
  if (all.what != SeenBox::PRESENT) {
    all = box;
    return;
  }
  all.left = std::min(all.left, box.left);
  all.top = std::min(all.top, box.top);
  all.right = std::max(all.right, box.right);
  all.bottom = std::max(all.bottom, box.bottom);
}

bool Overlap(const SeenBox& box, float left, float top, float right, float bottom) {
  return box.what == SeenBox::PRESENT && box.left < right && left < box.right && box.top < bottom &&
         top < box.bottom;
}

// The box the body sweeps over the whole flight, kept clear of blocks.
void Swept(const Flight& flight, const Mover& mover, float& left, float& top, float& right, float& bottom) {
  left = flight.left - mover.halfW - CLEARANCE;
  right = flight.right + mover.halfW + CLEARANCE;
  top = flight.top - mover.halfH;
  bottom = flight.bottom + mover.halfH;
}

// True when a block that filled `first` and ranged over `all` only bobs.
bool Bobs(const SeenBox& first, const SeenBox& all) {
  return (all.right - all.left) - (first.right - first.left) < BOBBING &&
         (all.bottom - all.top) - (first.bottom - first.top) < BOBBING;
}

}  // namespace

// ---- Timing ---------------------------------------------------------------

Timing::Timing() : blocks_(MAX_BLOCKS) { Clear(); }

void Timing::Clear() {
  count_ = 0;
  unlearned_ = 0;
  fingerprint_ = FINGERPRINT_START;
}

bool Timing::AddRepeating(int slot, int period, const SeenBox* boxes) {
  if (count_ >= MAX_BLOCKS || period < 1 || period > MAX_PERIOD) return false;
  Block& b = blocks_[count_];
  b.period = period;
  b.all = SeenBox{};
  b.core = boxes[0];
  int present = 0;
  for (int k = 0; k < period; ++k) {
    const SeenBox& box = boxes[k];
    b.boxes[k] = box;
    Grow(b.all, box);
    if (box.what == SeenBox::PRESENT) ++present;
    if (box.what != SeenBox::PRESENT) b.core.what = SeenBox::ABSENT;
    b.core.left = std::max(b.core.left, box.left);
    b.core.top = std::max(b.core.top, box.top);
    b.core.right = std::min(b.core.right, box.right);
    b.core.bottom = std::min(b.core.bottom, box.bottom);
  }
  if (b.core.left >= b.core.right || b.core.top >= b.core.bottom) b.core.what = SeenBox::ABSENT;
  // Never there: nothing to meet; always there, bobbing in place: not timed.
  if (present == 0 || (present == period && Bobs(boxes[0], b.all))) return true;
  ++count_;
  fingerprint_ = Mix(Mix(Mix(fingerprint_, static_cast<uint64_t>(slot)), static_cast<uint64_t>(period)),
                     static_cast<uint64_t>(present));
  for (float v : {b.all.left, b.all.top, b.all.right, b.all.bottom}) fingerprint_ = MixFloat(fingerprint_, v);
  return true;
}

bool Timing::AddUnlearned(float left, float top, float right, float bottom) {
  if (unlearned_ >= MAX_BLOCKS) return false;
  unlearnedBoxes_[unlearned_++] = SeenBox{left, top, right, bottom, SeenBox::PRESENT};
  return true;
}

uint32_t Timing::Near(const Flight& flight, const Mover& mover) const {
  if (flight.frames == 0) return 0;
  float left, top, right, bottom;
  Swept(flight, mover, left, top, right, bottom);
  uint32_t near = 0;
  for (int i = 0; i < count_; ++i)
    if (Overlap(blocks_[i].all, left, top, right, bottom)) near |= 1u << i;
  return near;
}

bool Timing::ClearAt(const Flight& flight, const Mover& mover, int delay, uint32_t near) const {
  const float w = mover.halfW + CLEARANCE;
  const float h = mover.halfH;
  for (int k = 0; k < flight.frames; ++k) {
    const float left = flight.cx[k] - w, right = flight.cx[k] + w;
    const float top = flight.cy[k] - h, bottom = flight.cy[k] + h;
    for (int i = 0; i < count_; ++i) {
      if ((near & (1u << i)) == 0) continue;
      const Block& b = blocks_[i];
      for (int j = -1; j <= 1; ++j) {
        const int at = delay + k + j;
        if (at >= 0 && Overlap(b.boxes[at % b.period], left, top, right, bottom)) return false;
      }
    }
  }
  return true;
}

bool Timing::MeetsCore(const Flight& flight, const Mover& mover, uint32_t near) const {
  const float w = mover.halfW + CLEARANCE;
  const float h = mover.halfH;
  for (int i = 0; i < count_; ++i) {
    if ((near & (1u << i)) == 0 || blocks_[i].core.what != SeenBox::PRESENT) continue;
    for (int k = 0; k < flight.frames; ++k)
      if (Overlap(blocks_[i].core, flight.cx[k] - w, flight.cy[k] - h, flight.cx[k] + w, flight.cy[k] + h))
        return true;
  }
  return false;
}

bool Timing::ClearAt(const Flight& flight, const Mover& mover, int delay) const {
  return ClearAt(flight, mover, delay, Near(flight, mover));
}

int Timing::FirstClearDelay(const Flight& flight, const Mover& mover) const {
  const uint32_t near = Near(flight, mover);
  if (near == 0) return 0;
  if (MeetsCore(flight, mover, near)) return -1;
  int common = 1;
  for (int i = 0; i < count_; ++i)
    if ((near & (1u << i)) != 0) common = std::min(std::lcm(common, blocks_[i].period), LONGEST_COMMON_PERIOD);
  for (int delay = 0; delay < common; ++delay)
    if (ClearAt(flight, mover, delay, near)) return delay;
  return -1;
}

bool Timing::ClearSometime(const Flight& flight, const Mover& mover) const {
  return FirstClearDelay(flight, mover) >= 0;
}

bool Timing::MeetsUnlearned(const Flight& flight, const Mover& mover) const {
  if (flight.frames == 0) return false;
  float left, top, right, bottom;
  Swept(flight, mover, left, top, right, bottom);
  for (int i = 0; i < unlearned_; ++i)
    if (Overlap(unlearnedBoxes_[i], left, top, right, bottom)) return true;
  return false;
}

// ---- BlockWatch -----------------------------------------------------------

BlockWatch::BlockWatch() : slots_(BLOCK_COUNT), history_(static_cast<size_t>(BLOCK_COUNT) * HISTORY) {}

const SeenBox& BlockWatch::At(int slot, int back) const {
  return history_[static_cast<size_t>(slot) * HISTORY + (now_ - back + HISTORY) % HISTORY];
}

void BlockWatch::Watch(int stage, float viewLeft, float viewRight) {
  if (stage != stage_) {
    // Another room: what was seen is forgotten.
    stage_ = stage;
    // (A slot's history is read only as far back as its run.)
    std::fill(slots_.begin(), slots_.end(), Slot{});
  }
  now_ = (now_ + 1) % HISTORY;
  for (int i = 0; i < BLOCK_COUNT; ++i) {
    const ObjectHeader& h = blocks[i].header;
    Slot& s = slots_[i];
    SeenBox& seen = history_[static_cast<size_t>(i) * HISTORY + now_];
    if (s.tried > 0) --s.tried;
    if (h.state == 0) {
      // Gone: whatever takes the slot next is another block.
      if (s.run != 0 || s.period != 0 || s.moved >= 0) s = Slot{};
      continue;
    }
    const HitBox box = HitBoxOf(h);
    if (box.right < viewLeft || box.left > viewRight) {
      seen = SeenBox{};
      s.run = 0;
      s.all = SeenBox{};
      s.vanished = false;
      continue;
    }
    seen = SeenBox{box.left, box.top, box.right, box.bottom, h.state == 1 ? SeenBox::PRESENT : SeenBox::ABSENT};
    if (s.run == 0) s.first = seen;
    if (seen.what == SeenBox::ABSENT) s.vanished = true;
    if (s.run > 0 && !Same(seen, At(i, 1))) {
      s.moved = 0;
    } else if (s.moved >= 0 && s.moved < HISTORY) {
      ++s.moved;
    }
    s.run = std::min(s.run + 1, HISTORY);
    Grow(s.all, seen);
    // A period the block no longer keeps is looked for again.
    if (s.period > 0 && s.run > s.period && !Same(seen, At(i, s.period))) s.period = 0;
  }
}

// The shortest period over which everything seen of the block repeats, the
// block having changed within it and repeated it at least once.
void BlockWatch::FindPeriod(int slot) {
  Slot& s = slots_[slot];
  for (int p = std::max(2, s.moved + 1); 2 * p <= s.run && p <= Timing::MAX_PERIOD; ++p) {
    bool repeats = true;
    for (int back = 0; back + p < s.run && repeats; ++back) repeats = Same(At(slot, back), At(slot, back + p));
    if (repeats) {
      s.period = p;
      return;
    }
  }
}

void BlockWatch::Fill(Timing& timing) {
  timing.Clear();
  SeenBox boxes[Timing::MAX_PERIOD];
  for (int i = 0; i < BLOCK_COUNT; ++i) {
    Slot& s = slots_[i];
    // Never seen to move, or still for all the history: the pilot leaves it
    // to the terrain (or out of it) as before.
    if (s.moved < 0 || s.moved >= HISTORY || s.run == 0) continue;
    // Bobbing in place all along: no matter of timing, and not looked at.
    if (!s.vanished && Bobs(s.first, s.all)) continue;
    if (s.period == 0 && s.tried == 0) {
      FindPeriod(i);
      s.tried = FIND_EVERY;
    }
    if (s.period > 0 && s.run >= s.period) {
      // The box k + 1 frames from now is the one a period before that.
      for (int k = 0; k < s.period; ++k) boxes[k] = At(i, s.period - 1 - k);
      timing.AddRepeating(i, s.period, boxes);
    } else if (s.vanished && s.run < HISTORY && s.all.what == SeenBox::PRESENT) {
      timing.AddUnlearned(s.all.left, s.all.top, s.all.right, s.all.bottom);
    }
  }
}

}  // namespace headless
